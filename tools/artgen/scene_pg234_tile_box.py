"""The sliding box on the hut's shelf (zoom3, pz2): six hexagon tiles round a ring, the box and its
close-up panel (pz20)."""
import math
from scene_pg234_kit import SVG, f, dots_d, rrect_d, art, sym, K, INK
from scene_pg234_puzzles import (hex_pts, round_poly_d, rivets, sparkles, glow_art, clip, hotspot,
                                 board_frame, swap_panel)


TILE_R, TILE_C = 108, (345, 252)    # ring radius and centre; hole 1 at the top, then clockwise
TILE_W, SOCK_W = 80, 96             # hexagon widths, corner to corner
TILE_START = {1: 3, 2: 7, 3: 5, 4: 1, 5: 6, 6: 4}   # tile k starts on hole TILE_START[k]; hole 2 is free
RUST = ("#d8803e", "#a8532a", "#6e2e14")


def tile_hole(k, c=TILE_C, r=TILE_R):
    if k == 7:
        return c
    a = math.radians(-90 + 60 * (k - 1))
    return c[0] + math.cos(a) * r, c[1] + math.sin(a) * r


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
