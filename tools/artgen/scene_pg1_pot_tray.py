"""The pot tray on the potter's cart (zoom2, pz3) with its close-up panel and drawer."""
import math
from scene_pg1_lib import f, pts_d, place, key, pot, shadow, zigzag, plank_lines
from scene_pg1_puzzles_kit import (reveal_glow, rrect_d, glow, sparkles, sym, clip, hotspot, swap_panel,
                                   board_frame, groove)


C11, C15 = (230, 250), (460, 250)
FAN_R = 120
TRAY_HOLES = ([(C11[0] + FAN_R * math.cos(math.radians(a)), C11[1] - FAN_R * math.sin(math.radians(a))) for a in (100, 140, 180, 220, 260)]
              + [(C15[0] + FAN_R * math.cos(math.radians(a)), C15[1] - FAN_R * math.sin(math.radians(a))) for a in (80, 40, 0, -40, -80)]
              + [C11, (345, 165), (345, 250), (345, 335), C15])
TRAY_LINKS = [(k, 11) for k in range(1, 6)] + [(k, 15) for k in range(6, 11)] + [(11, 12), (11, 13), (11, 14), (12, 15), (13, 15), (14, 15)]
RED = ("#e0603a", "#8a2a18")
BLUE = ("#4a90d8", "#1e4a8a")
DRAWER = (360, 294, 140, 30)        # top middle, width, height of the tray's drawer front


def scene_xy(p):
    """where a hole of the close-up lies on the tray in the cart"""
    return 360 + (p[0] - 345) * 0.6, 226 + (p[1] - 250) * 0.36


def hole_colour(k):
    return RED[0] if k <= 5 else BLUE[0] if k <= 10 else "#e8b24a"


def pot_piece(cols, band):
    def draw(s):
        s.ellipse(0, 24, 19, 5, "#1a0c04", 0.35)
        pot(s, 0, 24, 44, 48, body=cols, band=band, neck=0.55)
    return draw


def tray_panel_board(s):
    ix, iy, iw, ih = board_frame(s, 45, 60, 600, 380, inner=("#c98446", "#8a4a24"))
    # red glaze under the left fan, blue under the right one
    s.circle(C11[0], C11[1], FAN_R + 44, s.rad([(0, RED[0], 0.0), (60, RED[0], 0.25), (100, RED[0], 0)]))
    s.circle(C15[0], C15[1], FAN_R + 44, s.rad([(0, BLUE[0], 0.0), (60, BLUE[0], 0.25), (100, BLUE[0], 0)]))
    plank_lines(s, ix, iy, ix + iw, iy + ih, 6, "#7a431f", 1.2, vertical=False)
    for a, b in TRAY_LINKS:
        groove(s, TRAY_HOLES[a - 1], TRAY_HOLES[b - 1], w=12)
    # a painted red pot and blue pot in the corners say which side is whose
    pot(s, ix + 36, iy + ih - 12, 30, 34, body=RED, band="#f6e0b0")
    pot(s, ix + iw - 36, iy + ih - 12, 30, 34, body=BLUE, band="#f6f0e0")


def tray_hole(k):
    def draw(s):
        s.circle(0, 0, 36, hole_colour(k), stroke="#3a1e0e", sw=2)
        s.circle(0, 0, 29, s.rad([(0, "#1a0c04"), (80, "#3a1e0e"), (100, "#5e2e14")]))
        s.path("M-26 -8Q-20 -26 0 -29", stroke="#ffffff", sw=2, extra=' stroke-opacity="0.35"')
    return draw


def tray_scene(s):
    """the tray on the cart (stage coordinates): its top with the fifteen holes, its front with
    the drawer's slot"""
    shadow(s, 360, 330, 184, 10, 0.3)
    top = [(206, 168), (514, 168), (530, 290), (190, 290)]
    s.path(pts_d(top), s.lin([(0, "#a8642e"), (100, "#d89858")]), stroke="#5e2e14", sw=2)
    s.path(pts_d([(214, 174), (506, 174), (520, 284), (200, 284)]), "none", stroke="#e8b070", sw=1.2)
    for a, b in TRAY_LINKS:
        (ax, ay), (bx, by) = scene_xy(TRAY_HOLES[a - 1]), scene_xy(TRAY_HOLES[b - 1])
        s.path(f"M{f(ax)} {f(ay)}L{f(bx)} {f(by)}", stroke="#5e2e14", sw=4.5)
    for k, p in enumerate(TRAY_HOLES, 1):
        x, y = scene_xy(p)
        s.ellipse(x, y, 14, 6, hole_colour(k), stroke="#3a1e0e", sw=1)
        s.ellipse(x, y + 0.5, 10.5, 4, "#2a1408")
    # the front with the drawer's slot
    s.path(pts_d([(190, 290), (530, 290), (530, 326), (190, 326)]), s.lin([(0, "#b8733e"), (100, "#6e3a1c")]), stroke="#5e2e14", sw=2)
    zigzag(s, 198, 280, 308, 4, 5, "#2f8f8a", 2)
    zigzag(s, 440, 522, 308, 4, 5, "#2f8f8a", 2)
    dx, dy, dw, dh = DRAWER
    s.rect(dx - dw / 2 - 2, dy - 1, dw + 4, dh + 3, "#1a0c04")


def drawer_front(s):
    dw, dh = DRAWER[2], DRAWER[3]
    s.path(rrect_d(-dw / 2, 0, dw, dh, 4), s.lin([(0, "#d89858"), (100, "#8a4a24")]), stroke="#4a2410", sw=1.6)
    s.path(rrect_d(-dw / 2 + 6, 5, dw - 12, dh - 10, 3), "none", stroke="#f0c070", sw=1.2)
    s.circle(0, dh / 2, 5, "#e8c25a", stroke="#5e2e14", sw=1.5)
    s.circle(-1.5, dh / 2 - 1.5, 1.5, "#fff6d0")


def drawer_box(s):
    # the open drawer seen from above: its floor between its side walls (it reaches back 32)
    dw = DRAWER[2]
    s.path(pts_d([(-dw / 2, 32), (-dw / 2 + 6, 0), (dw / 2 - 6, 0), (dw / 2, 32)]), s.lin([(0, "#5e2e14"), (100, "#b8733e")]), stroke="#3a1a0a", sw=1.2)
    s.path(pts_d([(-dw / 2 + 8, 32), (-dw / 2 + 12, 6), (dw / 2 - 12, 6), (dw / 2 - 8, 32)]), s.lin([(0, "#7a431f"), (100, "#d89858")]))
    s.path(f"M{-dw / 2 + 14} 14H{dw / 2 - 14}M{-dw / 2 + 12} 24H{dw / 2 - 12}", stroke="#8a5226", sw=1)


def build_tray(lib):
    lib.piece("zoom2_tray", 360, 176, 0, 0, tray_scene, at=(180, 160))
    lib.piece("zoom2_drawer_front", DRAWER[2] + 4, DRAWER[3] + 4, DRAWER[2] // 2 + 2, 2, drawer_front, hit="none")
    lib.piece("zoom2_drawer_box", DRAWER[2] + 4, 36, DRAWER[2] // 2 + 2, 2, drawer_box, hit="none")
    lib.piece("zoom2_pot_red", 50, 58, 25, 29, pot_piece(RED, "#f6e0b0"))
    lib.piece("zoom2_pot_blue", 50, 58, 25, 29, pot_piece(BLUE, "#f6f0e0"))
    lib.piece("zoom2_pot_red_s", 50, 58, 25, 29, pot_piece(RED, "#f6e0b0"), hit="none")
    lib.piece("zoom2_pot_blue_s", 50, 58, 25, 29, pot_piece(BLUE, "#f6f0e0"), hit="none")

    def pots(red_on):
        out = []
        for k in range(1, 11):
            x, y = scene_xy(TRAY_HOLES[k - 1])
            colour = "red" if k in red_on else "blue"
            out.append(place(art=f"zoom2_pot_{colour}_s", x=x, y=y - 8, scale=0.5))
        return out
    start = pots(range(6, 11))
    done = pots(range(1, 6))
    clip(lib, "zoom2_tray_hits", [place(art="zoom2_tray", x=180, y=160)] + start)
    dx, dy, dw, dh = DRAWER
    last = 20
    out0, out1 = 9, 15
    pull = 32
    layers = [
        ("tray", [place(symbol="zoom2_tray_hits", name="hits", frm=1, to=1),
                  place(art="zoom2_tray", x=180, y=160, frm=2, to=last)]),
        ("pots", [dict(p, **{"from": 2, "to": last}) for p in done]),
        ("drawer", [place(art="zoom2_drawer_box", x=dx, y=dy, scaleY=0.0, keys=[key(out0, scaleY=0.0), key(out1, ease="out", scaleY=1.0)]),
                    reveal_glow(dx, dy + 16, out1 - 1, last, scaleX=1.2, scaleY=0.4),
                    place(symbol="Pickup_44", name="p_44", x=dx, y=dy + 16, frm=last, to=last, scale=0.78, rotation=45),
                    place(art="zoom2_drawer_front", x=dx, y=dy, keys=[
                        key(6, x=dx), key(7, x=dx + 2.0), key(8, x=dx), key(out0, y=dy, scale=1.0), key(out1, ease="out", y=dy + pull, scale=1.05)])]),
        ("light", [glow(360, 228, 2, 8, 4, scaleX=3.2, scaleY=1.2, fade_from=6)]
         + sparkles([(240, 200, 2), (300, 260, 3), (420, 190, 3), (490, 250, 4), (dx - 40, dy + 20, out1), (dx + 44, dy + 10, out1 + 1)], last, 0.8)),
    ]
    name = hotspot(lib, "zoom2_tray_spot", "win14click", last, layers)

    # the close-up: ten pots in fifteen holes
    lib.piece("zoom2_tray_panel", 690, 480, 0, 0, tray_panel_board)
    for kind, k in (("red", 1), ("blue", 6), ("bare", 11)):
        lib.piece(f"zoom2_tray_hole_{kind}", 76, 76, 38, 38, tray_hole(k))
        clip(lib, f"zoom2_tray_holeclip_{kind}", [place(art=f"zoom2_tray_hole_{kind}")])
    holes = [place(symbol=f"zoom2_tray_holeclip_{'red' if k <= 5 else 'blue' if k <= 10 else 'bare'}", name=f"h{k}", x=x, y=y)
             for k, (x, y) in enumerate(TRAY_HOLES, 1)]
    clip(lib, "zoom2_tray_piece_red", [place(art="zoom2_pot_red")])
    clip(lib, "zoom2_tray_piece_blue", [place(art="zoom2_pot_blue")])
    pieces = []
    for k in range(1, 11):
        hole = k + 5 if k <= 5 else k - 5            # red pots start on the blue side and the other way round
        x, y = TRAY_HOLES[hole - 1]
        pieces.append(place(symbol="zoom2_tray_piece_red" if k <= 5 else "zoom2_tray_piece_blue", name=f"m{k}", x=x, y=y))
    sym(lib, "zoom2_tray_puzzle", 1, [("holes", holes), ("pieces", pieces)], cls="SwapPuzzle", params={"flag": "win14click"})
    swap_panel(lib, "zoom2_tray_zoom", "zoom2_tray_panel", "zoom2_tray_puzzle", "win14click", (618, 88))
    return [place(symbol=name, name="pz3")], [place(symbol="zoom2_tray_zoom", name="pz30")]
