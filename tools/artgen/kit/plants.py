"""Palms, leaves and bushes."""
import math
import random

from .paths import qb, tapered
from .svg import f

def palm(s, x, y, h, lean=20, trunk=("#8a5a36", "#c48a52"), leaf=("#2f7a3e", "#5fae4e"), rings="#6b4226",
         fronds=7, size=1.0, coconuts=True, flat=None, seed=1):
    """palm tree with base at (x,y). flat=colour draws a silhouette."""
    rnd = random.Random(seed)
    top = (x + lean, y - h)
    ctrl = (x + lean * 0.1 - h * 0.12 * (1 if lean >= 0 else -1), y - h * 0.55)
    tw = max(4, h * 0.075) * size ** 0.3
    tfill = flat or s.lin([(0, trunk[0]), (55, trunk[1]), (100, trunk[0])], 0, 0, 100, 0)
    s.path(tapered((x, y), ctrl, top, tw, tw * 0.55, 5 if flat else 9), tfill)
    if not flat:
        d = ""
        for i in range(1, 9):
            t = i / 9.5
            px, py = qb((x, y), ctrl, top, t)
            w = (tw + (tw*0.55 - tw) * t) / 2
            d += f"M{f(px-w)} {f(py)}Q{f(px)} {f(py+3*size)} {f(px+w)} {f(py)}"
        s.path(d, stroke=rings, sw=1.4*size)
    L = h * 0.5 * size
    cols = [flat or leaf[0], flat or leaf[1]]
    angles_back = [-160, -120, -60, -20, 200, 10]
    angles_front = [-150, -100, -75, -30, 170, 20, 190][:fronds]
    for layer, angs in enumerate((angles_back, angles_front)):
        fd, rd = "", ""
        for a in angs:
            a = a + rnd.uniform(-8, 8)
            ln = L * (0.8 + 0.3 * rnd.random()) * (0.85 if layer == 0 else 1)
            r = math.radians(a)
            tip = (top[0] + math.cos(r) * ln, top[1] + math.sin(r) * ln * 0.55 + ln * 0.42)
            mid = (top[0] + math.cos(r) * ln * 0.55, top[1] + math.sin(r) * ln * 0.55 - ln * 0.12)
            # leaf outline: two quadratic curves with width
            dx, dy = tip[0] - top[0], tip[1] - top[1]
            l = math.hypot(dx, dy) or 1
            nx, ny = -dy / l, dx / l
            wd = ln * 0.16
            c1 = (mid[0] + nx * wd, mid[1] + ny * wd)
            c2 = (mid[0] - nx * wd, mid[1] - ny * wd)
            fd += f"M{f(top[0])} {f(top[1])}Q{f(c1[0])} {f(c1[1])} {f(tip[0])} {f(tip[1])}Q{f(c2[0])} {f(c2[1])} {f(top[0])} {f(top[1])}Z"
            rd += f"M{f(top[0])} {f(top[1])}Q{f(mid[0])} {f(mid[1])} {f(tip[0])} {f(tip[1])}"
        s.path(fd, cols[layer])
        if not flat:
            s.path(rd, stroke=leaf[0] if layer else "#1f5a2e", sw=1.2 * size)
    if coconuts and not flat:
        for dx, dy in ((-4, 3), (3, 4), (0, 7)):
            s.circle(top[0] + dx * size, top[1] + dy * size, 3.6 * size, "#6b4226")
    return top

def leaf(s, x, y, ln, ang, col=("#2c6b3a", "#4f9a48"), vein="#1f4f2c", wid=0.28, slits=5, droop=0.15):
    """big banana-like leaf from stem (x,y), length ln, angle deg"""
    r = math.radians(ang)
    ux, uy = math.cos(r), math.sin(r)
    nx, ny = -uy, ux
    tip = (x + ux*ln + nx*ln*droop, y + uy*ln + ny*ln*droop)
    mid = (x + ux*ln*0.5 + nx*ln*droop*0.6, y + uy*ln*0.5 + ny*ln*droop*0.6)
    w = ln * wid
    a1 = (mid[0] + nx*w, mid[1] + ny*w)
    a2 = (mid[0] - nx*w, mid[1] - ny*w)
    g = s.lin([(0, col[0]), (100, col[1])], 0, 0, 100, 100)
    s.path(f"M{f(x)} {f(y)}Q{f(a1[0])} {f(a1[1])} {f(tip[0])} {f(tip[1])}Q{f(a2[0])} {f(a2[1])} {f(x)} {f(y)}Z", g)
    s.path(f"M{f(x)} {f(y)}Q{f(mid[0])} {f(mid[1])} {f(tip[0])} {f(tip[1])}", stroke=vein, sw=max(1, ln*0.02))
    d = ""
    for i in range(1, slits + 1):
        t = i / (slits + 1)
        px, py = qb((x, y), mid, tip, t)
        for sd in (1, -1):
            ww = w * 0.9 * (1 - abs(t - 0.45) * 1.2)
            d += f"M{f(px)} {f(py)}L{f(px + sd*nx*ww + ux*ww*0.35)} {f(py + sd*ny*ww + uy*ww*0.35)}"
    if d: s.path(d, stroke=vein, sw=max(0.8, ln*0.008))

def bush(s, x, y, w, cols=("#2f6b3a", "#4f9a48"), seed=3, n=6):
    rnd = random.Random(seed)
    s.ellipse(x, y, w*0.55, w*0.08, "#000000", 0.2)
    g = s.lin([(0, cols[1]), (100, cols[0])])
    for i in range(n):
        t = i / (n - 1)
        bx = x - w*0.4 + t*w*0.8
        by = y - w*0.12 - math.sin(t*math.pi)*w*0.12
        s.circle(bx, by, w*(0.16 + 0.06*rnd.random()), g)
