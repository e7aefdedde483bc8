"""Shared helpers for the village square art (pg1, its close-ups and the map): the library being
written, art pieces drawn around their registration point, and small drawing helpers."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit import f, smooth, ridge, dots_d  # noqa: F401,E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, "assets", "art")
LIBFILE = os.path.join(ROOT, "assets", "library", "scene_pg1.json")
FRAMES = os.path.join(HERE, "frames")

from kit.materials import INK, WOOD  # noqa: E402
from kit import library  # noqa: E402

STONE = ("#d6c7a8", "#a8967a", "#7d6c56")


class Library(library.Library):
    """The art and symbols of scene_pg1.json."""

    def __init__(self):
        super().__init__(ART)

    def save(self):
        self.write(LIBFILE)


def fragment(label, frame, items):
    os.makedirs(FRAMES, exist_ok=True)
    # one placement a line, bottom first
    lines = ",\n".join("  " + json.dumps(it, ensure_ascii=False) for it in items)
    with open(os.path.join(FRAMES, label + ".json"), "w") as fh:
        fh.write(f'{{"frame": {frame}, "label": "{label}", "items": [\n{lines}\n]}}\n')


def place(art=None, symbol=None, name=None, x=0, y=0, frm=None, to=None, keys=None, **kw):
    """A placement; keyed properties get their starting value written out."""
    p = {}
    if name:
        p["name"] = name
    if art:
        p["art"] = art
    if symbol:
        p["symbol"] = symbol
    if frm is not None:
        p["from"] = frm
    if to is not None:
        p["to"] = to
    p["x"] = round(x, 1)
    p["y"] = round(y, 1)
    for k, v in kw.items():
        p[k] = round(v, 3) if isinstance(v, float) else v
    if keys:
        for k in keys:
            for prop in k:
                if prop in ("frame", "ease"):
                    continue
                if prop == "alpha" and "alpha" not in p:
                    p["alpha"] = 1
                if prop == "rotation" and "rotation" not in p:
                    p["rotation"] = 0
                if prop == "scale" and "scale" not in p:
                    p["scale"] = 1
                if prop in ("scaleX", "scaleY") and prop not in p:
                    p[prop] = p.get("scale", 1)
        p["keys"] = [{kk: (round(vv, 3) if isinstance(vv, float) else vv) for kk, vv in k.items()} for k in keys]
    return p


def key(frame, ease=None, **props):
    k = {"frame": frame}
    k.update(props)
    if ease:
        k["ease"] = ease
    return k


# ---------------------------------------------------------------- drawing helpers


def pts_d(pts, close=True):
    d = "M" + " ".join(f"{f(x)} {f(y)}" for x, y in pts)
    return d + ("Z" if close else "")


def ell_d(cx, cy, rx, ry):
    """an ellipse as path data (many of them fit in one path)"""
    return f"M{f(cx - rx)} {f(cy)}a{f(rx)} {f(ry)} 0 1 0 {f(2 * rx)} 0a{f(rx)} {f(ry)} 0 1 0 {f(-2 * rx)} 0Z"


def blob(cx, cy, rx, ry, seed=1, n=9, wob=0.12):
    """a rounded irregular closed shape (a stone, a bush)"""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wob, wob)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth(pts, closed=True)


def stone(s, cx, cy, rx, ry, seed=1, cols=STONE, hl=True):
    """a rounded stone with a light top and a darker rim"""
    g = s.lin([(0, cols[0]), (100, cols[1])], 20, 0, 80, 100)
    s.path(blob(cx, cy, rx, ry, seed), g, stroke=cols[2], sw=max(1, min(rx, ry) * 0.08))
    if hl:
        s.ellipse(cx - rx * 0.25, cy - ry * 0.35, rx * 0.4, ry * 0.22, "#ffffff", 0.28)


def shadow(s, cx, cy, rx, ry, op=0.22):
    s.ellipse(cx, cy, rx, ry, "#2a160a", op)


def wood_grad(s, vertical=True, cols=None):
    c = cols or WOOD
    if vertical:
        return s.lin([(0, c[1]), (45, c[0]), (100, c[1])], 0, 0, 100, 0)
    return s.lin([(0, c[0]), (100, c[1])])


def star_d(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts_d(pts)


def flower(s, x, y, r, col="#e8483a", mid="#ffd84a"):
    d = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        d += dots_d(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.5)
    s.path(d, col)
    s.circle(x, y, r * 0.25, mid)


def grass(s, x, y, w, h, col="#4f8a3e", seed=1, n=5):
    rnd = random.Random(seed)
    d = ""
    for i in range(n):
        bx = x - w / 2 + w * (i + 0.5) / n
        tx = bx + rnd.uniform(-w * 0.3, w * 0.3)
        hh = h * rnd.uniform(0.6, 1.0)
        d += f"M{f(bx - 2)} {f(y)}Q{f(bx)} {f(y - hh * 0.5)} {f(tx)} {f(y - hh)}Q{f(bx + 1)} {f(y - hh * 0.45)} {f(bx + 2.5)} {f(y)}Z"
    s.path(d, col)


def pot(s, cx, by, w, h, body=("#d0703a", "#8a3a1c"), band="#f0d6a0", neck=0.55, pattern=True):
    """a round clay pot standing at (cx, by)"""
    g = s.lin([(0, body[1]), (35, body[0]), (65, body[0]), (100, body[1])], 0, 0, 100, 0)
    top = by - h
    nw = w * neck / 2
    d = (f"M{f(cx - nw)} {f(top + h * 0.08)}C{f(cx - nw)} {f(top + h * 0.25)} {f(cx - w / 2)} {f(top + h * 0.3)} {f(cx - w / 2)} {f(top + h * 0.62)}"
         f"C{f(cx - w / 2)} {f(by - h * 0.05)} {f(cx - w * 0.25)} {f(by)} {f(cx)} {f(by)}C{f(cx + w * 0.25)} {f(by)} {f(cx + w / 2)} {f(by - h * 0.05)} {f(cx + w / 2)} {f(top + h * 0.62)}"
         f"C{f(cx + w / 2)} {f(top + h * 0.3)} {f(cx + nw)} {f(top + h * 0.25)} {f(cx + nw)} {f(top + h * 0.08)}Z")
    s.path(d, g, stroke=body[1], sw=max(0.8, w * 0.02))
    s.ellipse(cx, top + h * 0.08, nw * 1.25, h * 0.07, body[0], stroke=body[1], sw=max(0.8, w * 0.02))
    s.ellipse(cx, top + h * 0.08, nw * 0.85, h * 0.04, "#3a1a0a")
    if pattern:
        yb = top + h * 0.5
        s.path(f"M{f(cx - w * 0.46)} {f(yb)}Q{f(cx)} {f(yb + h * 0.1)} {f(cx + w * 0.46)} {f(yb)}", stroke=band, sw=max(1, w * 0.06))
        zz = []
        for i in range(9):
            t = i / 8
            xx = cx - w * 0.4 + t * w * 0.8
            yy = yb + h * 0.12 + (h * 0.08 if i % 2 else 0) + math.sin(t * math.pi) * h * 0.05
            zz.append((xx, yy))
        s.path(pts_d(zz, False), stroke=band, sw=max(0.8, w * 0.03))
    s.ellipse(cx - w * 0.2, top + h * 0.45, w * 0.08, h * 0.16, "#ffffff", 0.22)


def drum_icon(s, cx, by, w, h, body="#a8402a", skin="#f2dcae", cord="#f2dcae", ink=INK):
    """a painted drum (flat, for the mural and the map), standing at (cx, by)"""
    top = by - h
    ew = w / 2
    eh = w * 0.14
    d = (f"M{f(cx - ew)} {f(top)}C{f(cx - ew * 0.8)} {f(top + h * 0.5)} {f(cx - ew * 0.62)} {f(top + h * 0.7)} {f(cx - ew * 0.7)} {f(by)}"
         f"L{f(cx + ew * 0.7)} {f(by)}C{f(cx + ew * 0.62)} {f(top + h * 0.7)} {f(cx + ew * 0.8)} {f(top + h * 0.5)} {f(cx + ew)} {f(top)}Z")
    s.path(d, body, stroke=ink, sw=max(1, w * 0.04))
    zz = []
    n = 4
    for i in range(n * 2 + 1):
        t = i / (n * 2)
        zz.append((cx - ew * 0.82 + t * ew * 1.64, top + eh if i % 2 == 0 else top + h * 0.6))
    s.path(pts_d(zz, False), stroke=cord, sw=max(1, w * 0.04))
    s.path(f"M{f(cx - ew * 0.72)} {f(top + h * 0.66)}Q{f(cx)} {f(top + h * 0.66 + eh * 1.4)} {f(cx + ew * 0.72)} {f(top + h * 0.66)}", stroke=ink, sw=max(1.2, w * 0.06))
    s.ellipse(cx, top, ew, eh, skin, stroke=ink, sw=max(1, w * 0.04))


def plank_lines(s, x0, y0, x1, y1, n, col, sw=1, vertical=True):
    d = ""
    for i in range(1, n):
        if vertical:
            x = x0 + (x1 - x0) * i / n
            d += f"M{f(x)} {f(y0)}V{f(y1)}"
        else:
            y = y0 + (y1 - y0) * i / n
            d += f"M{f(x0)} {f(y)}H{f(x1)}"
    s.path(d, stroke=col, sw=sw)


def carve_dots(s, x0, x1, y, n, r, col, op=None):
    d = ""
    for i in range(n):
        d += dots_d(x0 + (x1 - x0) * i / max(1, n - 1), y, r)
    s.path(d, col, op)


def zigzag(s, x0, x1, y, amp, n, col, sw):
    zz = []
    for i in range(n * 2 + 1):
        zz.append((x0 + (x1 - x0) * i / (n * 2), y + (amp if i % 2 else -amp)))
    s.path(pts_d(zz, False), stroke=col, sw=sw)


def dust(s):
    for (x, y, r, op) in ((-16, 4, 12, 0.55), (0, -4, 15, 0.6), (16, 4, 11, 0.5), (4, 8, 12, 0.45)):
        s.circle(x, y, r, s.rad([(0, "#f4e6c8", op), (100, "#e8d4a8", 0)]))


def make_shared(lib):
    lib.piece("pg1_dust", 64, 40, 32, 20, dust)
    lib.piece("pg1_glow", 64, 64, 32, 32, lambda s: s.circle(0, 0, 32, s.rad([(0, "#fff6b0", 0.95), (35, "#ffd860", 0.6), (100, "#ffb030", 0)])))


def puff(frame0, x, y, lift=-8, grow=1.6, life=5, scale=0.6, to=None):
    """a dust puff that swells and fades"""
    return place(art="pg1_dust", x=x, y=y, frm=frame0, to=to or frame0 + life, scale=scale, alpha=0.0,
                 keys=[key(frame0 + 1, alpha=1.0), key(frame0 + life, ease="out", alpha=0.0, y=y + lift, scale=scale * grow)])
