"""The drum-maker's skin rack (pg2, pz3): ten drum skins to set in their holes, the rack in the hut
and its close-up panel (pz30)."""
import math
from scene_pg234_kit import SVG, f, smooth, dots_d, rrect_d, art, sym, K, INK
from scene_pg234_puzzles import BRONZE, sparkles, glow_art, clip, hotspot, board_frame, swap_panel


# Holes of the rack (stage coordinates): a top row 1-2-3, a middle row 4-5-6-7 with 5 and 6 under
# 2, a bottom row 8-9-10 with 9 under 5 and 6; the grooves follow the puzzle's path lists.
RACK_D, RACK_V, RACK_C = 120, 94, (345, 259)
RACK_UNITS = {1: (-1, -1), 2: (0, -1), 3: (1, -1), 4: (-1.5, 0), 5: (-0.5, 0), 6: (0.5, 0), 7: (1.5, 0),
              8: (-1, 1), 9: (0, 1), 10: (1, 1)}
RACK_LINKS = ((1, 2), (2, 3), (2, 5), (2, 6), (4, 5), (5, 6), (6, 7), (5, 9), (6, 9), (8, 9), (9, 10))
# skin k starts on hole RACK_START[k]
RACK_START = {1: 6, 2: 9, 3: 4, 4: 1, 5: 10, 6: 2, 7: 8, 8: 3, 9: 7, 10: 5}
SKIN_R = 39            # pieces 78 x 78
SOCKET_R = 46          # hole art 92 x 92
SKIN_COLS = {1: "#e2701f", 2: "#2a4f96", 3: "#d69a12", 4: "#c22f26", 5: "#168a7e", 6: "#3f8a2f", 7: "#7a3290",
             8: "#5a2a10", 9: "#d8487a", 10: "#2a2a38"}


def rack_hole(k, c=RACK_C, d=RACK_D, v=RACK_V):
    ux, uy = RACK_UNITS[k]
    return c[0] + ux * d, c[1] + uy * v


def skin_motif(s, k, cx, cy, r, col=None):
    """the painted sign of skin k in a circle of radius r"""
    c = col or SKIN_COLS[k]
    sw = max(1.0, r * 0.12)
    if k == 1:      # sun
        s.circle(cx, cy, r * 0.32, c)
        d = ""
        for i in range(10):
            a = math.radians(i * 36)
            d += f"M{f(cx + math.cos(a) * r * 0.45)} {f(cy + math.sin(a) * r * 0.45)}L{f(cx + math.cos(a) * r * 0.72)} {f(cy + math.sin(a) * r * 0.72)}"
        s.path(d, stroke=c, sw=sw)
    elif k == 2:    # crescent moon
        s.path(f"M{f(cx + r * 0.1)} {f(cy - r * 0.66)}A{f(r * 0.66)} {f(r * 0.66)} 0 1 0 {f(cx + r * 0.1)} {f(cy + r * 0.66)}"
               f"A{f(r * 0.82)} {f(r * 0.82)} 0 0 1 {f(cx + r * 0.1)} {f(cy - r * 0.66)}Z", c)
    elif k == 3:    # star
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            rr = r * (0.7 if i % 2 == 0 else 0.3)
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        s.poly(pts, c)
    elif k == 4:    # spiral
        pts = []
        for i in range(60):
            t = i / 59
            a = t * 4.4 * math.pi
            rr = r * (0.06 + 0.6 * t)
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        s.path(smooth(pts), stroke=c, sw=sw)
    elif k == 5:    # fish
        s.path(f"M{f(cx - r * 0.55)} {f(cy)}Q{f(cx - r * 0.1)} {f(cy - r * 0.45)} {f(cx + r * 0.35)} {f(cy)}"
               f"Q{f(cx - r * 0.1)} {f(cy + r * 0.45)} {f(cx - r * 0.55)} {f(cy)}Z", c)
        s.path(f"M{f(cx + r * 0.28)} {f(cy)}L{f(cx + r * 0.7)} {f(cy - r * 0.32)}L{f(cx + r * 0.62)} {f(cy)}L{f(cx + r * 0.7)} {f(cy + r * 0.32)}Z", c)
        s.circle(cx - r * 0.3, cy - r * 0.06, r * 0.07, "#fff6dc")
    elif k == 6:    # leaf
        s.path(f"M{f(cx - r * 0.5)} {f(cy + r * 0.5)}Q{f(cx - r * 0.55)} {f(cy - r * 0.45)} {f(cx + r * 0.55)} {f(cy - r * 0.55)}"
               f"Q{f(cx + r * 0.5)} {f(cy + r * 0.45)} {f(cx - r * 0.5)} {f(cy + r * 0.5)}Z", c)
        s.path(f"M{f(cx - r * 0.55)} {f(cy + r * 0.55)}L{f(cx + r * 0.35)} {f(cy - r * 0.35)}", stroke="#fff6dc", sw=max(0.8, r * 0.06))
    elif k == 7:    # zigzag band
        pts = [(cx - r * 0.7 + i * r * 0.28, cy + (r * 0.22 if i % 2 else -r * 0.22)) for i in range(6)]
        s.path("M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts), stroke=c, sw=sw * 1.3)
    elif k == 8:    # three dots
        for a in (-90, 30, 150):
            r0 = math.radians(a)
            s.circle(cx + math.cos(r0) * r * 0.36, cy + math.sin(r0) * r * 0.36, r * 0.19, c)
    elif k == 9:    # four-petal flower
        for a in (0, 90, 180, 270):
            r0 = math.radians(a)
            s.ellipse(cx + math.cos(r0) * r * 0.32, cy + math.sin(r0) * r * 0.32, r * 0.24, r * 0.24, c)
        s.circle(cx, cy, r * 0.16, "#f0c040")
    else:           # bird's footprint
        d = f"M{f(cx)} {f(cy + r * 0.6)}L{f(cx)} {f(cy - r * 0.05)}"
        for a in (-90, -135, -45):
            r0 = math.radians(a)
            d += f"M{f(cx)} {f(cy - r * 0.05)}L{f(cx + math.cos(r0) * r * 0.62)} {f(cy - r * 0.05 + math.sin(r0) * r * 0.62)}"
        s.path(d, stroke=c, sw=sw * 1.1)


def drum_skin(s, k, cx, cy, r, lacing=True):
    """a drum skin stretched on its wooden hoop, with its painted sign"""
    s.circle(cx + r * 0.06, cy + r * 0.1, r, "#1a0c06", 0.3)
    s.circle(cx, cy, r, s.lin([(0, "#b0703a"), (100, "#5e3218")], 0, 0, 100, 100), stroke=INK, sw=max(0.8, r * 0.04))
    s.circle(cx, cy, r * 0.84, s.rad([(0, "#fff6dc"), (70, "#f0d8a8"), (100, "#d8b27a")], 40, 38, 70))
    if lacing and r > 20:
        d = ""
        for i in range(12):
            a = math.radians(i * 30 + 15)
            d += f"M{f(cx + math.cos(a) * r * 0.86)} {f(cy + math.sin(a) * r * 0.86)}L{f(cx + math.cos(a) * r * 0.98)} {f(cy + math.sin(a) * r * 0.98)}"
        s.path(d, stroke="#f0d6a0", sw=max(1, r * 0.06))
    skin_motif(s, k, cx, cy, r * 0.84)
    s.path(f"M{f(cx - r * 0.55)} {f(cy - r * 0.3)}Q{f(cx - r * 0.45)} {f(cy - r * 0.62)} {f(cx - r * 0.1)} {f(cy - r * 0.7)}",
           stroke="#ffffff", sw=max(1, r * 0.08), extra=' stroke-opacity="0.45"')


def rack_frame(s, x0, y0, w, h, rails, k=1.0):
    """the rack: two posts, a top and a bottom beam, rails behind the rows and a woven backing"""
    s.path(rrect_d(x0 + 3 * k, y0 + 5 * k, w, h, 6 * k), "#1a0c06", 0.3)
    s.path(rrect_d(x0, y0, w, h, 6 * k), s.lin([(0, "#7a4424"), (100, "#4a2612")]))
    s.path(rrect_d(x0 + 7 * k, y0 + 7 * k, w - 14 * k, h - 14 * k, 4 * k), s.lin([(0, "#d8b878"), (100, "#b08850")]))
    d = ""
    step = 7 * k
    x = x0 + 7 * k
    while x < x0 + w - 7 * k:
        d += f"M{f(x)} {f(y0 + 7 * k)}V{f(y0 + h - 7 * k)}"
        x += step
    s.path(d, stroke="#9a7040", sw=max(0.6, 1.1 * k), extra=' stroke-opacity="0.6"')
    for ry in rails:
        s.rect(x0 + 4 * k, ry - 3.5 * k, w - 8 * k, 7 * k, s.lin([(0, "#b0703a"), (100, "#6e3c1e")]), rx=3 * k)
    for xx in (x0, x0 + w - 10 * k):
        s.rect(xx, y0, 10 * k, h, s.lin([(0, "#5e3218"), (50, "#a0612f"), (100, "#5e3218")], 0, 0, 100, 0), rx=3 * k)
    for yy in (y0, y0 + h - 9 * k):
        s.rect(x0 - 3 * k, yy, w + 6 * k, 9 * k, s.lin([(0, "#a0612f"), (100, "#5e3218")]), rx=3 * k)


# the rack in the scene: the puzzle's layout at a small scale
SR_C, SR_D, SR_V, SR_R = (126, 291), 36, 31, 15
SR_BOX = (44, 238, 164, 108)


def scene_rack_art(lib, name, where):
    """the rack door, registered at its hinge (left edge, middle); where[k] is the hole of skin k"""
    x0, y0, w, h = SR_BOX
    s = SVG(w + 10, h + 12)
    ox, oy = 4, h / 2 + 2
    s.group(f"translate({f(ox - x0)} {f(oy - (y0 + h / 2))})")
    rows = [SR_C[1] - SR_V, SR_C[1], SR_C[1] + SR_V]
    rack_frame(s, x0, y0, w, h, rows, k=0.8)
    for k in range(1, 11):
        hx, hy = rack_hole(where[k], SR_C, SR_D, SR_V)
        drum_skin(s, k, hx, hy, SR_R, lacing=False)
    # the latch on the free edge
    s.rect(x0 + w - 16, SR_C[1] - 10, 10, 20, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), rx=3, stroke=INK, sw=1)
    s.end()
    return lib.add(name, s, ox, oy)


def cubby_art(lib):
    """the recess in the wall behind the rack"""
    x0, y0, w, h = SR_BOX
    s = SVG(w, h)
    s.rect(6, 6, w - 12, h - 12, s.lin([(0, "#1e0e06"), (100, "#4a2612")]), rx=5)
    s.rect(6, 6, w - 12, 14, s.lin([(0, "#0a0402", 0.7), (100, "#0a0402", 0)]))
    s.rect(2, h - 16, w - 4, 12, s.lin([(0, "#a0612f"), (100, "#5e3218")]), rx=3)
    s.ellipse(w / 2, h / 2 + 6, w * 0.3, h * 0.3, s.rad([(0, "#ffd890", 0.35), (100, "#ffd890", 0)]))
    s.rect(0, 0, w, h, "none", rx=6, stroke="#7a4424", sw=4)
    return lib.add("pg2_cubby", s)


def skin_rack(lib, spark):
    n = 16
    x0, y0, w, h = SR_BOX
    start = {k: RACK_START[k] for k in RACK_START}
    solved = {k: k for k in range(1, 11)}
    shut = scene_rack_art(lib, "pg2_rack", start)
    done = scene_rack_art(lib, "pg2_rack_done", solved)
    cubby = cubby_art(lib)
    hits = clip(lib, "pg2_RackHits", [art(shut, x0 - 4 + 4, y0 + h / 2)])
    hx = x0
    door = art(done, hx, y0 + h / 2, frm=3, scaleX=1.0,
               keys=[K(4, scaleX=1.0), K(5, ease="out", scaleX=1.03), K(11, ease="inout", scaleX=0.14),
                     K(13, ease="inout", scaleX=0.2), K(15, ease="inout", scaleX=0.16)])
    mx, my = x0 + w / 2 + 8, y0 + h / 2 + 2
    layers = [
        ("cubby", [art(cubby, x0, y0)]),
        ("glow", [art(glow_art(lib, "pg2_rack_glow", 180, 130), mx, my, frm=8, alpha=0.0,
                      keys=[K(12, ease="out", alpha=0.9), K(16, alpha=0.6)])]),
        ("mask", [sym("ItemArt_39", mx, my, frm=3, to=n - 1, scale=0.95),
                  sym("Pickup_39", mx, my, name="p_39", frm=n, to=n, scale=0.95)]),
        ("rack", [sym(hits, name="hits", to=2), door]),
        ("sparks", sparkles(spark, ((mx - 40, my - 30, 9), (mx + 44, my - 20, 10), (mx + 10, my + 36, 11)), n)),
    ]
    return hotspot(lib, "pg2_SkinRack", "clickNum14_Corrected", n, layers)


def skin_panel(lib):
    # the board: a big rack with grooves between the sockets
    bx0, by0, bw, bh = 72, 74, 546, 370
    s = SVG(690, 480)
    ix, iy, iw, ih = board_frame(s, bx0, by0, bw, bh, inner=("#d8b878", "#a88048"))
    d = ""
    x = ix + 4
    while x < ix + iw - 4:
        d += f"M{f(x)} {f(iy + 4)}V{f(iy + ih - 4)}"
        x += 9
    s.path(d, stroke="#8a6a3a", sw=1.3, extra=' stroke-opacity="0.5"')
    for k in (1, 4, 8):
        y = rack_hole(k)[1]
        s.rect(ix + 2, y - 9, iw - 4, 18, s.lin([(0, "#b0703a"), (100, "#6e3c1e")]), rx=6)
    # grooves: the ways a skin may go
    for a, b in RACK_LINKS:
        (xa, ya), (xb, yb) = rack_hole(a), rack_hole(b)
        s.path(f"M{f(xa)} {f(ya)}L{f(xb)} {f(yb)}", stroke="#2a1408", sw=15)
        s.path(f"M{f(xa)} {f(ya)}L{f(xb)} {f(yb)}", stroke="#5e3218", sw=9)
        s.path(f"M{f(xa)} {f(ya + 5)}L{f(xb)} {f(yb + 5)}", stroke="#f0d6a0", sw=1.4, extra=' stroke-opacity="0.5"')
    board = lib.add("pg2_skinboard", s)
    # a socket (hole) and the ten skins (pieces)
    s = SVG(SOCKET_R * 2, SOCKET_R * 2)
    c = SOCKET_R
    s.circle(c, c, c - 1, s.lin([(0, "#3a1e0e"), (100, "#8a5230")]), stroke="#2a1408", sw=1.5)
    s.circle(c, c, c - 7, s.lin([(0, "#1a0c06"), (100, "#4a2612")]))
    d = ""
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        d += dots_d(c + math.cos(a) * (c - 4), c + math.sin(a) * (c - 4), 2.2)
    s.path(d, BRONZE[1])
    sock = lib.add("pg2_socket", s, c, c)
    hole = lib.symbol("pg2_Socket", 1, [("socket", [art(sock)])])
    pieces = []
    for k in range(1, 11):
        s = SVG(SKIN_R * 2, SKIN_R * 2)
        drum_skin(s, k, SKIN_R, SKIN_R, SKIN_R - 2)
        a = lib.add(f"pg2_skin{k}", s, SKIN_R, SKIN_R)
        pieces.append(lib.symbol(f"pg2_Skin{k}", 1, [("skin", [art(a)])]))
    holes = [sym(hole, *rack_hole(k), name=f"h{k}") for k in range(1, 11)]
    skins = [sym(pieces[k - 1], *rack_hole(RACK_START[k]), name=f"m{k}") for k in range(1, 11)]
    puzzle = lib.symbol("pg2_SkinPuzzle", 1, [("holes", holes), ("skins", skins)], cls="SwapPuzzle")
    return swap_panel(lib, "pg2_SkinPanel", board, puzzle, "clickNum14_Corrected", (bx0 + bw - 16, by0 + 12),
                      sign_at=(140, 386))
