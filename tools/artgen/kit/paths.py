"""Path shapes: smooth curves through points, hills, tapered bands and dots."""
import math

from .svg import f

def smooth(pts, closed=False):
    """Catmull-Rom through pts -> cubic path"""
    if closed:
        P = [pts[-1]] + pts + [pts[0], pts[1]]
    else:
        P = [pts[0]] + pts + [pts[-1]]
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    n = len(pts) if closed else len(pts) - 1
    for i in range(1, n + 1):
        p0, p1, p2, p3 = P[i - 1], P[i], P[i + 1], P[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + ("Z" if closed else "")

def ridge(x0, x1, ybase, pts, bottom):
    """filled hill: pts=[(x,y)...] smooth top; closed down to bottom"""
    d = smooth([(x0, ybase)] + pts + [(x1, ybase)])
    return d + f"L{f(x1)} {f(bottom)}L{f(x0)} {f(bottom)}Z"

def qb(p0, p1, p2, t):
    return ((1-t)**2*p0[0] + 2*(1-t)*t*p1[0] + t*t*p2[0], (1-t)**2*p0[1] + 2*(1-t)*t*p1[1] + t*t*p2[1])

def tapered(p0, p1, p2, w0, w1, n=10):
    """a tapered curved band along quadratic bezier"""
    L, Rr = [], []
    for i in range(n + 1):
        t = i / n
        x, y = qb(p0, p1, p2, t)
        dx = 2*(1-t)*(p1[0]-p0[0]) + 2*t*(p2[0]-p1[0])
        dy = 2*(1-t)*(p1[1]-p0[1]) + 2*t*(p2[1]-p1[1])
        l = math.hypot(dx, dy) or 1
        nx, ny = -dy / l, dx / l
        w = (w0 + (w1 - w0) * t) / 2
        L.append((x + nx*w, y + ny*w)); Rr.append((x - nx*w, y - ny*w))
    pts = L + Rr[::-1]
    return "M" + " ".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"

def dots_d(x, y, r):
    return f"M{x-r:.0f} {y:.0f}a{r:.1f} {r:.1f} 0 1 0 {2*r:.1f} 0a{r:.1f} {r:.1f} 0 1 0 {-2*r:.1f} 0Z"


def rrect_d(x, y, w, h, r):
    """a rounded rectangle, corners of radius r (at most half a side)"""
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)} {f(y)}H{f(x + w - r)}Q{f(x + w)} {f(y)} {f(x + w)} {f(y + r)}V{f(y + h - r)}"
            f"Q{f(x + w)} {f(y + h)} {f(x + w - r)} {f(y + h)}H{f(x + r)}Q{f(x)} {f(y + h)} {f(x)} {f(y + h - r)}"
            f"V{f(y + r)}Q{f(x)} {f(y)} {f(x + r)} {f(y)}Z")


def circ_d(x, y, r):
    """a circle as a path (two arcs), to join with other shapes in one fill"""
    return f"M{f(x - r)} {f(y)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0Z"
