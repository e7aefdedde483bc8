"""The leaf board on the hut's wall (buggs): three beetle slots on a carved leaf, front, back and glow."""
from scene_pg234_kit import SVG, f, art, sym, K


BOARD_W, BOARD_H = 300, 150
BEETLE_DX = 112               # slots 52 x 52, 60 px apart: one dropped beetle never covers two
BEETLE_SLOTS = {26: (-BEETLE_DX, 4), 27: (0, -6), 28: (BEETLE_DX, 4)}
SLOT_SCALE = 0.86             # item pictures in the slots: 60 x 60 shown at about 52 x 52


def leaf_board_d(w, h):
    return (f"M{f(-w / 2)} 0C{f(-w * 0.3)} {f(-h * 0.62)} {f(w * 0.3)} {f(-h * 0.62)} {f(w / 2)} 0"
            f"C{f(w * 0.3)} {f(h * 0.62)} {f(-w * 0.3)} {f(h * 0.62)} {f(-w / 2)} 0Z")


# the silhouette of each beetle as its bag picture draws it (60 x 60 around 30, 30): its colour
# and its shapes (body, then head and mandibles), so that every beetle has a place of its own
BEETLE_PLACES = {
    26: ("#5ad07a", ["M30 26C19 26 17 34 18 40C19 48 25 52 30 52C35 52 41 48 42 40C43 34 41 26 30 26Z",
                     "M20 21.5A10 5.6 0 1 0 40 21.5A10 5.6 0 1 0 20 21.5Z", "M24 15.5A6 4.5 0 1 0 36 15.5A6 4.5 0 1 0 24 15.5Z"]),
    27: ("#ff5a3a", ["M14.5 35A15.5 15.5 0 1 0 45.5 35A15.5 15.5 0 1 0 14.5 35Z",
                     "M22 19A8 5.5 0 1 0 38 19A8 5.5 0 1 0 22 19Z"]),
    28: ("#8a8aff", ["M30 27C22 27 21 33 21 40C21 48 25 53 30 53C35 53 39 48 39 40C39 33 38 27 30 27Z",
                     "M22.5 19.5H37.5V27.5H22.5Z", "M23.5 12H36.5V20H23.5Z",
                     "M27 15Q19 12 21 3Q23 8 26 9Q25 6 27 5Q28 10 30 13Z", "M33 15Q41 12 39 3Q37 8 34 9Q35 6 33 5Q32 10 30 13Z"]),
}


def beetle_place(s, cx, cy, k):
    """the painted silhouette of beetle k, at the size the placed beetle is shown"""
    col, shapes = BEETLE_PLACES[k]
    s.group(f"translate({f(cx)} {f(cy)}) scale({SLOT_SCALE}) translate(-30 -30)")
    legs = ""
    for sd in (-1, 1):
        for (x0, y0, x1, y1) in ((9, -6, 16, -12), (11, 2, 20, 3), (9, 10, 16, 17)):
            legs += f"M{f(30 + sd * x0)} {f(34 + y0)}L{f(30 + sd * x1)} {f(34 + y1)}"
    s.path(legs, stroke="#f6e8c0", sw=2.2, extra=' stroke-opacity="0.7"')
    for d in shapes:
        s.path(d, col, 0.3)
        s.path(d, stroke="#f6e8c0", sw=1.8, extra=' stroke-opacity="0.85"')
    s.end()


def board_rim():
    """a canvas for one face of the board, centred on it: its shadow and its bamboo rim drawn"""
    w, h = BOARD_W, BOARD_H
    s = SVG(w + 12, h + 12)
    cx, cy = s.w / 2, s.h / 2
    s.group(f"translate({f(cx)} {f(cy)})")
    d = leaf_board_d(w, h)
    s.path(d, "#1a0c06", 0.3, extra=' transform="translate(3 5)"')
    s.path(d, s.lin([(0, "#c9a060"), (100, "#8a6a3a")]))
    return s, cx, cy


def board_front(lib):
    """the face of the board: a big leaf in a bamboo rim with three painted beetle outlines"""
    w, h = BOARD_W, BOARD_H
    s, cx, cy = board_rim()
    d2 = leaf_board_d(w - 14, h - 14)
    s.path(d2, s.lin([(0, "#5aa450"), (60, "#3f8a44"), (100, "#2c6b3a")], 0, 0, 100, 100))
    # the midrib and veins
    s.path(f"M{f(-w / 2 + 8)} 0Q0 {f(-6)} {f(w / 2 - 8)} 0", stroke="#c8e09a", sw=3)
    v = ""
    for i in range(-5, 6):
        x = i * w / 13
        v += f"M{f(x)} -2Q{f(x + 10)} {f(-h * 0.22)} {f(x + 22)} {f(-h * 0.36 * (1 - (i / 6) ** 2))}"
        v += f"M{f(x)} 1Q{f(x + 10)} {f(h * 0.22)} {f(x + 22)} {f(h * 0.36 * (1 - (i / 6) ** 2))}"
    s.path(v, stroke="#2c6b3a", sw=1.4, extra=' stroke-opacity="0.7"')
    s.path(f"M{f(-w * 0.3)} {f(-h * 0.3)}Q0 {f(-h * 0.44)} {f(w * 0.28)} {f(-h * 0.3)}", stroke="#ffffff", sw=4, extra=' stroke-opacity="0.15"')
    # each beetle's own place: a ring in its colour round its painted silhouette
    for k, (dx, dy) in BEETLE_SLOTS.items():
        col = BEETLE_PLACES[k][0]
        s.circle(dx, dy, 33, "#1f4a2c", 0.35)
        s.path(f"M{f(dx - 33)} {f(dy)}a33 33 0 1 0 66 0a33 33 0 1 0 -66 0", stroke=col, sw=3, extra=' stroke-opacity="0.85"')
        beetle_place(s, dx, dy, k)
    # the cord to the peg
    s.path(f"M-8 {f(-h / 2 + 14)}L0 {f(-h / 2 - 4)}L8 {f(-h / 2 + 14)}", stroke="#d8b878", sw=2)
    for sx in (-1, 1):
        s.circle(sx * (w / 2 - 10), 0, 4, "#e8c25a", stroke="#7a5a1c", sw=1)
    s.end()
    return lib.add("pg2_board_front", s, cx, cy)


def board_back(lib):
    """the back of the board: bark and woven strips, and the spot where the paper was hidden"""
    w, h = BOARD_W, BOARD_H
    s, cx, cy = board_rim()
    s.path(leaf_board_d(w - 14, h - 14), s.lin([(0, "#a8804a"), (100, "#6e4a24")], 0, 0, 100, 100))
    st = ""
    for i in range(-6, 7):
        x = i * w / 15
        st += f"M{f(x)} {f(-h * 0.44 * (1 - (i / 7.5) ** 2))}V{f(h * 0.44 * (1 - (i / 7.5) ** 2))}"
    s.path(st, stroke="#5a3a1a", sw=2, extra=' stroke-opacity="0.6"')
    # cross bindings
    s.path(f"M{f(-w * 0.38)} -8H{f(w * 0.38)}M{f(-w * 0.38)} 8H{f(w * 0.38)}", stroke="#d8b878", sw=3)
    # a little pocket of woven leaf where the paper sits
    s.path("M-34 -26H34L30 30Q0 38 -30 30Z", s.lin([(0, "#6aa04a"), (100, "#3f7a38")]), stroke="#2c5a2a", sw=1.4)
    s.path("M-30 -14H30M-29 2H29M-28 18H28", stroke="#2c5a2a", sw=1.2, extra=' stroke-opacity="0.6"')
    s.path(f"M-8 {f(-h / 2 + 14)}L0 {f(-h / 2 - 4)}L8 {f(-h / 2 + 14)}", stroke="#d8b878", sw=2)
    s.end()
    return lib.add("pg2_board_back", s, cx, cy)


def board_glow(lib):
    s = SVG(340, 200)
    s.ellipse(170, 100, 166, 96, s.rad([(0, "#fff6c0", 0.7), (70, "#ffe07a", 0.25), (100, "#ffe07a", 0)]))
    return lib.add("pg2_board_glow", s, 170, 100, hit="none")


def sparkle_art(lib, name, col="#fff6c0"):
    s = SVG(40, 40)
    s.circle(20, 20, 18, s.rad([(0, col, 0.8), (100, col, 0)]))
    s.path("M20 2L23 17L38 20L23 23L20 38L17 23L2 20L17 17Z", col)
    return lib.add(name, s, 20, 20, hit="none")


def buggs(lib):
    """the leaf board: three beetles go on it, it glows, flips over and shows the paper"""
    front = board_front(lib)
    back = board_back(lib)
    glow_a = board_glow(lib)
    spark = sparkle_art(lib, "pg2_sparkle")
    slots = {}
    for k in BEETLE_SLOTS:
        # the beetle as the player carried it, a little smaller than in the bag
        slots[k] = lib.symbol(f"pg2_Beetle{k}", 1, [("beetle", [sym(f"ItemArt_{k}", scale=SLOT_SCALE)])])
    n = 20
    # the flip: the face narrows to its edge by frame 10, the back opens out from it
    face = art(front, keys=[K(3, scaleX=1.0, y=0.0), K(6, ease="out", y=-10.0, scaleX=1.0), K(10, ease="in", scaleX=0.0)],
               to=10, scaleX=1.0, y=0.0)
    rear = art(back, frm=10, keys=[K(15, ease="out", scaleX=1.08, y=-6.0), K(17, ease="inout", scaleX=0.97, y=2.0),
                                   K(19, ease="inout", scaleX=1.0, y=0.0)], scaleX=0.0, y=-10.0)
    glow_p = art(glow_a, frm=2, keys=[K(5, ease="out", alpha=0.9), K(10, alpha=0.6), K(14, ease="in", alpha=0.0)],
                 alpha=0.0, scale=0.9)
    beetles = []
    for k, (dx, dy) in BEETLE_SLOTS.items():
        sh = 6 if k != 27 else -6
        beetles.append(sym(slots[k], dx, dy, name=f"obj{k}",
                           keys=[K(3, rotation=float(sh)), K(4, rotation=float(-sh)), K(5, rotation=0.0, y=float(dy)),
                                 K(6, ease="out", y=dy - 10.0, x=float(dx), scaleX=1.0), K(9, alpha=1.0),
                                 K(10, ease="in", x=0.0, scaleX=0.0, alpha=0.0), K(n, x=0.0, scaleX=0.0, alpha=0.0)],
                           rotation=0.0, scaleX=1.0, alpha=1.0))
    sparks = []
    for i, (sx, sy, f0) in enumerate(((-120, -40, 11), (110, -50, 12), (-40, 60, 13), (70, 55, 14), (0, -75, 15))):
        sparks.append(art(spark, sx, sy, frm=f0, to=min(n - 1, f0 + 6), alpha=0.0, scale=0.4,
                          keys=[K(f0 + 2, ease="out", alpha=1.0, scale=1.1), K(min(n - 1, f0 + 6), ease="in", alpha=0.0, scale=0.3)]))
    paper = sym("Pickup_9", 0, 4, name="p_9", frm=n, to=n, scale=0.9, rotation=-4)
    return lib.symbol("pg2_Buggs", n, [("glow", [glow_p]), ("board", [face, rear]), ("slots", beetles),
                                        ("sparkles", sparks), ("paper", [paper])], cls="PlacementGroup")
