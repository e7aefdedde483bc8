"""The drum circle's bell (win5click) and gourd (win9click), the drum pair (the sequence puzzle),
the drum chief's seat (pz1) and the bell box (pz2) in pg4."""
import math

from scene_pg234_kit import SVG, f, dots_d, drum, art, sym, K, INK
from scene_pg234_puzzles import (BRONZE, painted_numbers, sparkles, glow_art, clip, hotspot, trigger,
                                 dial_panel, see_through)
from scene_pg234_puzzles_hall import stage_svg, add_stage

BELL_TOP = (536, 77)       # where the bell's rope meets the branch
GOURD_TOP = (155, 64)      # where the gourd's cord meets the branch


# ---------------------------------------------------------------- the bell (win5click)
def bell_parts(lib):
    px, py = BELL_TOP
    # the bell on its rope, registered at the top of the rope
    s = SVG(64, 88)
    ox, oy = 32, 2
    s.path(f"M{f(ox)} {f(oy)}V{f(oy + 20)}", stroke="#d8b878", sw=2.4)
    s.path(f"M{f(ox - 3)} {f(oy + 3)}l6 4M{f(ox - 3)} {f(oy + 9)}l6 4", stroke="#a88a50", sw=1.2)
    s.circle(ox, oy + 22, 4.5, "none", stroke=BRONZE[2], sw=2.4)
    top, mouth = oy + 26, oy + 70
    g = s.lin([(0, BRONZE[2]), (30, BRONZE[0]), (55, "#e0a848"), (100, "#6e4418")], 0, 0, 100, 0)
    s.path(f"M{f(ox - 9)} {f(top)}Q{f(ox)} {f(top - 5)} {f(ox + 9)} {f(top)}C{f(ox + 16)} {f(top + 8)} {f(ox + 14)} {f(mouth - 16)} {f(ox + 26)} {f(mouth)}"
           f"Q{f(ox)} {f(mouth + 7)} {f(ox - 26)} {f(mouth)}C{f(ox - 14)} {f(mouth - 16)} {f(ox - 16)} {f(top + 8)} {f(ox - 9)} {f(top)}Z", g, stroke=INK, sw=1.4)
    s.path(f"M{f(ox - 21)} {f(mouth - 6)}Q{f(ox)} {f(mouth)} {f(ox + 21)} {f(mouth - 6)}", stroke="#7a5220", sw=2)
    s.path(f"M{f(ox - 14)} {f(mouth - 18)}Q{f(ox)} {f(mouth - 13)} {f(ox + 14)} {f(mouth - 18)}", stroke="#fff0b0", sw=1.4, extra=' stroke-opacity="0.6"')
    s.path(dots_d(ox - 8, mouth - 10, 1.6) + dots_d(ox, mouth - 9, 1.6) + dots_d(ox + 8, mouth - 10, 1.6), "#7a5220")
    s.path(f"M{f(ox - 7)} {f(top + 6)}Q{f(ox - 11)} {f(top + 22)} {f(ox - 17)} {f(mouth - 6)}", stroke="#ffffff", sw=2.4, extra=' stroke-opacity="0.4"')
    s.ellipse(ox, mouth, 24, 4.5, "#2a1408")
    bell = lib.add("pg4_bell", s, ox, oy)
    # the clapper, registered at the same point so that it swings round it
    s = SVG(64, 88)
    s.path(f"M{f(ox)} {f(mouth - 4)}V{f(mouth + 6)}", stroke="#3a2a20", sw=2)
    s.circle(ox, mouth + 9, 5, s.rad([(0, "#e0a848"), (100, "#6e4418")], 40, 35, 70), stroke=INK, sw=1)
    clapper = lib.add("pg4_bell_clapper", s, ox, oy)
    # rings of sound either side
    s = SVG(120, 80)
    for sx in (-1, 1):
        for r, op in ((26, 0.9), (36, 0.6)):
            a0, a1 = math.radians(-40), math.radians(40)
            x0, y0 = 60 + sx * r * math.cos(a0), 40 + r * math.sin(a0)
            x1, y1 = 60 + sx * r * math.cos(a1), 40 + r * math.sin(a1)
            s.path(f"M{f(x0)} {f(y0)}A{r} {r} 0 0 {1 if sx > 0 else 0} {f(x1)} {f(y1)}", stroke="#fff3c0", sw=3, extra=f' stroke-opacity="{op}"')
    wave = lib.add("pg4_bell_wave", s, 60, 40, hit="none")
    return bell, clapper, wave


def bell(lib, spark):
    n = 18
    bell_a, clapper, wave = bell_parts(lib)
    px, py = BELL_TOP
    m = clip(lib, "pg4_BellM", [art(clapper), art(bell_a)])
    sw = [(3, 16.0), (6, -13.0), (9, 10.0), (12, -7.0), (15, 4.0), (18, 0.0)]
    bkeys = [K(2, rotation=0.0)] + [K(fr, ease="inout", rotation=r) for fr, r in sw]
    ckeys = [K(2, rotation=0.0)] + [K(fr + 1, ease="inout", rotation=r * 1.5) for fr, r in sw[:-1]] + [K(18, ease="inout", rotation=0.0)]
    waves = []
    for f0 in (4, 7, 10, 13):
        waves.append(art(wave, px, py + 52, frm=f0, to=min(n - 1, f0 + 5), alpha=0.9, scale=0.7,
                         keys=[K(min(n - 1, f0 + 5), ease="out", alpha=0.0, scale=1.6)]))
    layers = [
        ("glow", [art(glow_art(lib, "pg4_bell_glow", 150, 150, "#fff0a0", 0.7), px, py + 50, frm=3, alpha=0.0,
                      keys=[K(5, ease="out", alpha=1.0), K(12, ease="inout", alpha=0.6), K(18, ease="inout", alpha=0.45)])]),
        ("clapper", [art(clapper, px, py, frm=2, rotation=0.0, keys=ckeys)]),
        ("bell", [sym(m, px, py, name="m", to=1), art(bell_a, px, py, frm=2, rotation=0.0, keys=bkeys)]),
        ("waves", waves),
        ("sparks", sparkles(spark, ((px - 30, py + 40, 5), (px + 32, py + 60, 9), (px - 24, py + 84, 13)), n, 0.6)),
    ]
    return trigger(lib, "pg4_Bell", "win5click", n, layers)


# ---------------------------------------------------------------- the gourd (win9click)
GD_DOOR = (0, 60, 17)     # the round door in the bulb: centre x, y (from the cord's top), radius


def gourd_parts(lib):
    def body(s, ox, oy, door):
        s.path(f"M{f(ox)} {f(oy)}V{f(oy + 14)}", stroke="#d8b878", sw=2)
        s.path(f"M{f(ox - 5)} {f(oy + 12)}H{f(ox + 5)}", stroke="#a88a50", sw=3)
        g = s.lin([(0, "#8a6a20"), (30, "#d8b84a"), (60, "#c8a040"), (100, "#6e5018")], 0, 0, 100, 0)
        top, neck, bot = oy + 14, oy + 38, oy + 94
        s.path(f"M{f(ox - 6)} {f(top)}Q{f(ox)} {f(top - 3)} {f(ox + 6)} {f(top)}C{f(ox + 8)} {f(neck - 10)} {f(ox + 7)} {f(neck - 4)} {f(ox + 12)} {f(neck)}"
               f"C{f(ox + 30)} {f(neck + 10)} {f(ox + 28)} {f(bot)} {f(ox)} {f(bot)}C{f(ox - 28)} {f(bot)} {f(ox - 30)} {f(neck + 10)} {f(ox - 12)} {f(neck)}"
               f"C{f(ox - 7)} {f(neck - 4)} {f(ox - 8)} {f(neck - 10)} {f(ox - 6)} {f(top)}Z", g, stroke=INK, sw=1.3)
        s.path(f"M{f(ox - 11)} {f(neck + 2)}Q{f(ox)} {f(neck + 7)} {f(ox + 11)} {f(neck + 2)}", stroke="#c2553a", sw=2.4)
        s.path(f"M{f(ox - 22)} {f(bot - 14)}Q{f(ox)} {f(bot - 4)} {f(ox + 22)} {f(bot - 14)}", stroke="#2f8f8a", sw=2.2)
        dx, dy, dr = GD_DOOR
        if door:
            s.circle(ox + dx, oy + dy, dr, "none", stroke="#6e5018", sw=1.6)
            s.circle(ox + dx + dr - 4, oy + dy, 2, "#6e5018")
        else:
            s.circle(ox + dx, oy + dy, dr, s.lin([(0, "#1a0c06"), (100, "#4a3010")]), stroke="#6e5018", sw=1.6)
        s.path(f"M{f(ox - 16)} {f(neck + 12)}Q{f(ox - 21)} {f(neck + 28)} {f(ox - 14)} {f(bot - 16)}", stroke="#ffffff", sw=2.4, extra=' stroke-opacity="0.35"')
    s = SVG(64, 100)
    body(s, 32, 2, True)
    shut = lib.add("pg4_gourd", s, 32, 2)
    s = SVG(64, 100)
    body(s, 32, 2, False)
    open_ = lib.add("pg4_gourd_open", s, 32, 2)
    dx, dy, dr = GD_DOOR
    s = SVG(2 * dr + 2, 2 * dr + 2)
    s.circle(dr + 1, dr + 1, dr, s.lin([(0, "#e0c050"), (100, "#9a7a28")], 0, 0, 100, 0), stroke="#6e5018", sw=1.4)
    s.circle(2 * dr - 3, dr + 1, 2, "#6e5018")
    s.path(f"M{f(dr - 6)} {f(dr + 1)}Q{f(dr + 1)} {f(dr - 6)} {f(dr + 8)} {f(dr + 1)}", stroke="#c2553a", sw=1.4)
    door = lib.add("pg4_gourd_door", s, 1, dr + 1)
    return shut, open_, door


def gourd(lib, spark):
    n = 16
    shut, open_, door = gourd_parts(lib)
    px, py = GOURD_TOP
    dx, dy, dr = GD_DOOR
    m = clip(lib, "pg4_GourdM", [art(shut)])
    sw = [(3, 14.0), (5, -11.0), (7, 6.0), (9, 0.0)]
    gkeys = [K(2, rotation=0.0)] + [K(fr, ease="inout", rotation=r) for fr, r in sw]
    hx, hy = px + dx - dr, py + dy
    bx, by = px + dx, py + dy
    layers = [
        ("glow", [art(glow_art(lib, "pg4_gourd_glow", 110, 110, "#fff0a0", 0.8), bx, by, frm=10, alpha=0.0,
                      keys=[K(12, ease="out", alpha=1.0), K(16, alpha=0.6)])]),
        ("gourd", [sym(m, px, py, name="m", to=1), art(shut, px, py, frm=2, to=9, rotation=0.0, keys=gkeys),
                   art(open_, px, py, frm=10)]),
        ("butterfly", [sym("ItemArt_23", bx, by, frm=11, to=n - 1, scale=0.36, rotation=-10.0,
                           keys=[K(13, ease="out", x=bx + 6.0, y=by - 8.0, scale=0.62, rotation=8.0), K(15, ease="inout", rotation=0.0)]),
                       sym("Pickup_23", bx + 6, by - 8, name="p_23", frm=n, to=n, scale=0.62)]),
        ("door", [art(door, hx, hy, frm=10, scaleX=1.0, keys=[K(13, ease="inout", scaleX=0.12), K(14, ease="inout", scaleX=0.2), K(15, ease="inout", scaleX=0.16)])]),
        ("sparks", sparkles(spark, ((bx - 24, by - 18, 10), (bx + 26, by - 4, 11), (bx, by + 24, 12)), n, 0.6)),
    ]
    return trigger(lib, "pg4_Gourd", "win9click", n, layers)


# ---------------------------------------------------------------- the drum pair (sequence puzzle)
STAND = (378, 402, 178, 36)     # the low bench the drums stand on: x, top, w, h
SMALL, BIG = (421, 80, 46), (507, 100, 92)    # centre x, width, height; both stand on the bench
DRW = (436, 414, 62, 18)        # the hidden drawer's front
BEATS = (391, 455, 21, 7.5)     # the six beat stones on the ground before the bench: first x, y, step, radius


def drum_button(lib, name, spec, body, skin):
    """a drum that is pressed: frame 2 shows it struck (the skin lit, the body squashed a little)"""
    cx, w, h = spec
    by = STAND[1] + 2
    s = SVG(w + 14, h + 24)
    ox, oy = s.w / 2, h + 14
    drum(s, ox, oy, w, h, body=body, skin=skin)
    up = lib.add(f"pg4_{name}", s, ox, oy)
    s = SVG(w + 30, w * 0.5)
    s.ellipse(s.w / 2, s.h / 2, s.w / 2, s.h / 2, s.rad([(0, "#fff6c8", 0.9), (60, "#ffd070", 0.4), (100, "#ffd070", 0)]))
    lit = lib.add(f"pg4_{name}_lit", s, s.w / 2, s.h / 2, hit="none")
    top = by - h
    return lib.symbol(f"pg4_{name.capitalize()}", 2, [
        ("drum", [art(up, cx, by, frm=1, to=1), art(up, cx, by, frm=2, to=2, scaleX=1.03, scaleY=0.95)]),
        ("lit", [art(lit, cx, top + h * 0.05 + 2, frm=2, to=2)]),
    ], cls="Button")


def stand_parts(lib):
    x0, top, w, h = STAND
    s = stage_svg(x0 - 8, top - 6, w + 16, h + 16)
    s.ellipse(x0 + w / 2, top + h + 2, w * 0.56, 7, "#1a0c06", 0.4)
    for lx in (x0 + 10, x0 + w - 10):
        s.path(f"M{f(lx - 8)} {f(top + 10)}L{f(lx + 8)} {f(top + 10)}L{f(lx + 6)} {f(top + h + 2)}L{f(lx - 6)} {f(top + h + 2)}Z", "#4a2410")
    s.rect(x0 + 6, top + 8, w - 12, h - 14, s.lin([(0, "#8a4a24"), (100, "#5e3218")]), rx=3, stroke=INK, sw=1.2)
    zz = "M" + "L".join(f"{f(x0 + 12 + i * (w - 24) / 14)} {f(top + 28 + (4 if i % 2 else -4))}" for i in range(15))
    s.path(zz, stroke="#e8c25a", sw=1.6, extra=' stroke-opacity="0.8"')
    s.rect(x0 - 4, top - 2, w + 8, 11, s.lin([(0, "#c98446"), (100, "#7a4424")]), rx=4, stroke=INK, sw=1.2)
    dx, dy, dw, dh = DRW
    s.path(f"M{f(dx)} {f(dy)}H{f(dx + dw)}V{f(dy + dh)}H{f(dx)}Z", stroke="#3a1e0e", sw=1.2, extra=' stroke-opacity="0.7"')
    bench = add_stage(lib, "pg4_bench", s, x0 - 8, top - 6)
    s = SVG(dw, dh)
    s.rect(0, 0, dw, dh, s.lin([(0, "#9a5a2c"), (100, "#6b3a1c")]), rx=2, stroke=INK, sw=1)
    s.path(f"M{f(dw / 2 - 8)} {f(dh / 2)}H{f(dw / 2 + 8)}", stroke=BRONZE[1], sw=3)
    front = lib.add("pg4_bench_drawer", s, dw / 2, 0)
    s = SVG(dw - 4, 26)
    s.path(f"M8 2H{f(dw - 12)}L{f(dw - 4)} 26H0Z", s.lin([(0, "#5e3218"), (100, "#a8683a")]), stroke=INK, sw=1)
    s.path(f"M13 6H{f(dw - 17)}L{f(dw - 10)} 26H6Z", s.lin([(0, "#3a1e0e"), (100, "#8a4a24")]))
    tray = lib.add("pg4_bench_tray", s, (dw - 4) / 2, 26)
    s = SVG(dw + 4, dh + 2)
    s.rect(0, 0, dw + 4, dh + 2, "#0e0604", rx=2)
    hole = lib.add("pg4_bench_hole", s, (dw + 4) / 2, 1)
    return bench, front, tray, hole


def beat_stone(lib):
    """one of the six stones that light up, one a beat, as the drums count the beat played so far"""
    r = BEATS[3]
    s = SVG(4 * r, 4 * r)
    c = 2 * r
    s.ellipse(c, c + r * 0.55, r * 1.1, r * 0.45, "#1a0c06", 0.35)
    s.circle(c, c, r, s.rad([(0, "#8a5a34"), (70, "#5a3418"), (100, "#3e220e")]), stroke=INK, sw=1)
    s.circle(c - r * 0.3, c - r * 0.35, r * 0.28, "#b88a5a", 0.5)
    dim = lib.add("pg4_beat", s, c, c, hit="none")
    s = SVG(4 * r, 4 * r)
    s.circle(c, c, 2 * r, s.rad([(0, "#fff3b0", 0.85), (45, "#ffc850", 0.45), (100, "#ffb040", 0)]))
    s.circle(c, c, r, s.rad([(0, "#fff8d8"), (55, "#ffd060"), (100, "#d88a22")]), stroke="#7a4a14", sw=1)
    s.circle(c - r * 0.3, c - r * 0.35, r * 0.3, "#ffffff", 0.7)
    lit = lib.add("pg4_beat_lit", s, c, c, hit="none")
    return lib.symbol("pg4_Beat", 2, [("stone", [art(dim, frm=1, to=1), art(lit, frm=2, to=2)])])


def drum_pair(lib, spark):
    n = 15
    small = drum_button(lib, "smalldrum", SMALL, ("#c2553a", "#7e2e22"), ("#f6e4b8", "#d9b77a"))
    big = drum_button(lib, "bigdrum", BIG, ("#b8703a", "#6e3a1c"), ("#f0dcb0", "#cfae72"))
    bench, front, tray, hole = stand_parts(lib)
    stone = beat_stone(lib)
    dx, dy, dw, dh = DRW
    cx = dx + dw / 2
    fy = [(3, dy + 2.0, 1.05), (9, dy + 14.0, 1.35), (11, dy + 12.0, 1.3), (13, dy + 13.0, 1.33)]
    fkeys = [K(2, y=float(dy), scale=1.0)] + [K(fr, ease="inout", y=y, scale=sc) for fr, y, sc in fy]
    tkeys = [K(3, y=dy + 2.0, scaleY=0.0, scaleX=1.05)] + [K(fr, ease="inout", y=y, scaleY=1.0, scaleX=sc) for fr, y, sc in fy[1:]]
    ikeys = [K(4, y=dy + 20.0, scale=0.3), K(9, ease="inout", y=dy + 2.0, scale=0.6), K(11, ease="inout", y=dy - 1.0), K(13, ease="inout", y=float(dy))]
    seq = lib.symbol("pg4_DrumSeq", n, [
        ("bench", [art(bench)]),
        ("drums", [sym(small, name="mc1"), sym(big, name="mc2")]),
        ("beats", [sym(stone, BEATS[0] + k * BEATS[2], BEATS[1], name=f"b{k + 1}") for k in range(6)]),
        ("hole", [art(hole, cx, dy - 1, frm=2)]),
        ("glow", [art(glow_art(lib, "pg4_bench_glow", 160, 90), cx, dy, frm=6, alpha=0.0, keys=[K(10, ease="out", alpha=0.95), K(15, alpha=0.7)])]),
        ("tray", [art(tray, cx, dy, frm=3, scaleY=0.0, keys=tkeys)]),
        ("item", [sym("ItemArt_24", cx, dy + 20, frm=4, to=n - 1, scale=0.3, rotation=-8, keys=ikeys),
                  sym("Pickup_24", cx, dy, name="p_24", frm=n, to=n, scale=0.6, rotation=-8)]),
        ("front", [art(front, cx, dy, frm=2, scale=1.0, keys=fkeys)]),
        ("sparks", sparkles(spark, ((cx - 50, dy - 14, 9), (cx + 52, dy - 4, 10), (cx + 8, dy - 34, 11)), n, 0.8)),
        # the lock's sign on the bench's front: the mural to look at closely, lit once seen
        ("sign", [sym("LockSign", 532, 419, name="sign", frm=1, to=1, scale=0.85)]),
    ], cls="SequencePuzzle")
    return lib.symbol("pg4_DrumPair", 1, [("puzzle", [sym(seq, name="seq")])])


# ---------------------------------------------------------------- the drum chief's seat (pz1)
SEAT = (75, 370, 104)       # centre x, the hinge (back edge of the seat), seat width


def seat_parts(lib):
    cx, hy, w = SEAT
    s = stage_svg(14, 360, 122, 76)
    s.ellipse(cx, 428, 52, 7, "#1a0c06", 0.4)
    # the carved base: a waisted drum with a zigzag band and four studs
    g = s.lin([(0, "#5e3218"), (35, "#a8683a"), (60, "#c98446"), (100, "#4a2410")], 0, 0, 100, 0)
    s.path(f"M{f(cx - 40)} 378C{f(cx - 28)} 392 {f(cx - 24)} 404 {f(cx - 38)} 424H{f(cx + 38)}C{f(cx + 24)} 404 {f(cx + 28)} 392 {f(cx + 40)} 378Z",
           g, stroke=INK, sw=1.3)
    s.rect(cx - 44, 419, 88, 9, s.lin([(0, "#7a4424"), (100, "#3a1e0e")]), rx=3, stroke=INK, sw=1)
    zz = "M" + "L".join(f"{f(cx - 30 + i * 6)} {f(397 + (4 if i % 2 else -4))}" for i in range(11))
    s.path(zz, stroke="#e8c25a", sw=1.6)
    for i in range(4):
        s.circle(cx - 21 + i * 14, 410, 3, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), stroke=INK, sw=0.8)
    body = add_stage(lib, "pg4_seat_base", s, 14, 360)
    # the hollow under the seat
    s = SVG(w - 16, 24)
    s.ellipse(s.w / 2, 12, s.w / 2, 11, "#5e3218")
    s.ellipse(s.w / 2, 13, s.w / 2 - 6, 8, s.lin([(0, "#0e0604"), (100, "#3a1e0e")]))
    hollow = lib.add("pg4_seat_hollow", s, s.w / 2, 4)
    # the seat shut: a saddle curved up at both ends, registered at the hinge
    s = SVG(w + 6, 34)
    s.path(f"M3 4Q12 12 {f(w / 2 + 3)} 12Q{f(w - 6)} 12 {f(w + 3)} 4L{f(w + 1)} 18Q{f(w - 8)} 26 {f(w / 2 + 3)} 26Q14 26 5 18Z",
           s.lin([(0, "#d8955a"), (100, "#7a4424")]), stroke=INK, sw=1.3)
    s.path(f"M12 15Q{f(w / 2 + 3)} 22 {f(w - 6)} 15", stroke="#f0c890", sw=1.2, extra=' stroke-opacity="0.7"')
    s.path(f"M{f(w / 2 - 14)} 10H{f(w / 2 + 20)}", stroke="#c2553a", sw=2)
    seat = lib.add("pg4_seat", s, w / 2 + 3, 8)
    # the seat up: its underside, painted with the numbers
    s = SVG(w + 6, 52)
    s.path(f"M3 48Q{f(w / 2 + 3)} 42 {f(w + 3)} 48L{f(w - 2)} 6Q{f(w / 2 + 3)} 0 8 6Z", s.lin([(0, "#7a4424"), (100, "#c98446")]), stroke=INK, sw=1.3)
    s.path(f"M10 42Q{f(w / 2 + 3)} 37 {f(w - 4)} 42L{f(w - 8)} 10Q{f(w / 2 + 3)} 5 14 10Z", s.lin([(0, "#e8c08a"), (100, "#d8955a")]))
    seat_up = lib.add("pg4_seat_up", s, w / 2 + 3, 48)
    return body, hollow, seat, seat_up


def seat(lib, spark):
    n = 15
    cx, hy, w = SEAT
    body, hollow, seat_a, seat_up = seat_parts(lib)
    hits = clip(lib, "pg4_SeatHits", [art(body), art(seat_a, cx, hy)])
    layers = [
        ("glow", [art(glow_art(lib, "pg4_seat_glow", 170, 110), cx, hy + 4, frm=7, alpha=0.0, keys=[K(11, ease="out", alpha=0.9), K(15, alpha=0.6)])]),
        ("up", [art(seat_up, cx, hy + 2, frm=6, scaleY=0.0, keys=[K(9, ease="out", scaleY=1.08), K(11, ease="inout", scaleY=0.97), K(13, ease="inout", scaleY=1.0)])]),
        ("numbers", painted_numbers(list("452836"), cx, hy - 39, 18, "#7a2a18", 15.5, 10, n, fade=(10, 14), shadow=None)),
        ("body", [sym(hits, name="hits", to=1), art(body, frm=2)]),
        ("hollow", [art(hollow, cx, hy, frm=2)]),
        ("item", [sym("ItemArt_25", cx, hy + 6, frm=5, to=n - 1, scale=0.62, rotation=6),
                  sym("Pickup_25", cx, hy + 6, name="p_25", frm=n, to=n, scale=0.62, rotation=6)]),
        ("seat", [art(seat_a, cx, hy, frm=2, to=6, scaleY=1.0, keys=[K(2, y=float(hy)), K(3, y=hy - 5.0), K(6, ease="in", scaleY=0.0, y=float(hy))])]),
        ("sparks", sparkles(spark, ((cx - 46, hy - 30, 9), (cx + 48, hy - 16, 10), (cx, hy - 56, 12)), n)),
    ]
    return hotspot(lib, "pg4_Seat", "clickNum11_Corrected", n, layers)


# ---------------------------------------------------------------- the bell box (pz2)
BB = (566, 430, 108, 38)     # the body: x, y, w, h


def bellbox_parts(lib):
    x0, y0, w, h = BB
    s = stage_svg(x0 - 6, y0 - 6, w + 12, h + 16)
    s.ellipse(x0 + w / 2, y0 + h, w * 0.56, 6, "#1a0c06", 0.4)
    s.rect(x0, y0, w, h, s.lin([(0, "#a0612f"), (100, "#4a2410")]), rx=4, stroke=INK, sw=1.3)
    for i in range(4):
        bx = x0 + 24 + i * 20
        s.path(f"M{f(bx - 5)} {f(y0 + 24)}Q{f(bx - 5)} {f(y0 + 13)} {f(bx)} {f(y0 + 12)}Q{f(bx + 5)} {f(y0 + 13)} {f(bx + 5)} {f(y0 + 24)}Z",
               s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), stroke=INK, sw=0.8)
        s.circle(bx, y0 + 26, 1.6, BRONZE[2])
    s.path(f"M{f(x0 + 6)} {f(y0 + 32)}H{f(x0 + w - 6)}", stroke="#e8c25a", sw=1.4, extra=' stroke-opacity="0.8"')
    body = add_stage(lib, "pg4_bellbox", s, x0 - 6, y0 - 6)
    s = SVG(w + 4, 20)
    s.path(f"M8 2H{f(w - 4)}L{f(w + 4)} 20H0Z", s.lin([(0, "#5e3218"), (100, "#3a1e0e")]))
    s.path(f"M13 5H{f(w - 9)}L{f(w - 2)} 20H6Z", s.lin([(0, "#0e0604"), (100, "#3a1e0e")]))
    inside = lib.add("pg4_bellbox_inside", s, (w + 4) / 2, 20)
    # the lid, registered at its middle, with a little carved bell on it
    s = SVG(w + 12, 30)
    s.path(f"M8 8H{f(w + 4)}L{f(w + 10)} 20H2Z", s.lin([(0, "#c98446"), (100, "#8a4a24")]), stroke=INK, sw=1.2)
    s.rect(2, 19, w + 8, 8, s.lin([(0, "#7a4424"), (100, "#4a2410")]), rx=3, stroke=INK, sw=1)
    bx = (w + 12) / 2
    s.path(f"M{f(bx - 7)} 14Q{f(bx - 7)} 3 {f(bx)} 2Q{f(bx + 7)} 3 {f(bx + 7)} 14Z", s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), stroke=INK, sw=0.9)
    lid = lib.add("pg4_bellbox_lid", s, bx, 16)
    return body, inside, lid


def bell_box(lib, spark):
    n = 15
    x0, y0, w, h = BB
    cx = x0 + w / 2
    body, inside, lid = bellbox_parts(lib)
    ly = y0 - 6
    hits = clip(lib, "pg4_BellBoxHits", [art(body), art(lid, cx, ly)])
    up = [K(3, ease="out", y=ly - 4.0, rotation=2.0), K(6, ease="inout", y=ly - 40.0, rotation=-5.0)]
    back = [K(10, ease="inout", x=cx + 8.0, y=ly - 28.0, rotation=-3.0, scale=0.9),
            K(12, ease="inout", y=ly - 26.0), K(14, ease="inout", y=ly - 27.0)]
    ix, iy = cx - 4, y0 - 6
    layers = [
        ("lidback", [art(lid, cx, ly - 40, frm=7, rotation=-5.0, scale=1.0, keys=back)]),
        ("glow", [art(glow_art(lib, "pg4_bellbox_glow", 170, 90), cx, y0, frm=5, alpha=0.0, keys=[K(9, ease="out", alpha=0.9), K(15, alpha=0.6)])]),
        ("inside", [art(inside, cx, y0 + 1, frm=2)]),
        ("item", [sym("ItemArt_33", ix, iy, frm=4, to=n - 1, scale=0.78, rotation=58),
                  sym("Pickup_33", ix, iy, name="p_33", frm=n, to=n, scale=0.78, rotation=58)]),
        ("body", [sym(hits, name="hits", to=1), art(see_through(lib, body), frm=2)]),
        ("lid", [art(lid, cx, ly, frm=2, to=6, rotation=0.0, keys=[K(2, y=float(ly))] + up)]),
        ("sparks", sparkles(spark, ((cx - 44, y0 - 8, 8), (cx + 46, y0 + 2, 9), (cx + 4, y0 - 26, 11)), n)),
    ]
    return hotspot(lib, "pg4_BellBox", "clickNum9_Corrected", n, layers)


# ---------------------------------------------------------------- the place
def pg4(lib):
    spark = "pg2_sparkle"
    scene = [
        sym(gourd(lib, spark), name="win9"),
        sym(bell(lib, spark), name="win5"),
        sym(seat(lib, spark), name="pz1"),
        sym(drum_pair(lib, spark), name="drumpair"),
        sym(bell_box(lib, spark), name="pz2"),
    ]
    panels = [dial_panel(4, "pz10", "clickNum11_Corrected"), dial_panel(4, "pz20", "clickNum9_Corrected")]
    return scene, panels
