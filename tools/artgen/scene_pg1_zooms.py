"""Close-ups of the village square: the well (zoom1), the potter's cart (zoom2), the drum mural
(zoom4), the carved bench (zoom5) and the fish fountain (zoom6)."""
import math
import random

from scene_pg1_lib import (f, ell_d, dots_d, blob, wood_grad, flower, grass, pot, drum_icon, plank_lines,
                           carve_dots, zigzag, place)
import scene_pg1_square as sq
import kit

BACK = dict(symbol="NavDown", name="downbtn", x=350, y=445)



def backdrop_wall(s, top=0, bottom=300, light=0.0):
    """the village wall close behind, large stones, softened"""
    s.rect(0, top, 800, bottom - top, "#a8967a")
    rnd = random.Random(31)
    d = {0: "", 1: "", 2: ""}
    y = top - 10
    row = 0
    while y < bottom:
        h = 46 + rnd.uniform(-4, 6)
        x = -30 - (row % 2) * 50
        while x < 800:
            w = rnd.uniform(80, 130)
            d[rnd.randrange(3)] += f"M{f(x + 2.5)} {f(y + 2.5)}H{f(x + w - 2.5)}V{f(y + h - 2.5)}H{f(x + 2.5)}Z"
            x += w
        y += h
        row += 1
    for k, col in zip(d, ("#d2c3a4", "#c8b898", "#dccfb2")):
        s.path(d[k], col)
    s.rect(0, top, 800, bottom - top, s.lin([(0, "#fff4d8", 0.25), (100, "#5a3a1c", 0.3)]))


def wall_top(s, y, seed=3):
    """jungle crowns and palms behind the wall, and the wall's capstones at height y"""
    rnd = random.Random(seed)
    for px, h, lean in ((120, 130, 10), (520, 150, -12), (690, 110, 8)):
        kit.palm(s, px, y + 10, h, lean, flat="#5a9676", fronds=6, seed=px + seed)
    cols = {"#3f7f4e": "", "#4c8f56": "", "#356e44": ""}
    keys = list(cols)
    for i in range(12):
        x = -20 + i * 72 + rnd.uniform(-12, 12)
        cols[keys[i % 3]] += ell_d(x, y - 6 + rnd.uniform(-10, 6), rnd.uniform(50, 70), rnd.uniform(34, 46))
    for c, d in cols.items():
        s.path(d, c)
    d = ""
    x = -10
    while x < 800:
        w = rnd.uniform(70, 110)
        d += f"M{f(x)} {f(y + 8)}Q{f(x + 3)} {f(y - 12)} {f(x + w / 2)} {f(y - 13)}Q{f(x + w - 3)} {f(y - 12)} {f(x + w)} {f(y + 8)}Z"
        x += w - 3
    s.path(d, s.lin([(0, "#e8dcc0"), (100, "#b4a282")]), stroke="#8e7d64", sw=1.5)


def floor(s, top, cols=("#e2bf88", "#c8965c")):
    s.rect(0, top, 800, 480 - top, s.lin([(0, cols[0]), (100, cols[1])]))
    rnd = random.Random(5)
    d = ""
    for i in range(30):
        d += dots_d(rnd.uniform(0, 690), rnd.uniform(top + 10, 478), rnd.uniform(1.5, 3.5))
    s.path(d, "#a07848", 0.6)
    s.rect(0, top, 800, 14, s.lin([(0, "#5a3a1c", 0.35), (100, "#5a3a1c", 0)]))


def fern(s, x, y, ln, ang, col=("#3f7a44", "#62a25a")):
    kit.leaf(s, x, y, ln, ang, col=col, vein="#2a5a30", wid=0.22, slits=6)


# ---------------------------------------------------------------- zoom1: the old well

WELL_CX = 330
WELL_RING = (290, 440, 250)      # the ring's rim height, foot and half width


def well_ring_front(s):
    """the front of the well's stone ring with its rim and moss (in front of the bucket's way)"""
    cx = WELL_CX
    top, bot, rx = WELL_RING
    s.path(f"M{cx - rx} {top}V{bot - 30}Q{cx} {bot + 40} {cx + rx} {bot - 30}V{top}Q{cx} {top + 60} {cx - rx} {top}Z",
           s.lin([(0, "#7d6c56"), (25, "#d6c7a8"), (60, "#c8b898"), (100, "#6e5e48")], 0, 0, 100, 0))
    d = ""
    for r in range(3):
        yy = top + 40 + r * 42
        d += f"M{cx - rx} {yy - 10}Q{cx} {yy + 52} {cx + rx} {yy - 10}"
        for i in range(8):
            t = (i + (0.5 if r % 2 else 0)) / 8
            xx = cx - rx + 10 + t * (2 * rx - 20)
            sag = 31 * (1 - ((xx - cx) / rx) ** 2)
            d += f"M{f(xx)} {f(yy - 10 + sag - 40)}V{f(yy - 10 + sag)}"
    s.path(d, stroke="#6e5e48", sw=2)
    s.path(f"M{cx - rx} {top}Q{cx} {top + 60} {cx + rx} {top}", stroke="#e8dcc0", sw=10)
    s.path(f"M{cx - rx} {top}Q{cx} {top + 60} {cx + rx} {top}", stroke="#b4a282", sw=4)
    for (mx, my, mw) in ((cx - 214, top + 70, 40), (cx + 200, top + 100, 40), (cx - 150, bot - 20, 50)):
        s.path(blob(mx, my, mw / 2, 8, seed=mx, n=7), "#6a9a4a", 0.75)


def well_bg(s):
    backdrop_wall(s, 0, 330)
    # the hut's thatch eave across the top left and a palm leaf top right
    s.path("M-20 0H420Q380 40 300 52Q150 70 -20 60Z", s.lin([(0, "#f0b860"), (100, "#a86a34")]))
    d = ""
    for i in range(14):
        x = i * 32
        d += f"M{x} 0L{x + 8} {52 - abs(i - 6) * 1.5}"
    s.path(d, stroke="#9a5a2c", sw=2)
    fern(s, 800, 20, 240, 160, col=("#2f6b3a", "#58a050"))
    floor(s, 330)
    cx = 330
    # posts and roof
    for px in (cx - 210, cx + 210):
        s.rect(px - 14, 70, 28, 280, wood_grad(s), rx=8)
        for yy in (120, 260):
            s.rect(px - 16, yy, 32, 10, "#6e3a1c", rx=4)
    s.path(f"M{cx - 280} 88L{cx} 18L{cx + 280} 88Q{cx} 110 {cx - 280} 88Z", s.lin([(0, "#f2c270"), (100, "#a86a34")]))
    d = ""
    for i in range(1, 12):
        t = i / 12
        d += f"M{f(cx + (t - 0.5) * 120)} 34L{f(cx - 280 + t * 560)} {f(96 - abs(t - 0.5) * 12)}"
    s.path(d, stroke="#9a5a2c", sw=1.6)
    s.path(f"M{cx - 280} 88Q{cx} 110 {cx + 280} 88", stroke="#7a431f", sw=5)
    # winch: beam, rope drum, crank on the right
    s.rect(cx - 230, 150, 460, 20, s.lin([(0, "#b8733e"), (100, "#6e3a1c")]), rx=8)
    s.rect(cx - 60, 134, 120, 52, s.lin([(0, "#a0612f"), (50, "#d89858"), (100, "#7a431f")]), rx=10, stroke="#5e2e14", sw=2)
    d = ""
    for i in range(13):
        d += f"M{cx - 54 + i * 9} 138Q{cx - 50 + i * 9} 160 {cx - 54 + i * 9} 182"
    s.path(d, stroke="#e0c080", sw=3)
    s.path(d, stroke="#a88448", sw=1)
    # the crank's axle stub (the crank arm itself turns with the winch lock: see the well's puzzle)
    s.path(f"M{cx + 210} 160H{cx + 236}", stroke="#4a2410", sw=9)
    s.path(f"M{cx + 210} 160H{cx + 236}", stroke="#8a5a2c", sw=5)
    # stone ring (the rope and the bucket hang inside it; its front is drawn again above them)
    top, bot, rx = WELL_RING
    s.ellipse(cx + 10, bot + 10, rx + 20, 20, "#2a160a", 0.25)
    s.ellipse(cx, top, rx, 48, "#2a1c14")
    s.path(f"M{cx - rx} {top}Q{cx} {top - 60} {cx + rx} {top}", stroke="#e8dcc0", sw=10)
    s.ellipse(cx, top - 2, rx - 16, 36, s.rad([(0, "#0a0604"), (70, "#1e140e"), (100, "#3a2a1e")]))
    s.ellipse(cx + 20, top + 4, 90, 12, "#2f5a6a", 0.5)
    s.ellipse(cx + 40, top + 2, 30, 4, "#8fc8d8", 0.5)
    well_ring_front(s)
    fern(s, 40, 470, 150, -70)
    fern(s, 60, 480, 130, -30)
    fern(s, 650, 480, 130, -110)
    for fx, fy, c in ((70, 380, "#e8483a"), (110, 400, "#f2a0c0"), (620, 400, "#ffd84a")):
        flower(s, fx, fy, 10, c)
    # a coiled spare rope on the ground
    s.ellipse(612, 446, 48, 12, "#2a160a", 0.25)
    for i, r in enumerate((40, 32, 24, 16)):
        s.path(f"M{612 - r} {438 - i * 4}a{r} {r * 0.32:.1f} 0 1 0 {2 * r} 0a{r} {r * 0.32:.1f} 0 1 0 {-2 * r} 0Z", "none", stroke="#8a6a3a", sw=7)
        s.path(f"M{612 - r} {438 - i * 4}a{r} {r * 0.32:.1f} 0 1 0 {2 * r} 0", "none", stroke="#d8b878", sw=4)
    s.path("M652 438Q676 430 684 410", stroke="#c8a060", sw=5)


# ---------------------------------------------------------------- zoom2: the potter's cart

def cart_bg(s):
    sq.sky(s, horizon=0.5)
    wall_top(s, 118, seed=5)
    backdrop_wall(s, 124, 330)
    floor(s, 330)
    # cart
    y0, y1 = 350, 420           # front board of the bed
    s.ellipse(360, 470, 330, 18, "#2a160a", 0.25)
    s.path(f"M40 {y0 - 24}L690 {y0 - 24}L680 {y0}L50 {y0}Z", "#7a431f")
    bed = s.lin([(0, "#c98446"), (100, "#8a4a24")])
    s.rect(40, y0, 650, y1 - y0, bed, rx=6, stroke="#5e2e14", sw=2)
    plank_lines(s, 40, y0, 690, y1, 3, "#6e3a1c", 1.5, vertical=False)
    for x in (60, 670):
        s.rect(x - 10, y0 - 6, 20, y1 - y0 + 10, "#6e3a1c", rx=4)
    zigzag(s, 80, 170, y0 + 36, 6, 5, "#2f8f8a", 3)
    zigzag(s, 550, 640, y0 + 36, 6, 5, "#2f8f8a", 3)
    # the bed top seen from above, pots at both ends
    s.path(f"M46 {y0 - 24}L84 {y0 - 150}L646 {y0 - 150}L684 {y0 - 24}Z", s.lin([(0, "#a86a34"), (100, "#d89858")]))
    plank_lines(s, 84, y0 - 150, 646, y0 - 24, 4, "#8a5226", 1.2, vertical=False)
    s.path(f"M46 {y0 - 24}L84 {y0 - 150}", stroke="#6e3a1c", sw=8)
    s.path(f"M684 {y0 - 24}L646 {y0 - 150}", stroke="#6e3a1c", sw=8)
    pot(s, 112, y0 - 60, 70, 80, body=("#c85a3a", "#7a2e1c"))
    pot(s, 150, y0 - 30, 56, 56, body=("#e0a050", "#9a5a24"), neck=0.5)
    pot(s, 600, y0 - 70, 76, 96, body=("#3f8f8a", "#1e5a58"), band="#f0d6a0")
    pot(s, 560, y0 - 30, 46, 50, body=("#d0703a", "#8a3a1c"))
    # a shallow bowl at the right end (where the carved eye lies)
    s.ellipse(640, y0 - 28, 44, 14, "#8a4a24")
    s.ellipse(640, y0 - 32, 40, 10, "#5e2e14")
    s.path(f"M596 {y0 - 30}Q640 {y0 - 2} 684 {y0 - 30}", stroke="#c98446", sw=4)
    # wheels in front of the board
    for wx in (150, 580):
        wy = 428
        s.circle(wx, wy, 52, "#4a2410")
        s.circle(wx, wy, 44, s.rad([(0, "#d89858"), (100, "#a0612f")]))
        d = ""
        for i in range(6):
            a = math.radians(i * 30)
            d += f"M{f(wx - math.cos(a) * 42)} {f(wy - math.sin(a) * 42)}L{f(wx + math.cos(a) * 42)} {f(wy + math.sin(a) * 42)}"
        s.path(d, stroke="#6e3a1c", sw=6)
        s.circle(wx, wy, 12, "#e8c25a", stroke="#6e3a1c", sw=3)
    # handles out to the left
    s.path("M40 360L-20 330", stroke="#6e3a1c", sw=14)
    # a potter's cloth and tools on the ground
    s.path("M250 462Q290 440 340 458Q330 476 260 478Z", "#2f8f8a", 0.9)
    zigzag(s, 262, 330, 464, 3, 5, "#f0d6a0", 1.5)


# ---------------------------------------------------------------- zoom4: the drum mural

def mural_bg(s):
    # the hut's clay wall, full view
    s.rect(0, 0, 800, 480, s.lin([(0, "#e8b070"), (100, "#c07a44")]))
    rnd = random.Random(4)
    d = ""
    for i in range(60):
        d += dots_d(rnd.uniform(0, 800), rnd.uniform(70, 420), rnd.uniform(1, 3))
    s.path(d, "#b06a34", 0.35)
    # thatch eave at the top
    s.path("M-10 0H810V56Q600 80 400 70Q200 80 -10 56Z", s.lin([(0, "#f2c270"), (100, "#a86a34")]))
    d = ""
    for i in range(27):
        x = i * 30
        d += f"M{x} 0L{x + 6} {62 + (i % 3) * 4}"
    s.path(d, stroke="#9a5a2c", sw=2)
    s.rect(0, 62, 800, 10, "#5a3a1c", op=0.25)
    # the painted panel
    x0, y0, x1, y1 = 40, 110, 660, 380
    s.rect(x0 + 6, y0 + 8, x1 - x0, y1 - y0, "#6a3a1c", rx=18, op=0.3)
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lin([(0, "#f8e4b8"), (100, "#eccf98")]), rx=18)
    s.rect(x0, y0, x1 - x0, y1 - y0, "none", rx=18, stroke="#8a3a1c", sw=6)
    s.rect(x0 + 12, y0 + 12, x1 - x0 - 24, y1 - y0 - 24, "none", rx=12, stroke="#2f8f8a", sw=3)
    zigzag(s, x0 + 30, x1 - 30, y0 + 30, 6, 24, "#c8483a", 3)
    carve_dots(s, x0 + 34, x1 - 34, y1 - 28, 26, 4, "#2f8f8a")
    # six drums: big, small, big, small, small, big, standing on one painted ground line
    base = y1 - 56
    step = (x1 - x0 - 60) / 6
    for i, k in enumerate(("B", "S", "B", "S", "S", "B")):
        cx = x0 + 30 + step * (i + 0.5)
        if k == "B":
            s.ellipse(cx, base + 4, step * 0.42, 8, "#8a3a1c", 0.3)
            drum_icon(s, cx, base, step * 0.8, 170, body="#b0402a", ink="#5a1e10", cord="#f8e4b8")
        else:
            s.ellipse(cx, base + 4, step * 0.26, 6, "#8a3a1c", 0.3)
            drum_icon(s, cx, base, step * 0.44, 70, body="#2f7f7a", ink="#1e4a48", cord="#f8e4b8")
    s.path(f"M{x0 + 24} {base + 2}H{x1 - 24}", stroke="#8a3a1c", sw=4)
    # painted hand prints and suns on the wall around the panel
    for (hx, hy, rot, col) in ((700, 150, 12, "#8a3a1c"), (676, 300, -16, "#2f6f6a"), (24, 404, 0, "#8a3a1c")):
        s.group(f"translate({hx} {hy}) rotate({rot})")
        s.path("M-9 10Q-12 -2 -8 -8L-8 -20Q-5 -24 -3 -20L-2 -10L-1 -24Q2 -28 4 -24L4 -10L6 -21Q9 -24 11 -20L9 -6L14 -12Q17 -13 16 -9L10 6Q6 14 -2 14Z", col, 0.75)
        s.end()
    for (sx, sy) in ((20, 96), (690, 96)):
        s.circle(sx, sy, 9, "#c8483a", 0.8)
        d = ""
        for k in range(8):
            a = math.radians(k * 45)
            d += f"M{f(sx + math.cos(a) * 12)} {f(sy + math.sin(a) * 12)}L{f(sx + math.cos(a) * 18)} {f(sy + math.sin(a) * 18)}"
        s.path(d, stroke="#c8483a", sw=2.5)
    # a gourd hanging from a peg
    s.rect(668, 188, 16, 8, "#6e3a1c", rx=3)
    s.path("M676 196V214", stroke="#8a6a3a", sw=2)
    s.path("M676 212C664 214 664 230 670 236C656 244 656 272 676 274C696 272 696 244 682 236C688 230 688 214 676 212Z", s.lin([(0, "#e0b050"), (100, "#9a6a24")], 0, 0, 100, 0), stroke="#6e4a14", sw=1.5)
    zigzag(s, 664, 688, 252, 3, 4, "#5e2e14", 1.5)
    # the wall's foot and ground
    s.rect(0, 420, 800, 60, s.lin([(0, "#d8ae74"), (100, "#c8965c")]))
    s.rect(0, 416, 800, 8, "#8a5226", op=0.5)
    for gx in (60, 200, 520, 640):
        grass(s, gx, 440, 30, 18, "#5a9a44", seed=gx)
    for fx, fy, c in ((30, 430, "#e8483a"), (680, 432, "#f2a0c0")):
        flower(s, fx, fy, 10, c)


# ---------------------------------------------------------------- zoom5: the carved bench

def bench_seat(s):
    """the seat's top and its front edge (the seat's middle lifts when the bench lock opens)"""
    s.path("M36 262L70 214H650L684 262Z", s.lin([(0, "#b8733e"), (100, "#e0a060")]), stroke="#5e2e14", sw=3)
    plank_lines(s, 60, 214, 660, 262, 3, "#8a5226", 1.5, vertical=False)
    s.rect(36, 262, 648, 34, s.lin([(0, "#c98446"), (100, "#7a431f")]), rx=6, stroke="#5e2e14", sw=3)
    zigzag(s, 60, 660, 279, 6, 30, "#f0c070", 2.5)


def bench_bg(s):
    sq.sky(s, horizon=0.3)
    wall_top(s, 44, seed=8)
    backdrop_wall(s, 50, 300)
    floor(s, 300)
    wood = s.lin([(0, "#c98446"), (100, "#7a431f")])
    dark = s.lin([(0, "#8a4a24"), (100, "#5e2e14")])
    s.ellipse(360, 448, 330, 22, "#2a160a", 0.28)
    # backrest
    s.rect(60, 70, 600, 92, wood, rx=26, stroke="#5e2e14", sw=3)
    s.rect(76, 84, 568, 64, "none", rx=18, stroke="#e0a060", sw=2)
    for i in range(7):
        cx = 112 + i * 83
        s.circle(cx, 116, 22, "#8a4a24", stroke="#5e2e14", sw=2)
        for k in range(8):
            a = math.radians(k * 45)
            s.ellipse(cx + math.cos(a) * 12, 116 + math.sin(a) * 12, 5, 5, "#d89858")
        s.circle(cx, 116, 7, "#e8c25a", stroke="#5e2e14", sw=1.5)
    for px in (90, 630):
        s.rect(px - 16, 150, 32, 110, dark, rx=8)
    bench_seat(s)
    # legs: carved animal feet, the apron between them left plain
    for lx in (110, 610):
        s.path(f"M{lx - 46} 440L{lx - 34} 296H{lx + 34}L{lx + 46} 440Z", dark, stroke="#3a1a0a", sw=2)
        s.path(f"M{lx - 30} 320H{lx + 30}M{lx - 34} 400H{lx + 34}", stroke="#c98446", sw=3)
        s.circle(lx, 360, 16, "#e8c25a", stroke="#3a1a0a", sw=2)
        s.circle(lx, 360, 6, "#2f8f8a")
        for k in (-1, 0, 1):
            s.ellipse(lx + k * 22, 440, 12, 8, "#5e2e14", stroke="#3a1a0a", sw=1.5)
    s.path("M156 296V380Q360 404 564 380V296Z", s.lin([(0, "#a0612f"), (100, "#6e3a1c")]), stroke="#5e2e14", sw=2)
    s.path("M170 300V372Q360 394 550 372V300", "none", stroke="#c98446", sw=2)
    # flowers and leaves around
    fern(s, 0, 470, 160, -40)
    fern(s, 800, 470, 160, 220)
    for fx, fy, c in ((700, 330, "#e8483a"), (20, 330, "#ffd84a")):
        flower(s, fx, fy, 12, c)


# ---------------------------------------------------------------- zoom6: the fish fountain

FOUNTAIN_CX = 360
DRAIN = (360, 280)            # where the water runs out when the fountain's tiles are set right


def fountain_floor(s):
    """the basin's stone floor (under the water) with its drain"""
    cx = FOUNTAIN_CX
    s.ellipse(cx, 304, 312, 92, s.lin([(0, "#8a7a62"), (30, "#b8a888"), (100, "#cdbd9e")]))
    s.path(f"M{cx - 312} 304Q{cx - 300} 226 {cx} 214Q{cx + 300} 226 {cx + 312} 304Q{cx + 290} 240 {cx} 232Q{cx - 290} 240 {cx - 312} 304Z", "#6e5e48", 0.55)
    d = ""
    rnd = random.Random(2)
    for i in range(14):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(0.55, 0.92)
        d += ell_d(cx + math.cos(a) * 280 * r, 318 + math.sin(a) * 70 * r, rnd.uniform(10, 18), rnd.uniform(5, 8))
    s.path(d, "#a8987c", stroke="#8e7d64", sw=1)
    dx, dy = DRAIN
    s.ellipse(dx, dy, 22, 8, "#5e5040", stroke="#8e7d64", sw=2)
    s.ellipse(dx, dy + 1, 16, 5, "#1e1410")
    s.path(f"M{dx - 12} {dy + 1}H{dx + 12}M{dx - 6} {dy - 3}V{dy + 5}M{dx + 6} {dy - 3}V{dy + 5}", stroke="#8e7d64", sw=1.6)

def fountain_bg(s):
    sq.sky(s, horizon=0.4)
    wall_top(s, 84, seed=11)
    backdrop_wall(s, 90, 250)
    floor(s, 250)
    cx = 360
    # basin rim (seen from above and in front), water and the basin floor
    s.ellipse(cx + 10, 456, 350, 24, "#2a160a", 0.25)
    s.path(f"M{cx - 340} 300V410Q{cx} 500 {cx + 340} 410V300Z", s.lin([(0, "#7d6c56"), (25, "#d6c7a8"), (65, "#c8b898"), (100, "#6e5e48")], 0, 0, 100, 0))
    carve_dots(s, cx - 300, cx + 300, 440, 14, 5, "#7d6c56", 0.8)
    s.ellipse(cx, 300, 340, 110, "#e8dcc0", stroke="#a8967a", sw=3)
    fountain_floor(s)
    # the fish on its pedestal at the back (its jets and the water are the fountain puzzle's)
    s.path(f"M{cx - 30} 250L{cx - 22} 190H{cx + 22}L{cx + 30} 250Z", s.lin([(0, "#a8967a"), (100, "#e2d6bc")], 0, 0, 100, 0))
    s.ellipse(cx, 250, 36, 8, "#8e7d64", 0.6)
    s.ellipse(cx, 190, 28, 7, "#c8b898")
    sq.stone_fish(s, cx, 54, 150)
    fern(s, 0, 260, 150, -20)
    fern(s, 790, 250, 150, 200)


def build(lib):
    """draws the close-ups; returns their frame fragments as {label: (frame, items)}"""
    frags = {}
    lib.piece("zoom1_bg", 800, 480, 0, 0, well_bg)
    frags["zoom1"] = (3, [
        place(art="zoom1_bg"),
        place(symbol="Pickup_2", name="p_2", x=178, y=300, scale=0.7, rotation=-12),
        place(symbol="Pickup_27", name="p_27", x=520, y=404, scale=0.7, rotation=24),
        place(**BACK)])
    lib.piece("zoom2_bg", 800, 480, 0, 0, cart_bg)
    frags["zoom2"] = (4, [
        place(art="zoom2_bg"),
        place(symbol="Pickup_40", name="p_40", x=640, y=316, scale=0.74),
        place(**BACK)])
    lib.piece("zoom4_bg", 800, 480, 0, 0, mural_bg)
    frags["zoom4"] = (6, [place(art="zoom4_bg"), place(**BACK)])
    lib.piece("zoom5_bg", 800, 480, 0, 0, bench_bg)
    frags["zoom5"] = (7, [
        place(art="zoom5_bg"),
        place(symbol="Pickup_6", name="p_6", x=560, y=238, scale=0.8, rotation=8),
        place(**BACK)])
    lib.piece("zoom6_bg", 800, 480, 0, 0, fountain_bg)
    frags["zoom6"] = (8, [
        place(art="zoom6_bg"),
        place(symbol="Pickup_5", name="p_5", x=560, y=330, scale=0.8, rotation=-10),
        place(**BACK)])
    return frags
