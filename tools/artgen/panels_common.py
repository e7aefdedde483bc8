"""Shared helpers for the dial panels, the exit button and the inspection window: the library being
written, art pieces drawn around their registration point, and small drawing helpers (carved
wood, bronze, rivets, glows, hand-drawn wobbly strokes)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import SVG, f, smooth, qb  # noqa: F401,E402
from kit.paths import rrect_d, circ_d  # noqa: E402,F401
from kit.strings import words  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, "assets", "art")
LIBFILE = os.path.join(ROOT, "assets", "library", "panels.json")

from kit.materials import INK, DARK, WOOD, DARKWOOD, GOLD_RAMP as GOLD, TEAL, RED  # noqa: F401,E402
from kit import library  # noqa: E402
PAPER = ("#fff6dc", "#ecd29a")


class Library(library.Library):
    """The art and symbols of panels.json."""

    def __init__(self):
        super().__init__(ART)

    def save(self):
        self.write(LIBFILE)


def place(**kw):
    """a placement with its keys in the library's usual order"""
    order = ("name", "art", "symbol", "text", "from", "to", "x", "y", "scale", "scaleX", "scaleY",
             "rotation", "alpha", "params", "keys")
    return {k: kw[k] for k in order if k in kw} | {k: v for k, v in kw.items() if k not in order}


def text(t, size, y, color="#5a2e14", shadow=None, x=0, frm=None, to=None, dx=0, dy=1.5, width=None, box=None):
    """a centred text line (top centre at x, y), with an optional offset shadow copy below it"""
    out = []
    layers = ((shadow, dx, dy), (color, 0, 0)) if shadow else ((color, 0, 0),)
    for c, ox, oy in layers:
        p = {**words(t, box), "size": size, "color": c, "align": "center", "x": x + ox, "y": y + oy}
        if width:
            p["width"] = width
        if frm:
            p["from"] = frm
        if to:
            p["to"] = to
        out.append(p)
    return out


# ---------------------------------------------------------------- drawing helpers
def rivet(s, x, y, r=4.0):
    """a domed bronze rivet with its shadow and glint"""
    s.circle(x + r * 0.25, y + r * 0.35, r, DARK, 0.45)
    s.circle(x, y, r, s.rad([(0, GOLD[0]), (55, GOLD[1]), (100, GOLD[2])], 35, 30, 75))
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.32, "#ffffff", 0.7)


def rivets_d(pts, r):
    return "".join(circ_d(x, y, r) for x, y in pts)


def rivet_row(s, pts, r=4.0):
    """many rivets drawn in four shared paths (small files)"""
    s.path(rivets_d([(x + r * 0.25, y + r * 0.35) for x, y in pts], r), DARK, 0.45)
    s.path(rivets_d(pts, r), s.rad([(0, GOLD[0]), (55, GOLD[1]), (100, GOLD[2])], 35, 30, 75))
    s.path(rivets_d([(x - r * 0.35, y - r * 0.35) for x, y in pts], r * 0.32), "#ffffff", 0.7)


def glow(s, x, y, r, col="#fff2b0", op=0.8):
    s.circle(x, y, r, s.rad([(0, col, op), (55, col, op * 0.4), (100, col, 0)]))


def sparkle(s, x, y, r, col="#fffbe0", op=None):
    s.path(f"M{f(x)} {f(y - r)}Q{f(x + r * 0.15)} {f(y - r * 0.15)} {f(x + r)} {f(y)}Q{f(x + r * 0.15)} {f(y + r * 0.15)} {f(x)} {f(y + r)}"
           f"Q{f(x - r * 0.15)} {f(y + r * 0.15)} {f(x - r)} {f(y)}Q{f(x - r * 0.15)} {f(y - r * 0.15)} {f(x)} {f(y - r)}Z", col, op)


def grain(s, x0, y0, x1, y1, n, col, sw=1.2, op=0.35, seed=1, vertical=False):
    """wavy wood-grain lines inside the box"""
    rnd = random.Random(seed)
    d = ""
    for i in range(n):
        t = (i + 0.5) / n
        if vertical:
            x = x0 + (x1 - x0) * t + rnd.uniform(-3, 3)
            pts = [(x + rnd.uniform(-2.5, 2.5), y0 + (y1 - y0) * k / 5) for k in range(6)]
        else:
            y = y0 + (y1 - y0) * t + rnd.uniform(-3, 3)
            pts = [(x0 + (x1 - x0) * k / 5, y + rnd.uniform(-2.5, 2.5)) for k in range(6)]
        d += smooth(pts)
    s.path(d, stroke=col, sw=sw, extra=f' stroke-opacity="{op}"')


def wobble(pts, amp, seed, closed=False):
    """a hand-drawn line through pts: every point nudged a little, then smoothed"""
    rnd = random.Random(seed)
    q = [(x + rnd.uniform(-amp, amp), y + rnd.uniform(-amp, amp)) for x, y in pts]
    return smooth(q, closed)


def ring_pts(cx, cy, rx, ry, n, a0=0):
    return [(cx + math.cos(math.radians(a0 + 360 * i / n)) * rx, cy + math.sin(math.radians(a0 + 360 * i / n)) * ry)
            for i in range(n)]


def zigzag_band(s, x0, x1, y, h, cols, step=None):
    """a painted band of alternating triangles between x0 and x1, top at y"""
    step = step or h * 1.2
    n = max(2, int((x1 - x0) / step))
    step = (x1 - x0) / n
    ups = "".join(f"M{f(x0 + i * step)} {f(y + h)}L{f(x0 + (i + 0.5) * step)} {f(y)}L{f(x0 + (i + 1) * step)} {f(y + h)}Z"
                  for i in range(n))
    downs = "".join(f"M{f(x0 + (i + 0.5) * step)} {f(y)}L{f(x0 + (i + 1) * step)} {f(y + h)}L{f(x0 + (i + 1.5) * step)} {f(y)}Z"
                    for i in range(n - 1))
    s.path(ups, cols[0])
    s.path(downs, cols[1])
