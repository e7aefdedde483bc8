"""Shared pieces for the hut, the shelf, the hall of masks and the drum circle.

Lib collects the art and symbols of these places and writes them out; the drawing helpers
(walls, floors, glows, beetles, masks, jars, tools) keep the four places in one hand.
"""
import json
import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import SVG, f, smooth, tapered, qb, ridge, dots_d, palm, leaf, bush, drum, mask, torch  # noqa: E402,F401
from kit import stars as stars_sky  # noqa: E402,F401
from kit.paths import rrect_d  # noqa: E402,F401

ROOT = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", ".."))
ART_DIR = os.path.join(ROOT, "assets", "art")
from kit.materials import INK_DEEP as INK  # noqa: E402


class Lib:
    """The art and symbols written to one library file."""

    def __init__(self):
        self.art = {}
        self.symbols = {}
        self.sizes = {}

    def add(self, name, s, ox=0, oy=0, hit=None):
        """save the SVG as art/<name>.svg and register it with its registration point"""
        s.w, s.h = int(math.ceil(s.w - 1e-6)), int(math.ceil(s.h - 1e-6))
        n = s.save(os.path.join(ART_DIR, name + ".svg"))
        self.sizes[name] = n
        a = {"file": f"art/{name}.svg", "w": s.w, "h": s.h}
        if ox:
            a["ox"] = round(ox, 1)
        if oy:
            a["oy"] = round(oy, 1)
        if hit:
            a["hit"] = hit
        self.art[name] = a
        return name

    def symbol(self, name, frames=1, layers=(), cls=None):
        sym = {}
        if cls:
            sym["class"] = cls
        sym["frames"] = frames
        sym["layers"] = [{"name": n, "items": items} for n, items in layers]
        self.symbols[name] = sym
        return name

    def write(self, path):
        with open(path, "w") as fh:
            json.dump({"art": self.art, "symbols": self.symbols}, fh, indent=1)
            fh.write("\n")


def place(kind, ref, x=0, y=0, name=None, frm=None, to=None, keys=None, **props):
    """one placement: kind is 'art' or 'symbol'; props are scale, rotation, alpha ..."""
    p = {}
    if name:
        p["name"] = name
    p[kind] = ref
    if frm is not None:
        p["from"] = frm
    if to is not None:
        p["to"] = to
    keyed = {kk for k in (keys or ()) for kk in k}
    if x or "x" in keyed:
        p["x"] = round(x, 1)
    if y or "y" in keyed:
        p["y"] = round(y, 1)
    for k, v in props.items():
        p[k] = round(v, 3) if isinstance(v, float) else v
    if keys:
        ks = []
        for k in keys:
            k = dict(k)
            for kk, v in k.items():
                if isinstance(v, float):
                    k[kk] = round(v, 3)
            ks.append(k)
        p["keys"] = ks
    return p


def art(ref, x=0, y=0, **kw):
    return place("art", ref, x, y, **kw)


def sym(ref, x=0, y=0, **kw):
    return place("symbol", ref, x, y, **kw)


def K(frame, ease=None, **v):
    k = {"frame": frame}
    k.update(v)
    if ease:
        k["ease"] = ease
    return k


# ---------------------------------------------------------------- light and colour
def glow(s, cx, cy, r, col="#ffd27a", op=0.6, rx=None, ry=None):
    g = s.rad([(0, col, op), (60, col, round(op * 0.35, 2)), (100, col, 0)])
    if rx or ry:
        s.ellipse(cx, cy, rx or r, ry or r, g)
    else:
        s.circle(cx, cy, r, g)


def ring(s, cx, cy, rx, ry, col, sw, op=1.0, dash=None):
    """an ellipse outline with its own stroke opacity; dash=(on, off) draws it dashed"""
    extra = f' stroke-opacity="{op}"' if op < 1 else ""
    if dash:
        n = 96
        pts = [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]
        s.path(dash_d(pts, *dash), stroke=col, sw=sw, extra=extra)
        return
    s.path(f"M{f(cx - rx)} {f(cy)}a{f(rx)} {f(ry)} 0 1 0 {f(2 * rx)} 0a{f(rx)} {f(ry)} 0 1 0 {f(-2 * rx)} 0", stroke=col, sw=sw, extra=extra)


# nanosvg sometimes floods a whole region after a long stroke-dasharray path, so dashes are
# drawn as separate short segments instead.
def dash_d(pts, on, off):
    d = ""
    pos, drawing, left = 0.0, True, on
    cur = [pts[0]]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        t0 = 0.0
        while seg - t0 > 1e-6:
            step = min(left, seg - t0)
            t1 = t0 + step
            px, py = x0 + (x1 - x0) * t1 / seg, y0 + (y1 - y0) * t1 / seg
            if drawing:
                cur.append((px, py))
            left -= step
            t0 = t1
            if left <= 1e-6:
                if drawing and len(cur) > 1:
                    d += "M" + "L".join(f"{f(x)} {f(y)}" for x, y in cur)
                drawing = not drawing
                left = on if drawing else off
                cur = [(px, py)]
    if drawing and len(cur) > 1:
        d += "M" + "L".join(f"{f(x)} {f(y)}" for x, y in cur)
    return d


def sample_d(d, step=2.0):
    """points along a path of absolute M, L, Q, C and Z commands"""
    toks = re.findall(r"[MLQCZ]|-?[0-9.]+", d)
    pts, i, cmd, start = [], 0, None, None
    cur = (0.0, 0.0)

    def num():
        nonlocal i
        v = float(toks[i])
        i += 1
        return v
    while i < len(toks):
        if toks[i] in "MLQCZ":
            cmd = toks[i]
            i += 1
            if cmd == "Z":
                if start:
                    pts.append(start)
                    cur = start
                continue
        if cmd == "M":
            cur = (num(), num())
            start = cur
            pts.append(cur)
            cmd = "L"
        elif cmd == "L":
            cur = (num(), num())
            pts.append(cur)
        elif cmd == "Q":
            c, e = (num(), num()), (num(), num())
            n = 12
            for k in range(1, n + 1):
                pts.append(qb(cur, c, e, k / n))
            cur = e
        elif cmd == "C":
            c1, c2, e = (num(), num()), (num(), num()), (num(), num())
            n = 14
            for k in range(1, n + 1):
                u = k / n
                a, b, c, dd = (1 - u) ** 3, 3 * (1 - u) ** 2 * u, 3 * (1 - u) * u * u, u ** 3
                pts.append((a * cur[0] + b * c1[0] + c * c2[0] + dd * e[0], a * cur[1] + b * c1[1] + c * c2[1] + dd * e[1]))
            cur = e
    return pts


def dashed(s, d, col, sw, on, off, op=1.0):
    """a dashed outline of a path (absolute commands)"""
    extra = f' stroke-opacity="{op}"' if op < 1 else ""
    s.path(dash_d(sample_d(d), on, off), stroke=col, sw=sw, extra=extra)


def shade(s, x0, y0, x1, y1, col="#1a0c06", op0=0.0, op1=0.5, vertical=True):
    """a rectangle that darkens towards one side"""
    g = s.lin([(0, col, op0), (100, col, op1)], 0, 0, 0 if vertical else 100, 100 if vertical else 0)
    s.rect(x0, y0, x1 - x0, y1 - y0, g)


# ---------------------------------------------------------------- walls and floors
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


def rope_bind(s, x, y, w, h=14):
    s.rect(x - w / 2, y - h / 2, w, h, s.lin([(0, "#e8cf94"), (100, "#b08a50")]), rx=4)
    s.path(f"M{f(x - w / 2)} {f(y - h / 4)}L{f(x + w / 2)} {f(y)}M{f(x - w / 2)} {f(y + h / 6)}L{f(x + w / 2)} {f(y + h / 2.4)}",
           stroke="#8a6a3a", sw=1.4)


def hook(s, x, y, col="#3a2a20"):
    """a small iron hook (a spot where something will hang)"""
    s.path(f"M{f(x)} {f(y)}v7q0 6 5 6q5 0 5 -5", stroke=col, sw=2.4)
    s.circle(x, y, 2.6, col)


def peg(s, x, y, col="#6b3a1c"):
    s.ellipse(x + 2, y + 3, 6, 3, "#1a0c06", 0.3)
    s.rect(x - 3, y - 3, 13, 6, s.lin([(0, "#b0703a"), (100, col)]), rx=3)


# ---------------------------------------------------------------- props
def jar(s, x, y, w, h, cols=("#c96a3e", "#8a3e22"), band="#f0d6a0", lid=None, shine=True):
    """clay jar standing at (x, y) (bottom centre)"""
    s.ellipse(x, y, w * 0.5, w * 0.1, "#1a0c06", 0.28)
    g = s.lin([(0, cols[1]), (35, cols[0]), (70, cols[0]), (100, cols[1])], 0, 0, 100, 0)
    nw = w * 0.28
    top = y - h
    s.path(f"M{f(x - nw)} {f(top)}C{f(x - nw)} {f(top + h * 0.18)} {f(x - w / 2)} {f(top + h * 0.25)} {f(x - w / 2)} {f(top + h * 0.58)}"
           f"C{f(x - w / 2)} {f(y - h * 0.1)} {f(x - w * 0.3)} {f(y)} {f(x)} {f(y)}C{f(x + w * 0.3)} {f(y)} {f(x + w / 2)} {f(y - h * 0.1)} {f(x + w / 2)} {f(top + h * 0.58)}"
           f"C{f(x + w / 2)} {f(top + h * 0.25)} {f(x + nw)} {f(top + h * 0.18)} {f(x + nw)} {f(top)}Z", g)
    s.ellipse(x, top, nw * 1.15, w * 0.06 + 1, cols[1])
    s.ellipse(x, top, nw * 0.85, w * 0.045 + 0.6, "#2a140a")
    if band:
        s.path(f"M{f(x - w * 0.47)} {f(top + h * 0.45)}Q{f(x)} {f(top + h * 0.53)} {f(x + w * 0.47)} {f(top + h * 0.45)}",
               stroke=band, sw=max(1.2, h * 0.05))
        d = ""
        for i in range(5):
            d += dots_d(x - w * 0.3 + i * w * 0.15, top + h * 0.62 + (1 if i % 2 else 0), max(1, w * 0.03))
        s.path(d, band)
    if lid:
        s.ellipse(x, top - 1, nw * 1.3, w * 0.08 + 1, lid)
        s.circle(x, top - w * 0.08 - 1, w * 0.06 + 1, lid)
    if shine:
        s.path(f"M{f(x - w * 0.32)} {f(top + h * 0.4)}Q{f(x - w * 0.36)} {f(top + h * 0.65)} {f(x - w * 0.24)} {f(y - h * 0.15)}",
               stroke="#ffffff", sw=max(1.5, w * 0.06), extra=' stroke-opacity="0.25"')


def bowl(s, x, y, w, cols=("#c98446", "#7a431f"), fill=None):
    """a round bowl standing at (x, y); fill colours what is heaped inside"""
    h = w * 0.42
    s.ellipse(x, y, w * 0.46, w * 0.08, "#1a0c06", 0.25)
    top = y - h
    s.path(f"M{f(x - w / 2)} {f(top)}C{f(x - w / 2)} {f(y - h * 0.2)} {f(x - w * 0.25)} {f(y)} {f(x)} {f(y)}"
           f"C{f(x + w * 0.25)} {f(y)} {f(x + w / 2)} {f(y - h * 0.2)} {f(x + w / 2)} {f(top)}Z",
           s.lin([(0, cols[1]), (40, cols[0]), (100, cols[1])], 0, 0, 100, 0))
    s.path(f"M{f(x - w * 0.42)} {f(top + h * 0.4)}Q{f(x)} {f(top + h * 0.62)} {f(x + w * 0.42)} {f(top + h * 0.4)}", stroke="#f0d6a0", sw=max(1, w * 0.03))
    s.ellipse(x, top, w / 2, w * 0.1, cols[1])
    s.ellipse(x, top + 1, w * 0.44, w * 0.075, fill or "#3a1e0e")


def rope_coil(s, x, y, w, col=("#e0c084", "#a8804a")):
    """a coil of rope lying at (x, y)"""
    s.ellipse(x, y, w * 0.55, w * 0.14, "#1a0c06", 0.25)
    for i in range(5):
        s.ellipse(x, y - w * 0.08 - i * w * 0.1, w * (0.5 - i * 0.015), w * 0.15, col[i % 2], stroke="#7a5a2a", sw=1.2)
    s.ellipse(x, y - w * 0.48, w * 0.22, w * 0.06, "#5a3a1a")
    s.path(f"M{f(x + w * 0.45)} {f(y - w * 0.45)}Q{f(x + w * 0.62)} {f(y - w * 0.2)} {f(x + w * 0.5)} {f(y)}", stroke=col[0], sw=w * 0.07)


def mallet(s, x, y, ln, ang, head=("#a0612f", "#6b3a1c")):
    r = math.radians(ang)
    ex, ey = x + math.cos(r) * ln, y + math.sin(r) * ln
    s.path(f"M{f(x)} {f(y)}L{f(ex)} {f(ey)}", stroke="#c48a52", sw=ln * 0.07)
    nx, ny = -math.sin(r), math.cos(r)
    hw, hl = ln * 0.16, ln * 0.22
    pts = [(ex + nx * hl - math.cos(r) * hw * 0.0, ey + ny * hl), (ex + nx * hl + math.cos(r) * hw * 2, ey + ny * hl + math.sin(r) * hw * 2),
           (ex - nx * hl + math.cos(r) * hw * 2, ey - ny * hl + math.sin(r) * hw * 2), (ex - nx * hl, ey - ny * hl)]
    s.poly(pts, s.lin([(0, head[0]), (100, head[1])]))


def chisel(s, x, y, ln, ang):
    r = math.radians(ang)
    mx, my = x + math.cos(r) * ln * 0.45, y + math.sin(r) * ln * 0.45
    ex, ey = x + math.cos(r) * ln, y + math.sin(r) * ln
    s.path(f"M{f(x)} {f(y)}L{f(mx)} {f(my)}", stroke="#8a4a24", sw=ln * 0.12)
    s.path(f"M{f(mx)} {f(my)}L{f(ex)} {f(ey)}", stroke="#b8b0a0", sw=ln * 0.07)


def basket(s, x, y, w, h, cols=("#d8b070", "#a87a40", "#7a5428")):
    s.ellipse(x, y, w * 0.55, w * 0.1, "#1a0c06", 0.25)
    s.path(f"M{f(x - w / 2)} {f(y - h)}L{f(x - w * 0.4)} {f(y)}Q{f(x)} {f(y + w * 0.08)} {f(x + w * 0.4)} {f(y)}L{f(x + w / 2)} {f(y - h)}Z",
           s.lin([(0, cols[0]), (100, cols[1])], 0, 0, 100, 0))
    d = ""
    for i in range(1, 4):
        yy = y - h + h * i / 4
        d += f"M{f(x - w / 2 + w * 0.1 * i / 4)} {f(yy)}Q{f(x)} {f(yy + 4)} {f(x + w / 2 - w * 0.1 * i / 4)} {f(yy)}"
    for i in range(1, 7):
        xx = x - w / 2 + w * i / 7
        d += f"M{f(xx)} {f(y - h)}L{f(x + (xx - x) * 0.8)} {f(y)}"
    s.path(d, stroke=cols[2], sw=1.1)
    s.ellipse(x, y - h, w / 2, w * 0.1, cols[1], stroke=cols[2], sw=1.6)
    s.ellipse(x, y - h + 1, w * 0.44, w * 0.07, "#3a2410")


def drum_shell(s, x, y, w, h, body=("#b86a3a", "#7a3e20"), open_top=True, cut=False):
    """a goblet drum in the making: carved body, no skin yet, the hollow showing"""
    s.ellipse(x, y, w * 0.5, w * 0.11, "#1a0c06", 0.28)
    top = y - h
    ew = w / 2
    eh = w * 0.15
    bg = s.lin([(0, body[1]), (35, body[0]), (60, body[0]), (100, body[1])], 0, 0, 100, 0)
    wy = top + h * 0.52     # the waist
    s.path(f"M{f(x - ew)} {f(top)}C{f(x - ew)} {f(top + h * 0.3)} {f(x - ew * 0.45)} {f(wy - h * 0.08)} {f(x - ew * 0.36)} {f(wy)}"
           f"C{f(x - ew * 0.36)} {f(wy + h * 0.2)} {f(x - ew * 0.62)} {f(y - h * 0.08)} {f(x - ew * 0.66)} {f(y)}"
           f"Q{f(x)} {f(y + eh)} {f(x + ew * 0.66)} {f(y)}C{f(x + ew * 0.62)} {f(y - h * 0.08)} {f(x + ew * 0.36)} {f(wy + h * 0.2)} {f(x + ew * 0.36)} {f(wy)}"
           f"C{f(x + ew * 0.45)} {f(wy - h * 0.08)} {f(x + ew)} {f(top + h * 0.3)} {f(x + ew)} {f(top)}Z", bg)
    # carved bands: a zigzag round the bowl and rings at the foot
    zz = []
    for i in range(11):
        u = i / 10
        zz.append((x - ew * 0.86 + u * ew * 1.72, top + h * (0.1 if i % 2 == 0 else 0.24)))
    s.path("M" + " ".join(f"{f(a)} {f(b)}" for a, b in zz), stroke=body[1], sw=max(1.2, w * 0.04))
    s.path(f"M{f(x - ew * 0.4)} {f(wy + h * 0.04)}Q{f(x)} {f(wy + h * 0.1)} {f(x + ew * 0.4)} {f(wy + h * 0.04)}"
           f"M{f(x - ew * 0.55)} {f(y - h * 0.14)}Q{f(x)} {f(y - h * 0.06)} {f(x + ew * 0.55)} {f(y - h * 0.14)}",
           stroke=body[1], sw=max(1.2, w * 0.035))
    if cut:
        s.path(f"M{f(x - ew * 0.9)} {f(top + h * 0.32)}Q{f(x)} {f(top + h * 0.32 + eh * 1.3)} {f(x + ew * 0.9)} {f(top + h * 0.32)}",
               stroke="#f0c890", sw=2, extra=' stroke-opacity="0.8"')
    s.ellipse(x, top, ew, eh, body[1])
    if open_top:
        s.ellipse(x, top + 1, ew * 0.84, eh * 0.72, s.lin([(0, "#1e0e06"), (100, "#4a2612")]))
    s.path(f"M{f(x - ew * 0.72)} {f(top + h * 0.12)}Q{f(x - ew * 0.62)} {f(top + h * 0.36)} {f(x - ew * 0.3)} {f(wy)}",
           stroke="#ffffff", sw=max(1.5, w * 0.05), extra=' stroke-opacity="0.2"')


def hide(s, x, y, w, h, col=("#e8cc98", "#c4a068"), spots="#a07848", seed=3):
    """a stretched animal hide (a rounded, uneven shape)"""
    rnd = random.Random(seed)
    pts = []
    n = 12
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + rnd.uniform(-0.08, 0.08) + (0.12 if i % 3 == 0 else 0)
        pts.append((x + math.cos(a) * w / 2 * r, y + math.sin(a) * h / 2 * r))
    s.path(smooth(pts, True), s.rad([(0, col[0]), (100, col[1])], 45, 40, 65))
    d = ""
    for _ in range(6):
        d += dots_d(x + rnd.uniform(-0.3, 0.3) * w, y + rnd.uniform(-0.3, 0.3) * h, rnd.uniform(2, 4))
    s.path(d, spots, 0.5)


# ---------------------------------------------------------------- creatures and masks
BEETLE = {"shell": ("#4fb06a", "#1f6a48"), "head": "#1a3a2a", "leg": "#1a2a20", "spot": "#e8c25a"}


def beetle(s, cx, cy, size, rot=0, cols=BEETLE, outline=INK):
    """a beetle seen from above, pointing up, about size x size"""
    k = size / 50.0
    s.group(f"translate({f(cx)} {f(cy)}) rotate({f(rot)}) scale({k:.3f})")
    legs = ""
    for sd in (-1, 1):
        legs += f"M{sd * 8} -4l{sd * 12} -8l{sd * 3} -6"
        legs += f"M{sd * 10} 4l{sd * 13} 1l{sd * 3} 7"
        legs += f"M{sd * 8} 12l{sd * 10} 8l{sd * 1} 7"
        legs += f"M{sd * 4} -19q{sd * 4} -6 {sd * 9} -6"
    s.path(legs, stroke=cols["leg"], sw=2.6)
    s.ellipse(0, -16, 8, 6, cols["head"], stroke=outline, sw=1.2)
    s.path("M-14 -8Q-15 -12 -8 -12H8Q15 -12 14 -8L13 14Q10 23 0 24Q-10 23 -13 14Z",
           s.lin([(0, cols["shell"][0]), (100, cols["shell"][1])], 0, 0, 100, 100), stroke=outline, sw=1.3)
    s.path("M0 -11V23M-13 -7Q0 -3 13 -7", stroke=cols["shell"][1], sw=1.5)
    s.path(dots_d(-6, 4, 2.4) + dots_d(6, 4, 2.4) + dots_d(-5, 13, 1.8) + dots_d(5, 13, 1.8), cols["spot"])
    s.path("M-9 -6Q-11 4 -8 12", stroke="#ffffff", sw=2.2, extra=' stroke-opacity="0.4"')
    s.end()


# The four masks of the hall and the shape of each: 36 round, 37 tall oval, 38 shield,
# 39 wide with horns. The wall's silhouettes, the masks in their places and the eye glows all
# follow this table; "square" is drawn too, should a mask ever take that shape instead.
MASK_SHAPE = {36: "round", 37: "oval", 38: "horned", 39: "square"}
# shapes are drawn in a box of about 60 x 60 around (0, 0); the frieze scales them up
OUTLINE = {
    "round": "M0 -27C15 -27 27 -15 27 0C27 15 15 27 0 27C-15 27 -27 15 -27 0C-27 -15 -15 -27 0 -27Z",
    "oval": "M0 -30C12 -30 18 -16 18 0C18 18 11 30 0 30C-11 30 -18 18 -18 0C-18 -16 -12 -30 0 -30Z",
    "shield": "M-22 -26Q0 -32 22 -26Q25 -6 19 10Q11 24 0 30Q-11 24 -19 10Q-25 -6 -22 -26Z",
    "horned": ("M-20 -12Q-26 -20 -28 -30Q-16 -26 -11 -17Q0 -21 11 -17Q16 -26 28 -30Q26 -20 20 -12"
               "Q29 -2 26 10Q20 22 0 23Q-20 22 -26 10Q-29 -2 -20 -12Z"),
    "square": "M-10 -25L10 -25Q17 -25 17 -18L17 18Q17 25 10 25L-10 25Q-17 25 -17 18L-17 -18Q-17 -25 -10 -25Z",
}
# eye centres (x, y) and the half width of the eye holes, per shape
EYES = {"round": ((-9, -4), (9, -4), 5), "oval": ((-7, -9), (7, -9), 4), "shield": ((-9, -10), (9, -10), 5),
        "horned": ((-10, -3), (10, -3), 5.5), "square": ((-7, -10), (7, -10), 4.5)}
# wood (light, dark) and paint (first, second) by mask number, the colours of the mask items
MASK_WOOD = {36: ("#ff9a78", "#b83a2c"), 37: ("#7ad8d0", "#1f7a78"), 38: ("#ffe08a", "#c08a2a"), 39: ("#a8e08a", "#3f8a3a")}
MASK_PAINT = {36: ("#fff0c8", "#2a140a"), 37: ("#f0fff8", "#c2553a"), 38: ("#c2553a", "#2a140a"), 39: ("#fff4b0", "#c2553a")}


def mask_outline(kind):
    return OUTLINE[MASK_SHAPE[kind]]


def mask_eyes(kind):
    return EYES[MASK_SHAPE[kind]]


def mask_face(s, kind, cx, cy, k=1.0, lit=False):
    """carved mask number kind in its shape, centred at (cx, cy), scale k"""
    shape = MASK_SHAPE[kind]
    s.group(f"translate({f(cx)} {f(cy)}) scale({k:.3f})")
    w0, w1 = MASK_WOOD[kind]
    p0, p1 = MASK_PAINT[kind]
    d = OUTLINE[shape]
    s.path(d, "#1a0c06", 0.25, extra=' transform="translate(2 3)"')
    s.path(d, s.lin([(0, w0), (100, w1)], 0, 0, 100, 100), stroke=INK, sw=1.4)
    (ex0, ey), (ex1, _), er = EYES[shape]
    s.path(f"M{f(ex0 - er - 3)} {f(ey - er)}Q{f(ex0)} {f(ey - er - 6)} 0 {f(ey - er + 1)}Q{f(ex1)} {f(ey - er - 6)} {f(ex1 + er + 3)} {f(ey - er)}",
           stroke=w1, sw=2.6)
    for ex in (ex0, ex1):
        s.ellipse(ex, ey, er + 1.5, er * 0.7 + 1, INK)
        s.ellipse(ex, ey, er * 0.45, er * 0.35, "#fff3b0" if lit else "#e8c25a")
    if shape == "round":
        s.path("M0 -2L-4 8H4Z", w1)
        s.path("M-9 14Q0 20 9 14Q0 17 -9 14Z", INK, stroke=INK, sw=1.5)
        s.path("M-21 4L-15 6M-21 10L-15 10M21 4L15 6M21 10L15 10", stroke=p0, sw=2.4)
        s.path("M0 -25V-16", stroke=p1, sw=3)
        ring(s, 0, 0, 24, 24, p0, 1.6, 0.7, dash=(3, 3))
    elif shape == "oval":
        s.path("M0 -6L-3 9H3Z", w1)
        s.ellipse(0, 18, 4.5, 5.5, INK)
        s.path("M-13 -2V10M13 -2V10", stroke=p0, sw=2.6)
        s.path("M-6 -25Q0 -20 6 -25", stroke=p1, sw=2.4)
        s.path(dots_d(-10, 22, 1.6) + dots_d(10, 22, 1.6), p1)
    elif shape == "shield":
        s.path("M0 -7L-4 7H4Z", w1)
        s.path("M-8 14H8L5 19H-5Z", INK)
        s.path("M-18 -20Q0 -25 18 -20", stroke=p0, sw=3)
        s.path("M-14 2L-10 12M14 2L10 12", stroke=p0, sw=2.4)
        s.path("M0 20V26", stroke=p1, sw=2.4)
    elif shape == "horned":
        s.path("M0 -1L-5 9H5Z", w1)
        s.path("M-12 13Q0 21 12 13Q0 16 -12 13Z", INK, stroke=INK, sw=1.5)
        s.path("M-8 15V17M-3 16V18M3 16V18M8 15V17", stroke="#f6ead0", sw=1.6)
        s.path("M-24 -26Q-20 -20 -15 -18M24 -26Q20 -20 15 -18", stroke=p1, sw=2.4)
        s.path("M-22 0L-17 2M-23 6L-17 7M22 0L17 2M23 6L17 7", stroke=p1, sw=2.4)
    else:
        s.path("M0 -5L-3 7H3Z", w1)
        s.rect(-8, 11, 16, 6, INK, rx=2)
        s.path("M-4 11V17M0 11V17M4 11V17", stroke="#f6ead0", sw=1.2)
        s.path("M-12 -20H12", stroke=p1, sw=2.4)
    s.path("M-12 -18Q-16 -10 -15 -2", stroke="#ffffff", sw=2.4, extra=' stroke-opacity="0.3"')
    s.end()


def mask_silhouette(s, kind, cx, cy, k=1.0, col="#2a140a", rim="#f0d6a0"):
    """a painted silhouette of a mask on the wall: the place where that mask goes"""
    s.group(f"translate({f(cx)} {f(cy)}) scale({k:.3f})")
    d = mask_outline(kind)
    s.path(d, col, 0.6)
    dashed(s, d, rim, 2.6 / k, 6 / k, 4 / k, 0.85)
    (ex0, ey), (ex1, _), er = mask_eyes(kind)
    for ex in (ex0, ex1):
        s.ellipse(ex, ey, er + 1, er * 0.7, rim, 0.35)
    s.end()


def flame(s, x, y, h, op=1.0):
    """a flame standing on (x, y)"""
    s.path(f"M{f(x)} {f(y - h)}Q{f(x + h * 0.42)} {f(y - h * 0.45)} {f(x + h * 0.28)} {f(y - h * 0.12)}Q{f(x)} {f(y + h * 0.08)} {f(x - h * 0.28)} {f(y - h * 0.12)}"
           f"Q{f(x - h * 0.42)} {f(y - h * 0.45)} {f(x)} {f(y - h)}Z", s.lin([(0, "#ffe27a"), (100, "#ff7a2a")]), op)
    s.path(f"M{f(x)} {f(y - h * 0.62)}Q{f(x + h * 0.2)} {f(y - h * 0.3)} {f(x)} {f(y - h * 0.08)}Q{f(x - h * 0.2)} {f(y - h * 0.3)} {f(x)} {f(y - h * 0.62)}Z",
           "#fff6c8", op)


def wall_torch(s, x, y, h=46):
    """a lit torch in an iron bracket on a wall; (x, y) is the bracket"""
    glow(s, x, y - h * 0.9, h * 2.2, "#ffc060", 0.45)
    s.path(f"M{f(x - 10)} {f(y + 6)}Q{f(x - 12)} {f(y - 6)} {f(x)} {f(y - 4)}Q{f(x + 12)} {f(y - 6)} {f(x + 10)} {f(y + 6)}", stroke="#3a2a20", sw=3)
    s.path(f"M{f(x - 3)} {f(y + 10)}L{f(x - 5)} {f(y - h * 0.55)}L{f(x + 5)} {f(y - h * 0.55)}L{f(x + 3)} {f(y + 10)}Z", "#6b4226")
    s.rect(x - 7, y - h * 0.62, 14, 8, "#8a5a36", rx=3)
    flame(s, x, y - h * 0.6, h * 0.55)
