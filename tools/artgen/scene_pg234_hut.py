"""The drum-maker's hut (pg2) and the shelf in it (zoom3)."""
import random

from scene_pg234_kit import (SVG, f, ridge, palm, leaf, drum, glow, shade, plank_wall, plank_floor,
                             thatch_ceiling, beam, post, rope_bind, hook, peg, jar, bowl, mallet, chisel,
                             basket, drum_shell, hide, ring, art, sym)
from scene_pg234_leaf_board import buggs
from scene_pg234_shelf import zoom3

# Where things stand in the hut (stage coordinates).
BOARD = (360, 152)            # the leaf board's centre
SHELF = (556, 88, 686, 222)   # the shelf that opens the close-up
# places kept clear for the objects of a later round (x, y, w, h)
PG2_SPOTS = {"win6 curtain over the niche": (484, 236, 134, 130), "t56 lantern": (166, 72, 40, 80),
             "t57 lantern": (512, 72, 40, 80), "pz1 drum-maker's box": (66, 372, 130, 88),
             "pz3 rack of drum skins": (40, 232, 172, 118)}


def window_view(s, x0, y0, x1, y1):
    """the jungle seen through the window"""
    w, h = x1 - x0, y1 - y0
    s.rect(x0, y0, w, h, s.lin([(0, "#8fd0e0"), (55, "#cfeccc"), (100, "#f6e0a8")]))
    glow(s, x0 + w * 0.7, y0 + h * 0.3, w * 0.6, "#fff6d0", 0.8)
    s.path(ridge(x0, x1, y0 + h * 0.62, [(x0 + w * 0.3, y0 + h * 0.5), (x0 + w * 0.7, y0 + h * 0.58)], y1), "#8fbf8a")
    palm(s, x0 + w * 0.28, y1 - h * 0.12, h * 0.62, 12, flat="#5f9a6a", fronds=6, seed=4)
    palm(s, x0 + w * 0.82, y1 - h * 0.08, h * 0.5, -10, flat="#6aa672", fronds=6, seed=8)
    s.path(ridge(x0, x1, y1 - h * 0.18, [(x0 + w * 0.4, y1 - h * 0.26), (x0 + w * 0.8, y1 - h * 0.2)], y1), "#4f8a50")
    leaf(s, x0 - 6, y0 + 8, w * 0.45, 25, col=("#2c6b3a", "#4f9a48"), wid=0.24, slits=3)
    leaf(s, x1 + 4, y1 - 10, w * 0.5, 200, col=("#2f7040", "#5aa450"), wid=0.22, slits=3)


def shelf_small(s):
    """the hut's wall shelf, as seen from across the room"""
    x0, y0, x1, y1 = SHELF
    # brackets and back shadow
    for yy in (150, 214):
        s.rect(x0 + 2, yy + 6, x1 - x0 - 4, 6, "#1a0c06", 0.3)
    for bx in (x0 + 12, x1 - 12):
        s.path(f"M{f(bx - 4)} {f(y0 + 4)}V{f(y1 - 4)}", stroke="#5e3218", sw=7)
    # top shelf: the sliding box, a jar, a little drum
    s.rect(x0 + 14, 112, 38, 30, s.lin([(0, "#c98446"), (100, "#8a4a24")]), rx=3)
    s.path(f"M{f(x0 + 18)} 118h30M{f(x0 + 18)} 126h30M{f(x0 + 18)} 134h30", stroke="#5e3218", sw=1)
    jar(s, x0 + 74, 146, 24, 34, band="#f0d6a0")
    drum(s, x0 + 106, 146, 20, 24, shadow=False)
    s.rect(x0, 144, x1 - x0, 8, s.lin([(0, "#b0703a"), (100, "#7a4424")]), rx=2)
    # bottom shelf: the lock box, a bowl, a beetle-green pot
    s.rect(x0 + 60, 184, 54, 26, s.lin([(0, "#a0612f"), (100, "#6b3a1c")]), rx=3)
    for i in range(4):
        s.circle(x0 + 70 + i * 11, 197, 3.5, "#e8c25a", stroke="#6b4a1a", sw=0.8)
    jar(s, x0 + 28, 210, 26, 28, cols=("#3f8a68", "#1f5a44"), band="#e8c25a")
    bowl(s, x0 + 118, 210, 18)
    s.rect(x0, 208, x1 - x0, 8, s.lin([(0, "#b0703a"), (100, "#7a4424")]), rx=2)


def workbench(s):
    x0, x1, top = 222, 476, 300
    s.ellipse((x0 + x1) / 2, 372, (x1 - x0) * 0.55, 12, "#1a0c06", 0.3)
    for lx in (x0 + 16, x1 - 16):
        s.rect(lx - 8, top + 8, 16, 66, s.lin([(0, "#7a4424"), (100, "#4a2612")], 0, 0, 100, 0), rx=3)
    s.rect(x0 + 18, 346, x1 - x0 - 36, 8, "#5e3218", rx=2)
    # the top and its front edge
    s.path(f"M{f(x0 - 6)} {f(top)}L{f(x1 + 6)} {f(top)}L{f(x1 + 2)} {f(top - 12)}L{f(x0 - 2)} {f(top - 12)}Z", s.lin([(0, "#c98446"), (100, "#a8683a")]))
    s.rect(x0 - 6, top, x1 - x0 + 12, 12, s.lin([(0, "#8a4a24"), (100, "#5e3218")]), rx=2)
    # a drum in the making and one waiting for its skin
    drum_shell(s, 300, top - 4, 58, 52, cut=True)
    drum_shell(s, 370, top - 6, 38, 38, body=("#c98446", "#8a4a24"))
    # tools and shavings
    mallet(s, 420, top - 8, 42, -12)
    chisel(s, 236, top - 8, 34, -8)
    chisel(s, 252, top - 3, 30, 8)
    d = ""
    rnd = random.Random(5)
    for _ in range(9):
        x = rnd.uniform(x0 + 10, x1 - 10)
        d += f"M{f(x)} {f(top - 4)}q3 -5 6 0q-3 3 -6 0"
    s.path(d, "#f0c890", 0.9)
    # shavings on the floor
    d = ""
    for _ in range(10):
        x, y = rnd.uniform(x0, x1), rnd.uniform(378, 400)
        d += f"M{f(x)} {f(y)}q3 -4 7 -1q-3 3 -7 1"
    s.path(d, "#e8c08a", 0.8)


def niche(s):
    """an alcove in the wall with a curtain rod (the curtain hangs here)"""
    x0, y0, x1, y1 = 498, 246, 604, 362
    s.path(f"M{f(x0)} {f(y1)}V{f(y0 + 24)}Q{f(x0)} {f(y0)} {f((x0 + x1) / 2)} {f(y0)}Q{f(x1)} {f(y0)} {f(x1)} {f(y0 + 24)}V{f(y1)}Z",
           s.lin([(0, "#2a140a"), (100, "#4a2612")]))
    s.path(f"M{f(x0 - 6)} {f(y1)}V{f(y0 + 24)}Q{f(x0 - 6)} {f(y0 - 7)} {f((x0 + x1) / 2)} {f(y0 - 7)}Q{f(x1 + 6)} {f(y0 - 7)} {f(x1 + 6)} {f(y0 + 24)}V{f(y1)}",
           stroke="#c98446", sw=6)
    s.path(f"M{f(x0 - 2)} {f(y0 + 26)}V{f(y1)}", stroke="#7a4424", sw=2)
    # the rod
    s.path(f"M{f(x0 - 14)} {f(y0 + 8)}H{f(x1 + 14)}", stroke="#5e3218", sw=5)
    s.circle(x0 - 14, y0 + 8, 5, "#8a4a24")
    s.circle(x1 + 14, y0 + 8, 5, "#8a4a24")
    s.rect(x0 - 8, y1 - 2, x1 - x0 + 16, 6, "#5e3218", rx=2)


def pg2_bg(lib):
    s = SVG(800, 480)
    thatch_ceiling(s, 70)
    plank_wall(s, 0, 60, 800, 366, pw=52, seed=21)
    # warm light on the wall from the room, darker corners
    glow(s, 360, 230, 380, "#ffc47a", 0.35, rx=420, ry=260)
    shade(s, 0, 60, 60, 366, op0=0.3, op1=0.0, vertical=False)
    shade(s, 560, 60, 800, 366, op0=0.0, op1=0.35, vertical=False)
    shade(s, 0, 60, 800, 130, op0=0.45, op1=0.0)
    # skirting and floor
    plank_floor(s, 362, 480, vx=380, vy=-420, n=18)
    s.rect(0, 356, 800, 10, s.lin([(0, "#5e3218"), (100, "#3a1e0e")]))
    shade(s, 0, 366, 800, 400, op0=0.45, op1=0.0)
    # the woven mat in the middle of the floor
    s.ellipse(380, 428, 210, 36, "#1a0c06", 0.2)
    s.ellipse(380, 424, 206, 34, s.lin([(0, "#d8b070"), (100, "#b08848")]))
    for r in (0.82, 0.64, 0.46, 0.28):
        ring(s, 380, 424, 206 * r, 34 * r, "#8a6a3a", 2, dash=(8, 5))
    s.ellipse(380, 424, 206, 34, "none", stroke="#c2553a", sw=3)
    # the window: frame, view, sill and the light it throws
    wx0, wy0, wx1, wy1 = 44, 92, 160, 200
    s.rect(wx0 - 6, wy0 - 4, wx1 - wx0 + 20, wy1 - wy0 + 22, "#1a0c06", op=0.3, rx=4)
    window_view(s, wx0, wy0, wx1, wy1)
    for xx in ((wx0 + wx1) / 2,):
        s.path(f"M{f(xx)} {f(wy0)}V{f(wy1)}", stroke="#a0703a", sw=5)
    s.path(f"M{f(wx0)} {f((wy0 + wy1) / 2)}H{f(wx1)}", stroke="#a0703a", sw=4)
    s.rect(wx0 - 8, wy0 - 8, wx1 - wx0 + 16, wy1 - wy0 + 16, "none", stroke="#c9a060", sw=8)
    s.rect(wx0 - 8, wy0 - 8, wx1 - wx0 + 16, wy1 - wy0 + 16, "none", stroke="#8a6a3a", sw=1.5)
    for cx, cy in ((wx0 - 8, wy0 - 8), (wx1 + 8, wy0 - 8), (wx0 - 8, wy1 + 8), (wx1 + 8, wy1 + 8)):
        rope_bind(s, cx, cy, 16, 16)
    s.path(f"M{f(wx0 - 18)} {f(wy1 + 10)}H{f(wx1 + 18)}L{f(wx1 + 14)} {f(wy1 + 20)}H{f(wx0 - 14)}Z", s.lin([(0, "#c98446"), (100, "#7a4424")]))
    s.path(f"M{f(wx0 + 4)} {f(wy1 + 22)}L{f(wx1 - 4)} {f(wy1 + 22)}L{f(wx1 + 150)} 470L{f(wx0 + 40)} 470Z",
           s.lin([(0, "#ffe8b0", 0.22), (100, "#ffe8b0", 0.0)]))
    # ceiling beam with the lantern hooks and the board's peg
    beam(s, 0, 58, 800, 14)
    for bx in (120, 600):
        s.path(f"M{f(bx)} 0L{f(bx + (40 if bx < 400 else -40))} 60", stroke="#5e3218", sw=12)
    for hx in (186, 532):
        hook(s, hx, 72)
    peg(s, BOARD[0] - 5, 76)
    # corner posts
    post(s, 10, 56, 372, 26, carved=True)
    post(s, 690, 56, 372, 26, carved=True)
    shelf_small(s)
    niche(s)
    # drums waiting for skins, hides, a basket, by the right wall
    hide(s, 650, 272, 50, 40, seed=8)
    s.path("M628 254L672 254", stroke="#5e3218", sw=3)
    drum_shell(s, 652, 402, 46, 56, body=("#a85a32", "#6e3220"))
    drum_shell(s, 618, 428, 36, 40, body=("#c47a44", "#84421e"))
    basket(s, 676, 440, 36, 30)
    workbench(s)
    # a rolled hide and drum hoops on the floor
    s.ellipse(236, 452, 44, 8, "#1a0c06", 0.25)
    s.rect(200, 428, 70, 22, s.lin([(0, "#f0d6a0"), (100, "#b89060")]), rx=11)
    s.ellipse(268, 439, 7, 11, "#e8cc98", stroke="#a07848", sw=1.2)
    # the rolled layers seen at its end
    s.ellipse(268, 439, 4.4, 7.4, "none", stroke="#a07848", sw=1.1)
    s.ellipse(268, 439, 1.8, 3.6, "#c4a068", stroke="#a07848", sw=1)
    s.path("M208 430q4 10 0 20M222 429q4 10 0 21", stroke="#c4a068", sw=1.5)
    drum(s, 524, 462, 46, 52, body=("#c2553a", "#7e2e22"))
    # a soft vignette
    shade(s, 0, 400, 800, 480, op0=0.0, op1=0.35)
    return lib.add("pg2_bg", s)


# ---------------------------------------------------------------- the leaf board (buggs)
def pg2(lib):
    bg = pg2_bg(lib)
    group = buggs(lib)
    items = [
        art(bg),
        sym(group, BOARD[0], BOARD[1], name="buggs"),
        sym("Pickup_26", 100, 206, name="p_26", scale=0.62, rotation=-20),
        sym("Pickup_3", 420, 270, name="p_3", scale=0.72, rotation=8),
        sym("Pickup_49", 432, 418, name="p_49", scale=0.95, rotation=68),
        sym("Pickup_30", 592, 420, name="p_30", scale=0.85, rotation=6),
        sym("HitArea", SHELF[0] - 6, SHELF[1] - 6, name="zoom3", scaleX=(SHELF[2] - SHELF[0] + 12) / 100,
            scaleY=(SHELF[3] - SHELF[1] + 12) / 100),
        # the way back to the square, as in every other place: down, at the foot of the scene
        sym("NavDown", 350, 445, name="pg1"),
        # the village's painted pot: the same painting as in the square
        sym("VillagePot", 36, 468, name="pot"),
    ]
    return {"frame": 9, "label": "pg2", "items": items}


# ---------------------------------------------------------------- the shelf close-up (zoom3)
ZOOM3_BOX_SPOT = (60, 62, 250, 140)   # the sliding box stands here (a later puzzle)
ZOOM3_LOCK_SPOT = (340, 248, 260, 140)  # the shelf lock stands here (a later puzzle)
ZOOM3_SPOTS = {"pz2 sliding box": ZOOM3_BOX_SPOT, "pz1 shelf lock": ZOOM3_LOCK_SPOT}
