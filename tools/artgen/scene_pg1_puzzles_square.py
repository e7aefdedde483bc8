"""The square's triggers and puzzles: the two lanterns, the basket that tips over, the painted
sign of four tiles (with its close-up panel) and the village chest with its four dials.

Triggers and hotspots stand at (0, 0) of the game screen; their parts are drawn and placed in
stage coordinates."""
import math

from scene_pg1_lib import f, pts_d, place, key, shadow, zigzag
import scene_pg1_square as sq
import scene_pg1_targets as targets
from scene_pg1_puzzles_kit import (BRONZE, CREAM, reveal_glow, rrect_d, painted, rivets, glow, sparkles, clip,
                                   hotspot, trigger, swap_panel, dial_panel, board_frame, groove, tile_piece, bevel)
import kit

# ---------------------------------------------------------------- the lanterns (t54, t55)

LANTERN_BASE = sq.POST_TOP - 4      # the lantern stands on the post's bracket


def lantern(lit):
    def draw(s):
        # drawn from the middle of its foot
        s.rect(-15, -6, 30, 6, s.lin([(0, "#8a5a2c"), (100, "#4a2410")]), rx=2, stroke="#3a1a0a", sw=1)
        if lit:
            pane = s.rad([(0, "#fffbe0"), (55, "#ffd860"), (100, "#f09a30")], 50, 60, 70)
            side = s.lin([(0, "#f0a040"), (100, "#ffd068")], 0, 0, 100, 0)
        else:
            pane = s.lin([(0, "#6a5440"), (100, "#3e2e22")])
            side = s.lin([(0, "#4a3828"), (100, "#5e4a36")], 0, 0, 100, 0)
        s.rect(-7, -40, 14, 34, pane)
        s.rect(-13, -38, 6, 30, side)
        s.rect(7, -38, 6, 30, side)
        # the candle inside
        s.rect(-3, -20, 6, 14, "#fff3d6" if lit else "#b8a88c", rx=1.5)
        s.path("M0 -20V-23", stroke="#3a2a1a", sw=1)
        if not lit:
            s.path("M-5 -36L-2 -26", stroke="#ffffff", sw=1.6, extra=' stroke-opacity="0.25"')
        # frame posts and bands
        d = "M-13 -40V-6M-7 -41V-6M7 -41V-6M13 -40V-6"
        s.path(d, stroke="#4a2410", sw=2.4)
        s.path("M-14 -24H14", stroke="#4a2410", sw=1.4)
        # cap and ring
        s.path("M-17 -40L-5 -52H5L17 -40Q0 -37 -17 -40Z", s.lin([(0, "#d89858"), (100, "#7a431f")]), stroke="#3a1a0a", sw=1.2)
        s.path("M-12 -42Q0 -39 12 -42", stroke="#f0c070", sw=1.2)
        s.rect(-4, -56, 8, 5, "#8a5a2c", rx=2, stroke="#3a1a0a", sw=1)
        s.circle(0, -59, 3.2, "none", stroke="#3a1a0a", sw=1.6)
        s.circle(0, -24, 1.4, "#e8c25a")
    return draw


def flame(s):
    s.path("M0 -16Q6 -8 4 -3Q2 1 0 1Q-2 1 -4 -3Q-6 -8 0 -16Z", s.lin([(0, "#fffbe0"), (60, "#ffd040"), (100, "#ff8a20")]))
    s.path("M0 -9Q2 -5 1 -2Q0 0 -1 -2Q-2 -5 0 -9Z", "#ffffff", 0.85)


def halo(s):
    s.circle(0, 0, 70, s.rad([(0, "#fff4b0", 0.75), (30, "#ffd870", 0.4), (100, "#ffb040", 0)]))


def build_lanterns(lib):
    lib.piece("pg1_lantern_off", 52, 68, 26, 64, lantern(False))
    lib.piece("pg1_lantern_off_still", 52, 68, 26, 64, lantern(False), hit="none")
    lib.piece("pg1_lantern_on", 52, 68, 26, 64, lantern(True), hit="none")
    lib.piece("pg1_lantern_flame", 14, 20, 7, 18, flame, hit="none")
    lib.piece("pg1_lantern_halo", 140, 140, 70, 70, halo, hit="none")
    clip(lib, "pg1_lantern_m", [place(art="pg1_lantern_off")])
    out = []
    for inst, flag, (px, _) in (("lamp1", "t54", sq.POST_A), ("lamp2", "t55", sq.POST_B)):
        y = LANTERN_BASE
        fy = y - 22
        last = 16
        flick = [key(5, ease="out", scale=1.25), key(7, scale=0.85), key(9, scale=1.1), key(11, scale=0.92),
                 key(13, scale=1.06), key(16, scale=1.0)]
        layers = [
            ("halo", [place(art="pg1_lantern_halo", x=px, y=y - 26, frm=3, to=last, alpha=0.0, scale=0.3, keys=[
                key(7, ease="out", alpha=1.0, scale=1.15), key(10, scale=0.94), key(13, scale=1.05), key(16, alpha=0.95, scale=1.0)])]),
            ("lamp", [place(symbol="pg1_lantern_m", name="m", x=px, y=y, frm=1, to=1),
                      place(art="pg1_lantern_off_still", x=px, y=y, frm=2, to=last),
                      place(art="pg1_lantern_on", x=px, y=y, frm=2, to=last, alpha=0.0, keys=[key(6, ease="out", alpha=1.0)])]),
            ("flame", [place(art="pg1_lantern_flame", x=px, y=fy, frm=2, to=last, alpha=0.0, scale=0.2, keys=[
                key(3, alpha=1.0, scale=0.6)] + flick)]),
            ("sparks", sparkles([(px - 6, fy - 6, 2), (px + 8, fy - 14, 3), (px - 10, fy - 22, 5)], last, 0.7)),
        ]
        name = trigger(lib, f"pg1_{inst}", flag, last, layers)
        out.append(place(symbol=name, name=inst))
    return out


# ---------------------------------------------------------------- the basket (win1click)

BASKET_PIVOT = (134, 458)    # its bottom right corner: it tips over to the right around it
BW, BH = 50, 38              # body width and height
LID_AT = (-BW / 2, -BH - 6)  # the lid's middle, from the pivot


def basket_body(s):
    # drawn from the pivot: the body spans x -BW..0, y -BH..0
    g = s.lin([(0, "#e8b868"), (55, "#c88a44"), (100, "#9a6228")], 0, 0, 100, 0)
    d = f"M{-BW + 2} 0Q{-BW - 3} {-BH * 0.5} {-BW} {-BH}H0Q3 {-BH * 0.5} -2 0Z"
    s.path(d, g, stroke="#5e3414", sw=1.4)
    # weave: rows of stitches
    rows = ""
    for r in range(5):
        y = -4 - r * 7
        for i in range(7):
            x = -BW + 5 + i * 7 + (3.5 if r % 2 else 0)
            if x > -3:
                continue
            rows += f"M{f(x)} {f(y)}q2 -3 4 0"
    s.path(rows, stroke="#7a4a1c", sw=1.2)
    s.path(f"M{-BW - 1} {-BH * 0.55}H1", stroke="#c8483a", sw=3.2)
    s.path(f"M{-BW - 1} {-BH * 0.55}H1", stroke="#f08a6a", sw=0.8)
    s.path(f"M{-BW + 1} {-BH * 0.3}H-1", stroke="#2f8f8a", sw=2)
    # rim and the dark mouth under the lid
    s.ellipse(-BW / 2, -BH, BW / 2 + 1, 4, "#3a1e0e")
    s.path(f"M{-BW - 1} {-BH}Q{-BW / 2} {-BH + 5} 1 {-BH}", stroke="#a86a30", sw=3)
    s.ellipse(-BW * 0.72, -BH * 0.45, 3, 10, "#ffffff", 0.2)


def basket_lid(s):
    # drawn from its middle; a low woven cone with a knob
    s.path("M-28 4Q-26 -2 -16 -6Q-6 -12 0 -12Q6 -12 16 -6Q26 -2 28 4Q0 9 -28 4Z", s.lin([(0, "#f0c070"), (100, "#a86a30")]), stroke="#5e3414", sw=1.3)
    s.path("M-20 0Q0 -4 20 0M-12 -6Q0 -9 12 -6", stroke="#7a4a1c", sw=1.1)
    s.path("M-28 4Q0 9 28 4", stroke="#c8483a", sw=2.4)
    s.circle(0, -13, 4, "#8a5226", stroke="#5e3414", sw=1.1)


def basket_standing(s):
    s.group(f"translate({BW + 6} {BH + 18})")
    basket_body(s)
    s.group(f"translate({f(LID_AT[0])} {f(LID_AT[1])})")
    basket_lid(s)
    s.end()
    s.end()


def basket_mouth(s):
    # the basket's opening seen from the side once it lies tipped over
    s.ellipse(0, 0, 6, 24, "#2a1408", stroke="#a86a30", sw=3)
    s.ellipse(-1.5, 0, 3, 19, "#120804")


def straw(s):
    d = ""
    for i, (x, y, dx, dy) in enumerate(((0, 0, 14, -3), (2, 3, 12, 5), (-2, -4, 10, -9), (4, 6, 16, 2), (0, 2, 18, -6), (6, -2, 12, 8))):
        d += f"M{x} {y}l{dx} {dy}"
    s.path(d, stroke="#e8c870", sw=1.6)
    s.path("M3 1l9 -1M5 4l8 3", stroke="#b89040", sw=1.2)


def rot(p, deg):
    a = math.radians(deg)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def build_basket(lib):
    px, py = BASKET_PIVOT
    lib.piece("pg1_basket_body", BW + 8, BH + 8, BW + 4, BH + 4, basket_body, hit="none")
    lib.piece("pg1_basket_lid", 60, 28, 30, 18, basket_lid, hit="none")
    lib.piece("pg1_basket", BW + 12, BH + 22, 0, 0, basket_standing)
    lib.piece("pg1_basket_straw", 40, 24, 4, 12, straw, hit="none")
    lib.piece("pg1_basket_mouth", 18, 54, 9, 27, basket_mouth, hit="none")
    last = 26
    # the rocking and the fall, as the body's rotation round its pivot
    turns = [(2, 0), (3, 7), (4, 0), (6, 0), (7, 11), (8, 0), (9, 0), (10, 15), (11, 3), (12, 3), (15, 90), (16, 80), (17, 90)]
    body_keys = [key(fr, ease=("in" if fr == 15 else "out" if fr in (3, 7, 10, 16) else "in"), rotation=float(a)) for fr, a in turns]
    lid_keys = []
    for fr, a in turns:
        if fr > 12:
            break
        lx, ly = rot(LID_AT, a)
        lid_keys.append(key(fr, x=px + lx, y=py + ly, rotation=float(a)))
    lid_keys += [key(14, ease="out", x=176, y=384, rotation=200.0), key(16, ease="in", x=222, y=456, rotation=352.0),
                 key(17, ease="out", x=226, y=452, rotation=366.0), key(18, x=228, y=456, rotation=356.0), key(19, rotation=360.0, x=228, y=456)]
    start_lid = (px + LID_AT[0], py + LID_AT[1])
    mouth = (px + BH + 2, py - BW / 2)
    layers = [
        ("basket", [place(symbol="pg1_basket_m", name="m", x=px - BW - 6, y=py - BH - 18, frm=1, to=1),
                    place(art="pg1_basket_body", x=px, y=py, frm=2, to=last, keys=body_keys),
                    place(art="pg1_basket_lid", x=start_lid[0], y=start_lid[1], frm=2, to=last, keys=lid_keys)]),
        ("spill", [place(art="pg1_basket_mouth", x=mouth[0] - 2, y=mouth[1], frm=17, to=last, alpha=0.0, keys=[key(18, alpha=1.0)]),
                   place(art="pg1_basket_straw", x=mouth[0] - 4, y=mouth[1] + 8, frm=15, to=last, alpha=0.0, scale=0.3, keys=[
            key(17, ease="out", alpha=1.0, scale=1.0)]),
            place(symbol="ItemArt_36", x=mouth[0] - 6, y=mouth[1] + 2, frm=16, to=last - 1, alpha=0.0, scale=0.4, rotation=-20.0, keys=[
                key(17, alpha=1.0, scale=0.5), key(22, ease="out", x=194, y=446, scale=0.62, rotation=12.0)]),
            targets.puff(15, px + 24, py - 2, life=4, scale=0.8), targets.puff(16, 222, 456, life=4, scale=0.6)]),
        ("mask", [place(symbol="Pickup_36", name="p_36", x=194, y=446, frm=last, to=last, scale=0.62, rotation=12)]),
    ]
    clip(lib, "pg1_basket_m", [place(art="pg1_basket")])
    name = trigger(lib, "pg1_basket_trigger", "win1click", last, layers)
    return [place(symbol=name, name="basket")]


# ---------------------------------------------------------------- the painted sign (pz1)

SIGN_TILE = 116                   # a tile of the close-up, square
SIGN_HOLES = [(135 + i * 140, 262) for i in range(4)]
SIGN_START = (2, 4, 1, 3)         # tile k starts on hole SIGN_START[k - 1]
SIGN_HINGE = (188, 222)           # the sign swings open on its left edge
SIGN_SCALE = 24 / SIGN_TILE
SIGN_XS = [205.5 + i * 25.5 for i in range(4)]   # the tiles' middles on the sign in the square


def sign_picture(s):
    """the village's painted sign: a sunrise over the river and the jungle, 4 tiles wide"""
    W, H = 4 * SIGN_TILE, SIGN_TILE
    s.rect(0, 0, W, H, s.lin([(0, "#4fa8d0"), (45, "#a8dcd8"), (70, "#ffe6a0"), (100, "#ffc870")]))
    # the sun on the line between tiles 2 and 3
    sx, sy = 2 * SIGN_TILE, 58
    d = ""
    for i in range(16):
        a = math.radians(i * 22.5)
        d += f"M{f(sx + math.cos(a) * 40)} {f(sy + math.sin(a) * 40)}L{f(sx + math.cos(a) * 54)} {f(sy + math.sin(a) * 54)}"
    s.path(d, stroke="#fff0a0", sw=5)
    s.circle(sx, sy, 36, s.rad([(0, "#fffbe0"), (60, "#ffe070"), (100, "#f0a830")]), stroke="#e8902a", sw=2.5)
    s.path(f"M{sx - 14} {sy - 4}q4 -5 8 0M{sx + 6} {sy - 4}q4 -5 8 0M{sx - 12} {sy + 12}q12 10 24 0", stroke="#c86a1c", sw=3)
    # far hills across the whole picture
    s.path(kit.ridge(0, W, 84, [(40, 70), (110, 80), (170, 66), (250, 78), (320, 62), (390, 76), (450, 66)], H), "#6aa878")
    s.path(kit.ridge(0, W, 96, [(60, 88), (150, 94), (230, 86), (300, 96), (380, 88), (440, 94)], H), "#4c8f56")
    # the river winding from the bottom left to the right
    river = "M-10 116C40 100 90 112 140 104C200 94 240 108 290 102C340 96 380 104 474 96"
    s.path(river + "V116H-10Z", "#3f8fb0")
    s.path("M20 110Q60 104 100 108M170 103Q210 99 250 104M320 101Q360 97 400 101", stroke="#bfe6f0", sw=2.5)
    # tile 1: a palm; tile 4: a hut; birds over tile 3
    kit.palm(s, 52, 104, 74, 10, trunk=("#7a5030", "#b07a48"), leaf=("#2f7a3e", "#5fae4e"), size=0.9, seed=3)
    hx, hy = 4 * SIGN_TILE - 56, 98
    s.rect(hx - 26, hy - 26, 52, 28, "#d89858", stroke="#6e3a1c", sw=2)
    s.path(f"M{hx - 36} {hy - 22}L{hx} {hy - 58}L{hx + 36} {hy - 22}Z", s.lin([(0, "#f2c270"), (100, "#a86a34")]), stroke="#7a431f", sw=2)
    s.rect(hx - 7, hy - 16, 14, 18, "#5a3520", rx=6)
    s.path(f"M{hx - 22} {hy - 30}L{hx - 14} {hy - 48}M{hx + 22} {hy - 30}L{hx + 14} {hy - 48}", stroke="#9a5a2c", sw=2)
    s.path("M290 30q6 -6 12 0q6 -6 12 0M318 46q5 -5 10 0q5 -5 10 0", stroke="#3a2a2a", sw=2.4)
    # a painted drum in tile 2, by the river
    kit.drum(s, 150, 100, 26, 26, shadow=False)


def sign_board(s):
    """the sign's wooden frame on the wall, in stage coordinates"""
    x0, x1, y0, y1 = 188, 300, 198, 246
    s.path(rrect_d(x0 + 3, y0 + 4, x1 - x0, y1 - y0, 6), "#2a160a", 0.3)
    s.path(rrect_d(x0, y0, x1 - x0, y1 - y0, 6), s.lin([(0, "#b8733e"), (100, "#6e3a1c")]), stroke="#4a2410", sw=1.5)
    s.rect(x0 + 4, 207, x1 - x0 - 8, 30, "#3a1e0e", rx=3)
    zigzag(s, x0 + 8, x1 - 8, 242, 1.6, 12, "#f0c070", 1.2)
    # carved crest with a little sun
    s.path(f"M222 199Q244 184 266 199Z", s.lin([(0, "#d89858"), (100, "#8a4a24")]), stroke="#4a2410", sw=1.2)
    s.circle(244, 193, 4.5, "#e8c25a", stroke="#7a4a1c", sw=1)
    for x in (x0 + 5, x1 - 5):
        s.circle(x, 202, 1.8, "#e8c25a", stroke="#5e2e14", sw=0.6)


def sign_shade(s):
    s.path(rrect_d(188, 198, 112, 48, 6), "#1a0c04")


def niche(s):
    """the hollow in the wall behind the sign"""
    s.path(rrect_d(194, 200, 100, 44, 8), "#4a3826")
    s.path(rrect_d(198, 203, 92, 36, 6), s.lin([(0, "#1a100a"), (100, "#3a2818")]))
    s.path("M198 212Q244 204 290 212V206Q244 200 198 206Z", "#000000", 0.35)
    s.path("M194 238H294V246H194Z", s.lin([(0, "#d6c7a8"), (100, "#9c8c70")]))
    s.path("M194 238H294", stroke="#f4ead2", sw=1.2)


def sign_panel_board(s):
    """the close-up of the sign: its carved frame with four sunken places and the grooves"""
    ix, iy, iw, ih = board_frame(s, 45, 120, 600, 290, inner=("#a8683a", "#6e3a1c"))
    zigzag(s, ix + 20, ix + iw - 20, iy + 14, 4, 22, "#f0c070", 2)
    zigzag(s, ix + 20, ix + iw - 20, iy + ih - 14, 4, 22, "#2f8f8a", 2)
    for a, b in zip(SIGN_HOLES, SIGN_HOLES[1:]):
        groove(s, a, b, w=16)
    # a carved sun on the crest above, as on the sign in the square
    s.path("M285 122Q345 70 405 122Z", s.lin([(0, "#d89858"), (100, "#8a4a24")]), stroke="#2a1408", sw=2)
    s.circle(345, 104, 13, "#e8c25a", stroke="#7a4a1c", sw=2)
    d = ""
    for i in range(7):
        a = math.radians(200 + i * 23.3)
        d += f"M{f(345 + math.cos(a) * 18)} {f(104 + math.sin(a) * 18)}L{f(345 + math.cos(a) * 26)} {f(104 + math.sin(a) * 26)}"
    s.path(d, stroke="#e8c25a", sw=3)


def sign_hole(s):
    h = SIGN_TILE + 10
    s.path(rrect_d(-h / 2, -h / 2, h, h, 10), "#1e0e06")
    s.path(rrect_d(-h / 2 + 4, -h / 2 + 4, h - 8, h - 8, 8), s.lin([(0, "#2a160a"), (100, "#5a3218")]))
    s.path(rrect_d(-h / 2, -h / 2, h, h, 10), stroke="#e8b070", sw=2)


def build_sign(lib):
    tiles = []
    for k in range(1, 5):
        tiles.append(tile_piece(lib, f"pg1_sign_tile{k}", sign_picture, k, SIGN_TILE, SIGN_TILE, border=bevel(sw=5, r=8)))
    lib.piece("pg1_sign_board", 114, 62, 1, 34, sign_board, at=SIGN_HINGE)
    lib.piece("pg1_sign_shade", 114, 62, 1, 34, sign_shade, at=SIGN_HINGE, hit="none")
    lib.piece("pg1_sign_niche", 104, 50, 0, 0, niche, at=(192, 198), hit="none")
    hx, hy = SIGN_HINGE

    def face(order):
        # the board and its tiles, from the hinge; order[i] is the tile on place i
        items = [place(art="pg1_sign_board")]
        for i, k in enumerate(order):
            items.append(place(art=f"pg1_sign_tile{k}", x=SIGN_XS[i] - hx, y=0, scale=round(SIGN_SCALE, 4)))
        return items
    shown = [0] * 4
    for k, hole in enumerate(SIGN_START, 1):
        shown[hole - 1] = k
    clip(lib, "pg1_sign_hits", face(shown))
    clip(lib, "pg1_sign_face", face((1, 2, 3, 4)))
    last = 24
    swing = [key(10, x=hx), key(11, ease="out", x=hx + 1.5), key(12, x=hx, scaleX=1.0), key(19, ease="inout", scaleX=0.13)]
    layers = [
        ("niche", [place(art="pg1_sign_niche", x=192, y=198, frm=3, to=last)]),
        ("glow", [reveal_glow(246, 224, 18, last, scaleX=0.9, scaleY=0.55)]),
        ("mask", [place(symbol="Pickup_37", name="p_37", x=248, y=222, frm=last, to=last, scale=0.56)]),
        ("sign", [place(symbol="pg1_sign_hits", name="hits", x=hx, y=hy, frm=1, to=1),
                  place(symbol="pg1_sign_face", x=hx, y=hy, frm=2, to=last, keys=swing),
                  place(art="pg1_sign_shade", x=hx, y=hy, frm=3, to=last, alpha=0.0, keys=[
                      key(12, alpha=0.0, scaleX=1.0), key(19, ease="inout", alpha=0.5, scaleX=0.13)])]),
        ("light", [glow(246, 222, 3, 10, 5, scaleX=1.5, scaleY=0.7, fade_from=7)]
         + sparkles([(206, 212, 3), (258, 230, 4), (284, 210, 5), (230, 236, 6), (250, 214, 19), (232, 232, 20)], last, 0.8)),
    ]
    name = hotspot(lib, "pg1_sign", "clickNum12_Corrected", last, layers)

    # the close-up panel and its puzzle
    lib.piece("pg1_sign_panel", 690, 480, 0, 0, sign_panel_board)
    lib.piece("pg1_sign_hole", SIGN_TILE + 12, SIGN_TILE + 12, (SIGN_TILE + 12) // 2, (SIGN_TILE + 12) // 2, sign_hole)
    for k in range(1, 5):
        clip(lib, f"pg1_sign_piece{k}", [place(art=f"pg1_sign_tile{k}")])
    holes = [place(symbol="pg1_sign_holeclip", name=f"h{i + 1}", x=x, y=y) for i, (x, y) in enumerate(SIGN_HOLES)]
    clip(lib, "pg1_sign_holeclip", [place(art="pg1_sign_hole")])
    pieces = [place(symbol=f"pg1_sign_piece{k}", name=f"m{k}", x=SIGN_HOLES[h - 1][0], y=SIGN_HOLES[h - 1][1])
              for k, h in enumerate(SIGN_START, 1)]
    lib.symbol("pg1_sign_puzzle", 1, [("holes", holes), ("pieces", pieces)], cls="SwapPuzzle")
    lib.symbols["pg1_sign_puzzle"]["params"] = {"flag": "clickNum12_Corrected"}
    swap_panel(lib, "pg1_sign_zoom", "pg1_sign_panel", "pg1_sign_puzzle", "clickNum12_Corrected", (622, 130))
    return [place(symbol=name, name="pz1")], [place(symbol="pg1_sign_zoom", name="pz10")]


# ---------------------------------------------------------------- the village chest (pz2)

CHEST = dict(x0=402, x1=494, top=424, bot=468)
CHEST_HINGE = (448, 414)


def chest_front(s):
    x0, x1, top, bot = CHEST["x0"], CHEST["x1"], CHEST["top"], CHEST["bot"]
    s.path(rrect_d(x0, top, x1 - x0, bot - top, 4), s.lin([(0, "#b84a30"), (100, "#7a2a1c")]), stroke="#3a1208", sw=1.5)
    d = ""
    for i in range(1, 3):
        y = top + (bot - top) * i / 3
        d += f"M{x0 + 2} {f(y)}H{x1 - 2}"
    s.path(d, stroke="#5e1e12", sw=1)
    zigzag(s, x0 + 6, x1 - 6, bot - 6, 2, 10, "#f0c070", 1.2)
    for x in (x0, x1 - 8):
        s.rect(x, top, 8, bot - top, s.lin([(0, BRONZE[0]), (100, BRONZE[2])], 0, 0, 100, 0), stroke="#4a2a10", sw=0.8)
    rivets(s, [(x0 + 4, top + 5), (x0 + 4, bot - 5), (x1 - 4, top + 5), (x1 - 4, bot - 5)], 1.6)
    # the lock plate with its four little dials
    s.path(rrect_d(424, top + 5, 48, 22, 4), s.lin([(0, BRONZE[0]), (60, BRONZE[1]), (100, BRONZE[2])]), stroke="#4a2a10", sw=1)
    for i in range(4):
        cx = 430 + i * 12
        s.circle(cx, top + 16, 4.4, "#3a2410", stroke="#fff0b0", sw=0.8)
        s.path(f"M{cx} {top + 12.5}V{top + 15}", stroke="#ffe08a", sw=1)
    s.path(f"M444 {top + 28}h8v6q-4 3 -8 0z", "#2a1408")


def chest_inside(s):
    # the open top of the chest: the dark inside, the back wall, a little straw
    x0, x1, top = CHEST["x0"], CHEST["x1"], CHEST["top"]
    s.path(pts_d([(x0, top), (x0 + 6, top - 12), (x1 - 6, top - 12), (x1, top)]), "#2a0e08", stroke="#3a1208", sw=1.2)
    s.path(pts_d([(x0 + 6, top - 12), (x1 - 6, top - 12), (x1 - 8, top - 6), (x0 + 8, top - 6)]), "#5e1e12")
    straw = ""
    for i in range(12):
        x = x0 + 8 + i * 6.8
        straw += f"M{f(x)} {top - 1}l{3 - (i % 3) * 3} -{5 + (i % 4)}"
    s.path(straw, stroke="#e8c870", sw=1.4)


def chest_lid(s):
    # the closed lid, from its hinge at the back
    x0, x1, top = CHEST["x0"] - 2, CHEST["x1"] + 2, CHEST["top"]
    s.path(f"M{x0} {top}V{top - 8}Q{(x0 + x1) / 2} {top - 22} {x1} {top - 8}V{top}Z", s.lin([(0, "#d0603a"), (100, "#8a2e1c")]), stroke="#3a1208", sw=1.5)
    s.path(f"M{x0 + 2} {top - 9}Q{(x0 + x1) / 2} {top - 21} {x1 - 2} {top - 9}", stroke="#f08a6a", sw=1.2)
    for x in (x0 + 10, (x0 + x1) / 2, x1 - 10):
        s.path(f"M{x - 4} {top}V{top - 15}H{x + 4}V{top}Z", s.lin([(0, BRONZE[0]), (100, BRONZE[2])], 0, 0, 100, 0), stroke="#4a2a10", sw=0.8)
    s.path(f"M{x0} {top - 1}H{x1}", stroke="#3a1208", sw=2)
    # the hasp coming down over the lock
    s.path(f"M443 {top - 4}h10v10q-5 4 -10 0z", s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), stroke="#4a2a10", sw=0.8)


def chest_lining(s):
    # the lid standing open: its inside, a dark red lining in a bronze-bound frame; numbers go on it
    x0, x1, bot = CHEST["x0"] - 2, CHEST["x1"] + 2, CHEST_HINGE[1]
    top = bot - 66
    s.path(f"M{x0} {bot}V{top + 10}Q{(x0 + x1) / 2} {top - 6} {x1} {top + 10}V{bot}Z", s.lin([(0, "#b84a30"), (100, "#6e2418")]), stroke="#3a1208", sw=1.5)
    s.path(rrect_d(x0 + 5, top + 10, x1 - x0 - 10, bot - top - 14, 4), s.lin([(0, "#5e1a10"), (100, "#3a0e08")]), stroke="#e8b24a", sw=1.4)
    rivets(s, [(x0 + 3, top + 14), (x1 - 3, top + 14), (x0 + 3, bot - 4), (x1 - 3, bot - 4)], 1.6)
    s.path(f"M{x0 + 10} {bot - 10}H{x1 - 10}", stroke="#e8b24a", sw=0.8)


def chest_closed(s):
    shadow(s, 452, CHEST["bot"] + 1, 56, 6, 0.28)
    chest_front(s)
    chest_lid(s)


def build_chest(lib):
    x0, x1, top, bot = CHEST["x0"], CHEST["x1"], CHEST["top"], CHEST["bot"]
    hx, hy = CHEST_HINGE
    lib.piece("pg1_chest", 112, 78, 0, 0, chest_closed, at=(394, 398))
    lib.piece("pg1_chest_shadow", 124, 16, 62, 8, lambda s: shadow(s, 0, 0, 56, 6, 0.28), hit="none")
    lib.piece("pg1_chest_front", 100, 52, 0, 0, chest_front, at=(398, 420), hit="none")
    lib.piece("pg1_chest_inside", 100, 20, 0, 0, chest_inside, at=(398, 408), hit="none")
    lib.piece("pg1_chest_lid", 104, 28, 52, 10, chest_lid, at=CHEST_HINGE, hit="none")
    lib.piece("pg1_chest_lining", 104, 78, 52, 74, chest_lining, at=CHEST_HINGE, hit="none")
    clip(lib, "pg1_chest_hits", [place(art="pg1_chest", x=394, y=398)])
    last = 22
    nums = []
    for i, n in enumerate("5376"):
        x = hx + (i - 1.5) * 21
        nums += painted(n, x, hy - 54, 28, CREAM, "#1a0604", frm=15, to=last, alpha=0.0,
                        keys=[key(15 + i, alpha=0.0), key(16 + i, ease="out", alpha=1.0)])
    layers = [
        ("lining", [place(art="pg1_chest_lining", x=hx, y=hy, frm=11, to=last, scaleY=0.05, keys=[
            key(14, ease="out", scaleY=1.06), key(15, scaleY=1.0)])]),
        ("numbers", nums),
        ("body", [place(art="pg1_chest_shadow", x=452, y=bot + 1, frm=2, to=last),
                  place(art="pg1_chest_inside", x=398, y=408, frm=11, to=last)]),
        ("handle", [reveal_glow(hx, top - 6, 14, last, scaleX=0.9, scaleY=0.4),
                    place(symbol="Pickup_31", name="p_31", x=hx, y=top - 12, frm=last, to=last, scale=0.6, rotation=-8)]),
        ("front", [place(symbol="pg1_chest_hits", name="hits", frm=1, to=1),
                   place(art="pg1_chest_front", x=398, y=420, frm=2, to=last)]),
        ("lid", [place(art="pg1_chest_lid", x=hx, y=hy, frm=2, to=11, keys=[
            key(6, y=hy), key(7, ease="out", y=hy - 2.5), key(8, y=hy, scaleY=1.0), key(11, ease="in", scaleY=0.05)])]),
        ("light", [glow(448, top + 16, 2, 6, 4, scaleX=0.7, scaleY=0.35, fade_from=5)]
         + sparkles([(432, top + 14, 2), (462, top + 18, 3), (hx - 30, hy - 40, 15), (hx + 32, hy - 26, 16)], last, 0.6)),
    ]
    name = hotspot(lib, "pg1_chest", "clickNum3_Corrected", last, layers)
    return [place(symbol=name, name="pz2")], [dial_panel(4, "pz20", "clickNum3_Corrected")]


def build(lib):
    """returns the scene's new objects and the panels over them"""
    scene, panels = [], []
    scene += build_lanterns(lib)
    scene += build_basket(lib)
    s, p = build_sign(lib)
    scene += s
    panels += p
    s, p = build_chest(lib)
    scene += s
    panels += p
    return scene, panels
