"""The hut's clue views: the carved tablet (View_3) and the tile picture (View_13)."""
from scene_pg234_kit import SVG, f, rrect_d, dashed, drum, INK
from scene_pg234_puzzles import hex_pts, round_poly_d, view
from scene_pg234_skin_rack import RACK_LINKS, drum_skin, rack_hole
from scene_pg234_tile_box import hex_tile, tile_hole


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
