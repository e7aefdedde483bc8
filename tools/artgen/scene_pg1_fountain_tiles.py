"""The fountain tiles in the close-up of the fish fountain (zoom6), with their panel."""
import math
from scene_pg1_lib import f, pts_d, dots_d, place, key, carve_dots
import scene_pg1_zooms as zooms
from scene_pg1_puzzles_kit import (BRONZE, reveal_glow, rrect_d, glow, sparkles, sym, clip, hotspot,
                                   swap_panel, groove, tile_piece, bevel)
from scene_pg1_puzzles_kit import pad


FTILE = 96
FISH_HOLES = [(129 + i * 108, 262) for i in range(5)]
FISH_START = (3, 5, 1, 4, 2)
PIECE_SCALE = 0.9                    # the tiles in the close-up, smaller than the hole spacing         # tile k starts on hole FISH_START[k - 1]
SCENE_TILES = [(216 + i * 72, 334) for i in range(5)]
SCENE_TILE_SCALE = (64 / FTILE, 44 / FTILE)
FCX = zooms.FOUNTAIN_CX


def fish_picture(s):
    """a painted fish swimming left over five tiles: head, front, middle, back, tail"""
    W, H = 5 * FTILE, FTILE
    s.rect(0, 0, W, H, s.lin([(0, "#9fe0e6"), (100, "#2f8a9a")]))
    s.path(svglib_ridge(W, H), "#e8d49a")
    s.path("M0 86Q60 80 120 86T240 86T360 86T480 86", stroke="#c8b070", sw=2)
    bub = ""
    for x, y, r in ((30, 20, 4), (44, 10, 2.5), (250, 12, 3), (330, 16, 2.5), (420, 26, 3.5), (170, 84, 2), (460, 70, 2.5)):
        bub += dots_d(x, y, r)
    s.path(bub, "none", stroke="#ffffff", sw=1.4)
    # fins behind the body
    s.path("M130 24Q150 0 200 4Q260 8 300 30Z", s.lin([(0, "#f08a3a"), (100, "#c84a20")]), stroke="#7a2a10", sw=2)
    s.path("M150 14L160 30M190 8L196 28M230 10L232 30M268 18L266 32", stroke="#7a2a10", sw=1.6)
    s.path("M292 66Q320 94 356 88L344 60Z", s.lin([(0, "#f08a3a"), (100, "#c84a20")]), stroke="#7a2a10", sw=2)
    # the tail
    s.path("M392 48L470 8Q456 48 470 90Z", s.lin([(0, "#ffb050"), (100, "#d0501e")], 0, 0, 100, 0), stroke="#7a2a10", sw=2.4)
    s.path("M404 48L458 22M404 50L462 50M404 52L458 78", stroke="#a83a14", sw=1.6)
    # the body
    body = "M14 50C30 26 90 14 150 18C250 24 340 36 400 46C404 48 404 52 400 54C340 64 250 80 150 84C90 84 30 74 14 50Z"
    s.path(body, s.lin([(0, "#ffd070"), (55, "#f8943c"), (100, "#d8602a")]), stroke="#7a2a10", sw=2.4)
    # teal bands, scales, gill, eye, mouth
    for x, h in ((112, 30), (210, 28), (305, 20)):
        s.path(f"M{x - 8} {50 - h}Q{x + 6} 50 {x - 8} {50 + h}L{x + 6} {50 + h - 2}Q{x + 20} 50 {x + 6} {50 - h + 2}Z", "#2f8f8a", 0.85)
    sc = ""
    for r, (y, xs) in enumerate(((38, range(130, 390, 22)), (52, range(140, 380, 22)), (66, range(134, 360, 22)))):
        for x in xs:
            sc += f"M{x} {y}q6 6 12 0"
    s.path(sc, stroke="#b84a1c", sw=1.3)
    s.path("M84 24Q100 50 84 78", stroke="#7a2a10", sw=2.6)
    s.path("M92 58Q120 56 132 74Q112 78 96 66Z", "#f0a040", stroke="#7a2a10", sw=1.8)
    s.circle(50, 42, 10, "#ffffff", stroke="#3a1a0a", sw=2)
    s.circle(52, 42, 5, "#1a1a1a")
    s.circle(50, 40, 1.8, "#ffffff")
    s.path("M16 50Q24 56 34 54", stroke="#7a2a10", sw=2.4)
    s.path("M150 28Q220 30 300 42", stroke="#fff0b0", sw=3, extra=' stroke-opacity="0.5"')


def svglib_ridge(W, H):
    return f"M0 {H - 14}Q{W / 8} {H - 20} {W / 4} {H - 14}T{W / 2} {H - 14}T{W * 3 / 4} {H - 14}T{W} {H - 14}V{H}H0Z"


def fountain_board(s):
    """the close-up of the basin floor: wet stone round five sunken tile places, under a film of water"""
    x0, y0, w, h = 45, 140, 600, 250
    s.path(rrect_d(x0 + 6, y0 + 12, w, h, 40), "#120a06", 0.35)
    s.path(rrect_d(x0, y0, w, h, 40), s.lin([(0, "#e2d6bc"), (60, "#b8a888"), (100, "#8e7d64")]), stroke="#5e5040", sw=2.5)
    s.path(rrect_d(x0 + 10, y0 + 10, w - 20, h - 20, 32), "none", stroke="#f4ead2", sw=2)
    carve_dots(s, x0 + 60, x0 + w - 60, y0 + 24, 16, 4, "#8e7d64")
    carve_dots(s, x0 + 60, x0 + w - 60, y0 + h - 24, 16, 4, "#8e7d64")
    ix0, iy0, iw, ih = x0 + 22, y0 + 40, w - 44, h - 80
    s.path(rrect_d(ix0, iy0, iw, ih, 18), s.lin([(0, "#5aa8b4"), (100, "#2f7a88")]), stroke="#5e5040", sw=2)
    for a, b in zip(FISH_HOLES, FISH_HOLES[1:]):
        groove(s, a, b, w=14, col="#1e4a54", lip="#8fc8d0")
    # ripples and light on the water film
    s.path("M100 196Q140 186 180 196M420 330Q470 320 520 332M560 200Q590 194 610 202", stroke="#d8f6f6", sw=2.5, extra=' stroke-opacity="0.8"')
    s.path(rrect_d(ix0 + 6, iy0 + 6, iw - 12, 20, 10), "#ffffff", 0.12)


def fish_hole(s):
    h = FTILE * PIECE_SCALE + 8
    s.path(rrect_d(-h / 2, -h / 2, h, h, 10), "#163c44")
    s.path(rrect_d(-h / 2 + 4, -h / 2 + 4, h - 8, h - 8, 8), s.lin([(0, "#1e4a54"), (100, "#3a7a84")]))
    s.path(rrect_d(-h / 2, -h / 2, h, h, 10), stroke="#8fc8d0", sw=2)


def water(s):
    """the basin's water over its floor and tiles, in stage coordinates"""
    s.ellipse(FCX, 304, 312, 92, s.lin([(0, "#8fd8e0", 0.92), (45, "#4aa8b8", 0.62), (100, "#2f8a9a", 0.4)]))
    s.ellipse(FCX, 318, 270, 66, "#8fd8e0", 0.12)
    s.path(f"M{FCX - 250} 290Q{FCX - 200} 280 {FCX - 150} 292M{FCX + 200} 272Q{FCX + 240} 266 {FCX + 280} 276"
           f"M{FCX - 300} 360Q{FCX - 270} 354 {FCX - 240} 362M{FCX + 120} 378Q{FCX + 160} 372 {FCX + 200} 380", stroke="#d8f6f6", sw=3)
    s.ellipse(FCX, 250, 40, 10, "#2f8a9a", 0.6)
    for sx in (-1, 1):
        s.ellipse(FCX + sx * 170, 270, 24, 6, "#ffffff", 0.7)


def jets(s):
    for sx in (-1, 1):
        s.path(f"M{FCX} 54Q{FCX + sx * 110} -10 {FCX + sx * 170} 268", stroke="#bfeef4", sw=7)
        s.path(f"M{FCX} 54Q{FCX + sx * 110} -10 {FCX + sx * 170} 268", stroke="#ffffff", sw=2.5)


def lily(r, bloom):
    def draw(s):
        s.path(f"M0 0L{r} {-r * 0.2:.1f}A{r} {r * 0.45:.1f} 0 1 1 {r * 0.6:.1f} {r * 0.35:.1f}Z", "#4e9a48", stroke="#2f6b3a", sw=1.5)
        if bloom:
            from scene_pg1_lib import flower
            flower(s, 8, -8, 10, "#f2a0c0")
    return draw


def swirl(s):
    d = ""
    for i in range(3):
        a0 = i * 120
        pts = []
        for k in range(12):
            t = k / 11
            a = math.radians(a0 + t * 200)
            r = 26 - t * 20
            pts.append((math.cos(a) * r, math.sin(a) * r))
        d += pts_d(pts, close=False)
    s.path(d, stroke="#e8fafa", sw=3)
    s.circle(0, 0, 5, "#1e4a54", 0.8)


def build_fountain(lib):
    for k in range(1, 6):
        tile_piece(lib, f"zoom6_tile{k}", fish_picture, k, FTILE, FTILE, border=bevel(sw=4, r=8))
    lib.piece("zoom6_water", 640, 200, 320, 80, water, at=(FCX, 280), hit="none")
    lib.piece("zoom6_jets", 360, 250, 180, 30, jets, at=(FCX, 54), hit="none")
    lib.piece("zoom6_lily_a", 84, 56, 10, 30, lily(26, True), hit="none")
    lib.piece("zoom6_lily_b", 70, 40, 6, 20, lily(22, False), hit="none")
    lib.piece("zoom6_swirl", 60, 60, 30, 30, swirl, hit="none")
    spin = [key(fr, rotation=float(-45 * (fr - 1))) for fr in range(2, 9)]
    lib.symbol("zoom6_swirl_spin", 8, [("swirl", [place(art="zoom6_swirl", keys=spin)])])
    sxs, sys_ = SCENE_TILE_SCALE

    def row(order):
        return [place(art=f"zoom6_tile{k}", x=SCENE_TILES[i][0], y=SCENE_TILES[i][1], scaleX=round(sxs, 4), scaleY=round(sys_, 4))
                for i, k in enumerate(order)]
    shown = [0] * 5
    for k, hole in enumerate(FISH_START, 1):
        shown[hole - 1] = k
    clip(lib, "zoom6_tiles_hits", row(shown) + [pad(170, 300, 380, 84)])
    last = 28
    d0, d1 = 8, 22
    dx, dy = zooms.DRAIN
    layers = [
        ("tiles", [place(symbol="zoom6_tiles_hits", name="hits", frm=1, to=1)]
         + [dict(p, **{"from": 2, "to": last}) for p in row((1, 2, 3, 4, 5))]),
        ("mask", [reveal_glow(482, 264, d1 - 1, last, scaleX=1.0, scaleY=0.6),
                  place(symbol="Pickup_38", name="p_38", x=482, y=262, frm=last, to=last, scale=0.86, rotation=-10)]),
        ("water", [place(art="zoom6_water", x=dx, y=dy, to=d1, keys=[key(d0, alpha=1.0, scale=1.0), key(d1, ease="in", alpha=0.0, scale=0.05)]),
                   place(art="zoom6_lily_a", x=FCX - 240, y=330, keys=[key(d0, y=330.0, rotation=0.0), key(d1, ease="inout", y=338.0, rotation=-8.0)]),
                   place(art="zoom6_lily_b", x=FCX + 230, y=290, keys=[key(d0, y=290.0, rotation=0.0), key(d1, ease="inout", y=296.0, rotation=10.0)]),
                   place(symbol="zoom6_swirl_spin", x=dx, y=dy, frm=d0, to=d1 + 1, alpha=0.0, scaleY=0.36, keys=[
                       key(d0 + 2, alpha=1.0), key(d1 - 2, alpha=1.0), key(d1 + 1, alpha=0.0)])]),
        ("jets", [place(art="zoom6_jets", x=FCX, y=54, to=11, keys=[key(5, scaleY=1.0, alpha=1.0), key(11, ease="in", scaleY=0.2, alpha=0.0)])]),
        ("light", [glow(FCX, 334, 3, 11, 6, scaleX=4.0, scaleY=0.9, fade_from=8)]
         + sparkles([(216, 320, 4), (360, 344, 5), (504, 324, 6), (460, 250, d1 + 1), (505, 276, d1 + 2)], last, 0.8)),
    ]
    name = hotspot(lib, "zoom6_tiles", "clickNum13_Corrected", last, layers)

    lib.piece("zoom6_panel", 690, 480, 0, 0, fountain_board)
    lib.piece("zoom6_hole", 98, 98, 49, 49, fish_hole)
    clip(lib, "zoom6_holeclip", [place(art="zoom6_hole")])
    for k in range(1, 6):
        clip(lib, f"zoom6_piece{k}", [place(art=f"zoom6_tile{k}", scale=PIECE_SCALE)])
    holes = [place(symbol="zoom6_holeclip", name=f"h{i + 1}", x=x, y=y) for i, (x, y) in enumerate(FISH_HOLES)]
    pieces = [place(symbol=f"zoom6_piece{k}", name=f"m{k}", x=FISH_HOLES[h - 1][0], y=FISH_HOLES[h - 1][1])
              for k, h in enumerate(FISH_START, 1)]
    sym(lib, "zoom6_tiles_puzzle", 1, [("holes", holes), ("pieces", pieces)], cls="SwapPuzzle", params={"flag": "clickNum13_Corrected"})
    swap_panel(lib, "zoom6_tiles_zoom", "zoom6_panel", "zoom6_tiles_puzzle", "clickNum13_Corrected", (618, 152),
               sign_at=(106, 368))
    # what the lens shows: the five tiles in their right order
    build_view(lib)
    return [place(symbol=name, name="pz2")], [place(symbol="zoom6_tiles_zoom", name="pz20")]


LENS = (-24, -6, 168)      # centre and radius of the lens in the view


def lens_back(s):
    cx, cy, r = LENS
    s.circle(cx + 8, cy + 12, r + 14, "#120a06", 0.3)
    # the handle, out to the lower right
    a = math.radians(40)
    hx0, hy0 = cx + math.cos(a) * (r + 8), cy + math.sin(a) * (r + 8)
    hx1, hy1 = cx + math.cos(a) * (r + 120), cy + math.sin(a) * (r + 120)
    s.path(f"M{f(hx0)} {f(hy0)}L{f(hx1)} {f(hy1)}", stroke="#3a1e0e", sw=30)
    s.path(f"M{f(hx0)} {f(hy0)}L{f(hx1)} {f(hy1)}", stroke="#8a4a24", sw=24)
    s.path(f"M{f(hx0)} {f(hy0 - 6)}L{f(hx1)} {f(hy1 - 6)}", stroke="#c98446", sw=5)
    for t in (0.25, 0.55):
        x, y = hx0 + (hx1 - hx0) * t, hy0 + (hy1 - hy0) * t
        s.circle(x, y, 16, "none", stroke=BRONZE[1], sw=5)
    s.circle(cx, cy, r, s.rad([(0, "#e8fafc"), (70, "#bfe6f0"), (100, "#8fc8d8")], 40, 35, 70))
    s.circle(cx, cy, r - 20, "#5aa8b4", 0.35)


def lens_glass(s):
    cx, cy, r = LENS
    s.path(f"M{f(cx - r * 0.72)} {f(cy - r * 0.3)}Q{f(cx - r * 0.6)} {f(cy - r * 0.7)} {f(cx - r * 0.2)} {f(cy - r * 0.8)}", stroke="#ffffff", sw=10, extra=' stroke-opacity="0.55"')
    s.path(f"M{f(cx + r * 0.5)} {f(cy + r * 0.62)}Q{f(cx + r * 0.68)} {f(cy + r * 0.45)} {f(cx + r * 0.75)} {f(cy + r * 0.25)}", stroke="#ffffff", sw=5, extra=' stroke-opacity="0.4"')
    s.circle(cx, cy, r, "none", stroke="#3a1e0e", sw=24)
    s.circle(cx, cy, r, "none", stroke=BRONZE[1], sw=18)
    s.circle(cx, cy, r - 5, "none", stroke=BRONZE[0], sw=3)
    s.circle(cx, cy, r + 6, "none", stroke=BRONZE[2], sw=3)
    d = ""
    for i in range(12):
        a = math.radians(i * 30 + 15)
        d += dots_d(cx + math.cos(a) * r, cy + math.sin(a) * r, 2.6)
    s.path(d, "#fff0b0")


def build_view(lib):
    lib.piece("view_5_back", 560, 380, 280, 190, lens_back)
    lib.piece("view_5_glass", 560, 380, 280, 190, lens_glass)
    cx, cy, r = LENS
    size = 58
    tiles = [place(art=f"zoom6_tile{k}", x=cx + (k - 3) * (size + 4), y=cy, scale=round(size / FTILE, 4)) for k in range(1, 6)]
    lib.symbol("View_5", 1, [("view", [place(art="view_5_back")] + tiles + [place(art="view_5_glass")])])
