"""The pond board (pz4): 21 stones in 23 holes, its close-up (pz40) and the board's picture
(View_12)."""
import math
import random
from scene_pg56_common import SVG, A, f, canvas, put, at, carved_digits, dots_d
from scene_pg56_puzzles import rrect_d, wood_frame, hits, dim_art, clip_of, swap_puzzle, zoom_panel


# ================================================================ the pond board (pz4) and its close-up
# The board's holes as they are carved: row by row, None where the grid has no hole.
GRID = [[None, 1, 2, 3, 4], [9, 8, 7, 6, 5], [10, 11, 12, 13, 22], [14, 15, 16, 17, 23], [18, 19, 20, 21, None]]
CELL = {k: (c, r) for r, row in enumerate(GRID) for c, k in enumerate(row) if k}
PATHS = {k: sorted(j for j, (cj, rj) in CELL.items() if abs(cj - c) + abs(rj - r) == 1) for k, (c, r) in CELL.items()}
WHITE_HOLES = set(range(1, 14))
BLACK_HOLES = set(range(14, 22))
# How the stones lie when the player first sees them: W white, B black, . free (rows as in GRID).
START = ["_WBWW", "WWWBW", "BW.WB", "WBWB.", "BWWB_"]


def start_colours():
    """hole -> 1 white, 2 black, 0 free"""
    out = {}
    for r, row in enumerate(START):
        for c, ch in enumerate(row):
            k = GRID[r][c]
            if k:
                out[k] = {"W": 1, "B": 2, ".": 0}[ch]
    return out


def start_pieces():
    """piece k -> its starting hole: whites m1..m13 and blacks m14..m21 on the starting colours"""
    col = start_colours()
    whites = [h for h in sorted(col) if col[h] == 1]
    blacks = [h for h in sorted(col) if col[h] == 2]
    return {k + 1: h for k, h in enumerate(whites)} | {14 + k: h for k, h in enumerate(blacks)}


PZ = {"spacing": 64, "cx": 345, "cy": 254}


def hole_xy(k):
    c, r = CELL[k]
    return PZ["cx"] + (c - 2) * PZ["spacing"], PZ["cy"] + (r - 2) * PZ["spacing"]


def stone(s, x, y, r, white, shadow=True):
    if shadow:
        s.circle(x + r * 0.12, y + r * 0.2, r, "#1a140a", 0.35)
    if white:
        s.circle(x, y, r, s.rad([(0, "#ffffff"), (60, "#eeeae0"), (100, "#b8b2a4")], 38, 32, 70), stroke="#7a7466", sw=max(0.6, r * 0.06))
    else:
        s.circle(x, y, r, s.rad([(0, "#6a6e76"), (55, "#34363c"), (100, "#141418")], 38, 32, 70), stroke="#0a0a0c", sw=max(0.6, r * 0.06))
    s.ellipse(x - r * 0.32, y - r * 0.38, r * 0.34, r * 0.22, "#ffffff", 0.75 if white else 0.45)


def cup(s, x, y, r):
    """a round cup carved in the stone"""
    s.circle(x, y + r * 0.1, r + 2, "#d8e0c8", 0.7)
    s.circle(x, y, r, s.lin([(0, "#2e3828"), (100, "#7a8670")]), stroke="#2e3828", sw=1)
    s.ellipse(x, y + r * 0.25, r * 0.72, r * 0.55, "#56624e", 0.55)


def tablet_carving(s, sp, cx, cy):
    """a painted lotus and a carved tortoise in the two corners the grid leaves empty"""
    lx, ly = cx - 2 * sp, cy - 2 * sp
    d = ""
    for a in range(0, 360, 45):
        r_ = math.radians(a - 90)
        px, py = lx + math.cos(r_) * 19, ly + math.sin(r_) * 19
        nx, ny = -math.sin(r_) * 8, math.cos(r_) * 8
        d += (f"M{f(lx)} {f(ly)}Q{f((lx + px) / 2 + nx)} {f((ly + py) / 2 + ny)} {f(px)} {f(py)}"
              f"Q{f((lx + px) / 2 - nx)} {f((ly + py) / 2 - ny)} {f(lx)} {f(ly)}Z")
    s.path(d, s.rad([(0, "#fff0f4"), (100, "#e86a9a")]), stroke="#8a2a4a", sw=1.2)
    s.circle(lx, ly, 5.5, "#ffd84a", stroke="#8a5a14", sw=1)
    tx, ty = cx + 2 * sp, cy + 2 * sp + 2
    s.path(f"M{tx + 16} {ty}q9 -5 12 2q-3 6 -12 3Z", "#8fb85a", stroke="#2f5a2a", sw=1.2)
    s.path(f"M{tx - 12} {ty + 3}l-4 8M{tx + 10} {ty + 3}l4 8M{tx - 17} {ty + 1}l-6 3", stroke="#2f5a2a", sw=3.4)
    s.path(f"M{tx - 18} {ty + 4}Q{tx - 18} {ty - 16} {tx} {ty - 16}Q{tx + 18} {ty - 16} {tx + 18} {ty + 4}Z",
           s.lin([(0, "#8fb85a"), (100, "#4a8a3a")]), stroke="#2f5a2a", sw=1.4)
    s.path(f"M{tx - 9} {ty - 4}L{tx} {ty - 11}L{tx + 9} {ty - 4}L{tx} {ty + 2}ZM{tx - 18} {ty}L{tx - 9} {ty - 4}M{tx + 18} {ty}L{tx + 9} {ty - 4}",
           stroke="#2f5a2a", sw=1.3)
    s.circle(tx + 24, ty - 0.5, 1.2, "#1a2a14")


def grooves_d(pos):
    d = ""
    for a, nbrs in PATHS.items():
        for b in nbrs:
            if b > a:
                (x0, y0), (x1, y1) = pos(a), pos(b)
                d += f"M{f(x0)} {f(y0)}L{f(x1)} {f(y1)}"
    return d


def pz40_art(lib):
    sp, cx, cy = PZ["spacing"], PZ["cx"], PZ["cy"]
    m = 46
    tx0, ty0, tx1, ty1 = cx - 2 * sp - m, cy - 2 * sp - m, cx + 2 * sp + m, cy + 2 * sp + m
    s = canvas(tx0 - 34, ty0 - 30, tx1 - tx0 + 70, ty1 - ty0 + 64)
    wood_frame(s, tx0 - 24, ty0 - 24, tx1 + 24, ty1 + 24)
    # the stone tablet
    s.path(rrect_d(tx0, ty0, tx1 - tx0, ty1 - ty0, 14), s.lin([(0, "#b4bca0"), (55, "#929e84"), (100, "#6a7862")], 0, 0, 100, 100),
           stroke="#3e4836", sw=1.6)
    s.path(rrect_d(tx0, ty0, tx1 - tx0, 16, 8), s.lin([(0, "#2a1408", 0.45), (100, "#2a1408", 0)]))
    rnd = random.Random(7)
    d = ""
    for i in range(16):
        x, y = rnd.uniform(tx0 + 14, tx1 - 14), rnd.uniform(ty0 + 14, ty1 - 14)
        d += f"M{f(x)} {f(y)}q{f(rnd.uniform(4, 9))} {f(rnd.uniform(-2, 2))} {f(rnd.uniform(8, 14))} {f(rnd.uniform(-1, 1))}"
    s.path(d, stroke="#56624e", sw=1, extra=' stroke-opacity="0.5"')
    s.path(f"M{tx0 + 8} {ty1 - 26}Q{tx0 + 30} {ty1 - 44} {tx0 + 60} {ty1 - 10}Q{tx0 + 30} {ty1 - 22} {tx0 + 8} {ty1 - 26}Z", "#8fb85a", 0.7)
    s.path(f"M{tx1 - 8} {ty0 + 30}Q{tx1 - 26} {ty0 + 40} {tx1 - 30} {ty0 + 8}Q{tx1 - 18} {ty0 + 24} {tx1 - 8} {ty0 + 30}Z", "#8fb85a", 0.6)
    # the grooves between neighbouring holes
    g = grooves_d(hole_xy)
    s.path(g, stroke="#d8e0c8", sw=15, extra=' stroke-opacity="0.55"')
    s.path(g, stroke="#2e3828", sw=12)
    s.path(g, stroke="#56624e", sw=7)
    tablet_carving(s, sp, cx, cy)
    board = put(lib, "pg5_pz40_board", s)
    s = SVG(54, 54)
    cup(s, 27, 27, 24)
    hole = lib.add_art("pg5_pz40_hole", s, ox=27, oy=27, hit="box")
    pieces = {}
    for white, nm in ((True, "white"), (False, "black")):
        s = SVG(46, 46)
        stone(s, 22, 22, 21, white)
        pieces[white] = lib.add_art(f"pg5_pz40_{nm}", s, ox=23, oy=23, hit="box")
    dim = dim_art(lib, "pg5_pz_dim")
    return board, hole, pieces, dim, (tx1 + 24, ty0 - 24)


def pond_panel(lib):
    board, hole, pieces, dim, corner = pz40_art(lib)
    hole_sym = clip_of(lib, "pg5_pz40_h", hole)
    white = clip_of(lib, "pg5_pz40_w", pieces[True])
    black = clip_of(lib, "pg5_pz40_b", pieces[False])
    holes = {k: hole_xy(k) for k in CELL}
    start = start_pieces()
    pcs = {k: (white if k <= 13 else black, h) for k, h in start.items()}
    puzzle = swap_puzzle(lib, "pg5_pz40_puzzle", "win12click", holes, lambda k: hole_sym, pcs)
    sign_at = (PZ["cx"], corner[1] + 10)  # on the band along the board's top
    return zoom_panel(lib, "pg5_pz40", "win12click", [A(dim), at(board)], puzzle, (0, 0), (corner[0] - 14, corner[1] + 10),
                      sign_at=sign_at)


# the board in the scene: a stone tablet lying in a recess of the flat stone
TAB = {"bl": (470, 412), "br": (578, 412), "tl": (482, 376), "tr": (566, 376), "thick": 8}


def tab_xy(c, r):
    """the middle of grid cell (c, r) on the tablet's top face"""
    u, v = (c + 0.5) / 5, (r + 0.5) / 5
    (x0, y0), (x1, _), (x2, y2), (x3, _) = TAB["tl"], TAB["tr"], TAB["bl"], TAB["br"]
    top = x0 + (x1 - x0) * u
    bot = x2 + (x3 - x2) * u
    return top + (bot - top) * v, y0 + (y2 - y0) * v


def tablet(s, colours):
    """the board's stone tablet in the scene, in perspective, with its stones on it"""
    tl, tr, bl, br, th = TAB["tl"], TAB["tr"], TAB["bl"], TAB["br"], TAB["thick"]
    s.path(f"M{bl[0]} {bl[1]}L{br[0]} {br[1]}L{br[0] - 1} {br[1] + th}L{bl[0] + 1} {bl[1] + th}Z",
           s.lin([(0, "#7a8670"), (100, "#4a5642")]), stroke="#2e3828", sw=1)
    s.path(f"M{tl[0]} {tl[1]}L{tr[0]} {tr[1]}L{br[0]} {br[1]}L{bl[0]} {bl[1]}Z",
           s.lin([(0, "#c4cab0"), (100, "#8a9880")], 0, 0, 30, 100), stroke="#3e4836", sw=1.2)
    g = grooves_d(lambda k: tab_xy(*CELL[k]))
    s.path(g, stroke="#3e4836", sw=2.2)
    s.path(f"M{tl[0] + 3} {tl[1] + 1.5}L{tr[0] - 3} {tr[1] + 1.5}", stroke="#ffffff", sw=1.2, extra=' stroke-opacity="0.5"')
    s.path(f"M{bl[0] + 4} {bl[1] - 3}Q{bl[0] + 14} {bl[1] - 10} {bl[0] + 26} {bl[1] - 1}Z", "#8fb85a", 0.8)
    for k, (c, r) in CELL.items():
        x, y = tab_xy(c, r)
        rr = 3.3 + r * 0.25
        s.ellipse(x, y, rr, rr * 0.7, "#2e3828")
        if colours.get(k):
            stone(s, x, y - rr * 0.25, rr * 0.9, colours[k] == 1, shadow=False)


def board_art(lib):
    pad = 6
    x0, y0 = TAB["bl"][0] - pad, TAB["tl"][1] - pad
    w, h = TAB["br"][0] - TAB["bl"][0] + 2 * pad, TAB["bl"][1] + TAB["thick"] - TAB["tl"][1] + 2 * pad
    # the recess under the tablet, with the numbers cut into it
    s = canvas(x0, y0, w, h)
    tl, tr, bl, br = TAB["tl"], TAB["tr"], TAB["bl"], TAB["br"]
    s.path(f"M{tl[0] - 1} {tl[1] + 2}L{tr[0] + 1} {tr[1] + 2}L{br[0] + 2} {br[1] + 4}L{bl[0] - 2} {bl[1] + 4}Z",
           s.lin([(0, "#5e5040"), (30, "#8a7a60"), (100, "#a29378")]), stroke="#4a3e2c", sw=1.2)
    dh, gap = 26, 25
    xs = (tl[0] + tr[0]) / 2 - (gap * 3 + dh * 0.62) / 2
    s.group(f"translate(0 {f((tl[1] + 6) * (1 - 0.86))}) scale(1 0.86)")
    carved_digits(s, "4352", xs, tl[1] + 6, dh, gap=gap, groove="#2e2418", fill="#ffd460", rim="#fff4d8")
    s.end()
    recess = put(lib, "pg5_board_numbers", s)
    s = canvas(x0 - 20, y0 - 16, w + 40, h + 30)
    s.ellipse((tl[0] + tr[0]) / 2, (tl[1] + bl[1]) / 2 + 4, w / 2 + 10, h / 2 + 8, s.rad([(0, "#fff2a0", 0.9), (60, "#ffd460", 0.35), (100, "#ffd460", 0)]))
    shine = put(lib, "pg5_board_shine", s, pivot=((tl[0] + tr[0]) / 2, (tl[1] + bl[1]) / 2 + 4))
    s = canvas(x0, y0, w, h)
    tablet(s, start_colours())
    mixed = put(lib, "pg5_board_mixed", s, pivot=(x0 + w / 2, y0 + h / 2))
    s = canvas(x0, y0, w, h)
    tablet(s, {k: 1 if k in WHITE_HOLES else 2 if k in BLACK_HOLES else 0 for k in CELL})
    sorted_ = put(lib, "pg5_board_sorted", s, pivot=(x0 + w / 2, y0 + h / 2))
    return recess, shine, mixed, sorted_


def board(lib):
    N = 16
    recess, shine, mixed, sorted_ = board_art(lib)
    _, bx, by = sorted_
    dx, dy, rot = 100, 30, 7
    spark = ("pg5_spark2", 0, 0)
    layers = [
        ("numbers", [at(recess)]),
        ("shine", [at(shine, frm=10, to=N, alpha=0, scale=0.7, keys=[(13, {"alpha": 1, "scale": 1.05}, "out"), (N, {"alpha": 0.45, "scale": 1}, "inout")])]),
        ("tablet", [at(mixed, frm=1, to=3, alpha=1, keys=[(3, {"alpha": 0}, None)]),
                    at(sorted_, frm=2, to=N, alpha=0, rotation=0,
                       keys=[(4, {"alpha": 1, "x": bx, "y": by}, None), (6, {"x": bx + 8, "y": by + 2, "rotation": 1}, "in"),
                             (12, {"x": bx + dx, "y": by + dy, "rotation": rot}, "out"), (13, {"y": by + dy - 2}, "out"),
                             (14, {"y": by + dy}, "in")])]),
        ("sparks", [at(spark, x=sx, y=sy, frm=fr, to=min(fr + 4, N), scale=0, rotation=0,
                       keys=[(min(fr + 2, N), {"scale": 1.2, "rotation": 45}, "out"), (min(fr + 4, N), {"scale": 0, "rotation": 90}, "in")])
                    for sx, sy, fr in ((496, 388, 11), (548, 398, 12), (520, 384, 13))]),
        ("hits", [hits(lib, "pg5", 462, 366, 124, 64)]),
    ]
    return lib.add_symbol("pg5_pz4", N, layers, cls="PuzzleHotspot")


def view12(lib):
    sp = 54
    s = SVG(560, 380)
    s.group("translate(280 190) rotate(-2)")
    # the string it hangs by, the pin, the frame and the teal painted board
    s.path("M0 -176Q-40 -190 -70 -188", stroke="#c8a062", sw=2.4)
    x0, y0, w, h = -170, -168, 340, 340
    s.path(rrect_d(x0 + 6, y0 + 10, w, h, 22), "#3a1e0e", 0.28)
    s.path(rrect_d(x0, y0, w, h, 22), s.lin([(0, "#fff2d0"), (100, "#e2c68a")], 0, 0, 100, 100), stroke="#8a5a2a", sw=3)
    s.path(rrect_d(x0 + 10, y0 + 10, w - 20, h - 20, 14), stroke="#c4a46a", sw=1.4, extra=' stroke-dasharray="5 4"')
    bx0, by0 = x0 + 22, y0 + 22
    bw = w - 44
    s.path(rrect_d(bx0, by0, bw, bw, 12), s.lin([(0, "#3aa8b0"), (100, "#1d6f78")], 0, 0, 100, 100), stroke="#14505a", sw=2.4)
    s.path(rrect_d(bx0 + 6, by0 + 6, bw - 12, bw - 12, 9), stroke="#7fd0d4", sw=1.2, extra=' stroke-opacity="0.6"')

    def pos(k):
        c, r = CELL[k]
        return (c - 2) * sp, (r - 2) * sp + 2
    g = grooves_d(pos)
    s.path(g, stroke="#0f4a52", sw=9)
    s.path(g, stroke="#8fdce0", sw=2.4, extra=' stroke-opacity="0.7"')
    for k in CELL:
        x, y = pos(k)
        s.circle(x, y, 20, "#0f4a52")
        s.circle(x, y + 1.5, 17, "#155a62")
    for k in CELL:
        x, y = pos(k)
        if k in WHITE_HOLES or k in BLACK_HOLES:
            stone(s, x, y, 17, k in WHITE_HOLES)
    # the two painted corners
    s.path(dots_d(-2 * sp, -2 * sp + 2, 6), "#ffd460")
    s.path("".join(dots_d(-2 * sp + math.cos(math.radians(a)) * 12, -2 * sp + 2 + math.sin(math.radians(a)) * 12, 5)
                   for a in range(0, 360, 60)), "#f2a0b8", 0.9)
    tx, ty = 2 * sp, 2 * sp + 2
    s.path(f"M{tx - 16} {ty + 6}Q{tx - 16} {ty - 12} {tx} {ty - 12}Q{tx + 16} {ty - 12} {tx + 16} {ty + 6}Z", "#7ac05a", stroke="#2f6a2a", sw=1.6)
    s.path(f"M{tx + 16} {ty + 2}q8 -4 10 2q-3 5 -10 2Z", "#7ac05a", stroke="#2f6a2a", sw=1.4)
    s.path(f"M{tx - 9} {ty - 2}L{tx} {ty - 8}L{tx + 9} {ty - 2}", stroke="#2f6a2a", sw=1.6)
    # the red pin at the top
    s.circle(2, y0 + 2, 12, "#5a1a0a", 0.35)
    s.circle(0, y0, 11, s.rad([(0, "#ff8a6a"), (100, "#b8301a")], 35, 30, 70), stroke="#6a1a0a", sw=1.4)
    s.circle(-3, y0 - 3, 3.4, "#ffffff", 0.7)
    s.end()
    art = lib.add_art("pg5_view12", s, ox=280, oy=190)
    return lib.add_symbol("View_12", 1, [("view", [A(art)])])
