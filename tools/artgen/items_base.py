"""Canvas and shape helpers shared by the item pictures and the inventory controls.

Every item picture is 60 x 60 with its centre at (30, 30). Shapes that make up the outside of
an item are also recorded as its silhouette: the silhouette is drawn first, as a soft cream
glow and a soft dark rim, so the item reads on light sand, dark wood and green leaves alike.
"""
import math
import sys

sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import SVG, f, smooth, tapered, qb  # noqa: E402,F401  (re-exported to the item modules)
from kit.paths import rrect_d as rrect  # noqa: E402,F401

from kit.materials import INK_DEEP as INK  # noqa: E402
GLOW = "#fff4dc"      # outer soft glow
RIM = "#2a140a"       # dark soft rim just outside the shapes


class Canvas(SVG):
    """An SVG that remembers the silhouette of what is drawn on it."""

    def __init__(self, w=60, h=60):
        super().__init__(w, h)
        self.sils = []          # (transform, d, stroke width or None for a filled area)
        self.tr = []            # transform stack used by sil()

    # ----- transforms that silhouettes follow -----
    def push(self, transform):
        self.group(transform)
        self.tr.append(transform)

    def pop(self):
        self.end()
        self.tr.pop()

    def sil(self, d, width=None):
        self.sils.append((" ".join(self.tr), d, width))

    # ----- shapes -----
    def shape(self, d, fill, stroke=INK, sw=1.3, sil=True, op=None):
        if sil:
            self.sil(d)
        self.path(d, fill, op, stroke, sw)

    def line(self, d, col, sw, sil=False, op=None):
        """an open stroked path; sil=True makes it part of the silhouette"""
        if sil:
            self.sil(d, sw)
        extra = f' stroke-opacity="{op}"' if op is not None and op < 1 else ""
        self.path(d, "none", None, col, sw, extra)

    def corded(self, d, col, sw, edge=INK):
        """a thick stroke with an ink edge (rope, handle, wire)"""
        self.sil(d, sw + 1.6)
        self.path(d, "none", None, edge, sw + 1.6)
        self.path(d, "none", None, col, sw)

    def shine(self, d, op=0.45):
        self.path(d, "#ffffff", op)

    def text(self):
        halo = []
        groups = {}
        for tr, d, w in self.sils:
            groups.setdefault((tr, w), []).append(d)
        # the glow first (all of it), then the rim, so that the rim is never washed out
        for layer in ("glow", "rim"):
            for (tr, w), ds in groups.items():
                d = "".join(ds)
                g0, g1 = (f'<g transform="{tr}">', "</g>") if tr else ("", "")
                if layer == "glow":
                    col, op, add = GLOW, 0.4, 6.5
                    halo.append(g0 + _outline(d, w, col, op, add) + g1)
                else:
                    halo.append(g0 + _outline(d, w, RIM, 0.22, 4.2) + _outline(d, w, RIM, 0.45, 2.2) + g1)
        body = self.body
        self.body = halo + body
        try:
            return super().text()
        finally:
            self.body = body


def _outline(d, w, col, op, add):
    if w is None:
        return (f'<path d="{d}" fill="{col}" fill-opacity="{op}" stroke="{col}" '
                f'stroke-opacity="{op}" stroke-width="{f(add)}"/>')
    return (f'<path d="{d}" fill="none" stroke="{col}" stroke-opacity="{op}" '
            f'stroke-width="{f(w + add)}"/>')


# ---------- path builders ----------
def P(*pts):
    """polygon path through points"""
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"


def circ(cx, cy, r):
    return (f"M{f(cx - r)} {f(cy)}A{f(r)} {f(r)} 0 1 0 {f(cx + r)} {f(cy)}"
            f"A{f(r)} {f(r)} 0 1 0 {f(cx - r)} {f(cy)}Z")


def ell(cx, cy, rx, ry):
    return (f"M{f(cx - rx)} {f(cy)}A{f(rx)} {f(ry)} 0 1 0 {f(cx + rx)} {f(cy)}"
            f"A{f(rx)} {f(ry)} 0 1 0 {f(cx - rx)} {f(cy)}Z")


def star_pts(cx, cy, ro, ri, n=5, a0=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(a0 + i * 180 / n)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def heart(cx, cy, w, h):
    """heart centred at (cx, cy), w wide, h high"""
    x0, x1 = cx - w / 2, cx + w / 2
    top, bot = cy - h / 2, cy + h / 2
    notch = top + h * 0.2
    return (f"M{f(cx)} {f(bot)}C{f(cx - w * 0.28)} {f(bot - h * 0.22)} {f(x0)} {f(cy + h * 0.02)} {f(x0)} {f(top + h * 0.3)}"
            f"C{f(x0)} {f(top + h * 0.02)} {f(cx - w * 0.1)} {f(top - h * 0.04)} {f(cx)} {f(notch)}"
            f"C{f(cx + w * 0.1)} {f(top - h * 0.04)} {f(x1)} {f(top + h * 0.02)} {f(x1)} {f(top + h * 0.3)}"
            f"C{f(x1)} {f(cy + h * 0.02)} {f(cx + w * 0.28)} {f(bot - h * 0.22)} {f(cx)} {f(bot)}Z")


def lin(s, c0, c1, x1=0, y1=0, x2=100, y2=100, mid=None):
    stops = [(0, c0)] + ([(50, mid)] if mid else []) + [(100, c1)]
    return s.lin(stops, x1, y1, x2, y2)


def rad(s, c0, c1, cx=38, cy=34, r=70):
    return s.rad([(0, c0), (100, c1)], cx, cy, r)


def arc_len_points(p0, p1, p2, dists, samples=400):
    """points at the given distances along a quadratic bezier"""
    pts = [qb(p0, p1, p2, i / samples) for i in range(samples + 1)]
    acc = [0.0]
    for a, b in zip(pts, pts[1:]):
        acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    out = []
    j = 0
    for d in dists:
        while j < len(acc) - 1 and acc[j + 1] < d:
            j += 1
        out.append(pts[j])
    return out, acc[-1]
