"""The triggers, puzzle hotspots, puzzle panels and clue views of the hut (pg2), its shelf (zoom3),
the hall of masks (pg3) and the drum circle (pg4): the pieces they share. scene_pg234.py adds
them to the places' frame fragments.

A hotspot is drawn in stage coordinates and placed at (0, 0); so are the panels over the scene.
"""
import math

from scene_pg234_kit import SVG, f, art, sym, K

from kit.materials import BRONZE  # noqa: E402
from kit.library import text  # noqa: E402
from kit import frames  # noqa: E402
from kit.frames import bronze_rivets  # noqa: E402
WOOD = ("#d8955a", "#a8683a", "#7a4424", "#5e3218", "#3a1e0e")
CREAM = "#fff0c8"
PANEL_C = (345, 252)            # the middle of the scene area, where the close-up boards stand


def painted_numbers(nums, cx, y, size, color, gap, frm, to, fade=None, shadow="#2a1408"):
    """a row of painted numbers centred on cx, each at its own place; fade=(f0, f1) fades them in
    one after the other between those frames"""
    out = []
    n = len(nums)
    for i, t in enumerate(nums):
        x = cx + (i - (n - 1) / 2) * gap
        kw = {}
        if fade:
            f0, f1 = fade
            a = f0 + (f1 - f0) * i / max(1, n - 1)
            kw = {"alpha": 0.0, "keys": [K(round(a), alpha=0.0), K(min(to, round(a) + 2), ease="out", alpha=1.0)]}
        if shadow:
            out.append(text(t, x + 1, y + 1.5, size, shadow, frm, to, **({k: v for k, v in kw.items()})))
        out.append(text(t, x, y, size, color, frm, to, **kw))
    return out


def hex_pts(cx, cy, w, flat=True, r=0.0):
    """the corners of a hexagon w wide (corner to corner), flat top and bottom"""
    pts = []
    for i in range(6):
        a = math.radians(60 * i + (0 if flat else 30))
        pts.append((cx + math.cos(a) * w / 2, cy + math.sin(a) * w / 2))
    return pts


def round_poly_d(pts, r):
    """a closed polygon with its corners rounded by r"""
    n = len(pts)
    d = ""
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = _towards(p1, p0, r)
        b = _towards(p1, p2, r)
        d += (f"M{f(a[0])} {f(a[1])}" if i == 0 else f"L{f(a[0])} {f(a[1])}") + f"Q{f(p1[0])} {f(p1[1])} {f(b[0])} {f(b[1])}"
    return d + "Z"


def _towards(p, q, r):
    dx, dy = q[0] - p[0], q[1] - p[1]
    ln = math.hypot(dx, dy) or 1
    r = min(r, ln / 2)
    return p[0] + dx / ln * r, p[1] + dy / ln * r


def rivets(s, pts, r=3.0):
    bronze_rivets(s, pts, r, "hut")


def sparkle_d(x, y, r):
    return (f"M{f(x)} {f(y - r)}L{f(x + r * 0.2)} {f(y - r * 0.2)}L{f(x + r)} {f(y)}L{f(x + r * 0.2)} {f(y + r * 0.2)}"
            f"L{f(x)} {f(y + r)}L{f(x - r * 0.2)} {f(y + r * 0.2)}L{f(x - r)} {f(y)}L{f(x - r * 0.2)} {f(y - r * 0.2)}Z")


def sparkles(spark, spots, last, scale=1.0):
    """short-lived twinkles: spots = ((x, y, first frame), ...)"""
    out = []
    for x, y, f0 in spots:
        f1 = min(last - 1, f0 + 5)
        if f1 <= f0 + 2:
            continue
        out.append(art(spark, x, y, frm=f0, to=f1, alpha=0.0, scale=0.3 * scale,
                       keys=[K(f0 + 2, ease="out", alpha=1.0, scale=1.0 * scale), K(f1, ease="in", alpha=0.0, scale=0.3 * scale)]))
    return out


def glow_art(lib, name, w, h, col="#ffd880", op=0.8, mid=0.4):
    s = SVG(w, h)
    s.ellipse(w / 2, h / 2, w / 2, h / 2, s.rad([(0, col, op), (50, col, round(op * mid, 2)), (100, col, 0)]))
    return lib.add(name, s, w / 2, h / 2, hit="none")


def see_through(lib, name):
    """the same picture under another name, letting the pointer through to what lies beneath (a
    box front drawn over the pick-up inside it)"""
    a = dict(lib.art[name])
    a["hit"] = "none"
    lib.art[name + "_n"] = a
    return name + "_n"


def clip(lib, name, layers_items):
    """a one-frame clip holding the given placements (the `m` and `hits` children)"""
    return lib.symbol(name, 1, [("art", layers_items)])


def hotspot(lib, name, flag, frames, layers):
    sname = lib.symbol(name, frames, layers, cls="PuzzleHotspot")
    lib.symbols[sname]["params"] = {"flag": flag}
    return sname


def trigger(lib, name, flag, frames, layers):
    sname = lib.symbol(name, frames, layers, cls="TriggerClip")
    lib.symbols[sname]["params"] = {"flag": flag}
    return sname


# ---------------------------------------------------------------- the close-up panels
def dim_art(lib):
    s = SVG(690, 480)
    s.rect(0, 0, 690, 480, "#140a04", op=0.6)
    return lib.add("pg2_pz_dim", s)


def board_frame(s, x0, y0, w, h, inner=("#d8955a", "#9a5a2c"), r=26):
    """the drum-maker's carved board (kit.frames); returns the panel's box (x, y, w, h)"""
    return frames.board_frame(s, x0, y0, w, h, inner, r, look="hut")


def swap_panel(lib, name, board, puzzle, flag, exit_at, sign_at=None):
    """a close-up panel: closed on frame 1; open on frame 2 with the dim, the board, the sign of
    what else the puzzle waits for (at sign_at), the exit button and the swap puzzle"""
    dim = lib.art.get("pg2_pz_dim") and "pg2_pz_dim" or dim_art(lib)
    layers = [
        ("dim", [art(dim, frm=2, to=2)]),
        ("board", [art(board, frm=2, to=2)]),
        ("sign", [sym("LockSign", sign_at[0], sign_at[1], name="sign", scale=1.3, frm=2, to=2)] if sign_at else []),
        ("puzzle", [sym(puzzle, name="puzzle", frm=2, to=2, params={"flag": flag})]),
        ("exit", [sym("ExitButton", exit_at[0], exit_at[1], name="exitbtn", frm=2, to=2)]),
    ]
    return lib.symbol(name, 2, layers, cls="ZoomPanel")


def dial_panel(n, name, flag):
    """the shared dial lock board over the scene"""
    return sym(f"DialPanel{n}", name=name, params={"flag": flag})


def view(lib, name, art_name):
    """a clue view for the inspection window: one frame, centred on (0, 0)"""
    return lib.symbol(name, 1, [("view", [art(art_name)])])
