"""The shared dial lock: the number dial, the round exit button and the carved lock board that the
dial puzzles open over a scene (locked with its bolt shot, and unlocked with the bolt drawn back)."""
import math

from panels_common import (SVG, f, smooth, INK, DARK, WOOD, DARKWOOD, GOLD, TEAL, RED, place, text,
                           rrect_d, circ_d, rivet, rivet_row, glow, sparkle, grain, zigzag_band)
import kit

# The board's centre on the stage (the middle of the scene area x 0..690).
BX, BY = 345, 240
BW, BH = 540, 300
SPACING = {4: 104, 5: 90, 6: 77}
BOLT_Y = 92
SIGN_Y = -81
EXIT_AT = (BX + BW / 2 - 14, BY - BH / 2 + 10)


def dial_x(n, k):
    """stage x of dial k (1..n) of an n-dial board"""
    return BX + (k - (n + 1) / 2) * SPACING[n]


# ---------------------------------------------------------------- the dial
def dial_wheel(s):
    """the turning part: a scalloped wooden wheel with ten carved notches and one red mark
    (lit evenly, so that it can turn without its light turning with it)"""
    pts = []
    for i in range(40):
        a = math.radians(i * 9)
        r = 34.5 if i % 2 == 0 else 31.8
        pts.append((math.cos(a) * r, math.sin(a) * r))
    s.path(smooth(pts, True), s.rad([(0, "#d89450"), (62, "#b46e36"), (86, "#8a4a22"), (100, "#5e2e14")]),
           stroke=DARK, sw=1.2)
    s.circle(0, 0, 27.5, "none", stroke=DARK, sw=1.6)
    s.circle(0, 0, 29, "none", stroke="#e8a860", sw=0.9)
    d = ""
    for i in range(10):
        a = math.radians(i * 36 - 90)
        d += f"M{f(math.cos(a) * 27.5)} {f(math.sin(a) * 27.5)}L{f(math.cos(a) * 31)} {f(math.sin(a) * 31)}"
    s.path(d, stroke=DARK, sw=2.2)
    # the red painted mark shows how far the wheel has turned
    s.circle(0, -30.6, 2.6, RED, stroke=DARK, sw=0.8)
    for i in range(1, 10):
        a = math.radians(i * 36 - 72)
        s.circle(math.cos(a) * 30.6, math.sin(a) * 30.6, 1.3, GOLD[1])


def dial_face(s):
    """the still part over the wheel: the light on the rim and the ivory face in its bronze bezel"""
    s.path("M-31 -8A32 32 0 0 1 8 -31", stroke="#fff3d6", sw=2.6, extra=' stroke-opacity="0.45"')
    s.path("M31 8A32 32 0 0 1 -8 31", stroke=DARK, sw=3, extra=' stroke-opacity="0.35"')
    s.circle(1, 2, 25, DARK, 0.45)
    s.circle(0, 0, 24.5, s.lin([(0, GOLD[0]), (45, GOLD[1]), (100, GOLD[2])], 20, 0, 80, 100))
    s.circle(0, 0, 21, s.rad([(0, "#fffbee"), (70, "#f6e6c0"), (100, "#dcc08a")], 45, 40, 65))
    s.path("M-20 -4A21 21 0 0 1 20 -4A22 19 0 0 0 -20 -4Z", "#8a5a2a", 0.22)
    s.path("M-14 -13Q-6 -19 3 -18.6", stroke="#ffffff", sw=1.6, extra=' stroke-opacity="0.8"')


def dial_symbol(lib):
    lib.piece("dial_wheel", 70, 70, 35, 35, dial_wheel)
    lib.piece("dial_face", 70, 70, 35, 35, dial_face)
    wheel = [place(art="dial_wheel", **{"from": n, "to": n}, rotation=(n - 1) * 36) for n in range(1, 11)]
    nums = []
    for n in range(1, 11):
        size = 29 if n < 10 else 25
        nums += text(str(n), size, round(-size * 0.56, 1), color="#4a2410", shadow="#fffaf0",
                     frm=n, to=n, dx=0.8, dy=1.2)
    lib.symbol("Dial", 10, [("wheel", wheel), ("face", [place(art="dial_face")]), ("number", nums)], cls="Clip")


# ---------------------------------------------------------------- the exit button
def exit_art(state):
    def draw(s):
        down = state == "down"
        y0 = 1.2 if down else 0
        if state == "over":
            s.circle(0, 0, 32, s.rad([(0, "#fff2b0", 0.9), (72, "#ffe08a", 0.75), (100, "#ffd070", 0)]))
        s.circle(1, 2.6 if not down else 1.4, 25, DARK, 0.4)
        s.circle(0, y0, 25, s.lin([(0, GOLD[0]), (50, GOLD[1]), (100, GOLD[2])], 20, 0, 80, 100), stroke=DARK, sw=1.2)
        disc = {"up": ("#e0784a", "#8a2e1c"), "over": ("#f4925a", "#a83c22"), "down": ("#b85a36", "#6e2214")}[state]
        s.circle(0, y0, 20.5, s.rad([(0, disc[0]), (100, disc[1])], 40, 35, 70), stroke=DARK, sw=1)
        s.path(circ_d(0, y0, 17.5), stroke="#5a1a0c", sw=1, extra=' stroke-opacity="0.45"')
        # the carved cross: an ink outline, then the cream inlay
        d = f"M-8.5 {f(y0 - 8.5)}L8.5 {f(y0 + 8.5)}M8.5 {f(y0 - 8.5)}L-8.5 {f(y0 + 8.5)}"
        s.path(d, stroke=DARK, sw=9)
        s.path(d, stroke="#fff3d6" if state != "down" else "#f0dcb0", sw=5.6)
        s.path(f"M-7 {f(y0 - 9)}L-4.5 {f(y0 - 6.5)}", stroke="#ffffff", sw=1.6)
        if not down:
            s.path("M-17 -9Q-12 -19 -1 -20.5", stroke="#ffffff", sw=2, extra=' stroke-opacity="0.55"')
    return draw


def exit_symbol(lib):
    arts = [lib.piece(f"panel_exit_{st}", 66, 66, 33, 33, exit_art(st)) for st in ("up", "over", "down")]
    lib.symbol("ExitButton", 3, [("button", [place(art=a, **{"from": i + 1, "to": i + 1}) for i, a in enumerate(arts)])],
               cls="Button")


# ---------------------------------------------------------------- the lock board
def board(s):
    """the carved lock board around its centre: a dark frame with bronze corners and rivets, a
    lighter plank panel with a painted band, a recessed rail for the dials and a mask crest"""
    x0, y0, w, h = -BW / 2, -BH / 2, BW, BH
    s.path(rrect_d(x0 + 4, y0 + 14, w + 6, h + 6, 34), "#120a06", 0.28)
    s.path(rrect_d(x0 + 2, y0 + 7, w + 2, h + 2, 32), "#120a06", 0.35)
    s.path(rrect_d(x0, y0, w, h, 30), s.lin([(0, "#9a5a2c"), (40, DARKWOOD[0]), (100, DARKWOOD[2])]), stroke=DARK, sw=2.5)
    grain(s, x0 + 20, y0 + 6, x0 + w - 20, y0 + 26, 3, DARK, 1.2, 0.4, seed=3)
    grain(s, x0 + 20, y0 + h - 26, x0 + w - 20, y0 + h - 6, 3, DARK, 1.2, 0.4, seed=4)
    s.path(rrect_d(x0 + 9, y0 + 9, w - 18, h - 18, 23), stroke="#c98446", sw=1.2, extra=' stroke-opacity="0.6"')
    # the plank panel
    ix0, iy0, iw, ih = x0 + 30, y0 + 30, w - 60, h - 60
    s.path(rrect_d(ix0 - 3, iy0 - 3, iw + 6, ih + 6, 17), DARK)
    s.path(rrect_d(ix0, iy0, iw, ih, 15), s.lin([(0, "#d8955a"), (100, "#9a5a2c")]))
    d = "".join(f"M{f(ix0 + 4)} {f(iy0 + ih * k / 4)}H{f(ix0 + iw - 4)}" for k in (1, 2, 3))
    s.path(d, stroke="#7a431f", sw=1.6, extra=' stroke-opacity="0.7"')
    grain(s, ix0 + 10, iy0 + 4, ix0 + iw - 10, iy0 + ih - 4, 10, "#7a431f", 1, 0.35, seed=7)
    # the frame throws a shadow on the panel's top
    s.path(rrect_d(ix0, iy0, iw, 16, 8), s.lin([(0, "#2a1408", 0.5), (100, "#2a1408", 0)]))
    # the painted band under the top of the frame
    zigzag_band(s, ix0 + 22, ix0 + iw - 22, iy0 + 8, 12, (TEAL, "#e8b24a"), step=16)
    s.path(f"M{f(ix0 + 22)} {f(iy0 + 21)}H{f(ix0 + iw - 22)}", stroke="#7a2a18", sw=2)
    # the dial rail: a carved groove with bronze lips
    rx0, rw, ry0, rh = ix0 + 8, iw - 16, -62, 124
    s.path(rrect_d(rx0, ry0 + 3, rw, rh, 22), "#fff0d0", 0.35)
    s.path(rrect_d(rx0, ry0, rw, rh, 22), s.lin([(0, "#2a1408"), (30, "#4a2612"), (100, "#6b3a1c")]), stroke=DARK, sw=1.6)
    s.path(f"M{f(rx0 + 18)} {f(ry0 + 1.5)}H{f(rx0 + rw - 18)}M{f(rx0 + 18)} {f(ry0 + rh - 1.5)}H{f(rx0 + rw - 18)}",
           stroke=GOLD[1], sw=2.2)
    s.path(f"M{f(rx0 + 18)} {f(ry0 + rh + 1)}H{f(rx0 + rw - 18)}", stroke="#ffe6a8", sw=1, extra=' stroke-opacity="0.7"')
    # the groove that the bolt slides in, with painted dots either side
    s.path(rrect_d(-236, BOLT_Y - 12, 406, 24, 12), "#2a1408", 0.55)
    s.path(f"M-226 {BOLT_Y + 12.5}H160", stroke="#f4c890", sw=1, extra=' stroke-opacity="0.6"')
    s.path("".join(circ_d(sx, BOLT_Y, 2.6) for sx in (188, 200, 212, 224)), GOLD[1])
    # bronze corner plates
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * (w / 2 - 4), sy * (h / 2 - 4)
            pts = [(cx, cy), (cx - sx * 46, cy), (cx - sx * 46, cy - sy * 12), (cx - sx * 14, cy - sy * 14),
                   (cx - sx * 12, cy - sy * 46), (cx, cy - sy * 46)]
            d = "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"
            s.path(d, s.lin([(0, GOLD[0]), (60, GOLD[1]), (100, GOLD[2])], 0, 0, 100, 100), stroke=DARK, sw=1.4)
    rivet_row(s, [(sx * (w / 2 - 14), sy * (h / 2 - 14)) for sx in (-1, 1) for sy in (-1, 1)]
              + [(sx * (w / 2 - 36), sy * (h / 2 - 10)) for sx in (-1, 1) for sy in (-1, 1)]
              + [(sx * (w / 2 - 10), sy * (h / 2 - 36)) for sx in (-1, 1) for sy in (-1, 1)], 3.2)
    # rivets along the frame
    xs = [-150, -100, -50, 50, 100, 150]
    rivet_row(s, [(x, y0 + 15) for x in xs] + [(x, y0 + h - 15) for x in xs + [0]]
              + [(sx * (w / 2 - 15), y) for sx in (-1, 1) for y in (-50, 0, 50)], 3.4)
    # the crest: a carved mask on a curved lintel beam with gold studs, like the great gate's
    ly = y0 + 4
    s.path(f"M-112 {f(ly + 6)}Q0 {f(ly - 26)} 112 {f(ly + 6)}L108 {f(ly + 12)}Q0 {f(ly - 12)} -108 {f(ly + 12)}Z", DARK, 0.4)
    s.path(f"M-110 {f(ly)}Q0 {f(ly - 34)} 110 {f(ly)}L104 {f(ly + 8)}Q0 {f(ly - 18)} -104 {f(ly + 8)}Z",
           s.lin([(0, "#d08a4a"), (100, "#6b3a1c")]), stroke=DARK, sw=1.4)
    s.path(f"M-100 {f(ly - 1)}Q0 {f(ly - 29)} 100 {f(ly - 1)}", stroke="#f0b070", sw=1, extra=' stroke-opacity="0.6"')
    studs = []
    for sx in (-1, 1):
        for t_ in (0.18, 0.38, 0.58):
            x = sx * 110 * (1 - t_)
            studs.append((x, ly + 1 - 26 * (1 - (x / 110) ** 2) * 0.62))
    s.path("".join(circ_d(x, y, 2.6) for x, y in studs), GOLD[1], stroke=DARK, sw=0.8)
    s.ellipse(0, y0 + 2, 30, 8, DARK, 0.35)
    kit.mask(s, 0, y0 - 10, 44, wood=("#d89a5a", "#8a4a24"), accent=TEAL, accent2=GOLD[1])


def well(lit):
    """the round bronze socket in the rail that a dial sits in; lit, it glows with the open lock"""
    def draw(s):
        s.circle(0, 0, 38, s.lin([(0, GOLD[2]), (40, GOLD[1]), (100, GOLD[0])], 20, 0, 80, 100), stroke=DARK, sw=1.2)
        s.circle(0, 0, 35.5, s.lin([(0, "#1c0d05"), (70, "#3a1e0e"), (100, "#5a3018")], 30, 0, 70, 100))
        if lit:
            s.circle(0, 0, 34, s.rad([(0, "#fff6c8"), (45, "#ffd060"), (80, "#e89a3a"), (100, "#7a3a12")]))
            d = ""
            for i in range(8):
                a = math.radians(i * 45 + 22.5)
                d += f"M{f(math.cos(a) * 13)} {f(math.sin(a) * 13)}L{f(math.cos(a) * 22)} {f(math.sin(a) * 22)}"
            s.path(d, stroke="#fffbe8", sw=3, extra=' stroke-opacity="0.8"')
            s.circle(0, 0, 9, "#fffbe8", 0.9)
        else:
            s.path("M-30 10A31 31 0 0 0 30 10", stroke="#8a5a2a", sw=1.4, extra=' stroke-opacity="0.5"')
        # the index mark above the dial
        s.path("M-5 -41L5 -41L0 -34Z", GOLD[0], stroke=DARK, sw=1)
    return draw


BOLT_ART = (480, 70, 240, 35)
STAPLES = (-70, 78)


def bolt(shut):
    """the bolt across the foot of the board: a heavy bronze bar held by two straps, shot into its
    keeper on the right, or drawn back to the left"""
    def draw(s):
        bronze = s.lin([(0, GOLD[0]), (45, GOLD[1]), (100, GOLD[2])])
        # the keeper on the right: a bronze box with a dark mouth
        s.path(rrect_d(132, -22, 40, 44, 9), s.lin([(0, GOLD[0]), (100, GOLD[2])], 0, 0, 100, 100), stroke=DARK, sw=1.4)
        s.path(rrect_d(132, -11, 22, 22, 5), "#1c0d05")
        rivet(s, 160, -12, 2.8)
        rivet(s, 160, 12, 2.8)
        dx = 0 if shut else -110
        x0, x1 = -130 + dx, 150 + dx
        s.path(rrect_d(x0 + 2, -6, x1 - x0, 20, 10), DARK, 0.45)
        s.path(rrect_d(x0, -10, x1 - x0, 20, 10), bronze, stroke=DARK, sw=1.5)
        s.path(f"M{f(x0 + 9)} -5H{f(x1 - 9)}", stroke="#fffbe8", sw=2, extra=' stroke-opacity="0.7"')
        s.path(f"M{f(x0 + 9)} 6H{f(x1 - 9)}", stroke=GOLD[2], sw=1.4, extra=' stroke-opacity="0.8"')
        # the end of the bar, turned like a drum
        s.path(rrect_d(x0 - 6, -13, 14, 26, 6), bronze, stroke=DARK, sw=1.4)
        # the handle: a ring on a short neck
        kx = x0 + 34
        s.path(f"M{f(kx - 4)} -8V-20H{f(kx + 4)}V-8Z", bronze, stroke=DARK, sw=1.2)
        s.circle(kx + 1, -27, 10, DARK, 0.4)
        s.circle(kx, -29, 10, bronze, stroke=DARK, sw=1.4)
        s.circle(kx, -29, 5.2, "#3a1e0e")
        s.path(f"M{f(kx - 7)} -32Q{f(kx - 4)} -37 {f(kx + 2)} -37.5", stroke="#ffffff", sw=1.6, extra=' stroke-opacity="0.7"')
        # the two straps over the bar
        for sx in STAPLES:
            s.path(rrect_d(sx - 12, -17, 24, 34, 6), DARK, 0.35)
            s.path(rrect_d(sx - 13, -19, 24, 34, 6), s.lin([(0, GOLD[0]), (100, GOLD[2])], 0, 0, 100, 100), stroke=DARK, sw=1.4)
            s.path(f"M{f(sx - 9)} -13H{f(sx + 7)}", stroke="#fffbe8", sw=1.4, extra=' stroke-opacity="0.7"')
            rivet(s, sx - 1, -11, 2.6)
            rivet(s, sx - 1, 9, 2.6)
        if not shut:
            s.path(rrect_d(134, -9, 18, 18, 4), "#ffd060", 0.45)
    return draw


def open_glow(s):
    """the soft light of the unlocked board: warm over the rail, in the mask's eyes, sparkles"""
    s.ellipse(0, 0, 280, 120, s.rad([(0, "#ffe9a0", 0.55), (60, "#ffd070", 0.22), (100, "#ffc060", 0)]))
    for sx in (-1, 1):
        glow(s, sx * 7.9, -BH / 2 - 10, 9, "#fff2a0", 0.95)
    for x, y, r in ((-238, -76, 9), (230, -84, 11), (-120, 70, 7), (150, 72, 8), (10, 74, 6), (-40, -80, 7)):
        sparkle(s, x, y, r, "#fffbe0", 0.9)


def dim(s):
    s.rect(0, 0, 690, 480, "#140a04", op=0.55)


def panel_symbols(lib):
    lib.piece("panel_dim", 690, 480, 0, 0, dim)
    lib.piece("panel_board", 600, 390, 300, 200, board)
    lib.piece("panel_well", 84, 84, 42, 42, well(False))
    lib.piece("panel_well_lit", 84, 84, 42, 42, well(True))
    w, h, ox, oy = BOLT_ART
    lib.piece("panel_bolt_shut", w, h, ox, oy, bolt(True))
    lib.piece("panel_bolt_open", w, h, ox, oy, bolt(False))
    lib.piece("panel_glow", 580, 340, 290, 170, open_glow, hit="none")
    for n in (4, 5, 6):
        sockets = [place(art="panel_well", **{"from": 2, "to": 2}, x=dial_x(n, k), y=BY) for k in range(1, n + 1)]
        sockets += [place(art="panel_well_lit", **{"from": 3, "to": 3}, x=dial_x(n, k), y=BY) for k in range(1, n + 1)]
        dials = [place(name=f"dd{k}", symbol="Dial", **{"from": 2, "to": 2}, x=dial_x(n, k), y=BY) for k in range(1, n + 1)]
        layers = [
            ("dim", [place(art="panel_dim", **{"from": 2, "to": 3})]),
            ("board", [place(art="panel_board", **{"from": 2, "to": 3}, x=BX, y=BY)]),
            ("sockets", sockets),
            ("bolt", [place(art="panel_bolt_shut", **{"from": 2, "to": 2}, x=BX, y=BY + BOLT_Y),
                      place(art="panel_bolt_open", **{"from": 3, "to": 3}, x=BX, y=BY + BOLT_Y)]),
            ("glow", [place(art="panel_glow", **{"from": 3, "to": 3}, x=BX, y=BY)]),
            ("dials", dials),
            # what else the lock waits for (lanterns, the gong...), between the band and the rail
            ("sign", [place(name="sign", symbol="LockSign", **{"from": 2, "to": 2}, x=BX, y=BY + SIGN_Y)]),
            ("exit", [place(name="exitbtn", symbol="ExitButton", **{"from": 2, "to": 3}, x=EXIT_AT[0], y=EXIT_AT[1])]),
        ]
        lib.symbol(f"DialPanel{n}", 3, layers, cls="DialPuzzle")


def build(lib):
    dial_symbol(lib)
    exit_symbol(lib)
    panel_symbols(lib)
