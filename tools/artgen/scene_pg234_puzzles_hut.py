"""The hut's puzzles and triggers, placed (pg2, zoom3): the lanterns, the curtain, the
drum-maker's box and the shelf lock are drawn here; the skin rack (scene_pg234_skin_rack.py), the
sliding tile box (scene_pg234_tile_box.py) and the clue views of the carved tablet and the tile
picture (scene_pg234_hut_views.py) in their own files."""

from scene_pg234_kit import SVG, f, dots_d, rrect_d, flame, art, sym, K, INK
from scene_pg234_puzzles import (BRONZE, CREAM, painted_numbers, rivets, sparkles, glow_art, clip, hotspot,
                                 trigger, dial_panel, see_through)
from scene_pg234_skin_rack import skin_panel, skin_rack
from scene_pg234_tile_box import tile_box, tile_panel
from scene_pg234_hut_views import views


# ---------------------------------------------------------------- the skin rack's puzzle
# ---------------------------------------------------------------- the sliding box's puzzle
# ---------------------------------------------------------------- drawing: drum skins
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
