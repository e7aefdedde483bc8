"""Walls, floors and ceilings of wood, stone and thatch, with beams and carved posts."""
import math
import random

from .paths import dots_d, rrect_d
from .svg import f


def plank_wall(s, x0, y0, x1, y1, pw=46, cols=("#a8683a", "#8a5230", "#6e3c1e"), seed=4, nails=True):
    rnd = random.Random(seed)
    s.rect(x0, y0, x1 - x0, y1 - y0, cols[2])
    x = x0
    i = 0
    grain = ""
    nail = ""
    while x < x1:
        w = pw * rnd.uniform(0.85, 1.15)
        w = min(w, x1 - x)
        c0 = cols[0] if i % 2 == 0 else cols[1]
        g = s.lin([(0, c0), (100, cols[1] if i % 2 == 0 else cols[2])], 0, 0, 100, 0)
        s.rect(x + 1.2, y0, w - 2.4, y1 - y0, g, rx=3)
        for _ in range(3):
            gx = x + rnd.uniform(0.2, 0.8) * w
            gy = rnd.uniform(y0, y1)
            ln = rnd.uniform(40, 110)
            grain += f"M{f(gx)} {f(gy)}q{f(rnd.uniform(-4, 4))} {f(ln / 2)} {f(rnd.uniform(-3, 3))} {f(ln)}"
        if rnd.random() < 0.35:
            kx, ky = x + w * rnd.uniform(0.3, 0.7), rnd.uniform(y0 + 20, y1 - 20)
            grain += f"M{f(kx - 3)} {f(ky)}a3 5 0 1 0 6 0a3 5 0 1 0 -6 0"
        if nails:
            for ny in (y0 + 14, y1 - 14):
                nail += dots_d(x + w / 2, ny, 1.8)
        x += w
        i += 1
    s.path(grain, stroke=cols[2], sw=1.1, extra=' stroke-opacity="0.6"')
    if nails:
        s.path(nail, "#3a2010", 0.7)


def stone_wall(s, x0, y0, x1, y1, bw=64, bh=34, cols=("#b9a588", "#9c8a70", "#7d6c56"), mortar="#5e5040", seed=7):
    rnd = random.Random(seed)
    s.rect(x0, y0, x1 - x0, y1 - y0, mortar)
    rows = int(math.ceil((y1 - y0) / bh))
    d = {c: "" for c in range(3)}
    hi = ""
    for r in range(rows):
        yy = y0 + r * bh
        xx = x0 - (r % 2) * bw / 2
        while xx < x1:
            w = bw * rnd.uniform(0.8, 1.2)
            a, b = max(xx, x0) + 1.5, min(xx + w, x1) - 1.5
            if b - a > 6:
                h = min(bh, y1 - yy) - 3
                c = rnd.choice((0, 1, 1, 2))
                d[c] += rrect_d(a, yy + 1.5, b - a, h, 5)
                if rnd.random() < 0.6:
                    hi += f"M{f(a + 4)} {f(yy + 4)}H{f(a + (b - a) * rnd.uniform(0.3, 0.7))}"
            xx += w
    for c, dd in d.items():
        if dd:
            s.path(dd, cols[c])
    s.path(hi, stroke="#ffffff", sw=1.5, extra=' stroke-opacity="0.18"')


def plank_floor(s, y0, y1, vx=400, vy=-300, x0=-200, x1=1000, n=16, cols=("#9a5e32", "#7e4826", "#5e3218"), seed=9):
    """floor boards running towards a vanishing point above the screen"""
    g = s.lin([(0, cols[1]), (100, cols[0])])
    s.rect(0, y0, 800, y1 - y0, g)
    d = ""
    for i in range(n + 1):
        bx = x0 + (x1 - x0) * i / n
        t = (y0 - vy) / (y1 - vy)
        tx = vx + (bx - vx) * t
        d += f"M{f(tx)} {f(y0)}L{f(bx)} {f(y1)}"
    s.path(d, stroke=cols[2], sw=1.6)
    rnd = random.Random(seed)
    d = ""
    for j in range(10):
        yy = y0 + (y1 - y0) * (j + 1) / 11 * (0.6 + 0.4 * (j + 1) / 11)
        xx = rnd.uniform(0, 700)
        d += f"M{f(xx)} {f(yy)}h{f(rnd.uniform(30, 80))}"
    s.path(d, stroke=cols[2], sw=1.2, extra=' stroke-opacity="0.7"')


def stone_floor(s, y0, y1, vx=400, vy=-200, cols=("#a89478", "#8a785f", "#5e5040"), seed=11, n=14):
    g = s.lin([(0, cols[1]), (100, cols[0])])
    s.rect(0, y0, 800, y1 - y0, g)
    d = ""
    for i in range(n + 1):
        bx = -300 + 1400 * i / n
        t = (y0 - vy) / (y1 - vy)
        d += f"M{f(vx + (bx - vx) * t)} {f(y0)}L{f(bx)} {f(y1)}"
    rows = [y0 + (y1 - y0) * v for v in (0.12, 0.3, 0.55, 0.85)]
    for yy in rows:
        d += f"M0 {f(yy)}H800"
    s.path(d, stroke=cols[2], sw=1.6, extra=' stroke-opacity="0.8"')


def thatch_ceiling(s, y1, cols=("#b5743a", "#8a5226", "#5e3418"), seed=13):
    """the underside of a thatched roof with a beam along its edge"""
    s.rect(0, 0, 800, y1, s.lin([(0, cols[2]), (100, cols[1])]))
    rnd = random.Random(seed)
    d = ""
    for i in range(90):
        x = rnd.uniform(-10, 810)
        y = rnd.uniform(-5, y1 - 6)
        d += f"M{f(x)} {f(y)}l{f(rnd.uniform(-8, 8))} {f(rnd.uniform(10, 22))}"
    s.path(d, stroke=cols[0], sw=1.4, extra=' stroke-opacity="0.7"')


def beam(s, x0, y0, x1, h, cols=("#8a5230", "#5e3218")):
    s.rect(x0, y0 + 4, x1 - x0, h, "#1a0c06", op=0.3)
    s.rect(x0, y0, x1 - x0, h, s.lin([(0, cols[0]), (100, cols[1])]), rx=3)
    s.path(f"M{f(x0 + 10)} {f(y0 + h * 0.35)}H{f(x1 - 10)}", stroke="#ffffff", sw=1.2, extra=' stroke-opacity="0.15"')


def post(s, x, y0, y1, w, cols=("#7a4424", "#b0703a", "#5e3218"), carved=True, seed=1):
    """an upright wooden post, centre x"""
    s.rect(x - w / 2, y0, w, y1 - y0, s.lin([(0, cols[2]), (45, cols[1]), (100, cols[0])], 0, 0, 100, 0), rx=w * 0.18)
    if carved:
        d = ""
        for yy in range(int(y0 + 24), int(y1 - 10), 38):
            d += f"M{f(x - w / 2 + 2)} {f(yy)}H{f(x + w / 2 - 2)}M{f(x - w / 2 + 2)} {f(yy + 5)}H{f(x + w / 2 - 2)}"
        s.path(d, stroke=cols[2], sw=1.6)
