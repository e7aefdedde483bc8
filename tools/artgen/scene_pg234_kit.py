"""Shared pieces for the hut, the shelf, the hall of masks and the drum circle.

Lib collects the art and symbols of these places and writes them out; the drawing helpers
(glows, beetles, jars, tools, torches) keep the four places in one hand, with the walls and floors
of the drawing kit (kit/walls.py) and the hall's masks (scene_pg234_masks.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import SVG, f, smooth, ridge, dots_d, palm, leaf, bush, drum, mask  # noqa: F401,E402
from kit import stars as stars_sky  # noqa: E402,F401
from kit.paths import rrect_d  # noqa: E402,F401

ROOT = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", ".."))
ART_DIR = os.path.join(ROOT, "assets", "art")
from kit.materials import INK_DEEP as INK  # noqa: E402
from kit.walls import beam, plank_floor, plank_wall, post, stone_floor, stone_wall, thatch_ceiling
from kit.lines import dash_d, dashed, ring, sample_d
from kit import library  # noqa: E402
from scene_pg234_masks import mask_eyes, mask_face, mask_outline, mask_silhouette


class Lib(library.Library):
    """The art and symbols of scene_pg234.json: art is registered at its size rounded up."""

    def __init__(self):
        super().__init__(ART_DIR)

    def add(self, name, s, ox=0, oy=0, hit=None):
        """save the SVG as art/<name>.svg and register it with its registration point"""
        s.w, s.h = int(math.ceil(s.w - 1e-6)), int(math.ceil(s.h - 1e-6))
        return self.add_art(name, s, ox, oy, hit, digits=1)

    def write(self, path):
        super().write(path, indent=1)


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


def shade(s, x0, y0, x1, y1, col="#1a0c06", op0=0.0, op1=0.5, vertical=True):
    """a rectangle that darkens towards one side"""
    g = s.lin([(0, col, op0), (100, col, op1)], 0, 0, 0 if vertical else 100, 100 if vertical else 0)
    s.rect(x0, y0, x1 - x0, y1 - y0, g)


# ---------------------------------------------------------------- walls and floors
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
