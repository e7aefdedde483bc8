"""The drum-maker's hut (pg2) and the shelf in it (zoom3)."""
import math
import random

from scene_pg234_kit import (SVG, f, smooth, ridge, dots_d, palm, leaf, bush, drum, glow, shade, plank_wall, plank_floor,
                             thatch_ceiling, beam, post, rope_bind, hook, peg, jar, bowl, rope_coil, mallet, chisel,
                             basket, drum_shell, hide, beetle, rrect_d, ring, art, sym, K, INK)

# Where things stand in the hut (stage coordinates).
BOARD = (360, 152)            # the leaf board's centre
BOARD_W, BOARD_H = 300, 150
BEETLE_DX = 112               # slots 52 x 52, 60 px apart: one dropped beetle never covers two
BEETLE_SLOTS = {26: (-BEETLE_DX, 4), 27: (0, -6), 28: (BEETLE_DX, 4)}
SLOT_SCALE = 0.86             # item pictures in the slots: 60 x 60 shown at about 52 x 52
SHELF = (556, 88, 686, 222)   # the shelf that opens the close-up
# places kept clear for the objects of a later round (x, y, w, h)
PG2_SPOTS = {"win6 curtain over the niche": (484, 236, 134, 130), "t56 lantern": (166, 72, 40, 80),
             "t57 lantern": (512, 72, 40, 80), "pz1 drum-maker's box": (66, 372, 130, 88),
             "pz3 rack of drum skins": (40, 232, 172, 118)}


def window_view(s, x0, y0, x1, y1):
    """the jungle seen through the window"""
    w, h = x1 - x0, y1 - y0
    s.rect(x0, y0, w, h, s.lin([(0, "#8fd0e0"), (55, "#cfeccc"), (100, "#f6e0a8")]))
    glow(s, x0 + w * 0.7, y0 + h * 0.3, w * 0.6, "#fff6d0", 0.8)
    s.path(ridge(x0, x1, y0 + h * 0.62, [(x0 + w * 0.3, y0 + h * 0.5), (x0 + w * 0.7, y0 + h * 0.58)], y1), "#8fbf8a")
    palm(s, x0 + w * 0.28, y1 - h * 0.12, h * 0.62, 12, flat="#5f9a6a", fronds=6, seed=4)
    palm(s, x0 + w * 0.82, y1 - h * 0.08, h * 0.5, -10, flat="#6aa672", fronds=6, seed=8)
    s.path(ridge(x0, x1, y1 - h * 0.18, [(x0 + w * 0.4, y1 - h * 0.26), (x0 + w * 0.8, y1 - h * 0.2)], y1), "#4f8a50")
    leaf(s, x0 - 6, y0 + 8, w * 0.45, 25, col=("#2c6b3a", "#4f9a48"), wid=0.24, slits=3)
    leaf(s, x1 + 4, y1 - 10, w * 0.5, 200, col=("#2f7040", "#5aa450"), wid=0.22, slits=3)


def shelf_small(s):
    """the hut's wall shelf, as seen from across the room"""
    x0, y0, x1, y1 = SHELF
    # brackets and back shadow
    for yy in (150, 214):
        s.rect(x0 + 2, yy + 6, x1 - x0 - 4, 6, "#1a0c06", 0.3)
    for bx in (x0 + 12, x1 - 12):
        s.path(f"M{f(bx - 4)} {f(y0 + 4)}V{f(y1 - 4)}", stroke="#5e3218", sw=7)
    # top shelf: the sliding box, a jar, a little drum
    s.rect(x0 + 14, 112, 38, 30, s.lin([(0, "#c98446"), (100, "#8a4a24")]), rx=3)
    s.path(f"M{f(x0 + 18)} 118h30M{f(x0 + 18)} 126h30M{f(x0 + 18)} 134h30", stroke="#5e3218", sw=1)
    jar(s, x0 + 74, 146, 24, 34, band="#f0d6a0")
    drum(s, x0 + 106, 146, 20, 24, shadow=False)
    s.rect(x0, 144, x1 - x0, 8, s.lin([(0, "#b0703a"), (100, "#7a4424")]), rx=2)
    # bottom shelf: the lock box, a bowl, a beetle-green pot
    s.rect(x0 + 60, 184, 54, 26, s.lin([(0, "#a0612f"), (100, "#6b3a1c")]), rx=3)
    for i in range(4):
        s.circle(x0 + 70 + i * 11, 197, 3.5, "#e8c25a", stroke="#6b4a1a", sw=0.8)
    jar(s, x0 + 28, 210, 26, 28, cols=("#3f8a68", "#1f5a44"), band="#e8c25a")
    bowl(s, x0 + 118, 210, 18)
    s.rect(x0, 208, x1 - x0, 8, s.lin([(0, "#b0703a"), (100, "#7a4424")]), rx=2)


def workbench(s):
    x0, x1, top = 222, 476, 300
    s.ellipse((x0 + x1) / 2, 372, (x1 - x0) * 0.55, 12, "#1a0c06", 0.3)
    for lx in (x0 + 16, x1 - 16):
        s.rect(lx - 8, top + 8, 16, 66, s.lin([(0, "#7a4424"), (100, "#4a2612")], 0, 0, 100, 0), rx=3)
    s.rect(x0 + 18, 346, x1 - x0 - 36, 8, "#5e3218", rx=2)
    # the top and its front edge
    s.path(f"M{f(x0 - 6)} {f(top)}L{f(x1 + 6)} {f(top)}L{f(x1 + 2)} {f(top - 12)}L{f(x0 - 2)} {f(top - 12)}Z", s.lin([(0, "#c98446"), (100, "#a8683a")]))
    s.rect(x0 - 6, top, x1 - x0 + 12, 12, s.lin([(0, "#8a4a24"), (100, "#5e3218")]), rx=2)
    # a drum in the making and one waiting for its skin
    drum_shell(s, 300, top - 4, 58, 52, cut=True)
    drum_shell(s, 370, top - 6, 38, 38, body=("#c98446", "#8a4a24"))
    # tools and shavings
    mallet(s, 420, top - 8, 42, -12)
    chisel(s, 236, top - 8, 34, -8)
    chisel(s, 252, top - 3, 30, 8)
    d = ""
    rnd = random.Random(5)
    for _ in range(9):
        x = rnd.uniform(x0 + 10, x1 - 10)
        d += f"M{f(x)} {f(top - 4)}q3 -5 6 0q-3 3 -6 0"
    s.path(d, "#f0c890", 0.9)
    # shavings on the floor
    d = ""
    for _ in range(10):
        x, y = rnd.uniform(x0, x1), rnd.uniform(378, 400)
        d += f"M{f(x)} {f(y)}q3 -4 7 -1q-3 3 -7 1"
    s.path(d, "#e8c08a", 0.8)


def niche(s):
    """an alcove in the wall with a curtain rod (the curtain hangs here)"""
    x0, y0, x1, y1 = 498, 246, 604, 362
    s.path(f"M{f(x0)} {f(y1)}V{f(y0 + 24)}Q{f(x0)} {f(y0)} {f((x0 + x1) / 2)} {f(y0)}Q{f(x1)} {f(y0)} {f(x1)} {f(y0 + 24)}V{f(y1)}Z",
           s.lin([(0, "#2a140a"), (100, "#4a2612")]))
    s.path(f"M{f(x0 - 6)} {f(y1)}V{f(y0 + 24)}Q{f(x0 - 6)} {f(y0 - 7)} {f((x0 + x1) / 2)} {f(y0 - 7)}Q{f(x1 + 6)} {f(y0 - 7)} {f(x1 + 6)} {f(y0 + 24)}V{f(y1)}",
           stroke="#c98446", sw=6)
    s.path(f"M{f(x0 - 2)} {f(y0 + 26)}V{f(y1)}", stroke="#7a4424", sw=2)
    # the rod
    s.path(f"M{f(x0 - 14)} {f(y0 + 8)}H{f(x1 + 14)}", stroke="#5e3218", sw=5)
    s.circle(x0 - 14, y0 + 8, 5, "#8a4a24")
    s.circle(x1 + 14, y0 + 8, 5, "#8a4a24")
    s.rect(x0 - 8, y1 - 2, x1 - x0 + 16, 6, "#5e3218", rx=2)


def pg2_bg(lib):
    s = SVG(800, 480)
    thatch_ceiling(s, 70)
    plank_wall(s, 0, 60, 800, 366, pw=52, seed=21)
    # warm light on the wall from the room, darker corners
    glow(s, 360, 230, 380, "#ffc47a", 0.35, rx=420, ry=260)
    shade(s, 0, 60, 60, 366, op0=0.3, op1=0.0, vertical=False)
    shade(s, 560, 60, 800, 366, op0=0.0, op1=0.35, vertical=False)
    shade(s, 0, 60, 800, 130, op0=0.45, op1=0.0)
    # skirting and floor
    plank_floor(s, 362, 480, vx=380, vy=-420, n=18)
    s.rect(0, 356, 800, 10, s.lin([(0, "#5e3218"), (100, "#3a1e0e")]))
    shade(s, 0, 366, 800, 400, op0=0.45, op1=0.0)
    # the woven mat in the middle of the floor
    s.ellipse(380, 428, 210, 36, "#1a0c06", 0.2)
    s.ellipse(380, 424, 206, 34, s.lin([(0, "#d8b070"), (100, "#b08848")]))
    for r in (0.82, 0.64, 0.46, 0.28):
        ring(s, 380, 424, 206 * r, 34 * r, "#8a6a3a", 2, dash=(8, 5))
    s.ellipse(380, 424, 206, 34, "none", stroke="#c2553a", sw=3)
    # the window: frame, view, sill and the light it throws
    wx0, wy0, wx1, wy1 = 44, 92, 160, 200
    s.rect(wx0 - 6, wy0 - 4, wx1 - wx0 + 20, wy1 - wy0 + 22, "#1a0c06", op=0.3, rx=4)
    window_view(s, wx0, wy0, wx1, wy1)
    for xx in ((wx0 + wx1) / 2,):
        s.path(f"M{f(xx)} {f(wy0)}V{f(wy1)}", stroke="#a0703a", sw=5)
    s.path(f"M{f(wx0)} {f((wy0 + wy1) / 2)}H{f(wx1)}", stroke="#a0703a", sw=4)
    s.rect(wx0 - 8, wy0 - 8, wx1 - wx0 + 16, wy1 - wy0 + 16, "none", stroke="#c9a060", sw=8)
    s.rect(wx0 - 8, wy0 - 8, wx1 - wx0 + 16, wy1 - wy0 + 16, "none", stroke="#8a6a3a", sw=1.5)
    for cx, cy in ((wx0 - 8, wy0 - 8), (wx1 + 8, wy0 - 8), (wx0 - 8, wy1 + 8), (wx1 + 8, wy1 + 8)):
        rope_bind(s, cx, cy, 16, 16)
    s.path(f"M{f(wx0 - 18)} {f(wy1 + 10)}H{f(wx1 + 18)}L{f(wx1 + 14)} {f(wy1 + 20)}H{f(wx0 - 14)}Z", s.lin([(0, "#c98446"), (100, "#7a4424")]))
    s.path(f"M{f(wx0 + 4)} {f(wy1 + 22)}L{f(wx1 - 4)} {f(wy1 + 22)}L{f(wx1 + 150)} 470L{f(wx0 + 40)} 470Z",
           s.lin([(0, "#ffe8b0", 0.22), (100, "#ffe8b0", 0.0)]))
    # ceiling beam with the lantern hooks and the board's peg
    beam(s, 0, 58, 800, 14)
    for bx in (120, 600):
        s.path(f"M{f(bx)} 0L{f(bx + (40 if bx < 400 else -40))} 60", stroke="#5e3218", sw=12)
    for hx in (186, 532):
        hook(s, hx, 72)
    peg(s, BOARD[0] - 5, 76)
    # corner posts
    post(s, 10, 56, 372, 26, carved=True)
    post(s, 690, 56, 372, 26, carved=True)
    shelf_small(s)
    niche(s)
    # drums waiting for skins, hides, a basket, by the right wall
    hide(s, 650, 272, 50, 40, seed=8)
    s.path("M628 254L672 254", stroke="#5e3218", sw=3)
    drum_shell(s, 652, 402, 46, 56, body=("#a85a32", "#6e3220"))
    drum_shell(s, 618, 428, 36, 40, body=("#c47a44", "#84421e"))
    basket(s, 676, 440, 36, 30)
    workbench(s)
    # a rolled hide and drum hoops on the floor
    s.ellipse(236, 452, 44, 8, "#1a0c06", 0.25)
    s.rect(200, 428, 70, 22, s.lin([(0, "#f0d6a0"), (100, "#b89060")]), rx=11)
    s.ellipse(268, 439, 7, 11, "#e8cc98", stroke="#a07848", sw=1.2)
    # the rolled layers seen at its end
    s.ellipse(268, 439, 4.4, 7.4, "none", stroke="#a07848", sw=1.1)
    s.ellipse(268, 439, 1.8, 3.6, "#c4a068", stroke="#a07848", sw=1)
    s.path("M208 430q4 10 0 20M222 429q4 10 0 21", stroke="#c4a068", sw=1.5)
    drum(s, 524, 462, 46, 52, body=("#c2553a", "#7e2e22"))
    # a soft vignette
    shade(s, 0, 400, 800, 480, op0=0.0, op1=0.35)
    return lib.add("pg2_bg", s)


# ---------------------------------------------------------------- the leaf board (buggs)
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


def board_front(lib):
    """the face of the board: a big leaf in a bamboo rim with three painted beetle outlines"""
    w, h = BOARD_W, BOARD_H
    s = SVG(w + 12, h + 12)
    cx, cy = s.w / 2, s.h / 2
    s.group(f"translate({f(cx)} {f(cy)})")
    d = leaf_board_d(w, h)
    s.path(d, "#1a0c06", 0.3, extra=' transform="translate(3 5)"')
    s.path(d, s.lin([(0, "#c9a060"), (100, "#8a6a3a")]))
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
    s = SVG(w + 12, h + 12)
    cx, cy = s.w / 2, s.h / 2
    s.group(f"translate({f(cx)} {f(cy)})")
    d = leaf_board_d(w, h)
    s.path(d, "#1a0c06", 0.3, extra=' transform="translate(3 5)"')
    s.path(d, s.lin([(0, "#c9a060"), (100, "#8a6a3a")]))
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


def pg2(lib):
    bg = pg2_bg(lib)
    group = buggs(lib)
    items = [
        art(bg),
        sym(group, BOARD[0], BOARD[1], name="buggs"),
        sym("Pickup_26", 100, 206, name="p_26", scale=0.62, rotation=-20),
        sym("Pickup_3", 420, 270, name="p_3", scale=0.72, rotation=8),
        sym("Pickup_49", 432, 418, name="p_49", scale=0.95, rotation=68),
        sym("Pickup_30", 592, 420, name="p_30", scale=0.85, rotation=6),
        sym("HitArea", SHELF[0] - 6, SHELF[1] - 6, name="zoom3", scaleX=(SHELF[2] - SHELF[0] + 12) / 100,
            scaleY=(SHELF[3] - SHELF[1] + 12) / 100),
        # the way back to the square, as in every other place: down, at the foot of the scene
        sym("NavDown", 350, 445, name="pg1"),
        # the village's painted pot: the same painting as in the square
        sym("VillagePot", 36, 468, name="pot"),
    ]
    return {"frame": 9, "label": "pg2", "items": items}


# ---------------------------------------------------------------- the shelf close-up (zoom3)
SHELF_TOP, SHELF_LOW = 206, 392      # the top surfaces of the two planks
ZOOM3_BOX_SPOT = (60, 62, 250, 140)   # the sliding box stands here (a later puzzle)
ZOOM3_LOCK_SPOT = (340, 248, 260, 140)  # the shelf lock stands here (a later puzzle)
ZOOM3_SPOTS = {"pz2 sliding box": ZOOM3_BOX_SPOT, "pz1 shelf lock": ZOOM3_LOCK_SPOT}


def shelf_plank(s, x0, x1, y, depth=16, front=14):
    s.rect(x0, y + front, x1 - x0, 10, "#1a0c06", op=0.35)
    s.path(f"M{f(x0)} {f(y)}L{f(x1)} {f(y)}L{f(x1 - 6)} {f(y - depth)}L{f(x0 + 6)} {f(y - depth)}Z", s.lin([(0, "#9a5e32"), (100, "#c98446")]))
    s.rect(x0 - 4, y, x1 - x0 + 8, front, s.lin([(0, "#b0703a"), (100, "#6e3c1e")]), rx=3)
    s.path(f"M{f(x0 + 20)} {f(y + 5)}Q{f((x0 + x1) / 2)} {f(y + 3)} {f(x1 - 30)} {f(y + 6)}", stroke="#5e3218", sw=1.2, extra=' stroke-opacity="0.6"')


def bracket(s, x, y):
    s.path(f"M{f(x - 10)} {f(y)}L{f(x + 10)} {f(y)}L{f(x + 10)} {f(y + 16)}Q{f(x + 8)} {f(y + 52)} {f(x - 10)} {f(y + 60)}Z",
           s.lin([(0, "#8a4a24"), (100, "#5e3218")]))
    s.circle(x, y + 14, 3, "#3a2010")


def zoom3_bg(lib):
    s = SVG(800, 480)
    plank_wall(s, 0, 0, 800, 480, pw=92, cols=("#b0703e", "#935a32", "#6e3c1e"), seed=31)
    glow(s, 300, 220, 360, "#ffd08a", 0.35, rx=460, ry=300)
    shade(s, 560, 0, 800, 480, op0=0.0, op1=0.4, vertical=False)
    shade(s, 0, 0, 800, 70, op0=0.35, op1=0.0)
    # the shelf unit: side boards and a back rail
    for x in (30, 668):
        s.rect(x - 14 + 6, 0, 28, 480, "#1a0c06", op=0.3)
        s.rect(x - 14, 0, 28, 480, s.lin([(0, "#6e3c1e"), (50, "#a8683a"), (100, "#6e3c1e")], 0, 0, 100, 0), rx=5)
        for yy in (SHELF_TOP + 24, SHELF_LOW + 24):
            s.circle(x, yy, 3, "#3a2010")
    # a sprig of dried herbs hanging from the upper rail
    s.path("M330 0V22", stroke="#8a6a3a", sw=2)
    for i, ang in enumerate((70, 90, 110, 80, 100)):
        r = math.radians(ang)
        s.path(f"M330 22Q{f(330 + math.cos(r) * 20)} {f(22 + math.sin(r) * 24)} {f(330 + math.cos(r) * 30)} {f(22 + math.sin(r) * 52)}",
               stroke=("#7a8a3a" if i % 2 else "#9aa04a"), sw=3)
    # --- the top shelf: on the right, jars and a small drum; the left is kept for the sliding box
    shelf_plank(s, 18, 682, SHELF_TOP)
    for bx in (120, 560):
        bracket(s, bx, SHELF_TOP + 14)
    st = SHELF_TOP - 6
    jar(s, 400, st, 62, 90, cols=("#c96a3e", "#8a3e22"), band="#f0d6a0", lid="#7a3e20")
    jar(s, 462, st, 44, 58, cols=("#3f8a68", "#1f5a44"), band="#e8c25a")
    drum(s, 622, st, 46, 56, shadow=True)
    # --- the lower shelf: the tile picture, a bowl of beads, a rope coil
    shelf_plank(s, 18, 682, SHELF_LOW)
    for bx in (120, 560):
        bracket(s, bx, SHELF_LOW + 14)
    sl = SHELF_LOW - 6
    bowl(s, 250, sl, 84, fill="#5a2e14")
    rnd = random.Random(3)
    for c in ("#e8c25a", "#2f8f8a", "#c2553a", "#f0e2c0"):
        d = ""
        for _ in range(7):
            d += dots_d(250 + rnd.uniform(-30, 30), sl - 36 + rnd.uniform(-4, 4), 3.6)
        s.path(d, c, stroke="#3a1e0e", sw=0.6)
    rope_coil(s, 640, sl, 60)
    # a woven bag hanging under the shelf
    s.path("M218 406Q204 430 212 470M242 406Q256 430 248 470", stroke="#8a6a3a", sw=2)
    s.path("M196 440Q194 480 230 482Q266 480 264 440Q230 430 196 440Z", s.lin([(0, "#d8b070"), (100, "#a87a40")]))
    s.path("M198 452Q230 446 262 452M199 464Q230 458 261 464", stroke="#c2553a", sw=2.4)
    s.path(dots_d(212, 458, 2) + dots_d(230, 458, 2) + dots_d(248, 458, 2), "#2f8f8a")
    shade(s, 0, 420, 800, 480, op0=0.0, op1=0.35)
    return lib.add("zoom3_bg", s)


def zoom3(lib):
    bg = zoom3_bg(lib)
    items = [
        art(bg),
        sym("Pickup_28", 540, SHELF_TOP - 30, name="p_28", scale=1.0, rotation=-14),
        sym("Pickup_13", 130, SHELF_LOW - 44, name="p_13", scale=1.2, rotation=-6),
        sym("NavDown", 350, 445, name="downbtn"),
    ]
    return {"frame": 5, "label": "zoom3", "items": items}
