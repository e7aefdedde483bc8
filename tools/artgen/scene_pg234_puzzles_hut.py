"""The hut's lanterns, curtain, drum-maker's box and skin rack (pg2), the shelf's sliding box and
shelf lock (zoom3), the two close-up panels of the rack and the box, and the clue views of the
carved tablet (View_3) and the tile picture (View_13)."""
import math

from scene_pg234_kit import SVG, f, smooth, dots_d, rrect_d, dashed, flame, drum, art, sym, K, INK
from scene_pg234_puzzles import (BRONZE, CREAM, painted_numbers, hex_pts, round_poly_d, rivets,
                                 sparkles, glow_art, clip, hotspot, trigger, board_frame, swap_panel, dial_panel, view,
                                 see_through)

# ---------------------------------------------------------------- the skin rack's puzzle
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

# ---------------------------------------------------------------- the sliding box's puzzle
TILE_R, TILE_C = 108, (345, 252)    # ring radius and centre; hole 1 at the top, then clockwise
TILE_W, SOCK_W = 80, 96             # hexagon widths, corner to corner
TILE_START = {1: 3, 2: 7, 3: 5, 4: 1, 5: 6, 6: 4}   # tile k starts on hole TILE_START[k]; hole 2 is free

SKIN_COLS = {1: "#e2701f", 2: "#2a4f96", 3: "#d69a12", 4: "#c22f26", 5: "#168a7e", 6: "#3f8a2f", 7: "#7a3290",
             8: "#5a2a10", 9: "#d8487a", 10: "#2a2a38"}
RUST = ("#d8803e", "#a8532a", "#6e2e14")


def rack_hole(k, c=RACK_C, d=RACK_D, v=RACK_V):
    ux, uy = RACK_UNITS[k]
    return c[0] + ux * d, c[1] + uy * v


def tile_hole(k, c=TILE_C, r=TILE_R):
    if k == 7:
        return c
    a = math.radians(-90 + 60 * (k - 1))
    return c[0] + math.cos(a) * r, c[1] + math.sin(a) * r


# ---------------------------------------------------------------- drawing: drum skins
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


# ---------------------------------------------------------------- the lanterns (t56, t57)
def lantern_art(lib, lit):
    """a hide lantern on a short cord, registered at its ring (where it hangs on the hook)"""
    s = SVG(52, 70)
    ox, oy = 26, 3
    s.circle(ox, oy, 2.6, "none", stroke="#3a2a20", sw=1.6)
    s.path(f"M{f(ox)} {f(oy + 2)}V{f(oy + 9)}", stroke="#5a3a1a", sw=1.8)
    # cap
    s.path(f"M{f(ox - 8)} {f(oy + 9)}H{f(ox + 8)}L{f(ox + 14)} {f(oy + 16)}H{f(ox - 14)}Z", s.lin([(0, "#8a4a24"), (100, "#4a2612")]), stroke=INK, sw=1)
    top, bot = oy + 16, oy + 52
    body = (s.rad([(0, "#fff8d8"), (45, "#ffd070"), (100, "#e0802a")], 50, 55, 60) if lit
            else s.lin([(0, "#8a6038"), (35, "#d8b888"), (65, "#c9a070"), (100, "#7a5230")], 0, 0, 100, 0))
    s.path(f"M{f(ox - 13)} {f(top)}C{f(ox - 21)} {f(top + 10)} {f(ox - 21)} {f(bot - 10)} {f(ox - 13)} {f(bot)}"
           f"H{f(ox + 13)}C{f(ox + 21)} {f(bot - 10)} {f(ox + 21)} {f(top + 10)} {f(ox + 13)} {f(top)}Z", body, stroke=INK, sw=1.2)
    if lit:
        flame(s, ox, bot - 8, 18, 0.9)
    rib = "#7a4424" if lit else "#6e4a24"
    s.path(f"M{f(ox - 6)} {f(top)}Q{f(ox - 10)} {f((top + bot) / 2)} {f(ox - 6)} {f(bot)}M{f(ox + 6)} {f(top)}Q{f(ox + 10)} {f((top + bot) / 2)} {f(ox + 6)} {f(bot)}"
           f"M{f(ox)} {f(top)}V{f(bot)}", stroke=rib, sw=1.3, extra=' stroke-opacity="0.8"')
    zz = "M" + "L".join(f"{f(ox - 17 + i * 4.25)} {f(top + 13 + (3 if i % 2 else -3))}" for i in range(9))
    s.path(zz, stroke="#c2553a", sw=2.2)
    # base and tassel
    s.path(f"M{f(ox - 13)} {f(bot)}H{f(ox + 13)}L{f(ox + 9)} {f(bot + 5)}H{f(ox - 9)}Z", s.lin([(0, "#8a4a24"), (100, "#4a2612")]), stroke=INK, sw=1)
    s.path(f"M{f(ox)} {f(bot + 5)}V{f(bot + 9)}M{f(ox - 3)} {f(bot + 9)}L{f(ox - 4)} {f(bot + 14)}M{f(ox)} {f(bot + 9)}V{f(bot + 15)}M{f(ox + 3)} {f(bot + 9)}L{f(ox + 4)} {f(bot + 14)}",
           stroke="#c2553a", sw=1.8)
    if not lit:
        s.path(f"M{f(ox - 11)} {f(top + 6)}Q{f(ox - 15)} {f(top + 18)} {f(ox - 11)} {f(bot - 6)}", stroke="#ffffff", sw=2, extra=' stroke-opacity="0.3"')
    return lib.add("pg2_lantern_lit" if lit else "pg2_lantern", s, ox, oy)


def lantern(lib, spark):
    n = 14
    dark = lantern_art(lib, False)
    lit = lantern_art(lib, True)
    halo = glow_art(lib, "pg2_lantern_glow", 190, 190, "#fff0b8", 1.0, 0.62)
    m = clip(lib, "pg2_LanternM", [art(dark)])
    swing = [K(3, ease="out", rotation=9.0), K(6, ease="inout", rotation=-6.0), K(9, ease="inout", rotation=3.5),
             K(12, ease="inout", rotation=-1.5), K(14, ease="inout", rotation=0.0)]
    layers = [
        ("glow", [art(halo, 0, 38, frm=4, alpha=0.0, scale=0.5,
                      keys=[K(7, ease="out", alpha=1.0, scale=1.1), K(9, alpha=0.75, scale=0.95), K(11, alpha=0.95, scale=1.05),
                            K(14, ease="inout", alpha=0.85, scale=1.0)])]),
        ("lantern", [sym(m, name="m", to=1), art(dark, frm=2, rotation=0.0, keys=swing)]),
        ("lit", [art(lit, frm=3, alpha=0.0, rotation=9.0,
                     keys=[K(6, ease="out", alpha=1.0, rotation=-6.0), K(9, ease="inout", rotation=3.5),
                           K(12, ease="inout", rotation=-1.5), K(14, ease="inout", rotation=0.0)])]),
        ("sparks", sparkles(spark, ((0, 36, 3), (-14, 22, 5), (16, 50, 6)), n, 0.8)),
    ]
    return lib.symbol("pg2_Lantern", n, layers, cls="TriggerClip")


# ---------------------------------------------------------------- the curtain (win6click)
CUR = (490, 254, 122, 110)      # x, top (the rod), width, height


def curtain_art(lib):
    x0, top, w, h = CUR
    s = SVG(w + 4, h + 8)
    ox, oy = w / 2 + 2, 2
    g = s.lin([(0, "#8a2a1a"), (12, "#c2553a"), (25, "#9a3320"), (40, "#c85a3c"), (55, "#9a3320"), (72, "#c2553a"),
               (86, "#922f1e"), (100, "#b84a30")], 0, 0, 100, 0)
    s.path(f"M2 {f(oy)}H{f(w + 2)}L{f(w)} {f(oy + h)}Q{f(w / 2 + 2)} {f(oy + h + 4)} 4 {f(oy + h)}Z", g)
    for yy, col, hh in ((18, "#f0d6a0", 5), (30, "#2f8f8a", 6), (80, "#2f8f8a", 6), (92, "#f0d6a0", 5)):
        s.rect(2.5, oy + yy, w - 1, hh, col, op=0.9)
    zz = "M" + "L".join(f"{f(2 + i * w / 16)} {f(oy + 55 + (8 if i % 2 else -8))}" for i in range(17))
    s.path(zz, stroke="#e8c25a", sw=3)
    s.path(dots_d(2 + w * 0.25, oy + 55, 2.5) + dots_d(2 + w * 0.5, oy + 55, 2.5) + dots_d(2 + w * 0.75, oy + 55, 2.5), "#f0d6a0")
    d = ""
    for i in range(16):
        xx = 4 + i * (w - 4) / 15
        d += f"M{f(xx)} {f(oy + h)}l0 6"
    s.path(d, stroke="#e8c25a", sw=2)
    d = "".join(f"M{f(2 + w * t)} {f(oy + 2)}V{f(oy + h - 2)}" for t in (0.25, 0.55, 0.86))
    s.path(d, stroke="#5e1a10", sw=1.5, extra=' stroke-opacity="0.5"')
    # rings on the rod
    d = "".join(dots_d(6 + i * (w - 8) / 7, oy + 1, 3.2) for i in range(8))
    s.path(d, "none", stroke="#3a2010", sw=1.6)
    return lib.add("pg2_curtain", s, ox, oy)


def curtain_roll_art(lib):
    w = CUR[2] + 8
    s = SVG(w, 24)
    s.path(rrect_d(2, 3, w - 4, 18, 9), s.lin([(0, "#d8704a"), (45, "#b84a30"), (100, "#6e2214")]), stroke="#4a1a10", sw=1.2)
    d = "".join(f"M{f(4 + i * (w - 8) / 9)} 5Q{f(8 + i * (w - 8) / 9)} 12 {f(4 + i * (w - 8) / 9)} 19" for i in range(1, 9))
    s.path(d, stroke="#2f8f8a", sw=1.5, extra=' stroke-opacity="0.8"')
    s.path(f"M8 7H{f(w - 8)}", stroke="#ffffff", sw=1.6, extra=' stroke-opacity="0.3"')
    s.ellipse(w - 9, 12, 4, 7, "#e8c25a", stroke="#4a1a10", sw=1)
    return lib.add("pg2_curtain_roll", s, w / 2, 12)


def curtain_ties_art(lib):
    x0, top, w, h = CUR
    s = SVG(w + 8, 30)
    for xx in (16, w - 8):
        s.path(f"M{f(xx)} 1V22", stroke="#e8c25a", sw=2.4)
        s.path(f"M{f(xx - 3)} 22l3 7l3 -7", stroke="#e8c25a", sw=1.8)
    return lib.add("pg2_curtain_ties", s, (w + 8) / 2, 0)


def curtain(lib, spark):
    n = 16
    x0, top, w, h = CUR
    cx = x0 + w / 2
    cur = curtain_art(lib)
    roll = curtain_roll_art(lib)
    ties = curtain_ties_art(lib)
    m = clip(lib, "pg2_CurtainM", [art(cur, cx, top)])
    sy = [(2, 1.0), (3, 0.96), (12, 0.1), (13, 0.12), (14, 0.1)]
    ckeys = [K(fr, ease="inout" if i else None, scaleY=v) for i, (fr, v) in enumerate(sy)]
    rkeys = [K(fr, ease="inout" if i else None, y=top + h * v + 2, scaleY=0.55 + 0.45 * (1 - v)) for i, (fr, v) in enumerate(sy[1:])]
    mx, my = cx, 322
    layers = [
        ("mat", [sym("ItemArt_10", mx, my, frm=2, to=n - 1, scale=0.95, rotation=-6),
                 sym("Pickup_10", mx, my, name="p_10", frm=n, to=n, scale=0.95, rotation=-6)]),
        ("curtain", [sym(m, name="m", to=1), art(cur, cx, top, frm=2, scaleY=1.0, keys=ckeys)]),
        ("ties", [art(ties, cx, top + 2, frm=13, alpha=0.0, keys=[K(14, ease="out", alpha=1.0)])]),
        ("roll", [art(roll, cx, top + h * 0.96 + 2, frm=3, scaleY=0.55, keys=rkeys)]),
        ("sparks", sparkles(spark, ((mx - 30, my - 20, 12), (mx + 32, my + 6, 13)), n)),
    ]
    return trigger(lib, "pg2_Curtain", "win6click", n, layers)


# ---------------------------------------------------------------- the drum-maker's box (pz1)
MB = (72, 384, 118)     # left, the back edge of the lid, width


def maker_box_parts(lib):
    x0, yb, w = MB
    x1 = x0 + w
    cx = x0 + w / 2
    # body: the front wall with four small dials and feet (registered at stage 0, 0)
    s = SVG(w + 12, 52)
    ox, oy = x0 - 6, 412
    s.group(f"translate({f(-ox)} {f(-oy)})")
    s.ellipse(cx, 458, w * 0.56, 6, "#1a0c06", 0.35)
    for fx in (x0 + 8, x1 - 8):
        s.rect(fx - 6, 450, 12, 8, "#3a1e0e", rx=2)
    s.rect(x0, 416, w, 38, s.lin([(0, "#b0703a"), (100, "#6e3c1e")]), rx=3, stroke=INK, sw=1.2)
    s.path(f"M{f(x0 + 4)} 426H{f(x1 - 4)}M{f(x0 + 4)} 444H{f(x1 - 4)}", stroke="#5e3218", sw=1.2, extra=' stroke-opacity="0.6"')
    for i in range(4):
        kx = x0 + 26 + i * 22
        s.circle(kx, 435, 7, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), stroke=INK, sw=1)
        s.circle(kx, 435, 4, "#6e3c1e")
        s.path(f"M{f(kx)} 431V433.5", stroke=CREAM, sw=1.4)
    for sx in (x0 + 3, x1 - 9):
        s.rect(sx, 416, 6, 38, s.lin([(0, BRONZE[1]), (100, BRONZE[2])]), rx=2)
    s.end()
    body = lib.add("pg2_mbox_body", s, -ox, -oy)
    # the inside, seen from above when the lid is up
    s = SVG(w, 36)
    s.path(f"M6 2H{f(w - 6)}L{f(w)} 34H0Z", s.lin([(0, "#8a4a24"), (100, "#5e3218")]))
    s.path(f"M11 5H{f(w - 11)}L{f(w - 7)} 31H7Z", s.lin([(0, "#1a0c06"), (100, "#4a2612")]))
    inside = lib.add("pg2_mbox_inside", s, w / 2, 2)
    # the lid shut: its top and its front band, registered at the hinge (the back edge)
    s = SVG(w + 4, 40)
    s.path(f"M8 2H{f(w - 4)}L{f(w + 2)} 24H2Z", s.lin([(0, "#c98446"), (100, "#a8683a")]), stroke=INK, sw=1.2)
    s.path(f"M30 6L{f(w / 2 + 2)} 20L{f(w - 26)} 6", stroke="#e8c25a", sw=2)
    s.rect(2, 24, w, 13, s.lin([(0, "#8a4a24"), (100, "#5e3218")]), rx=3, stroke=INK, sw=1.2)
    s.rect(w / 2 - 5, 26, 14, 14, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), rx=2, stroke=INK, sw=1)
    lid = lib.add("pg2_mbox_lid", s, w / 2 + 2, 2)
    # the lid open: its inner face standing up from the hinge, painted with the numbers
    s = SVG(w + 4, 48)
    s.path(f"M2 46H{f(w + 2)}L{f(w - 3)} 2H7Z", s.lin([(0, "#6e3c1e"), (100, "#a8683a")]), stroke=INK, sw=1.2)
    s.path(f"M9 42H{f(w - 5)}L{f(w - 8)} 7H12Z", s.lin([(0, "#e8c08a"), (100, "#c98446")]))
    s.path(f"M14 11H{f(w - 10)}", stroke="#c2553a", sw=2)
    lid_open = lib.add("pg2_mbox_lid_open", s, w / 2 + 2, 46)
    return body, inside, lid, lid_open


def maker_box(lib, spark):
    n = 14
    x0, yb, w = MB
    cx = x0 + w / 2
    body, inside, lid, lid_open = maker_box_parts(lib)
    hits = clip(lib, "pg2_MakerBoxHits", [art(body), art(lid, cx, yb)])
    ix, iy = cx, 400
    layers = [
        ("glow", [art(glow_art(lib, "pg2_mbox_glow", 200, 120), cx, 386, frm=7, alpha=0.0, keys=[K(11, ease="out", alpha=0.9), K(14, alpha=0.6)])]),
        ("lidopen", [art(lid_open, cx, yb + 2, frm=6, scaleY=0.0,
                         keys=[K(9, ease="out", scaleY=1.08), K(11, ease="inout", scaleY=1.0)])]),
        ("numbers", painted_numbers(["3", "2", "1", "4"], cx, 350, 19, "#7a2a18", 24, 10, n, fade=(10, 13), shadow=None)),
        ("inside", [art(inside, cx, yb + 4, frm=2)]),
        ("item", [sym("ItemArt_12", ix, iy, frm=5, to=n - 1, scale=0.62, rotation=-4),
                  sym("Pickup_12", ix, iy, name="p_12", frm=n, to=n, scale=0.62, rotation=-4)]),
        ("body", [sym(hits, name="hits", to=1), art(see_through(lib, body), frm=2, keys=[K(2, x=0.0), K(3, x=-2.0), K(4, x=2.0), K(5, x=0.0)], x=0.0)]),
        ("lid", [art(lid, cx, yb, frm=2, to=6, scaleY=1.0, keys=[K(2, y=float(yb)), K(3, scaleY=1.0, y=yb - 3.0), K(6, ease="in", scaleY=0.0, y=float(yb))])]),
        ("sparks", sparkles(spark, ((cx - 44, 356, 9), (cx + 48, 364, 10), (cx + 6, 338, 11)), n)),
    ]
    return hotspot(lib, "pg2_MakerBox", "clickNum2_Corrected", n, layers)


# ---------------------------------------------------------------- the sliding box in zoom3 (pz2)
TB = (70, 70, 230, 130)          # the box: x, y, w, h (it stands on the top shelf at y 200)
TB_FLAP = (84, 84, 202, 106)     # the front flap with the tiles


def dice_dots(s, n, cx, cy, r, col):
    """the dots of a die face n in a box of half-size r"""
    p = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
         5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    d = "".join(dots_d(cx + a * r * 0.5, cy + b * r * 0.5, r * 0.17) for a, b in p)
    s.path(d, col)


def hex_tile(s, k, cx, cy, w):
    """tile k: a terracotta hexagon with k dots"""
    pts = hex_pts(cx, cy, w)
    s.path(round_poly_d(hex_pts(cx + w * 0.03, cy + w * 0.05, w), w * 0.08), "#1a0c06", 0.35)
    s.path(round_poly_d(pts, w * 0.08), s.lin([(0, RUST[0]), (100, RUST[1])], 0, 0, 100, 100), stroke=INK, sw=max(0.8, w * 0.02))
    s.path(round_poly_d(hex_pts(cx, cy, w * 0.8), w * 0.06), "none", stroke="#f0b070", sw=max(0.6, w * 0.015), extra=' stroke-opacity="0.6"')
    dice_dots(s, k, cx, cy, w * 0.36, "#3a140a")
    s.path(f"M{f(cx - w * 0.3)} {f(cy - w * 0.3)}L{f(cx + w * 0.1)} {f(cy - w * 0.36)}", stroke="#ffffff", sw=max(0.8, w * 0.03), extra=' stroke-opacity="0.35"')


def hex_socket(s, cx, cy, w):
    s.path(round_poly_d(hex_pts(cx, cy, w), w * 0.08), s.lin([(0, "#2a1408"), (100, "#6e3c1e")]), stroke="#1a0c06", sw=max(0.8, w * 0.02))
    s.path(round_poly_d(hex_pts(cx, cy, w * 0.84), w * 0.06), s.lin([(0, "#1a0c06"), (100, "#3a1e0e")]))


def tile_grooves(s, c, r, sw):
    d = ""
    for k in range(1, 7):
        (xa, ya), (xb, yb) = tile_hole(k, c, r), tile_hole(k % 6 + 1, c, r)
        d += f"M{f(xa)} {f(ya)}L{f(xb)} {f(yb)}M{f(xa)} {f(ya)}L{f(c[0])} {f(c[1])}"
    s.path(d, stroke="#1a0c06", sw=sw * 1.6)
    s.path(d, stroke="#4a2612", sw=sw)


def tile_box_front(lib, name, where):
    """the flap, registered at its bottom hinge; where[k] is the hole of tile k (0: not shown)"""
    x0, y0, w, h = TB_FLAP
    s = SVG(w, h)
    s.group(f"translate({f(-x0)} {f(-y0)})")
    s.rect(x0, y0, w, h, s.lin([(0, "#c98446"), (100, "#8a4a24")]), rx=5, stroke=INK, sw=1.2)
    s.rect(x0 + 6, y0 + 6, w - 12, h - 12, "none", rx=4, stroke="#e8c25a", sw=1.4)
    c, r = (x0 + w / 2, y0 + h / 2), 29
    tile_grooves(s, c, r, 4)
    for k in range(1, 8):
        hex_socket(s, *tile_hole(k, c, r), 27)
    for k, hk in where.items():
        hex_tile(s, k, *tile_hole(hk, c, r), 23)
    for sx in (x0 + 14, x0 + w - 14):
        s.path(f"M{f(sx)} {f(y0 + 14)}l-4 8h8z", "#e8c25a")
    s.end()
    return lib.add(name, s, w / 2, h)


def tile_box_parts(lib):
    x0, y0, w, h = TB
    # the box: sides, crest and the dark compartment behind the flap
    s = SVG(w + 16, h + 26)
    ox, oy = x0 - 8, y0 - 18
    s.group(f"translate({f(-ox)} {f(-oy)})")
    s.ellipse(x0 + w / 2, y0 + h + 2, w * 0.54, 7, "#1a0c06", 0.35)
    s.rect(x0, y0, w, h, s.lin([(0, "#a8683a"), (100, "#5e3218")]), rx=6, stroke=INK, sw=1.4)
    fx0, fy0, fw, fh = TB_FLAP
    s.rect(fx0 - 2, fy0 - 2, fw + 4, fh + 4, s.lin([(0, "#1a0c06"), (100, "#3a1e0e")]), rx=5)
    s.rect(fx0 + 4, fy0 + fh - 20, fw - 8, 18, s.lin([(0, "#6e3c1e"), (100, "#8a4a24")]), rx=3)
    s.path(f"M{f(x0 - 6)} {f(y0 + 2)}Q{f(x0 + w / 2)} {f(y0 - 22)} {f(x0 + w + 6)} {f(y0 + 2)}L{f(x0 + w + 2)} {f(y0 + 9)}Q{f(x0 + w / 2)} {f(y0 - 11)} {f(x0 - 2)} {f(y0 + 9)}Z",
           s.lin([(0, "#d08a4a"), (100, "#6b3a1c")]), stroke=INK, sw=1.2)
    rivets(s, [(x0 + 8, y0 + 14), (x0 + w - 8, y0 + 14), (x0 + 8, y0 + h - 10), (x0 + w - 8, y0 + h - 10)], 2.8)
    s.end()
    box = lib.add("zoom3_tbox", s, -ox, -oy)
    shut = tile_box_front(lib, "zoom3_tbox_flap", TILE_START)
    done = tile_box_front(lib, "zoom3_tbox_flap_done", {k: k for k in range(1, 7)})
    # the flap fallen open: its inside, hanging from the hinge, with a painted tortoise
    fx0, fy0, fw, fh = TB_FLAP
    s = SVG(fw, fh * 0.9)
    hh = fh * 0.9
    s.rect(0, 0, fw, hh, s.lin([(0, "#6e3c1e"), (100, "#a8683a")]), rx=5, stroke=INK, sw=1.2)
    s.rect(6, 6, fw - 12, hh - 12, "none", rx=4, stroke="#c98446", sw=1.2)
    tx, ty = fw / 2, hh / 2 + 2
    s.ellipse(tx, ty, 30, 20, "#2f6a48", stroke="#e8c25a", sw=1.6)
    for a, b in ((-24, -14), (24, -14), (-24, 14), (24, 14)):
        s.ellipse(tx + a, ty + b, 7, 5, "#2f6a48", stroke="#e8c25a", sw=1.2)
    s.ellipse(tx + 36, ty, 8, 6, "#2f6a48", stroke="#e8c25a", sw=1.2)
    s.path(round_poly_d(hex_pts(tx, ty, 20), 2), "none", stroke="#e8c25a", sw=1.2)
    flap_open = lib.add("zoom3_tbox_flap_open", s, fw / 2, 0)
    return box, shut, done, flap_open


def tile_box(lib, spark):
    n = 14
    box, shut, done, flap_open = tile_box_parts(lib)
    fx0, fy0, fw, fh = TB_FLAP
    hx, hy = fx0 + fw / 2, fy0 + fh
    hits = clip(lib, "zoom3_TileBoxHits", [art(box), art(shut, hx, hy)])
    ix, iy = hx, fy0 + fh / 2 - 2
    layers = [
        ("box", [art(box, frm=2)]),
        ("glow", [art(glow_art(lib, "zoom3_tbox_glow", 220, 130), ix, iy, frm=6, alpha=0.0, keys=[K(10, ease="out", alpha=0.9), K(14, alpha=0.65)])]),
        ("item", [sym("ItemArt_19", ix, iy, frm=2, to=n - 1, scale=1.15, rotation=-8),
                  sym("Pickup_19", ix, iy, name="p_19", frm=n, to=n, scale=1.15, rotation=-8)]),
        ("flap", [sym(hits, name="hits", to=1),
                  art(done, hx, hy, frm=2, to=6, scaleY=1.0, keys=[K(3, scaleY=1.02), K(6, ease="in", scaleY=0.0)]),
                  art(flap_open, hx, hy, frm=6, scaleY=0.0, keys=[K(9, ease="out", scaleY=1.08), K(11, ease="inout", scaleY=0.96), K(13, ease="inout", scaleY=1.0)])]),
        ("sparks", sparkles(spark, ((ix - 70, iy - 30, 9), (ix + 76, iy - 10, 10), (ix + 20, iy - 48, 11)), n)),
    ]
    return hotspot(lib, "zoom3_TileBox", "win15click", n, layers)


def tile_panel(lib):
    bx0, by0, bw, bh = 145, 66, 400, 372
    s = SVG(690, 480)
    ix, iy, iw, ih = board_frame(s, bx0, by0, bw, bh, inner=("#c98446", "#8a4a24"))
    s.path(rrect_d(ix + 10, iy + 10, iw - 20, ih - 20, 10), "none", stroke="#e8c25a", sw=1.6, extra=' stroke-opacity="0.7"')
    tile_grooves(s, TILE_C, TILE_R, 14)
    d = ""
    for k in range(1, 7):
        (xa, ya), (xb, yb) = tile_hole(k), tile_hole(k % 6 + 1)
        d += f"M{f(xa)} {f(ya + 5)}L{f(xb)} {f(yb + 5)}M{f(xa)} {f(ya + 5)}L{f(TILE_C[0])} {f(TILE_C[1] + 5)}"
    s.path(d, stroke="#f0b070", sw=1.2, extra=' stroke-opacity="0.35"')
    board = lib.add("zoom3_tileboard", s)
    s = SVG(SOCK_W + 2, SOCK_W * 0.866 + 2)
    hex_socket(s, s.w / 2, s.h / 2, SOCK_W)
    sock = lib.add("zoom3_hexhole", s, s.w / 2, s.h / 2)
    hole = lib.symbol("zoom3_HexHole", 1, [("hole", [art(sock)])])
    pieces = []
    for k in range(1, 7):
        s = SVG(TILE_W + 2, TILE_W * 0.866 + 2)
        hex_tile(s, k, s.w / 2 - 1, s.h / 2 - 1.5, TILE_W - 4)
        a = lib.add(f"zoom3_tile{k}", s, s.w / 2, s.h / 2)
        pieces.append(lib.symbol(f"zoom3_Tile{k}", 1, [("tile", [art(a)])]))
    holes = [sym(hole, *tile_hole(k), name=f"h{k}") for k in range(1, 8)]
    tiles = [sym(pieces[k - 1], *tile_hole(TILE_START[k]), name=f"m{k}") for k in range(1, 7)]
    puzzle = lib.symbol("zoom3_TilePuzzle", 1, [("holes", holes), ("tiles", tiles)], cls="SwapPuzzle")
    return swap_panel(lib, "zoom3_TilePanel", board, puzzle, "win15click", (bx0 + bw - 16, by0 + 12),
                      sign_at=(212, 380))


# ---------------------------------------------------------------- the shelf lock in zoom3 (pz1)
SL = (350, 258, 240, 128)        # the cabinet: x, y, w, h (it stands on the lower shelf at y 386)
DRAWER = (372, 308, 196, 66)     # the drawer front


def shelf_lock_parts(lib):
    x0, y0, w, h = SL
    s = SVG(w + 20, h + 30)
    ox, oy = x0 - 10, y0 - 20
    s.group(f"translate({f(-ox)} {f(-oy)})")
    s.ellipse(x0 + w / 2, y0 + h, w * 0.54, 7, "#1a0c06", 0.35)
    for fx in (x0 + 14, x0 + w - 14):
        s.rect(fx - 9, y0 + h - 8, 18, 8, "#3a1e0e", rx=2)
    s.rect(x0, y0 + 6, w, h - 12, s.lin([(0, "#a0612f"), (100, "#5e3218")]), rx=5, stroke=INK, sw=1.4)
    s.rect(x0 - 8, y0 - 4, w + 16, 14, s.lin([(0, "#c98446"), (100, "#6e3c1e")]), rx=4, stroke=INK, sw=1.2)
    zz = "M" + "L".join(f"{f(x0 + 6 + i * (w - 12) / 20)} {f(y0 + 3 + (3 if i % 2 else -3))}" for i in range(21))
    s.path(zz, stroke="#e8c25a", sw=1.6)
    # the lock plate with four small windows
    s.rect(x0 + 60, y0 + 16, 120, 30, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), rx=6, stroke=INK, sw=1.2)
    for i in range(4):
        wx = x0 + 78 + i * 28
        s.rect(wx - 9, y0 + 22, 18, 18, "#2a1408", rx=3)
        s.rect(wx - 7, y0 + 24, 14, 14, CREAM, rx=2, op=0.9)
        s.path(f"M{f(wx - 3)} {f(y0 + 31)}H{f(wx + 3)}", stroke="#7a4424", sw=1.6)
    dx0, dy0, dw, dh = DRAWER
    s.rect(dx0 - 3, dy0 - 3, dw + 6, dh + 6, "#1a0c06", rx=5)
    rivets(s, [(x0 + 10, y0 + 22), (x0 + w - 10, y0 + 22), (x0 + 10, y0 + h - 16), (x0 + w - 10, y0 + h - 16)], 2.8)
    s.end()
    cab = lib.add("zoom3_cabinet", s, -ox, -oy)
    # the drawer front, registered at its top centre
    s = SVG(dw, dh)
    s.rect(0, 0, dw, dh, s.lin([(0, "#c98446"), (100, "#7a4424")]), rx=4, stroke=INK, sw=1.2)
    s.rect(8, 8, dw - 16, dh - 16, "none", rx=3, stroke="#5e3218", sw=1.6)
    s.path(f"M{f(dw / 2 - 26)} {f(dh / 2)}Q{f(dw / 2)} {f(dh / 2 + 14)} {f(dw / 2 + 26)} {f(dh / 2)}", stroke=BRONZE[2], sw=6)
    s.path(f"M{f(dw / 2 - 26)} {f(dh / 2)}Q{f(dw / 2)} {f(dh / 2 + 14)} {f(dw / 2 + 26)} {f(dh / 2)}", stroke=BRONZE[0], sw=3)
    for sx in (dw / 2 - 26, dw / 2 + 26):
        s.circle(sx, dh / 2, 5, BRONZE[1], stroke=INK, sw=1)
    front = lib.add("zoom3_drawer", s, dw / 2, 0)
    # the drawer's inside, seen from above once it is pulled out (registered at the front's top edge)
    s = SVG(dw - 8, 50)
    s.path(f"M12 2H{f(dw - 20)}L{f(dw - 8)} 50H0Z", s.lin([(0, "#7a4424"), (100, "#a8683a")]), stroke=INK, sw=1.2)
    s.path(f"M18 7H{f(dw - 26)}L{f(dw - 16)} 50H8Z", s.lin([(0, "#5e3218"), (100, "#c98446")]))
    tray = lib.add("zoom3_drawer_tray", s, (dw - 8) / 2, 50)
    s = SVG(dw + 6, dh + 6)
    s.rect(0, 0, dw + 6, dh + 6, s.lin([(0, "#0a0402"), (100, "#2a1408")]), rx=5)
    hole = lib.add("zoom3_drawer_hole", s, (dw + 6) / 2, 3)
    return cab, front, tray, hole


def shelf_lock(lib, spark):
    n = 14
    cab, front, tray, hole = shelf_lock_parts(lib)
    dx0, dy0, dw, dh = DRAWER
    cx = dx0 + dw / 2
    hits = clip(lib, "zoom3_ShelfLockHits", [art(cab), art(front, cx, dy0)])
    fy = [(3, dy0 - 1.0, 1.0), (9, dy0 + 14.0, 1.1), (11, dy0 + 12.0, 1.09), (13, dy0 + 13.0, 1.1)]
    fkeys = [K(fr, ease="inout", y=y, scale=sc) for fr, y, sc in fy]
    tkeys = [K(3, scaleY=0.0, y=dy0 - 1.0)] + [K(fr, ease="inout", y=y, scaleY=1.0, scaleX=sc) for fr, y, sc in fy[1:]]
    ikeys = [K(3, y=dy0 + 34.0), K(9, ease="inout", y=dy0 - 8.0), K(11, ease="inout", y=dy0 - 11.0), K(13, ease="inout", y=dy0 - 10.0)]
    layers = [
        ("cabinet", [sym(hits, name="hits", to=1), art(cab, frm=2)]),
        ("hole", [art(hole, cx, dy0 - 3, frm=3)]),
        ("glow", [art(glow_art(lib, "zoom3_drawer_glow", 240, 120), cx, dy0 - 6, frm=7, alpha=0.0, keys=[K(11, ease="out", alpha=0.85), K(14, alpha=0.6)])]),
        ("tray", [art(tray, cx, dy0, frm=3, scaleY=0.0, scaleX=1.0, keys=tkeys)]),
        ("item", [sym("ItemArt_21", cx, dy0 + 34, frm=3, to=n - 1, scale=0.95, rotation=-6, keys=ikeys),
                  sym("Pickup_21", cx, dy0 - 10, name="p_21", frm=n, to=n, scale=0.95, rotation=-6)]),
        ("front", [art(front, cx, dy0, frm=2, scale=1.0, keys=[K(2, y=float(dy0))] + fkeys)]),
        ("sparks", sparkles(spark, ((cx - 80, dy0 - 20, 10), (cx + 86, dy0 - 6, 11), (cx + 10, dy0 - 44, 12)), n)),
    ]
    return hotspot(lib, "zoom3_ShelfLock", "clickNum8_Corrected", n, layers)


# ---------------------------------------------------------------- the clue views
def view3_art(lib):
    """the carved tablet: the rack drawn with each skin in its place"""
    s = SVG(560, 380)
    cx, cy = 280, 190
    w, h = 500, 356
    x0, y0 = cx - w / 2, cy - h / 2
    d = (f"M{f(x0)} {f(y0 + h - 20)}V{f(y0 + 80)}Q{f(x0)} {f(y0)} {f(x0 + 90)} {f(y0)}H{f(x0 + w - 90)}Q{f(x0 + w)} {f(y0)} {f(x0 + w)} {f(y0 + 80)}"
         f"V{f(y0 + h - 20)}Q{f(x0 + w)} {f(y0 + h)} {f(x0 + w - 20)} {f(y0 + h)}H{f(x0 + 20)}Q{f(x0)} {f(y0 + h)} {f(x0)} {f(y0 + h - 20)}Z")
    s.path(d, "#1a0c06", 0.3, extra=' transform="translate(5 8)"')
    s.path(d, s.lin([(0, "#b0703a"), (100, "#6e3c1e")]), stroke=INK, sw=2)
    w2, h2 = w - 36, h - 36
    x2, y2 = cx - w2 / 2, cy - h2 / 2
    d2 = (f"M{f(x2)} {f(y2 + h2 - 14)}V{f(y2 + 70)}Q{f(x2)} {f(y2)} {f(x2 + 80)} {f(y2)}H{f(x2 + w2 - 80)}Q{f(x2 + w2)} {f(y2)} {f(x2 + w2)} {f(y2 + 70)}"
          f"V{f(y2 + h2 - 14)}Q{f(x2 + w2)} {f(y2 + h2)} {f(x2 + w2 - 14)} {f(y2 + h2)}H{f(x2 + 14)}Q{f(x2)} {f(y2 + h2)} {f(x2)} {f(y2 + h2 - 14)}Z")
    s.path(d2, s.lin([(0, "#e0a868"), (100, "#b87a44")]))
    s.path(d2, "none", stroke="#5e3218", sw=2)
    # the rack, carved: a frame, rails and the ways between the places
    c, dd, vv, rr = (cx, cy + 18), 100, 88, 36
    fx0, fy0 = c[0] - 1.5 * dd - rr - 20, c[1] - vv - rr - 16
    fw, fh = 3 * dd + 2 * rr + 40, 2 * vv + 2 * rr + 32
    s.path(rrect_d(fx0, fy0, fw, fh, 10), "none", stroke="#6e3c1e", sw=5)
    for uy in (-1, 0, 1):
        y = c[1] + uy * vv
        s.path(f"M{f(fx0 + 6)} {f(y)}H{f(fx0 + fw - 6)}", stroke="#8a5230", sw=3, extra=' stroke-opacity="0.6"')
    for a, b in RACK_LINKS:
        (xa, ya), (xb, yb) = rack_hole(a, c, dd, vv), rack_hole(b, c, dd, vv)
        s.path(f"M{f(xa)} {f(ya)}L{f(xb)} {f(yb)}", stroke="#6e3c1e", sw=6)
    for k in range(1, 11):
        drum_skin(s, k, *rack_hole(k, c, dd, vv), rr)
    # carved border of little drums along the top
    for i in range(7):
        bx = cx + (i - 3) * 40
        drum(s, bx, y2 + 34, 18, 18, body=("#8a4a24", "#5e3218"), skin=("#f0d6a0", "#c9a060"), shadow=False)
    s.path(f"M{f(x2 + 40)} {f(y2 + 10)}Q{f(cx)} {f(y2 - 4)} {f(x2 + w2 - 40)} {f(y2 + 10)}", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.18"')
    return lib.add("pg2_view3", s, 280, 190)


def view13_art(lib):
    """the tile picture: a card with the six tiles round the centre, the centre left empty"""
    s = SVG(560, 380)
    cx, cy = 280, 190
    w, h = 470, 350
    s.path(rrect_d(cx - w / 2 + 6, cy - h / 2 + 9, w, h, 18), "#1a0c06", 0.3)
    s.path(rrect_d(cx - w / 2, cy - h / 2, w, h, 18), "#5a2e14")
    s.path(rrect_d(cx - w / 2 + 10, cy - h / 2 + 10, w - 20, h - 20, 12), s.lin([(0, "#fff6dc"), (100, "#efd8a8")]))
    s.path(f"M{f(cx - w / 2 + 30)} {f(cy - h / 2 + 26)}Q{f(cx)} {f(cy - h / 2 + 16)} {f(cx + w / 2 - 30)} {f(cy - h / 2 + 28)}", stroke="#c9a060", sw=2)
    c, r = (cx, cy + 4), 92
    d = ""
    for k in range(1, 7):
        (xa, ya), (xb, yb) = tile_hole(k, c, r), tile_hole(k % 6 + 1, c, r)
        ex, ey = c[0] + (xa - c[0]) * 0.36, c[1] + (ya - c[1]) * 0.36
        d += f"M{f(xa)} {f(ya)}L{f(xb)} {f(yb)}M{f(xa)} {f(ya)}L{f(ex)} {f(ey)}"
    s.path(d, stroke="#c9a060", sw=5)
    s.path(round_poly_d(hex_pts(c[0], c[1], 72), 5), "#e8d0a0", 0.6)
    for k in range(1, 7):
        hex_tile(s, k, *tile_hole(k, c, r), 72)
    dashed(s, round_poly_d(hex_pts(c[0], c[1], 72), 5), "#7a4424", 2.6, 7, 5)
    s.path(f"M{f(cx - w / 2 + 40)} {f(cy + h / 2 - 30)}H{f(cx - 40)}", stroke="#8a6a3a", sw=2.4, extra=' stroke-opacity="0.6"')
    return lib.add("zoom3_view13", s, 280, 190)


def views(lib):
    view(lib, "View_3", view3_art(lib))
    view(lib, "View_13", view13_art(lib))


# ---------------------------------------------------------------- the places
def pg2(lib):
    spark = "pg2_sparkle"
    lan = lantern(lib, spark)
    scene = [
        sym(skin_rack(lib, spark), name="pz3"),
        sym(curtain(lib, spark), name="win6"),
        sym(lan, 191, 85, name="lantern56", params={"flag": "t56"}),
        sym(lan, 537, 85, name="lantern57", params={"flag": "t57"}),
        sym(maker_box(lib, spark), name="pz1"),
    ]
    panels = [dial_panel(4, "pz10", "clickNum2_Corrected"), sym(skin_panel(lib), name="pz30")]
    return scene, panels


def zoom3(lib):
    spark = "pg2_sparkle"
    scene = [sym(tile_box(lib, spark), name="pz2"), sym(shelf_lock(lib, spark), name="pz1")]
    panels = [dial_panel(4, "pz10", "clickNum8_Corrected"), sym(tile_panel(lib), name="pz20")]
    return scene, panels
