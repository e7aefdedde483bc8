"""The village square (pg1): where everything stands, and the background art."""
import math
import random

from scene_pg1_lib import (f, ell_d, ridge, dots_d, blob, shadow, wood_grad, flower, grass, pot, drum_icon,
                           plank_lines, carve_dots, zigzag, INK)
import kit

# ---- where things stand (stage coordinates) ----
GROUND = 312            # foot of the wall
WALL_X0, WALL_TOP = 168, 176
HUT_X1 = 172            # right edge of the hut wall
MURAL = (40, 182, 124, 66)             # painted drums on the hut wall (x, y, w, h)
DOOR = dict(x0=358, x1=442, top=210)    # the doorway; the slab covers it
LINTEL = (334, 184, 132, 26)
JAMB_W = 14
POCKET = (444, 210, 120, 100)           # the wall in front of the slab's pocket (x, y, w, h)
POST_A, POST_B = (318, 318), (578, 318)  # lantern posts: foot points
POST_TOP = 204
WELL = (104, 404)
FOUNTAIN = (342, 388)
BENCH = (212, 452)
CART = (610, 472)
HEAP = (236, 318)       # foot centre of the heap of stones
TOTEM = (642, 362)      # foot of the totem
RACK = (498, 390)       # foot centre of the drying rack
CRATE = (346, 470)      # front bottom centre of the crate

SKY = ("#5fb4d8", "#bfe6e4", "#f6ecc6")


def sky(s, w=800, h=480, horizon=0.62):
    s.rect(0, 0, w, h, s.lin([(0, SKY[0]), (55, SKY[1]), (int(horizon * 100), SKY[2]), (100, SKY[2])]))
    s.circle(610, 58, 150, s.rad([(0, "#fff6d0", 0.85), (100, "#fff6d0", 0)]))
    s.circle(610, 58, 32, "#fff8d6")
    for cx, cy, w_, op in ((470, 62, 130, 0.85), (700, 118, 110, 0.7), (230, 96, 150, 0.75)):
        s.path(f"M{cx-w_/2} {cy}Q{cx-w_/2} {cy-16} {cx-w_/4} {cy-14}Q{cx-w_/8} {cy-34} {cx+w_/8} {cy-22}"
               f"Q{cx+w_/3} {cy-30} {cx+w_/2} {cy-6}Q{cx+w_/2+8} {cy} {cx+w_/2} {cy}Z", "#ffffff", op)


def far_jungle(s):
    s.path(ridge(0, 800, 190, [(90, 160), (240, 178), (380, 150), (520, 170), (660, 148), (780, 166)], 480),
           s.lin([(0, "#8cc29c"), (100, "#6aa482")]))
    for px, h, lean in ((250, 80, 8), (430, 92, -8), (560, 74, 6), (760, 96, -6), (690, 70, 10)):
        kit.palm(s, px, 190, h, lean, flat="#5a9676", fronds=6, seed=px)
    # tree crowns behind the wall
    rnd = random.Random(12)
    cols = ("#3f7f4e", "#4c8f56", "#356e44")
    for i in range(16):
        x = 170 + i * 40 + rnd.uniform(-10, 10)
        y = WALL_TOP - 6 + rnd.uniform(-12, 8)
        r = rnd.uniform(26, 40)
        s.path(ell_d(x, y, r * 1.2, r), cols[i % 3])
    for i in range(14):
        x = 180 + i * 44 + rnd.uniform(-8, 8)
        y = WALL_TOP + 8 + rnd.uniform(-6, 6)
        s.path(ell_d(x, y, 26, 18), "#5aa05a")
    kit.palm(s, 520, WALL_TOP + 20, 150, -14, trunk=("#7a5030", "#b07a48"), leaf=("#2f7a3e", "#5fae4e"), size=0.9, seed=5)
    kit.palm(s, 250, WALL_TOP + 14, 120, 12, trunk=("#7a5030", "#b07a48"), leaf=("#2f7a3e", "#5fae4e"), size=0.8, seed=9)


# ---------------------------------------------------------------- the wall

def _blocks(x0, x1, y0, y1):
    """stone courses of the wall: list of (x, y, w, h, shade)"""
    out = []
    rnd = random.Random(77)
    y = y0
    row = 0
    heights = (22, 19, 24, 20, 23, 21, 22)
    while y < y1:
        h = heights[row % len(heights)]
        x = x0 - (row % 2) * 24 - rnd.uniform(0, 10)
        while x < x1:
            w = rnd.uniform(34, 62)
            out.append((x, y, w, h, rnd.randrange(4)))
            x += w
        y += h
        row += 1
    return out


BLOCKS = _blocks(WALL_X0 - 40, 760, WALL_TOP, GROUND)
BLOCK_FILL = ("#d2c3a4", "#c8b898", "#dccfb2", "#bfae8e")


def wall_stones(s, clip):
    """the wall's stones inside clip (x0, y0, x1, y1); used by the background and by the pocket"""
    cx0, cy0, cx1, cy1 = clip
    s.rect(cx0, cy0, cx1 - cx0, cy1 - cy0, "#8e7d64")
    by_shade = {}
    for (x, y, w, h, sh) in BLOCKS:
        ax0, ay0 = max(x + 1.2, cx0), max(y + 1.2, cy0)
        ax1, ay1 = min(x + w - 1.2, cx1), min(y + h - 1.2, cy1)
        if ax1 <= ax0 or ay1 <= ay0:
            continue
        by_shade.setdefault(sh, []).append(f"M{f(ax0)} {f(ay0)}H{f(ax1)}V{f(ay1)}H{f(ax0)}Z")
        # a lighter top edge on each stone
        if ay0 == y + 1.2:
            by_shade.setdefault("hl", []).append(f"M{f(ax0)} {f(ay0)}H{f(ax1)}V{f(ay0 + 3)}H{f(ax0)}Z")
    for sh, ds in by_shade.items():
        if sh == "hl":
            s.path("".join(ds), "#f4ead2", 0.45)
        else:
            s.path("".join(ds), BLOCK_FILL[sh])
    # light from the top-right and shade at the foot
    s.rect(cx0, cy0, cx1 - cx0, cy1 - cy0,
           s.lin([(0, "#fff4d8", 0.18), (60, "#000000", 0), (100, "#3a2410", 0.28)], user=(0, WALL_TOP, 0, GROUND)))


def jamb(s, x, clip=None):
    """a stone door post of the doorway"""
    y0, y1 = LINTEL[1] + 10, GROUND + 1
    x0, x1 = x, x + JAMB_W
    if clip:
        x0, x1 = max(x0, clip[0]), min(x1, clip[2])
    g = s.lin([(0, "#a8967a"), (50, "#e2d6bc"), (100, "#8e7d64")], user=(x, 0, x + JAMB_W, 0))
    s.rect(x0, y0, x1 - x0, y1 - y0, g)
    d = ""
    for yy in range(int(y0) + 24, int(y1), 26):
        d += f"M{f(x0)} {f(yy)}H{f(x1)}"
    s.path(d, stroke="#7d6c56", sw=1.2)


def pocket_face(s):
    """the wall in front of the slab's pocket, drawn the same as the background there"""
    x, y, w, h = POCKET
    wall_stones(s, (x, y, x + w, y + h))
    jamb(s, DOOR["x1"], clip=(x, y, x + w, y + h))


def passage(s):
    """the sunlit passage seen through the doorway"""
    x0, x1, top = DOOR["x0"], DOOR["x1"], DOOR["top"]
    s.rect(x0, top, x1 - x0, GROUND - top, s.lin([(0, "#fff4c0"), (70, "#ffe08a"), (100, "#e8b860")]))
    # far greenery and a path with steps going up into the light
    s.path(f"M{x0} {top + 40}Q{x0 + 20} {top + 20} {x0 + 34} {top + 36}Q{x0 + 30} {top + 60} {x0} {top + 70}Z", "#9fd08a", 0.8)
    s.path(f"M{x1} {top + 30}Q{x1 - 24} {top + 16} {x1 - 32} {top + 40}Q{x1 - 24} {top + 64} {x1} {top + 72}Z", "#9fd08a", 0.8)
    cx = (x0 + x1) / 2
    for i in range(5):
        yy = GROUND - 8 - i * 12
        w = 60 - i * 9
        s.rect(cx - w / 2, yy - 6, w, 8, "#e8d2a0" if i % 2 else "#f2e2b8")
    s.path(f"M{x0} {GROUND}L{cx - 30} {GROUND - 8}L{cx + 30} {GROUND - 8}L{x1} {GROUND}Z", "#e0c088")
    s.circle(cx, top + 26, 30, s.rad([(0, "#ffffff", 0.9), (100, "#fff6d0", 0)]))
    # inner shadow at the frame
    s.rect(x0, top, x1 - x0, 8, "#5a3a1c", op=0.35)
    s.rect(x0, top, 6, GROUND - top, "#5a3a1c", op=0.25)


def wall(s):
    x0 = WALL_X0
    # coping line: the top of the wall is uneven capstones
    wall_stones(s, (x0, WALL_TOP, 800, GROUND))
    caps = ""
    rnd = random.Random(3)
    x = x0 - 6
    while x < 800:
        w = rnd.uniform(40, 70)
        caps += f"M{f(x)} {f(WALL_TOP + 4)}Q{f(x + 2)} {f(WALL_TOP - 8)} {f(x + w / 2)} {f(WALL_TOP - 9)}Q{f(x + w - 2)} {f(WALL_TOP - 8)} {f(x + w)} {f(WALL_TOP + 4)}Z"
        x += w - 2
    s.path(caps, s.lin([(0, "#e8dcc0"), (100, "#b4a282")]), stroke="#8e7d64", sw=1.2)
    # the wall's left end, where it meets the hut
    s.rect(x0 - 4, WALL_TOP - 6, 12, GROUND - WALL_TOP + 6, s.lin([(0, "#8e7d64"), (100, "#c8b898")], 0, 0, 100, 0), rx=4)
    # doorway: passage, posts, lintel
    passage(s)
    jamb(s, DOOR["x0"] - JAMB_W)
    jamb(s, DOOR["x1"])
    lx, ly, lw, lh = LINTEL
    s.rect(lx + 3, ly + 5, lw, lh, "#2a160a", op=0.25)
    s.rect(lx, ly, lw, lh, s.lin([(0, "#b8733e"), (100, "#6e3a1c")]), rx=5)
    s.path(f"M{lx + 6} {ly + 6}H{lx + lw - 6}", stroke="#e0a060", sw=1.5)
    zigzag(s, lx + 12, lx + lw - 12, ly + 15, 4, 9, "#f0c070", 1.6)
    for xx in (lx + 8, lx + lw - 8):
        s.circle(xx, ly + 13, 4, "#e8c25a", stroke="#7a4a1c", sw=1)
    kit.mask(s, lx + lw / 2, ly + 6, 20, wood=("#d99a58", "#8a4a24"))
    # moss and vines (kept off the pocket, which is redrawn over the slab)
    for (vx, vl) in ((178, 64), (612, 86), (680, 60)):
        d = f"M{vx} {WALL_TOP - 6}C{vx + 6} {WALL_TOP + vl * 0.3} {vx - 8} {WALL_TOP + vl * 0.6} {vx + 2} {WALL_TOP + vl}"
        s.path(d, stroke="#3f7a3a", sw=2.2)
        for i in range(1, 6):
            t = i / 6
            yy = WALL_TOP - 6 + vl * t
            xx = vx + math.sin(t * 6) * 5
            kit.leaf(s, xx, yy, 10, 30 + (i % 2) * 120, col=("#3f8a44", "#6ab85a"), vein="#2f6a34", wid=0.35, slits=0)
    for (mx, my, mw) in ((180, GROUND - 6, 60), (300, GROUND - 4, 30), (600, GROUND - 6, 70), (470, WALL_TOP - 2, 40), (380, WALL_TOP - 4, 34)):
        s.path(blob(mx, my, mw / 2, 6, seed=mx, n=7), "#6a9a4a", 0.7)


# ---------------------------------------------------------------- the hut with the mural

def hut(s):
    x1 = HUT_X1
    wt = 158
    # clay wall
    s.rect(-10, wt, x1 + 10, GROUND - wt + 4, s.lin([(0, "#e2a866"), (100, "#b87440")], user=(0, wt, 0, GROUND)))
    s.path(f"M-10 {GROUND - 10}H{x1}V{GROUND + 4}H-10Z", "#8a5226", 0.5)
    s.rect(x1 - 8, wt, 8, GROUND - wt + 4, "#9a5a2c", op=0.6)
    # doorway with a woven curtain (the way into the hut)
    s.path(f"M2 {GROUND}V214Q18 196 34 214V{GROUND}Z", "#4a2614")
    s.path(f"M5 {GROUND - 2}V216Q18 202 31 216V{GROUND - 2}Z", s.lin([(0, "#d8b070"), (100, "#a87c44")]))
    d = ""
    for yy in range(222, GROUND - 2, 8):
        d += f"M6 {yy}H30"
    s.path(d, stroke="#8a6030", sw=1.4)
    plank_lines(s, 5, 214, 31, GROUND - 2, 4, "#c8a060", 1, vertical=True)
    # painted mural of drums (the clue): big, small, big, small, small, big
    mx, my, mw, mh = MURAL
    s.rect(mx - 4, my - 4, mw + 8, mh + 8, "#f2d6a0", rx=6, op=0.75)
    s.rect(mx - 4, my - 4, mw + 8, mh + 8, "none", rx=6, stroke="#8a3a1c", sw=2)
    zigzag(s, mx + 2, mx + mw - 2, my + 3, 2, 12, "#2f8f8a", 1.4)
    mural_row(s, mx + 4, my + mh - 6, mw - 8, mh - 16)
    s.path(f"M{mx} {my + mh - 4}H{mx + mw}", stroke="#8a3a1c", sw=1.4)
    # roof
    apex = (60, 40)
    eave = wt + 8
    rg = s.lin([(0, "#f2c270"), (60, "#c88444"), (100, "#9a5a2c")])
    d = f"M-20 {eave}Q{apex[0] - 40} 70 {apex[0]} {apex[1]}Q{apex[0] + 80} 70 {x1 + 28} {eave}"
    n = 9
    for i in range(n, 0, -1):
        xa = -20 + (x1 + 48) * i / n
        xb = -20 + (x1 + 48) * (i - 1) / n
        d += f"Q{f((xa + xb) / 2)} {eave + 12} {f(xb)} {eave}"
    s.path(d + "Z", rg)
    dd = ""
    for i in range(1, 10):
        t = i / 10
        bx = -20 + t * (x1 + 48)
        dd += f"M{f(apex[0] + (bx - apex[0]) * 0.2)} {f(apex[1] + (eave - apex[1]) * 0.2)}L{f(bx)} {eave + 4}"
    s.path(dd, stroke="#9a5a2c", sw=1.4)
    s.path(f"M-10 {eave - 34}Q{apex[0]} {eave - 48} {x1 + 16} {eave - 30}", stroke="#8a4a22", sw=4)
    s.path(f"M-14 {eave - 10}Q{apex[0]} {eave - 22} {x1 + 22} {eave - 8}", stroke="#8a4a22", sw=3)
    s.rect(-20, eave, x1 + 48, 6, "#2a160a", op=0.18)
    s.path(f"M{apex[0]} {apex[1]}V{apex[1] - 18}", stroke="#8a4a22", sw=4)
    s.circle(apex[0], apex[1] - 20, 5, "#e8c25a", stroke="#8a4a22", sw=1.5)


def mural_row(s, x, base, w, h, ink=INK):
    """six drums: big, small, big, small, small, big"""
    sizes = ("B", "S", "B", "S", "S", "B")
    step = w / 6
    for i, k in enumerate(sizes):
        cx = x + step * (i + 0.5)
        if k == "B":
            drum_icon(s, cx, base, step * 0.86, h * 0.92, body="#a8402a", ink="#5a1e10")
        else:
            drum_icon(s, cx, base, step * 0.5, h * 0.42, body="#2f7f7a", ink="#1e4a48")


# ---------------------------------------------------------------- props of the square

def lantern_post(s, x, y):
    s.ellipse(x, y + 2, 16, 4, "#2a160a", 0.25)
    s.rect(x - 5, POST_TOP, 10, y - POST_TOP + 2, wood_grad(s), rx=4)
    s.rect(x - 8, y - 16, 16, 14, "#6e3a1c", rx=3)
    # carved rings and the empty bracket at the top
    for yy in (POST_TOP + 20, POST_TOP + 60):
        s.rect(x - 7, yy, 14, 5, "#8a4a24", rx=2)
    s.rect(x - 12, POST_TOP - 4, 24, 6, "#6e3a1c", rx=3)
    s.path(f"M{x - 10} {POST_TOP - 4}L{x - 12} {POST_TOP - 10}M{x + 10} {POST_TOP - 4}L{x + 12} {POST_TOP - 10}", stroke="#6e3a1c", sw=2.5)


def well(s):
    x, y = WELL
    shadow(s, x + 6, y + 2, 70, 10)
    # roof posts
    for px in (x - 46, x + 46):
        s.rect(px - 4, y - 118, 8, 100, wood_grad(s), rx=3)
    # winch beam and crank
    s.rect(x - 50, y - 96, 100, 7, "#7a431f", rx=3)
    s.ellipse(x, y - 92, 16, 9, "#8a5a2c", stroke="#5e2e14", sw=1.5)
    d = ""
    for i in range(5):
        d += f"M{x - 12 + i * 6} {y - 100}V{y - 84}"
    s.path(d, stroke="#c8a060", sw=1.5)
    s.path(f"M{x + 50} {y - 92}H{x + 60}V{y - 78}H{x + 70}", stroke="#5e2e14", sw=3.5)
    s.circle(x + 70, y - 78, 3.5, "#8a5a2c")
    s.path(f"M{x} {y - 84}V{y - 58}", stroke="#b08a50", sw=2)
    # the bucket up at the rim
    s.path(f"M{x - 10} {y - 58}L{x + 10} {y - 58}L{x + 8} {y - 44}L{x - 8} {y - 44}Z", s.lin([(0, "#a0612f"), (100, "#6e3a1c")]), stroke="#4a2410", sw=1)
    s.path(f"M{x - 10} {y - 58}Q{x} {y - 68} {x + 10} {y - 58}", stroke="#4a2410", sw=1.3)
    # roof
    s.path(f"M{x - 64} {y - 112}L{x} {y - 142}L{x + 64} {y - 112}Q{x} {y - 104} {x - 64} {y - 112}Z", s.lin([(0, "#f0b860"), (100, "#a86a34")]))
    s.path(f"M{x - 40} {y - 122}L{x - 48} {y - 110}M{x - 16} {y - 132}L{x - 20} {y - 108}M{x + 16} {y - 132}L{x + 20} {y - 108}M{x + 40} {y - 122}L{x + 48} {y - 110}", stroke="#9a5a2c", sw=1.3)
    s.path(f"M{x - 64} {y - 112}Q{x} {y - 104} {x + 64} {y - 112}", stroke="#8a4a22", sw=2.5)
    # stone ring
    s.ellipse(x, y - 46, 58, 14, "#3a2a1e")
    s.path(f"M{x - 58} {y - 46}V{y - 6}Q{x} {y + 12} {x + 58} {y - 6}V{y - 46}Q{x} {y - 30} {x - 58} {y - 46}Z",
           s.lin([(0, "#8e7d64"), (30, "#d6c7a8"), (65, "#c8b898"), (100, "#7d6c56")], 0, 0, 100, 0))
    rows = ""
    for r in range(3):
        yy = y - 34 + r * 12
        rows += f"M{x - 58} {yy}Q{x} {yy + 16} {x + 58} {yy}"
        for i in range(6):
            t = (i + (0.5 if r % 2 else 0)) / 6
            xx = x - 54 + t * 108
            sag = 16 * (1 - ((xx - x) / 58) ** 2) * 0.5
            rows += f"M{f(xx)} {f(yy + sag - 12)}V{f(yy + sag)}"
    s.path(rows, stroke="#7d6c56", sw=1.2)
    s.path(f"M{x - 58} {y - 46}Q{x} {y - 30} {x + 58} {y - 46}Q{x} {y - 64} {x - 58} {y - 46}Z", "none", stroke="#e2d6bc", sw=4)
    s.ellipse(x, y - 46, 50, 10, "#1e1410")
    s.ellipse(x + 8, y - 44, 30, 5, "#3a6a7a", 0.6)


def stone_fish(s, fx, fy, h, body=("#e8a050", "#b0602a"), ink="#7a3a14"):
    """a carved fish standing on its tail, mouth up at (fx, fy)"""
    w = h * 0.42
    d = (f"M{f(fx)} {f(fy)}C{f(fx + w * 0.9)} {f(fy + h * 0.08)} {f(fx + w * 0.8)} {f(fy + h * 0.6)} {f(fx + w * 0.12)} {f(fy + h * 0.78)}"
         f"L{f(fx + w * 0.7)} {f(fy + h)}L{f(fx)} {f(fy + h * 0.9)}L{f(fx - w * 0.7)} {f(fy + h)}L{f(fx - w * 0.12)} {f(fy + h * 0.78)}"
         f"C{f(fx - w * 0.8)} {f(fy + h * 0.6)} {f(fx - w * 0.9)} {f(fy + h * 0.08)} {f(fx)} {f(fy)}Z")
    s.path(d, s.lin([(0, body[0]), (100, body[1])], 0, 0, 100, 0), stroke=ink, sw=max(1, h * 0.025))
    # fins, gills, scales and eyes
    s.path(f"M{f(fx + w * 0.5)} {f(fy + h * 0.4)}Q{f(fx + w * 1.1)} {f(fy + h * 0.42)} {f(fx + w * 0.95)} {f(fy + h * 0.62)}Q{f(fx + w * 0.7)} {f(fy + h * 0.52)} {f(fx + w * 0.45)} {f(fy + h * 0.55)}Z", body[1], stroke=ink, sw=max(1, h * 0.02))
    s.path(f"M{f(fx - w * 0.5)} {f(fy + h * 0.4)}Q{f(fx - w * 1.1)} {f(fy + h * 0.42)} {f(fx - w * 0.95)} {f(fy + h * 0.62)}Q{f(fx - w * 0.7)} {f(fy + h * 0.52)} {f(fx - w * 0.45)} {f(fy + h * 0.55)}Z", body[1], stroke=ink, sw=max(1, h * 0.02))
    s.path(f"M{f(fx - w * 0.55)} {f(fy + h * 0.26)}Q{f(fx)} {f(fy + h * 0.36)} {f(fx + w * 0.55)} {f(fy + h * 0.26)}", stroke=ink, sw=max(1, h * 0.025))
    sc = ""
    for r in range(3):
        yy = fy + h * (0.42 + r * 0.1)
        for i in range(-1, 2):
            xx = fx + i * w * 0.28 + (r % 2) * w * 0.14
            sc += f"M{f(xx - w * 0.12)} {f(yy)}Q{f(xx)} {f(yy + h * 0.06)} {f(xx + w * 0.12)} {f(yy)}"
    s.path(sc, stroke=ink, sw=max(0.8, h * 0.015))
    for sx in (-1, 1):
        s.circle(fx + sx * w * 0.36, fy + h * 0.14, h * 0.045, "#fff3d6", stroke=ink, sw=1)
        s.circle(fx + sx * w * 0.36, fy + h * 0.14, h * 0.022, "#2a160a")
    s.ellipse(fx, fy + h * 0.02, w * 0.2, h * 0.035, "#3a1a0a")
    s.ellipse(fx - w * 0.3, fy + h * 0.3, w * 0.12, h * 0.14, "#ffffff", 0.25)


def fountain(s):
    x, y = FOUNTAIN
    shadow(s, x + 6, y + 8, 86, 14)
    # basin
    s.path(f"M{x - 80} {y - 30}V{y - 4}Q{x} {y + 24} {x + 80} {y - 4}V{y - 30}Z",
           s.lin([(0, "#8e7d64"), (30, "#e2d6bc"), (70, "#c8b898"), (100, "#7d6c56")], 0, 0, 100, 0))
    carve_dots(s, x - 66, x + 66, y - 8, 9, 2.4, "#7d6c56", 0.8)
    s.path(f"M{x - 80} {y - 18}Q{x} {y + 6} {x + 80} {y - 18}", stroke="#a8967a", sw=1.5)
    s.ellipse(x, y - 30, 80, 18, "#e8dcc0", stroke="#a8967a", sw=1.5)
    # the basin drained: damp stone and a puddle; the water and the jets are the fountain's own
    # clip (fountain_water), full until the fountain's tiles are solved
    s.ellipse(x, y - 30, 70, 13, s.lin([(0, "#8e8068"), (100, "#5e523f")]))
    s.ellipse(x + 6, y - 26, 40, 6, "#4e8a90", 0.55)
    fountain_pedestal(s, x, y)
    stone_fish(s, x, y - 98, 54)


def fountain_pedestal(s, x, y):
    s.path(f"M{x - 12} {y - 28}L{x - 8} {y - 46}L{x + 8} {y - 46}L{x + 12} {y - 28}Z", s.lin([(0, "#a8967a"), (100, "#e2d6bc")], 0, 0, 100, 0))
    s.ellipse(x, y - 46, 14, 4, "#c8b898")


def fountain_water(s):
    """the basin's water round the pedestal and the jets from the fish's mouth (stage coordinates)"""
    x, y = FOUNTAIN
    s.ellipse(x, y - 30, 70, 13, s.lin([(0, "#6ac4d0"), (100, "#2f8a9a")]))
    s.path(f"M{x - 50} {y - 32}Q{x - 30} {y - 36} {x - 10} {y - 32}M{x + 14} {y - 26}Q{x + 34} {y - 30} {x + 54} {y - 26}", stroke="#cff4f4", sw=1.5)
    fountain_pedestal(s, x, y)
    s.ellipse(x, y - 29, 16, 4, "#2f8a9a", 0.6)
    fy = y - 98
    for sx in (-1, 1):
        s.path(f"M{x} {fy}Q{x + sx * 30} {fy - 30} {x + sx * 50} {y - 32}", stroke="#bfeef4", sw=3)
        s.path(f"M{x} {fy}Q{x + sx * 30} {fy - 30} {x + sx * 50} {y - 32}", stroke="#ffffff", sw=1)
        s.ellipse(x + sx * 50, y - 31, 8, 2.5, "#ffffff", 0.7)
    s.path(f"M{x} {fy}V{fy - 14}", stroke="#bfeef4", sw=3)
    s.circle(x, fy - 15, 3, "#ffffff", 0.8)
    # lily pad and flower, afloat
    s.path(f"M{x + 40} {y - 28}l12 -2a12 5 0 1 1 -6 5z", "#4e9a48", stroke="#2f6b3a", sw=1)
    flower(s, x + 44, y - 30, 5, "#f2a0c0")


def bench(s):
    x, y = BENCH
    shadow(s, x, y + 2, 76, 8)
    wg = s.lin([(0, "#b8733e"), (100, "#7a431f")])
    # legs: carved blocks
    for lx in (x - 54, x + 54):
        s.path(f"M{lx - 12} {y}L{lx - 9} {y - 30}L{lx + 9} {y - 30}L{lx + 12} {y}Z", s.lin([(0, "#8a4a24"), (100, "#5e2e14")]))
        s.circle(lx, y - 16, 4.5, "#e8c25a", stroke="#5e2e14", sw=1)
    # seat
    s.path(f"M{x - 74} {y - 44}L{x + 74} {y - 44}L{x + 70} {y - 30}L{x - 70} {y - 30}Z", wg, stroke="#5e2e14", sw=1.5)
    s.path(f"M{x - 74} {y - 44}L{x - 66} {y - 52}L{x + 66} {y - 52}L{x + 74} {y - 44}Z", "#d89858", stroke="#5e2e14", sw=1.2)
    zigzag(s, x - 62, x + 62, y - 37, 3, 12, "#f0c070", 1.4)
    # the seat's lock: a bronze plate of four small dials in the front edge, as its close-up shows
    s.rect(x - 24, y - 45, 48, 15, "#1a0c04", rx=3, op=0.35)
    s.rect(x - 25, y - 47, 48, 15, s.lin([(0, "#f6d27a"), (50, "#c08a3a"), (100, "#7a5220")]), rx=3, stroke="#3a1e0e", sw=1)
    for i in range(4):
        dx = x - 16 + i * 10.6
        s.circle(dx, y - 39.5, 4, "#2a1408")
        s.circle(dx, y - 39.5, 3, s.rad([(0, "#f6d27a"), (70, "#c08a3a"), (100, "#7a5220")], 40, 35, 70), stroke="#3a1e0e", sw=0.6)
        s.circle(dx, y - 39.5, 1, "#5a3a14")
    # backrest with carved rosettes
    s.rect(x - 64, y - 84, 128, 24, wg, rx=8, stroke="#5e2e14", sw=1.5)
    for px in (x - 58, x + 58):
        s.rect(px - 4, y - 84, 8, 34, "#7a431f", rx=3)
    for i in range(7):
        cx = x - 51 + i * 17
        s.circle(cx, y - 72, 6, "#8a4a24")
        s.circle(cx, y - 72, 2.4, "#e8c25a")
    s.path(f"M{x - 58} {y - 82}H{x + 58}", stroke="#e0a060", sw=1.2)


def cart(s):
    x, y = CART
    shadow(s, x, y - 2, 80, 8)
    # handles (to the left)
    s.path(f"M{x - 58} {y - 40}L{x - 96} {y - 26}", stroke="#7a431f", sw=5)
    s.path(f"M{x - 58} {y - 34}L{x - 96} {y - 20}", stroke="#6e3a1c", sw=4)
    # bed
    s.path(f"M{x - 62} {y - 54}L{x + 70} {y - 54}L{x + 66} {y - 28}L{x - 58} {y - 28}Z", s.lin([(0, "#c98446"), (100, "#8a4a24")]), stroke="#5e2e14", sw=1.5)
    plank_lines(s, x - 62, y - 54, x + 70, y - 28, 3, "#6e3a1c", 1.2, vertical=False)
    zigzag(s, x - 52, x + 60, y - 41, 3, 10, "#2f8f8a", 1.4)
    # pots on the bed
    pot(s, x - 38, y - 54, 28, 28, body=("#e0a050", "#9a5a24"), neck=0.5)
    pot(s, x - 8, y - 54, 34, 36, body=("#c85a3a", "#7a2e1c"), band="#f0d6a0")
    pot(s, x + 24, y - 54, 24, 24, body=("#3f8f8a", "#1e5a58"), band="#f0d6a0")
    pot(s, x + 50, y - 54, 26, 30, body=("#d0703a", "#8a3a1c"))
    # wheel
    wx, wy = x + 26, y - 22
    s.circle(wx, wy, 22, "#5e2e14")
    s.circle(wx, wy, 18, "#b8733e")
    d = ""
    for i in range(6):
        a = math.radians(i * 30)
        d += f"M{f(wx - math.cos(a) * 17)} {f(wy - math.sin(a) * 17)}L{f(wx + math.cos(a) * 17)} {f(wy + math.sin(a) * 17)}"
    s.path(d, stroke="#5e2e14", sw=2.5)
    s.circle(wx, wy, 5, "#e8c25a", stroke="#5e2e14", sw=1.5)
    s.rect(x - 50, y - 30, 6, 28, "#6e3a1c", rx=2)


def ground(s):
    top = GROUND
    s.rect(0, top - 2, 800, 480 - top + 2, s.lin([(0, "#e2bf88"), (50, "#d8ae74"), (100, "#c8965c")], user=(0, top, 0, 480)))
    # flagstones of the square
    rnd = random.Random(9)
    d, hl = "", ""
    for row in range(6):
        yy = top + 14 + row * (16 + row * 4)
        if yy > 470:
            break
        rh = 7 + row * 2.2
        x = -20 + (row % 2) * 30
        while x < 760:
            w = (30 + row * 8) * rnd.uniform(0.8, 1.25)
            cx = x + w / 2
            d += ell_d(cx, yy + rnd.uniform(-1.5, 1.5), w * 0.44, rh)
            x += w + 6 + row * 2
    s.path(d, "#e8cc9a", 0.7, stroke="#c0925a", sw=1)
    # shade at the foot of the wall
    s.rect(0, top - 2, 800, 16, s.lin([(0, "#6a4a2a", 0.35), (100, "#6a4a2a", 0)]))
    # pebbles
    pd = ""
    for i in range(40):
        px, py = rnd.uniform(0, 690), rnd.uniform(top + 10, 478)
        pd += dots_d(px, py, rnd.uniform(1.2, 2.6))
    s.path(pd, "#a07848", 0.7)


def greenery(s):
    kit.bush(s, 192, GROUND + 4, 66, cols=("#3f7a44", "#62a25a"), seed=4, n=5)
    kit.bush(s, 676, GROUND + 6, 60, cols=("#3f7a44", "#62a25a"), seed=6, n=5)
    for gx, gy in ((150, 330), (420, 326), (560, 330), (30, 470), (290, 474), (420, 474), (575, 476)):
        grass(s, gx, gy, 22, 14, "#5a9a44", seed=gx)
    for fx, fy, c in ((178, 300, "#e8483a"), (204, 296, "#f2a0c0"), (668, 298, "#e8483a"), (690, 304, "#ffd84a")):
        flower(s, fx, fy, 7, c)
    # foreground leaves in the corners (bottom right stays clear for the chest)
    kit.leaf(s, -14, 486, 120, -40, col=("#2f6b3a", "#58a050"), vein="#1f4f2c")
    kit.leaf(s, -10, 440, 90, -5, col=("#2f6b3a", "#58a050"), vein="#1f4f2c")


def background(s):
    sky(s)
    far_jungle(s)
    wall(s)
    hut(s)
    ground(s)
    lantern_post(s, *POST_A)
    lantern_post(s, *POST_B)
    greenery(s)
    well(s)
    fountain(s)
    cart(s)
    bench(s)
