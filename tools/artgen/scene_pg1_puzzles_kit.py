"""Shared pieces of the square's puzzles: the dim over the scene, carved boards for the close-up
panels, glows and sparkles, text placements, pictures cut into tiles, and the symbol helpers for
triggers, hotspots and panels."""
import math

from scene_pg1_lib import f, pts_d, place, key, INK
from kit.strings import tr  # noqa: F401
from kit.library import text
from kit.paths import rrect_d  # noqa: F401

from kit.materials import BRONZE  # noqa: E402
from kit import frames  # noqa: E402
from kit.frames import DARK_WOOD, bronze_rivets  # noqa: E402
CREAM = "#fff3d6"
PANEL_C = (345, 250)      # the middle of the scene area, where the close-up boards stand


def painted(t, x, y, size, color, shade, frm=None, to=None, alpha=None, keys=None, off=1.6, box=None):
    """a text with a darker copy just below it, as if cut or painted into the surface"""
    return [text(t, x + off * 0.5, y + off, size, shade, frm, to, alpha, keys, box=box),
            text(t, x, y, size, color, frm, to, alpha, keys, box=box)]


def rivets(s, pts, r=2.6):
    bronze_rivets(s, pts, r, "square")


def sparkle_d(x, y, r):
    q = r * 0.22
    return (f"M{f(x)} {f(y - r)}Q{f(x + q)} {f(y - q)} {f(x + r)} {f(y)}Q{f(x + q)} {f(y + q)} {f(x)} {f(y + r)}"
            f"Q{f(x - q)} {f(y + q)} {f(x - r)} {f(y)}Q{f(x - q)} {f(y - q)} {f(x)} {f(y - r)}Z")


def make_shared(lib):
    """the pieces every puzzle of the square uses"""
    lib.piece("pg1_pz_dim", 690, 480, 0, 0, lambda s: s.rect(0, 0, 690, 480, "#140a04", op=0.6))
    lib.piece("pg1_pz_sparkle", 24, 24, 12, 12, lambda s: (s.path(sparkle_d(0, 0, 11), "#fffbe0"),
                                                           s.circle(0, 0, 3, "#ffffff")), hit="none")
    lib.piece("pg1_pz_glow", 100, 100, 50, 50, lambda s: s.circle(0, 0, 50, s.rad(
        [(0, "#fff6c0", 0.9), (45, "#ffd870", 0.45), (100, "#ffb040", 0)])), hit="none")


def glow(x, y, frm, to, peak, scale=1.0, fade_from=None, scaleX=None, scaleY=None):
    """the shared soft glow, swelling in to `peak` and, with fade_from, fading out by `to`"""
    kw = {}
    if scaleX is not None:
        kw = dict(scaleX=scaleX, scaleY=scaleY)
    else:
        kw = dict(scale=scale * 0.4)
    keys = [key(peak, ease="out", alpha=1.0, **({"scaleX": scaleX, "scaleY": scaleY} if scaleX else {"scale": scale}))]
    if fade_from:
        if fade_from > peak:
            keys.append(key(fade_from, alpha=1.0))
        keys.append(key(to, ease="in", alpha=0.0))
    return place(art="pg1_pz_glow", x=x, y=y, frm=frm, to=to, alpha=0.0, keys=keys, **kw)


def reveal_glow(x, y, frm, last, **kw):
    """a glow that swells where something is revealed and dies away by the last frame, which
    must not keep a glow once the thing is taken"""
    peak = min(frm + 2, last - 3)
    return glow(x, y, frm, last - 1, peak, fade_from=peak + 1, **kw)


def sparkles(spots, last, scale=1.0):
    """little stars that twinkle in and out one after the other; spots: (x, y, first frame)"""
    out = []
    for x, y, f0 in spots:
        f0 = min(f0, last - 5)          # gone before the last frame, which is kept for good
        f1, f2 = f0 + 2, f0 + 4
        keys = [key(f1, ease="out", alpha=1.0, scale=scale, rotation=45.0),
                key(f2, ease="in", alpha=0.0, scale=scale * 0.3, rotation=90.0)]
        out.append(place(art="pg1_pz_sparkle", x=x, y=y, frm=f0, to=f2, alpha=0.0, scale=scale * 0.3, keys=keys))
    return out


def sym(lib, name, frames, layers, cls=None, params=None):
    lib.symbol(name, frames, layers, cls=cls)
    if params:
        lib.symbols[name]["params"] = params
    return name


def clip(lib, name, items):
    """a one-frame clip holding the given placements (the `m` and `hits` children)"""
    return sym(lib, name, 1, [("art", items)])


def hotspot(lib, name, flag, frames, layers):
    return sym(lib, name, frames, layers, cls="PuzzleHotspot", params={"flag": flag})


def trigger(lib, name, flag, frames, layers):
    return sym(lib, name, frames, layers, cls="TriggerClip", params={"flag": flag})


def swap_panel(lib, name, board, puzzle, flag, exit_at, extra=None, sign_at=None):
    """a close-up panel: closed on frame 1; open on frame 2 with the dim, the board, the sign of
    what else the puzzle waits for (at sign_at), the swap puzzle and the exit button"""
    layers = [
        ("dim", [place(art="pg1_pz_dim", frm=2, to=2)]),
        ("board", [place(art=board, frm=2, to=2)] + (extra or [])),
        ("sign", [place(symbol="LockSign", name="sign", x=sign_at[0], y=sign_at[1], scale=1.3, frm=2, to=2)] if sign_at else []),
        ("puzzle", [place(symbol=puzzle, name="puzzle", frm=2, to=2, params={"flag": flag})]),
        ("exit", [place(symbol="ExitButton", name="exitbtn", x=exit_at[0], y=exit_at[1], frm=2, to=2)]),
    ]
    return sym(lib, name, 2, layers, cls="ZoomPanel")


def dial_panel(n, name, flag):
    """the shared dial lock board over the scene"""
    return place(symbol=f"DialPanel{n}", name=name, params={"flag": flag})


def board_frame(s, x0, y0, w, h, inner=("#d8955a", "#9a5a2c"), r=26, wood=DARK_WOOD):
    """the square's carved board (kit.frames); returns the panel's box (x, y, w, h)"""
    return frames.board_frame(s, x0, y0, w, h, inner, r, wood, "square")


def groove(s, a, b, w=14, bend=0.0, col="#3a1e0e", lip="#e8b070"):
    """a carved channel between two hole centres (the way a piece may move)"""
    (ax, ay), (bx, by) = a, b
    mx, my = (ax + bx) / 2, (ay + by) / 2
    nx, ny = -(by - ay), bx - ax
    ln = math.hypot(nx, ny) or 1
    cx, cy = mx + nx / ln * bend, my + ny / ln * bend
    d = f"M{f(ax)} {f(ay)}Q{f(cx)} {f(cy)} {f(bx)} {f(by)}"
    s.path(d, stroke=lip, sw=w + 4)
    s.path(d, stroke=col, sw=w)
    s.path(d, stroke="#000000", sw=w * 0.4, extra=' stroke-opacity="0.35"')


def tile_piece(lib, name, picture, k, tw, th, border=None, hit=None):
    """tile k (from 1) of a picture drawn over n tiles of tw x th side by side; registration at the
    tile's centre. The SVG's own bounds cut the picture to the tile."""
    def draw(s):
        s.group(f"translate({f(-(k - 1) * tw - tw / 2)} {f(-th / 2)})")
        picture(s)
        s.end()
        if border:
            border(s, tw, th)
    return lib.piece(name, tw, th, tw // 2, th // 2, draw, hit=hit)


def bevel(col_hi="#fff6dc", col_lo="#3a1e0e", sw=3, r=6):
    def draw(s, tw, th):
        x, y = -tw / 2 + sw / 2, -th / 2 + sw / 2
        w, h = tw - sw, th - sw
        s.path(f"M{f(x)} {f(y + h)}V{f(y + r)}Q{f(x)} {f(y)} {f(x + r)} {f(y)}H{f(x + w)}", stroke=col_hi, sw=sw, extra=' stroke-opacity="0.7"')
        s.path(f"M{f(x + w)} {f(y)}V{f(y + h - r)}Q{f(x + w)} {f(y + h)} {f(x + w - r)} {f(y + h)}H{f(x)}", stroke=col_lo, sw=sw, extra=' stroke-opacity="0.6"')
    return draw


def mk(*lists):
    """merges key lists into one, keys of the same frame joined"""
    by = {}
    for lst in lists:
        for k in lst:
            d = by.setdefault(k["frame"], {"frame": k["frame"]})
            for p, v in k.items():
                if p != "frame":
                    d[p] = v
    return [by[fr] for fr in sorted(by)]


__all__ = ["BRONZE", "CREAM", "PANEL_C", "rrect_d", "text", "painted", "rivets", "sparkle_d", "make_shared",
           "glow", "reveal_glow", "sparkles", "sym", "clip", "hotspot", "trigger", "swap_panel", "dial_panel", "board_frame",
           "groove", "tile_piece", "bevel", "mk", "pts_d", "INK"]


def pad(x, y, w, h):
    """the shared transparent hit area over (x, y, w, h), for generous `hits`"""
    return place(symbol="HitArea", x=x, y=y, scaleX=round(w / 100, 3), scaleY=round(h / 100, 3))


def dial_plate(s, cx, cy, w, h, n=4, r=11, wood=("#a0612f", "#5e2e14")):
    """a carved lock plate with n small bronze dial wheels in a row"""
    s.path(rrect_d(cx - w / 2 + 3, cy - h / 2 + 5, w, h, 10), "#1a0c04", 0.35)
    s.path(rrect_d(cx - w / 2, cy - h / 2, w, h, 10), s.lin([(0, BRONZE[0]), (50, BRONZE[1]), (100, BRONZE[2])]), stroke="#3a1e0e", sw=1.6)
    s.path(rrect_d(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, 7), s.lin([(0, wood[0]), (100, wood[1])]), stroke="#3a1e0e", sw=1.2)
    step = (w - 36) / (n - 1) if n > 1 else 0
    for i in range(n):
        x = cx - (w - 36) / 2 + i * step
        s.circle(x, cy, r + 2.5, "#2a1408")
        s.circle(x, cy, r, s.rad([(0, BRONZE[0]), (70, BRONZE[1]), (100, BRONZE[2])], 40, 35, 70), stroke="#3a1e0e", sw=1)
        d = ""
        for k in range(10):
            a = math.radians(k * 36)
            d += f"M{f(x + math.cos(a) * r * 0.62)} {f(cy + math.sin(a) * r * 0.62)}L{f(x + math.cos(a) * r * 0.9)} {f(cy + math.sin(a) * r * 0.9)}"
        s.path(d, stroke="#5a3a14", sw=1)
        s.circle(x, cy, r * 0.34, "#5a3a14")
        s.path(f"M{f(x)} {f(cy - r - 4)}l-2.5 -4h5z", "#fff0b0")
    rivets(s, [(cx - w / 2 + 5, cy - h / 2 + 5), (cx + w / 2 - 5, cy - h / 2 + 5), (cx - w / 2 + 5, cy + h / 2 - 5),
               (cx + w / 2 - 5, cy + h / 2 - 5)], 2.2)
