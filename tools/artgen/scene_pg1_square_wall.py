"""The square's back wall with the star door's doorway and the slab's pocket, and the drum-maker's
hut with its painted mural."""
import math
import random
from scene_pg1_lib import f, blob, drum_icon, plank_lines, zigzag, INK
import kit
from scene_pg1_square_plan import DOOR, GROUND, HUT_X1, JAMB_W, LINTEL, MURAL, POCKET, WALL_TOP, WALL_X0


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
