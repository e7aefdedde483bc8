"""Rings and dashed lines: a dashed path is sampled along its length and cut into dashes."""
import math
import re

from .paths import qb
from .svg import f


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
