"""Shared pieces of the pond (pg5) and kitchen (pg6) art: the library writer, placement and
motion helpers, and the props both places draw (stones, ropes, flowers, butterflies, chillies,
carved digits)."""
import json
import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import SVG, f, smooth, ridge, qb, tapered, palm, leaf, bush, dots_d  # noqa: E402,F401
from kit import library  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ART_DIR = os.path.join(ROOT, "assets", "art")

# Names other artists define; this library only refers to them.
SHARED_SYMBOLS = {"NavLeft", "NavRight", "NavUp", "NavDown", "HitArea", "ExitButton", "Dial",
                  "DialPanel4", "DialPanel5", "DialPanel6", "LockSign"} | \
    {f"Pickup_{n}" for n in range(1, 53)} | {f"ItemArt_{n}" for n in range(1, 53)}


class Lib(library.Library):
    """The art and symbols of scene_pg56.json: art lets the pointer through unless it says "box"."""

    def __init__(self):
        super().__init__(ART_DIR)

    def add_art(self, name, svg, ox=0, oy=0, hit="none"):
        return super().add_art(name, svg, ox, oy, None if hit == "box" else hit, digits=1)

    add_symbol = library.Library.symbol

    def clip(self, name, art, x=0, y=0):
        """A one-frame clip holding one art at (x, y): the look of a slot child."""
        return self.add_symbol(name, 1, [("art", [{"art": art, "x": x, "y": y}])])


def r2(v):
    return round(v, 2) if isinstance(v, float) else v


DEFAULTS = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}


def place(kind, ref, name=None, frm=None, to=None, keys=None, **props):
    """A placement of art/symbol `ref`. keys: [(frame, {prop: value}, ease)]; every property a key
    moves gets an explicit starting value, so it holds until its first key."""
    p = {kind: ref}
    if name:
        p["name"] = name
    if frm is not None:
        p["from"] = frm
    if to is not None:
        p["to"] = to
    if "scale" in props:
        sc = props.pop("scale")
        props.setdefault("scaleX", sc)
        props.setdefault("scaleY", sc)
    if keys:
        for _, vals, _ in keys:
            for k in vals:
                if k == "scale":
                    props.setdefault("scaleX", DEFAULTS["scaleX"])
                    props.setdefault("scaleY", DEFAULTS["scaleY"])
                else:
                    props.setdefault(k, DEFAULTS[k])
    for k, v in props.items():
        p[k] = r2(v)
    if "scaleX" in p and "scaleY" in p and p["scaleX"] == p["scaleY"]:
        p["scale"] = p.pop("scaleX")
        p.pop("scaleY")
        if not keys and p["scale"] == 1:
            p.pop("scale")
    if keys:
        out = []
        for fr, vals, ease in keys:
            k = {"frame": fr}
            for kk, vv in vals.items():
                if kk == "scale":
                    k["scaleX"] = k["scaleY"] = r2(vv)
                else:
                    k[kk] = r2(vv)
            if ease and ease != "linear":
                k["ease"] = ease
            out.append(k)
        if "scale" in p and any("scaleX" in k or "scaleY" in k for k in out):
            p["scaleX"] = p["scaleY"] = p.pop("scale")
        p["keys"] = out
    return p


def A(ref, **kw):
    return place("art", ref, **kw)


def S(ref, **kw):
    return place("symbol", ref, **kw)


# ---------------------------------------------------------------- drawing helpers
def pebble(s, x, y, rx, ry, cols=("#d8cbb0", "#a29378", "#7d6c56"), rot=0, hl=True, shadow=True):
    """a rounded stone lit from the upper right"""
    g = s.lin([(0, cols[0]), (100, cols[1])], 70, 0, 20, 100)
    if shadow:
        s.ellipse(x + rx * 0.08, y + ry * 0.35, rx, ry * 0.8, "#2a2418", 0.22)
    if rot:
        s.group(f"rotate({f(rot)} {f(x)} {f(y)})")
    s.ellipse(x, y, rx, ry, g, stroke=cols[2], sw=max(0.8, ry * 0.08))
    if hl:
        s.ellipse(x + rx * 0.25, y - ry * 0.35, rx * 0.45, ry * 0.28, "#ffffff", 0.25)
    if rot:
        s.end()


def lily_pad(s, x, y, r, ang=0, cols=("#5fae4e", "#2f7a3e"), squash=0.42):
    """a round pad with its notch, seen at a low angle"""
    g = s.lin([(0, cols[0]), (100, cols[1])], 20, 0, 80, 100)
    a0 = math.radians(ang - 14)
    a1 = math.radians(ang + 14)
    p0 = (x + math.cos(a0) * r, y + math.sin(a0) * r * squash)
    p1 = (x + math.cos(a1) * r, y + math.sin(a1) * r * squash)
    s.ellipse(x + 1, y + r * squash * 0.3, r, r * squash, "#14404a", 0.25)
    s.path(f"M{f(x)} {f(y)}L{f(p1[0])} {f(p1[1])}A{f(r)} {f(r * squash)} 0 1 1 {f(p0[0])} {f(p0[1])}Z", g,
           stroke=cols[1], sw=max(0.8, r * 0.05))
    d = ""
    for k in range(5):
        a = math.radians(ang + 60 + k * 60)
        d += f"M{f(x)} {f(y)}L{f(x + math.cos(a) * r * 0.8)} {f(y + math.sin(a) * r * 0.8 * squash)}"
    s.path(d, stroke=cols[1], sw=max(0.6, r * 0.03))


def lotus(s, x, y, r, col=("#fbd0e0", "#e86a9a")):
    """a water lily flower seen from the side"""
    g = s.lin([(0, col[0]), (100, col[1])])
    for k, (dx, h, w) in enumerate(((-0.75, 0.6, 0.38), (0.75, 0.6, 0.38), (-0.38, 0.95, 0.36),
                                    (0.38, 0.95, 0.36), (0, 1.1, 0.34))):
        bx = x + dx * r * 0.5
        s.path(f"M{f(bx - w * r)} {f(y)}Q{f(bx - w * r * 0.8 + dx * r * 0.4)} {f(y - h * r * 0.7)} {f(bx + dx * r * 0.55)} {f(y - h * r)}"
               f"Q{f(bx + w * r * 0.8 + dx * r * 0.4)} {f(y - h * r * 0.5)} {f(bx + w * r)} {f(y)}Z", g,
               stroke=col[1], sw=max(0.6, r * 0.05))
    s.ellipse(x, y - r * 0.2, r * 0.22, r * 0.12, "#ffd84a")


def hibiscus(s, x, y, r, col=("#ff8a6a", "#e23a3a"), centre="#ffd84a", rot=0, petals=5):
    g = s.rad([(0, col[0]), (100, col[1])], 50, 50, 60)
    d = ""
    for i in range(petals):
        a = math.radians(rot + i * 360 / petals - 90)
        cx, cy = x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55
        d += dots_d(cx, cy, r * 0.5)
    s.path(d, g)
    s.circle(x, y, r * 0.28, col[1], 0.7)
    s.circle(x, y, r * 0.16, centre)


def bloom(s, x, y, r, col=("#ffe27a", "#f0a020"), rot=0, n=8):
    """a daisy-like bloom of n narrow petals"""
    d = ""
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        ux, uy = math.cos(a), math.sin(a)
        tx, ty = x + ux * r, y + uy * r
        nx, ny = -uy * r * 0.28, ux * r * 0.28
        mx, my = x + ux * r * 0.5, y + uy * r * 0.5
        d += f"M{f(x)} {f(y)}Q{f(mx + nx)} {f(my + ny)} {f(tx)} {f(ty)}Q{f(mx - nx)} {f(my - ny)} {f(x)} {f(y)}Z"
    s.path(d, s.rad([(0, col[0]), (100, col[1])], 50, 50, 60))
    s.circle(x, y, r * 0.3, "#8a4a1c")
    s.circle(x - r * 0.08, y - r * 0.08, r * 0.14, "#c07a3e")


def tuft(s, x, y, h, col="#4e8a4a", n=5, seed=0, lean=0):
    rnd = random.Random(seed)
    d = ""
    for i in range(n):
        a = math.radians(-90 + (i - (n - 1) / 2) * 18 + lean + rnd.uniform(-6, 6))
        hh = h * rnd.uniform(0.7, 1.0)
        tx, ty = x + math.cos(a) * hh, y + math.sin(a) * hh
        bx = x + (i - (n - 1) / 2) * h * 0.08
        d += f"M{f(bx - h * 0.05)} {f(y)}Q{f((bx + tx) / 2 - h * 0.05)} {f((y + ty) / 2)} {f(tx)} {f(ty)}Q{f((bx + tx) / 2 + h * 0.06)} {f((y + ty) / 2)} {f(bx + h * 0.06)} {f(y)}Z"
    s.path(d, col)


def rope(s, pts, w=4, cols=("#d8b878", "#8a6a3a"), twist=True):
    """a rope along the points, with a twisted lay"""
    d = smooth(pts) if len(pts) > 2 else f"M{f(pts[0][0])} {f(pts[0][1])}L{f(pts[1][0])} {f(pts[1][1])}"
    s.path(d, stroke=cols[1], sw=w + 1.2)
    s.path(d, stroke=cols[0], sw=w)
    if twist:
        s.path(d, stroke=cols[1], sw=w * 0.9, extra=f' stroke-dasharray="{f(w * 0.35)} {f(w * 0.9)}"')


def butterfly(s, cx, cy, w, cols, ink="#2a1a2a", rot=0):
    """a butterfly seen from above, wings open, body along the y axis"""
    k = w / 56.0
    s.group(f"translate({f(cx)} {f(cy)}) rotate({f(rot)}) scale({k:.3f})")
    up = s.lin([(0, cols[0]), (100, cols[1])], 0, 0, 100, 100)
    lo = s.lin([(0, cols[1]), (100, cols[2])], 0, 0, 100, 100)
    for sx in (-1, 1):
        s.path(f"M0 -4C{sx * 10} -24 {sx * 30} -26 {sx * 27} -8C{sx * 25} 0 {sx * 12} 2 0 0Z", up, stroke=ink, sw=1.6)
        s.path(f"M0 1C{sx * 14} 2 {sx * 24} 8 {sx * 20} 18C{sx * 15} 25 {sx * 5} 18 0 6Z", lo, stroke=ink, sw=1.6)
        s.circle(sx * 18, -13, 3.4, cols[3])
        s.circle(sx * 18, -13, 1.6, ink)
        s.circle(sx * 13, 12, 2.4, cols[3])
        s.path(f"M{sx * 3} -6C{sx * 10} -14 {sx * 18} -19 {sx * 24} -15", stroke=ink, sw=0.9, op=None)
    s.ellipse(0, 0, 2.6, 11, ink)
    s.circle(0, -11, 3, ink)
    s.path("M-1 -13Q-5 -22 -9 -24M1 -13Q5 -22 9 -24", stroke=ink, sw=1.2)
    s.circle(-9, -24, 1.3, ink)
    s.circle(9, -24, 1.3, ink)
    s.end()


def butterfly_outline(s, cx, cy, w, col="#fff6dc", op=0.9, rot=0):
    """the painted, dashed silhouette of a butterfly: where one belongs"""
    k = w / 56.0
    s.group(f"translate({f(cx)} {f(cy)}) rotate({f(rot)}) scale({k:.3f})")
    d = ""
    for sx in (-1, 1):
        d += f"M0 -4C{sx * 10} -24 {sx * 30} -26 {sx * 27} -8C{sx * 25} 0 {sx * 12} 2 0 0Z"
        d += f"M0 1C{sx * 14} 2 {sx * 24} 8 {sx * 20} 18C{sx * 15} 25 {sx * 5} 18 0 6Z"
    s.path(d, "#2a1a10", 0.22)
    s.path(d, stroke=col, sw=2.2, extra=' stroke-dasharray="4 3"' + (f' stroke-opacity="{op}"' if op < 1 else ""))
    s.ellipse(0, 0, 2.2, 10, col, 0.8)
    s.end()


def chilli_path(x, y, ln, ang, curl=0.25, plump=1.0):
    """the outline of a chilli's pod from its stem at (x, y), length ln, pointing at ang (deg):
    plump at the shoulder, curling to a point"""
    r = math.radians(ang)
    ux, uy = math.cos(r), math.sin(r)
    nx, ny = -uy, ux
    p0 = (x + ux * ln * 0.06, y + uy * ln * 0.06)
    tip = (x + ux * ln + nx * ln * curl, y + uy * ln + ny * ln * curl)
    mid = (x + ux * ln * 0.5 + nx * ln * curl * 0.3, y + uy * ln * 0.5 + ny * ln * curl * 0.3)
    L, R = [], []
    n = 5
    for i in range(n + 1):
        tt = i / n
        px, py = qb(p0, mid, tip, tt)
        dx = 2 * (1 - tt) * (mid[0] - p0[0]) + 2 * tt * (tip[0] - mid[0])
        dy = 2 * (1 - tt) * (mid[1] - p0[1]) + 2 * tt * (tip[1] - mid[1])
        l = math.hypot(dx, dy) or 1
        ex, ey = -dy / l, dx / l
        w = ln * 0.2 * plump * (min(1.0, 0.75 + tt * 2.5) if tt < 0.1 else (1 - ((tt - 0.1) / 0.9) ** (1.7 * plump))) + 0.4
        L.append((px + ex * w, py + ey * w))
        R.append((px - ex * w, py - ey * w))
    d = smooth(L + R[::-1], closed=True)
    return d, (ux, uy, nx, ny, mid, tip)


def chilli(s, x, y, ln, ang, col=("#ff5a3a", "#b8201a"), stem="#3f7a2e", curl=0.25, acc=None, plump=1.0):
    """a chilli hanging from its stem at (x, y), length ln, pointing at angle ang (deg). With acc
    (a dict), its shine and stem are gathered there to be drawn together by chilli_finish()"""
    d, (ux, uy, nx, ny, mid, tip) = chilli_path(x, y, ln, ang, curl, plump)
    s.path(d, s.lin([(0, col[0]), (100, col[1])], 0, 0, 100, 100))
    shine = (f"M{f(x + ux * ln * 0.15 + nx * ln * 0.06)} {f(y + uy * ln * 0.15 + ny * ln * 0.06)}"
             f"Q{f(mid[0] + nx * ln * 0.07)} {f(mid[1] + ny * ln * 0.07)} {f(tip[0] * 0.4 + mid[0] * 0.6)} {f(tip[1] * 0.4 + mid[1] * 0.6)}")
    stalk = f"M{f(x - ux * ln * 0.05)} {f(y - uy * ln * 0.05)}L{f(x + ux * ln * 0.12)} {f(y + uy * ln * 0.12)}"
    cap = dots_d(x + ux * ln * 0.1, y + uy * ln * 0.1, ln * 0.09)
    if acc is not None:
        acc.setdefault("shine", []).append(shine)
        acc.setdefault("stalk", []).append(stalk)
        acc.setdefault("cap", []).append(cap)
        acc["ln"] = ln
        acc["stem"] = stem
        return
    s.path(shine, stroke="#ffffff", sw=max(0.8, ln * 0.04), extra=' stroke-opacity="0.45"')
    s.path(stalk, stroke=stem, sw=max(1.5, ln * 0.1))
    s.path(cap, stem)


def chilli_finish(s, acc):
    if not acc:
        return
    ln = acc["ln"]
    s.path("".join(acc["shine"]), stroke="#ffffff", sw=max(0.8, ln * 0.04), extra=' stroke-opacity="0.4"')
    s.path("".join(acc["stalk"]), stroke=acc["stem"], sw=max(1.5, ln * 0.1))
    s.path("".join(acc["cap"]), acc["stem"])


def sparkle(s, x, y, r, col="#fffbe0"):
    s.path(f"M{f(x)} {f(y - r)}Q{f(x + r * 0.15)} {f(y - r * 0.15)} {f(x + r)} {f(y)}Q{f(x + r * 0.15)} {f(y + r * 0.15)} {f(x)} {f(y + r)}"
           f"Q{f(x - r * 0.15)} {f(y + r * 0.15)} {f(x - r)} {f(y)}Q{f(x - r * 0.15)} {f(y - r * 0.15)} {f(x)} {f(y - r)}Z", col)


# Carved digits, drawn as strokes in a 10 x 16 box.
DIGITS = {
    "0": "M5 0.8C0.4 0.8 0.4 15.2 5 15.2C9.6 15.2 9.6 0.8 5 0.8Z",
    "1": "M2.6 3.6L5.8 0.8L5.8 15.2M2.6 15.2L9 15.2",
    "2": "M1.2 4.4C1.2 1.6 3 0.8 5 0.8C7.4 0.8 8.8 2.2 8.8 4.4C8.8 8 3.4 10.8 1 15.2L9.2 15.2",
    "3": "M1.4 2.4C3 0.4 8.6 0.2 8.6 4C8.6 6.6 6.4 7.4 4.2 7.6C7 7.6 9.2 8.8 9.2 11.4C9.2 15.8 3 16 1 13.4",
    "4": "M7 15.2L7 0.8L0.8 10.8L9.4 10.8",
    "5": "M8.6 0.8L2.2 0.8L1.6 7.2C3.4 5.8 9 5.6 9 10.6C9 15.6 3 16 1 13.4",
    "6": "M7.8 1.2C3.4 0.2 1 4 1 10.2C1 13.6 2.8 15.2 5 15.2C7.4 15.2 9 13.4 9 10.8C9 8.2 7.4 6.6 5.2 6.6C3 6.6 1.4 8 1 9.6",
    "7": "M0.8 0.8L9.2 0.8C6.4 5 4.4 10 4 15.2",
    "8": "M5 7.4C2.6 7.4 1.4 6 1.4 4.1C1.4 2 3 0.8 5 0.8C7 0.8 8.6 2 8.6 4.1C8.6 6 7.4 7.4 5 7.4C2.2 7.4 0.8 9 0.8 11.3C0.8 13.8 2.6 15.2 5 15.2C7.4 15.2 9.2 13.8 9.2 11.3C9.2 9 7.8 7.4 5 7.4Z",
    "9": "M9 6.4C8.6 8 7 9.4 4.8 9.4C2.6 9.4 1 7.8 1 5.2C1 2.6 2.6 0.8 5 0.8C7.2 0.8 9 2.4 9 5.8C9 12 6.6 15.8 2.2 14.8",
}


def digit_path(ch, x, y, h):
    """the stroke path of digit ch with its box's top-left at (x, y), height h"""
    k = h / 16.0
    out, nums = [], []
    for tok in re.findall(r"[MLCZ]|-?\d+(?:\.\d+)?", DIGITS[ch]):
        if tok in "MLCZ":
            out.append(tok)
            continue
        nums.append(float(tok))
        if len(nums) == 2:
            out.append(f"{x + nums[0] * k:.1f} {y + nums[1] * k:.1f}")
            nums = []
    d = ""
    for tok in out:
        d += tok if tok in "MLCZ" else (" " if d and d[-1] not in "MLCZ" else "") + tok
    return d


def carved_digits(s, text, x, y, h, gap=None, groove="#2e3a2a", fill="#ffd460", rim="#f4f0d8", rot=None):
    """digits cut into stone and filled with gold: readable from afar. x, y: top-left of the first"""
    gap = gap if gap is not None else h * 0.95
    sw = h * 0.17
    for i, ch in enumerate(text):
        if ch == " ":
            continue
        dx = x + i * gap
        if rot:
            s.group(f"rotate({f(rot[i])} {f(dx + h * 0.31)} {f(y + h / 2)})")
        d = digit_path(ch, dx, y, h)
        dh = digit_path(ch, dx + sw * 0.25, y + sw * 0.35, h)
        s.path(dh, stroke=rim, sw=sw * 1.25, extra=' stroke-opacity="0.55"')
        s.path(d, stroke=groove, sw=sw * 1.5)
        s.path(d, stroke=fill, sw=sw * 0.85)
        if rot:
            s.end()


# ---------------------------------------------------------------- art drawn in stage coordinates
def canvas(x0, y0, w, h):
    """an SVG covering the stage box (x0, y0, w, h); draw on it in stage coordinates"""
    s = SVG(int(round(w)), int(round(h)))
    s.group(f"translate({f(-x0)} {f(-y0)})")
    s.origin = (x0, y0)
    return s


def put(lib, name, s, pivot=None, hit="none"):
    """saves a canvas as art with its registration at the stage point pivot (default its
    top-left corner); returns (name, x, y): where to place it so it sits where it was drawn"""
    s.end()
    x0, y0 = s.origin
    px, py = pivot if pivot else (x0, y0)
    lib.add_art(name, s, ox=px - x0, oy=py - y0, hit=hit)
    return name, px, py


def at(art, **kw):
    """a placement of an art made by put(), at its drawn place"""
    name, x, y = art
    kw.setdefault("x", x)
    kw.setdefault("y", y)
    return A(name, **kw)


def rotate_about(px, py, cx, cy, deg):
    """point (px, py) turned by deg (clockwise on screen) about (cx, cy)"""
    r = math.radians(deg)
    dx, dy = px - cx, py - cy
    return cx + dx * math.cos(r) - dy * math.sin(r), cy + dx * math.sin(r) + dy * math.cos(r)


def fern(s, x, y, ln, ang, col="#3f8a3a", n=9, bend=0.25):
    """a fern frond from (x, y): a bending stem with pairs of leaflets, drawn as one path"""
    r = math.radians(ang)
    ux, uy = math.cos(r), math.sin(r)
    nx, ny = -uy, ux
    tip = (x + ux * ln + nx * ln * bend, y + uy * ln + ny * ln * bend)
    mid = (x + ux * ln * 0.5, y + uy * ln * 0.5)
    d = ""
    for i in range(1, n + 1):
        tt = i / (n + 1)
        px, py = qb((x, y), mid, tip, tt)
        w = ln * 0.22 * (1 - tt * 0.8)
        for sd in (1, -1):
            ex, ey = px + (nx * sd + ux * 0.5) * w, py + (ny * sd + uy * 0.5) * w
            cx1, cy1 = px + nx * sd * w * 0.5 - ux * w * 0.15, py + ny * sd * w * 0.5 - uy * w * 0.15
            cx2, cy2 = px + nx * sd * w * 0.5 + ux * w * 0.55, py + ny * sd * w * 0.5 + uy * w * 0.55
            d += f"M{f(px)} {f(py)}Q{f(cx1)} {f(cy1)} {f(ex)} {f(ey)}Q{f(cx2)} {f(cy2)} {f(px)} {f(py)}Z"
    s.path(d, col)
    s.path(f"M{f(x)} {f(y)}Q{f(mid[0])} {f(mid[1])} {f(tip[0])} {f(tip[1])}", stroke="#2a5a2a", sw=max(1, ln * 0.025))
