"""pg5, the tortoise pond: a lush pond under palms, reached through the hall of masks.

Targets: the stone tortoise (tortorise), the flower arch of butterflies (butterflys), the bolted
gate to the kitchen (doors5) and the dry flower bed before the path to the great gate (flowers).
The tap, the clam and the puzzles come from scene_pg56_pz5.py."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import SVG, A, S, f, smooth, ridge, palm, leaf, bush, dots_d, tapered  # noqa: F401
import math
import random

import scene_pg56_pz5 as pz5

# Places in the scene (stage coordinates).
POND = [(205, 292), (232, 260), (300, 246), (400, 242), (490, 244), (548, 252), (578, 274), (566, 314),
        (514, 338), (440, 350), (330, 348), (240, 334)]
GATE = (566, 120, 676, 292)        # the gateway in the bamboo fence: x0, y0, x1, y1
PATH_MOUTH = (350, 450, 214)       # the overgrown path: x0, x1 at the far bank, bank y
FOUNTAIN = (532, 318)              # foot of the fountain's pedestal, in the water
SPOTS = {                          # where the puzzle objects stand (scene_pg56_pz5.py): x, y, w, h
    "win4 fountain tap": (FOUNTAIN[0] - 62, FOUNTAIN[1] - 70, 40, 40),
    "win10 clam": (470, 316, 52, 36),
    "pz3 tortoise shrine": (12, 318, 92, 112),
    "pz4 pond board": (468, 372, 112, 64),
    "pz1 pond keeper's box": (596, 318, 88, 70),
}

STONE = ("#d8cbb0", "#a29378", "#7d6c56")
MOSS = ("#8fb85a", "#5f8a3a")


def sky(s):
    s.rect(0, 0, 800, 260, s.lin([(0, "#5cb2d6"), (45, "#a8dce2"), (80, "#eef0c8"), (100, "#f6e6b4")]))
    s.circle(600, 30, 190, s.rad([(0, "#fff6d0", 0.85), (100, "#fff6d0", 0)]))
    s.circle(600, 30, 34, "#fff8d8", 0.95)
    for cx, cy, w in ((360, 62, 130), (180, 96, 90)):
        s.path(f"M{cx - w / 2} {cy}Q{cx - w / 2} {cy - 14} {cx - w / 4} {cy - 12}Q{cx - w / 8} {cy - 30} {cx + w / 8} {cy - 20}"
               f"Q{cx + w / 3} {cy - 28} {cx + w / 2} {cy - 6}Q{cx + w / 2 + 8} {cy} {cx + w / 2} {cy}Z", "#ffffff", 0.75)
    # far hills and palm silhouettes
    s.path(ridge(0, 800, 170, [(90, 146), (220, 160), (330, 136), (470, 152), (600, 130), (740, 150)], 260),
           s.lin([(0, "#8cc0a0"), (100, "#6fa88a")]))
    for px, h, lean in ((150, 70, 8), (300, 62, -6), (520, 74, 7), (640, 60, -8)):
        palm(s, px, 160, h, lean, flat="#5f9a7a", fronds=6, seed=px)
    # the great gate far away up the path
    gx, gy = 404, 132
    s.rect(gx - 22, gy - 26, 7, 26, "#8a9a88")
    s.rect(gx + 15, gy - 26, 7, 26, "#8a9a88")
    s.path(f"M{gx - 27} {gy - 24}Q{gx} {gy - 34} {gx + 27} {gy - 24}L{gx + 27} {gy - 29}Q{gx} {gy - 40} {gx - 27} {gy - 29}Z", "#8a9a88")
    s.rect(gx - 15, gy - 22, 30, 22, "#7a8a7a")


def canopy(s, x0, x1, ytop, ybot, cols, seed, r=(26, 40)):
    """a mass of round tree crowns between x0 and x1, their tops near ytop, filled down to ybot"""
    rnd = random.Random(seed)
    d = ""
    x = x0
    while x < x1:
        rr = rnd.uniform(*r)
        y = ytop + rr + rnd.uniform(-10, 14)
        d += dots_d(x, y, rr)
        x += rr * 1.2
    d += f"M{x0 - 30} {ytop + r[1]}H{x1 + 30}V{ybot}H{x0 - 30}Z"
    s.path(d, s.lin([(0, cols[0]), (100, cols[1])]))
    # sunlit crown tops
    x = x0 + 10
    d = ""
    while x < x1:
        rr = rnd.uniform(r[0] * 0.35, r[0] * 0.55)
        d += dots_d(x, ytop + rr * 1.6 + rnd.uniform(-4, 10), rr)
        x += rnd.uniform(40, 70)
    s.path(d, cols[2], 0.5)


def jungle(s):
    """the wall of jungle behind the far bank, with the overgrown path's mouth"""
    x0, x1, by = PATH_MOUTH
    canopy(s, -20, 350, 52, 230, ("#5a9a64", "#356e48", "#8cc080"), 3, (30, 46))
    canopy(s, 450, 820, 40, 230, ("#5a9a64", "#356e48", "#8cc080"), 4, (30, 46))
    # trunks between the crowns
    for x, y0, w in ((70, 110, 12), (250, 120, 10), (520, 100, 12), (640, 110, 10)):
        s.path(f"M{x - w / 2} 230L{x - w / 4} {y0}L{x + w / 4} {y0}L{x + w / 2} 230Z", "#4a3a28", 0.6)
    canopy(s, -20, 345, 108, 240, ("#3f8a48", "#1f5a34", "#6aae5a"), 5, (24, 36))
    canopy(s, 455, 820, 100, 240, ("#3f8a48", "#1f5a34", "#6aae5a"), 6, (24, 36))
    # broad leaves reaching out of the thicket
    for x, y, ln, ang in ((20, 170, 70, -40), (96, 186, 60, -120), (168, 176, 66, -60), (250, 190, 58, -130),
                          (300, 170, 62, -50), (540, 176, 60, -130), (600, 190, 64, -50), (660, 170, 60, -110)):
        leaf(s, x, y, ln, ang, col=("#2c6b3a", "#5fa852"), vein="#1f4f2c", slits=4)
    # the path's mouth: a tunnel of light between the trees, the gate's silhouette far behind
    mx = (x0 + x1) / 2
    s.path(f"M{x0 - 12} {by + 4}C{x0 + 6} {by - 60} {x0 + 10} {by - 100} {mx - 26} {by - 112}"
           f"Q{mx} {by - 118} {mx + 26} {by - 112}C{x1 - 10} {by - 100} {x1 - 6} {by - 60} {x1 + 12} {by + 4}Z",
           s.lin([(0, "#2f6a40"), (100, "#1f4a30")]))
    s.path(f"M{x0 + 14} {by + 4}C{x0 + 24} {by - 50} {mx - 30} {by - 90} {mx - 18} {by - 104}"
           f"Q{mx} {by - 110} {mx + 18} {by - 104}C{mx + 30} {by - 90} {x1 - 24} {by - 50} {x1 - 14} {by + 4}Z",
           s.rad([(0, "#f4f0c0"), (55, "#a8d090"), (100, "#4f8a58")], 50, 30, 70))
    s.path(f"M{x0 + 30} {by + 4}C{x0 + 50} {by - 30} {mx - 10} {by - 70} {mx - 4} {by - 92}"
           f"L{mx + 4} {by - 92}C{mx + 10} {by - 70} {x1 - 50} {by - 30} {x1 - 30} {by + 4}Z",
           s.lin([(0, "#f6e2b0"), (100, "#e0bc80")]))
    # the great gate, small and hazy at the end of the path, a torch on each side
    gx, gy = mx, by - 80
    s.rect(gx - 12, gy - 20, 24, 20, s.lin([(0, "#b07a48"), (100, "#8a5a34")], 0, 0, 100, 0))
    s.path(f"M{gx} {gy - 20}V{gy}", stroke="#6a4020", sw=1)
    for sx in (-1, 1):
        s.rect(gx + sx * 15 - 3.5, gy - 24, 7, 24, "#d8ccb0")
        s.circle(gx + sx * 22, gy - 12, 4, s.rad([(0, "#ffe08a", 0.9), (100, "#ffb347", 0)]))
    s.path(f"M{gx - 22} {gy - 22}Q{gx} {gy - 30} {gx + 22} {gy - 22}L{gx + 22} {gy - 27}Q{gx} {gy - 36} {gx - 22} {gy - 27}Z", "#b8783e")
    s.rect(gx - 24, gy - 2, 48, 3, "#e8d8b0", op=0.7)
    # big leaves hanging at the mouth's sides
    for x, y, ln, ang in ((x0 - 6, by - 80, 64, 20), (x0 + 2, by - 44, 54, 50), (x1 + 6, by - 82, 64, 160),
                          (x1 - 2, by - 46, 54, 130)):
        leaf(s, x, y, ln, ang, col=("#2c6b3a", "#58a050"), vein="#1f4f2c", slits=3)
    # far bank bushes
    for x, y, w, sd in ((40, 222, 110, 1), (150, 226, 90, 2), (260, 224, 100, 3), (520, 214, 80, 4)):
        bush(s, x, y, w, cols=("#2f6b3a", "#5fa852"), seed=sd, n=5)
    # vines hanging from the canopy
    for x, y0, ln in ((120, 40, 90), (205, 60, 70), (300, 70, 60), (600, 30, 80)):
        s.path(f"M{x} {y0}Q{x + 8} {y0 + ln / 2} {x - 2} {y0 + ln}", stroke="#3f7a3a", sw=2)
        d = ""
        for k in range(4):
            yy = y0 + 14 + k * ln / 4.5
            xx = x + 4 * math.sin(k)
            d += f"M{xx} {yy}Q{xx + 8} {yy - 2} {xx + 10} {yy + 6}Q{xx + 2} {yy + 6} {xx} {yy}Z"
        s.path(d, "#5fa852")


def palms_front(s):
    # tall palms framing the pond, their fronds overhead
    palm(s, 30, 300, 280, 40, fronds=7, size=1.3, seed=5)
    palm(s, 700, 300, 260, -50, fronds=7, size=1.25, seed=8)
    palm(s, 480, 228, 190, 22, fronds=6, size=1.0, seed=12)


def fence(s):
    """the bamboo fence on the right; the gateway shows the sunny path to the kitchen"""
    gx0, gy0, gx1, gy1 = GATE
    # beyond the gateway
    s.rect(gx0, gy0, gx1 - gx0, gy1 - gy0, s.lin([(0, "#bfe2c8"), (55, "#7ab870"), (100, "#e8c890")]))
    s.path(f"M{gx0 + 10} {gy1}Q{gx0 + 40} {gy1 - 40} {gx1} {gy1 - 64}L{gx1} {gy1 - 50}Q{gx0 + 60} {gy1 - 20} {gx0 + 70} {gy1}Z",
           s.lin([(0, "#f6dca8"), (100, "#e0b478")]))
    # the kitchen's roof far off, with smoke
    s.path(f"M{gx1 - 50} {gy0 + 86}L{gx1 - 18} {gy0 + 58}L{gx1 + 10} {gy0 + 86}Z", "#d8a060")
    s.rect(gx1 - 44, gy0 + 86, 40, 22, "#b8804a")
    s.path(f"M{gx1 - 30} {gy0 + 56}Q{gx1 - 40} {gy0 + 40} {gx1 - 28} {gy0 + 28}Q{gx1 - 18} {gy0 + 16} {gx1 - 26} {gy0 + 4}",
           stroke="#ffffff", sw=5, extra=' stroke-opacity="0.5"')
    bush(s, gx0 + 26, gy0 + 120, 60, cols=("#3f8446", "#62a25a"), seed=7)
    # poles
    poles = []
    x = 468
    while x < 720:
        if gx0 - 6 < x < gx1 + 2:
            x = gx1 + 2
        poles.append(x)
        x += 15
    g = s.lin([(0, "#8a9a3a"), (40, "#d8dc80"), (100, "#7a8a30")], 0, 0, 100, 0)
    for i, px in enumerate(poles):
        top = 112 - (i * 7 % 13)
        s.rect(px, top, 13, 300 - top, g, rx=5)
        d = ""
        for yy in range(top + 28 + (i * 11 % 17), 296, 42):
            d += f"M{px + 1} {yy}H{px + 12}"
        s.path(d, stroke="#6a7a28", sw=2)
        s.ellipse(px + 6.5, top + 2, 6, 2.6, "#5a6a20")
    # gate posts, thicker
    for px in (gx0 - 16, gx1 - 2):
        s.rect(px, 92, 18, 212, s.lin([(0, "#6e3a1c"), (50, "#b8733e"), (100, "#6e3a1c")], 0, 0, 100, 0), rx=6)
        s.circle(px + 9, 92, 11, "#8a4a24")
        s.circle(px + 9, 92, 7, "#c98446")
    # lintel with lashings
    s.rect(gx0 - 22, 100, gx1 - gx0 + 48, 12, s.lin([(0, "#c98446"), (100, "#7a431f")]), rx=5)
    for px in (gx0 - 7, gx1 + 7):
        s.rect(px - 7, 97, 14, 18, s.lin([(0, "#e8cf94"), (100, "#b08a50")]), rx=3)
    # cross rails
    for yy in (150, 250):
        s.rect(462, yy, gx0 - 470, 7, "#6a7a28", rx=3)
        s.rect(gx1 + 14, yy, 60, 7, "#6a7a28", rx=3)
    s.rect(462, 296, 250, 12, "#2a4a24", op=0.25)


def pond(s):
    # banks
    s.path(ridge(0, 800, 214, [(120, 210), (300, 220), (500, 214), (700, 220)], 480),
           s.lin([(0, "#7ab860"), (30, "#68a654"), (100, "#4e8a44")]))
    s.path(ridge(0, 800, 352, [(150, 344), (380, 356), (600, 346), (760, 354)], 480),
           s.lin([(0, "#6aa854"), (100, "#4a8640")]))
    # the footpath from the hall of masks to the stepping stones
    s.path("M300 480C330 440 360 410 376 378L424 376C430 410 430 440 440 480Z", s.lin([(0, "#e8cc92"), (100, "#d0a86a")]))
    s.path("M318 480C344 440 366 412 380 384", stroke="#f6e2b0", sw=3, extra=' stroke-opacity="0.7"')
    # light on the grass
    s.path("M460 360Q560 350 660 364Q560 380 460 360Z", "#9ccc78", 0.5)
    s.path("M40 372Q140 362 240 378Q140 392 40 372Z", "#9ccc78", 0.4)
    # water
    outer = smooth([(x + (x - 420) * 0.03, y + (y - 290) * 0.08) for x, y in POND], closed=True)
    s.path(outer, "#7a6a4a")
    s.path(smooth(POND, closed=True), s.lin([(0, "#9ad8dc"), (30, "#5ab4c0"), (100, "#2a7a8c")]))
    # reflections of sky and trees
    s.path("M250 258Q330 246 420 250Q520 248 600 262Q520 258 420 262Q330 260 250 258Z", "#ffffff", 0.35)
    s.path("M262 278Q360 268 470 276M300 304Q400 296 520 306M360 328Q430 322 500 330", stroke="#c8f0f0", sw=2,
           extra=' stroke-opacity="0.6"')
    # rim stones
    rnd = random.Random(9)
    pts = []
    for i in range(len(POND)):
        a, b = POND[i], POND[(i + 1) % len(POND)]
        for t in (0.0, 0.5):
            pts.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    for x, y in pts:
        if y < 300:
            continue  # far rim is drawn smaller, behind
        pebble(s, x + rnd.uniform(-3, 3), y + 6, rnd.uniform(9, 15), rnd.uniform(5, 8), STONE)
    for x, y in pts:
        if y >= 300:
            continue
        pebble(s, x + rnd.uniform(-3, 3), y - 1, rnd.uniform(6, 10), rnd.uniform(3, 5), STONE, hl=False, shadow=False)


def stepping_stones(s):
    for x, y, rx, ry in ((404, 236, 20, 6), (392, 258, 24, 7), (412, 282, 27, 8), (392, 314, 30, 9), (418, 346, 33, 10),
                         (400, 384, 36, 11)):
        s.ellipse(x, y + ry * 0.7, rx * 1.06, ry * 0.8, "#1e5a6a", 0.35)
        pebble(s, x, y, rx, ry, ("#e0d4b8", "#a89a80", "#7d6c56"))
        s.path(f"M{f(x - rx * 0.9)} {f(y + ry * 0.5)}Q{f(x)} {f(y + ry * 1.5)} {f(x + rx * 0.9)} {f(y + ry * 0.5)}",
               stroke="#c8f0f0", sw=1.2, extra=' stroke-opacity="0.6"')


def water_plants(s):
    for x, y, r, a in ((248, 300, 20, 20), (286, 318, 14, 200), (318, 262, 13, 120), (456, 272, 13, 300),
                       (350, 300, 11, 0), (226, 262, 12, 330), (480, 296, 10, 60)):
        lily_pad(s, x, y, r, a)
    lotus(s, 252, 297, 10)
    lotus(s, 458, 268, 8, col=("#fff4f0", "#f0a0c0"))
    # a flat rock in the shallows where the clam lies
    x, y, w, h = SPOTS["win10 clam"]
    s.ellipse(x + w / 2, y + h - 4, w * 0.6, 8, "#1e5a6a", 0.35)
    pebble(s, x + w / 2, y + h - 8, w * 0.55, 8, ("#d8cbb0", "#9a8b70", "#6d5c46"))
    # reeds at the pond's left end
    d = ""
    for i in range(9):
        x = 200 + i * 6
        d += f"M{x} {310}Q{x - 6 + i} {270 - i * 3} {x - 10 + i * 2} {240 - (i % 3) * 8}"
    s.path(d, stroke="#4e8a3a", sw=2.4)
    for i in (1, 4, 7):
        x = 200 + i * 6 - 10 + i * 2
        s.rect(x - 2.5, 244 - (i % 3) * 8, 5, 16, "#8a5a36", rx=2.5)


def fountain(s):
    """a stone fountain rising from the water, a carved fish on top; its tap is a trigger of its own"""
    x, y = FOUNTAIN
    s.ellipse(x, y + 4, 40, 9, "#1e5a6a", 0.4)
    g = s.lin([(0, "#a89a80"), (45, "#e6dcc4"), (100, "#8a7c64")], 0, 0, 100, 0)
    # pedestal
    s.path(f"M{x - 24} {y}L{x - 16} {y - 62}L{x + 16} {y - 62}L{x + 24} {y}Z", g)
    s.rect(x - 28, y - 10, 56, 12, g, rx=4)
    s.path(f"M{x - 18} {y - 40}H{x + 18}M{x - 20} {y - 24}H{x + 20}", stroke="#8a7c64", sw=1.5)
    # the tap's socket: a bronze pipe stub on the pedestal's left; the wheel sits on its end
    sx, sy = SPOTS["win4 fountain tap"][0] + 20, SPOTS["win4 fountain tap"][1] + 22
    s.rect(sx, sy - 5, x - 18 - sx, 10, s.lin([(0, "#e0a860"), (100, "#8a5226")]), rx=3)
    s.circle(sx + 2, sy, 7, "#8a5226")
    s.circle(sx + 2, sy, 4, "#3a2010")
    # basin
    s.path(f"M{x - 48} {y - 66}Q{x} {y - 40} {x + 48} {y - 66}L{x + 44} {y - 74}Q{x} {y - 62} {x - 44} {y - 74}Z", g)
    s.ellipse(x, y - 73, 45, 8, "#8a7c64")
    s.ellipse(x, y - 73, 40, 6, s.lin([(0, "#7ac8d0"), (100, "#3a8a9a")]))
    # the carved fish standing on its tail, mouth up
    fx, fy = x, y - 78
    s.path(f"M{fx - 8} {fy}Q{fx - 16} {fy - 30} {fx - 4} {fy - 52}Q{fx + 2} {fy - 60} {fx + 10} {fy - 56}"
           f"Q{fx + 16} {fy - 30} {fx + 8} {fy}Z", s.lin([(0, "#e6dcc4"), (100, "#9a8c74")], 0, 0, 100, 0))
    s.path(f"M{fx - 14} {fy + 2}L{fx} {fy - 10}L{fx + 14} {fy + 2}Z", "#a89a80")
    s.circle(fx + 5, fy - 46, 2.6, "#3a3020")
    s.path(f"M{fx - 6} {fy - 24}Q{fx + 2} {fy - 30} {fx + 10} {fy - 24}M{fx - 6} {fy - 16}Q{fx + 2} {fy - 22} {fx + 10} {fy - 16}",
           stroke="#8a7c64", sw=1.4)
    s.ellipse(fx + 6, fy - 58, 4, 2.4, "#3a3020")
    s.path(f"M{fx - 4} {fy - 44}L{fx - 14} {fy - 52}L{fx - 8} {fy - 38}Z", "#a89a80")
    # moss
    s.path(f"M{x - 24} {y - 2}Q{x - 14} {y - 14} {x - 2} {y - 4}Q{x + 10} {y - 12} {x + 22} {y - 2}Z", MOSS[1], 0.8)


def near_bank(s):
    rnd = random.Random(17)
    # what the puzzles stand on: a stepped plinth for the shrine, a slab by the water, a stump
    x, y, w, h = SPOTS["pz3 tortoise shrine"]
    s.ellipse(x + w / 2, y + h + 2, w * 0.66, 10, "#3a2a14", 0.28)
    sg = s.lin([(0, "#d8cbb0"), (100, "#9a8b70")])
    s.path(f"M{x - 8} {y + h - 8}L{x + w + 8} {y + h - 8}L{x + w + 4} {y + h + 4}L{x - 4} {y + h + 4}Z", sg)
    s.rect(x - 10, y + h - 14, w + 20, 7, "#e6dcc4", rx=3)
    s.path(f"M{x + 2} {y + h - 20}L{x + w - 2} {y + h - 20}L{x + w - 4} {y + h - 12}L{x + 4} {y + h - 12}Z", sg)
    s.rect(x, y + h - 25, w, 6, "#eee6d0", rx=3)
    s.path(f"M{x - 8} {y + h - 2}Q{x + 10} {y + h - 10} {x + 24} {y + h + 2}Z", MOSS[0], 0.9)
    for fx in (x - 4, x + w + 6):
        hibiscus(s, fx, y + h - 16, 6, ("#fbd0e0", "#e86a9a"), rot=fx)
    x, y, w, h = SPOTS["pz4 pond board"]
    s.ellipse(x + w / 2, y + h - 8, w * 0.58, 12, "#3a2a14", 0.25)
    s.path(f"M{x} {y + h - 16}Q{x + w / 2} {y + h - 28} {x + w} {y + h - 16}Q{x + w / 2} {y + h + 2} {x} {y + h - 16}Z",
           s.lin([(0, "#d8cbb0"), (100, "#9a8b70")]))
    x, y, w, h = SPOTS["pz1 pond keeper's box"]
    s.ellipse(x + w / 2, y + h + 2, w * 0.55, 9, "#3a2a14", 0.3)
    s.path(f"M{x + 10} {y + h - 26}L{x + 12} {y + h}Q{x + w / 2} {y + h + 8} {x + w - 12} {y + h}L{x + w - 10} {y + h - 26}Z",
           s.lin([(0, "#8a5a36"), (50, "#c48a52"), (100, "#6b4226")], 0, 0, 100, 0))
    s.ellipse(x + w / 2, y + h - 26, w / 2 - 10, 8, "#e0b878")
    s.ellipse(x + w / 2, y + h - 26, w / 2 - 18, 5, "none", stroke="#a87a48", sw=1.2)
    s.path(f"M{x + 4} {y + h + 2}Q{x + 10} {y + h - 6} {x + 14} {y + h - 2}M{x + w - 4} {y + h + 2}Q{x + w - 10} {y + h - 6} {x + w - 14} {y + h - 2}",
           stroke="#6b4226", sw=3)
    # grass tufts and flowers along the banks
    for x, y, h in ((150, 362, 22), (300, 358, 18), (460, 362, 20), (590, 414, 24), (250, 470, 22),
                    (640, 460, 26), (40, 226, 20), (180, 222, 18)):
        tuft(s, x, y, h, "#4e8a44", n=4, seed=x)
    for x, y, c in ((160, 358, ("#ff8a6a", "#e23a3a")), (600, 410, ("#ffe27a", "#f0a020")), (250, 214, ("#fbd0e0", "#e86a9a")),
                    (630, 454, ("#ff8a6a", "#e23a3a")), (120, 448, ("#fbd0e0", "#e86a9a"))):
        hibiscus(s, x, y, 7, c, rot=x % 40)
    for x, y in ((296, 442), (560, 468), (200, 430), (470, 450)):
        pebble(s, x, y, rnd.uniform(6, 9), rnd.uniform(3, 5), STONE)
    # ferns and mossy rocks on the near bank
    for x, y, ln, ang in ((452, 478, 46, -120), (470, 476, 50, -70), (620, 410, 40, -130), (650, 412, 44, -60),
                          (180, 470, 42, -110), (206, 472, 40, -60), (24, 300, 40, -70)):
        fern(s, x, y, ln, ang, col="#4a9440" if ang < -90 else "#3f8a3a", n=7)
    for x, y, rx, ry in ((560, 400, 16, 9), (682, 440, 14, 8), (140, 458, 12, 7)):
        pebble(s, x, y, rx, ry, STONE)
        s.path(f"M{x - rx * 0.8} {y - ry * 0.3}Q{x} {y - ry * 1.3} {x + rx * 0.6} {y - ry * 0.5}Q{x} {y - ry * 0.4} {x - rx * 0.8} {y - ry * 0.3}Z",
               MOSS[0], 0.9)
    # foreground leaves in the corners
    leaf(s, -14, 486, 120, -30, col=("#2f6b3a", "#58a050"), vein="#1f4f2c")
    leaf(s, 712, 490, 130, 205, col=("#2f6b3a", "#58a050"), vein="#1f4f2c", droop=-0.15)


def light(s):
    # sun shafts through the canopy
    s.circle(600, 30, 240, s.rad([(0, "#fff6d0", 0.16), (100, "#fff6d0", 0)]))


def background(lib):
    s = SVG(800, 480)
    sky(s)
    jungle(s)
    palms_front(s)
    fence(s)
    pond(s)
    water_plants(s)
    stepping_stones(s)
    fountain(s)
    near_bank(s)
    light(s)
    return lib.add_art("pg5_bg", s, hit="box")


# ================================================================ the stone tortoise
TORT_STONE = ("#c4cab0", "#8a9880", "#56624e")
HIP_BACK, HIP_FRONT, NECK = (165, 384), (300, 384), (338, 366)
LEG_BOX = (54, 54, 27, 4)       # w, h, hip inside the box
HEAD_BOX = (72, 58, 3, 40)      # w, h, neck base inside the box
SHELL_CX, SHELL_RIM, SHELL_TOP = 235, 390, 298
DIGIT_POS = [(160, 354, -10), (198, 347, -5), (235, 345, 0), (272, 347, 5), (310, 354, 10)]  # centre x, y, tilt


def leg_path(hx, hy, lean=0, k=1.0):
    """a stout tortoise leg from under the rim at (hx, hy) down to its foot, 47 below"""
    L = 47 * k
    def P(x, y):
        return f"{hx + x + lean * y / L:.1f} {hy + y * k:.1f}"
    return (f"M{P(-18, 0)}C{P(-20, 14)} {P(-15, 26)} {P(-14, 33)}C{P(-17, 39)} {P(-21, 43)} {P(-19, 47)}"
            f"L{P(19, 47)}C{P(21, 43)} {P(16, 39)} {P(14, 33)}C{P(15, 24)} {P(19, 12)} {P(18, 0)}Z")


def leg_shape(s, hx, hy, front, style="stone"):
    """a stout stone leg hanging from its hip (hx, hy), foot on the ground about 47 below"""
    lean = 4 if front else -4
    d = leg_path(hx, hy, lean)
    if style == "outline":
        s.path(d, "#1e2a1a", 0.25)
        s.path(d, stroke="#fff6dc", sw=2.2, extra=' stroke-dasharray="5 4" stroke-opacity="0.9"')
        return
    s.path(d, s.lin([(0, TORT_STONE[0]), (55, TORT_STONE[1]), (100, TORT_STONE[2])], 0, 0, 100, 60),
           stroke="#4e5a46", sw=1.6)
    # scales
    d = ""
    for cx, cy, r in ((-8, 10, 5), (3, 9, 5), (12, 12, 4), (-4, 20, 4.5), (7, 21, 4.5), (1, 30, 4)):
        x, y = hx + cx + lean * cy / 47, hy + cy
        d += f"M{x - r:.1f} {y:.1f}Q{x:.1f} {y + r * 1.3:.1f} {x + r:.1f} {y:.1f}"
    s.path(d, stroke="#5a6652", sw=1.2)
    # claws
    for tx in (-12, -2, 8):
        x = hx + tx + lean
        s.path(f"M{x} {hy + 47}Q{x + 2} {hy + 40} {x + 6} {hy + 41}Q{x + 7} {hy + 44} {x + 5} {hy + 47}Z", "#eef0dc",
               stroke="#4e5a46", sw=1)
    s.path(f"M{hx - 12} {hy + 4}Q{hx - 15} {hy + 16} {hx - 10} {hy + 28}", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.28"')
    s.path(f"M{hx + 6} {hy + 34}Q{hx + 12} {hy + 30} {hx + 15} {hy + 38}Q{hx + 9} {hy + 41} {hx + 6} {hy + 34}Z", MOSS[0], 0.8)


def head_path(nx, ny):
    return (f"M{nx} {ny - 13}C{nx + 14} {ny - 17} {nx + 22} {ny - 30} {nx + 38} {ny - 34}"
            f"C{nx + 56} {ny - 40} {nx + 70} {ny - 30} {nx + 68} {ny - 16}C{nx + 67} {ny - 6} {nx + 57} {ny - 1} {nx + 44} {ny - 3}"
            f"C{nx + 32} {ny - 5} {nx + 22} {ny + 7} {nx} {ny + 13}Z")


def head_shape(s, nx, ny, style="stone"):
    """neck from (nx, ny) out to the right, the head at its end"""
    d = head_path(nx, ny)
    if style == "outline":
        s.path(d, "#1e2a1a", 0.25)
        s.path(d, stroke="#fff6dc", sw=2.2, extra=' stroke-dasharray="5 4" stroke-opacity="0.9"')
        return
    s.path(d, s.lin([(0, TORT_STONE[0]), (55, TORT_STONE[1]), (100, TORT_STONE[2])], 30, 0, 70, 100), stroke="#4e5a46", sw=1.6)
    # mouth, nostril, neck folds, brow
    s.path(f"M{nx + 46} {ny - 9}Q{nx + 58} {ny - 7} {nx + 67} {ny - 14}", stroke="#4e5a46", sw=1.6)
    s.circle(nx + 64, ny - 25, 1.4, "#4e5a46")
    s.path(f"M{nx + 9} {ny - 11}Q{nx + 14} {ny} {nx + 9} {ny + 9}M{nx + 19} {ny - 17}Q{nx + 25} {ny - 6} {nx + 20} {ny + 3}",
           stroke="#4e5a46", sw=1.3)
    s.ellipse(nx + 46, ny - 31, 11, 4, "#ffffff", 0.25)
    s.path(f"M{nx + 20} {ny - 24}Q{nx + 26} {ny - 20} {nx + 30} {ny - 24}", stroke=MOSS[0], sw=3, extra=' stroke-opacity="0.8"')
    # the eye, closed: a carved lid line
    ex, ey = nx + EYE_AT[0], ny + EYE_AT[1]
    s.path(f"M{ex - 6} {ey}Q{ex} {ey + 3.5} {ex + 6} {ey}", stroke="#3a4434", sw=2)
    s.path(f"M{ex - 7} {ey - 4}Q{ex} {ey - 7.5} {ex + 7} {ey - 4}", stroke="#4e5a46", sw=1.4)


EYE_AT = (50, -23)  # the eye, from the neck base


def tortoise_parts(lib):
    parts = {}
    # the slot children: two legs and the head
    w, h, hx, hy = LEG_BOX
    for k, hip, front in ((19, HIP_BACK, False), (20, HIP_FRONT, True)):
        s = canvas(hip[0] - hx, hip[1] - hy, w, h)
        leg_shape(s, hip[0], hip[1], front)
        parts[k] = put(lib, f"pg5_tort_leg{k}", s, pivot=hip)
    w, h, px, py = HEAD_BOX
    s = canvas(NECK[0] - px, NECK[1] - py, w, h)
    head_shape(s, NECK[0], NECK[1])
    parts[21] = put(lib, "pg5_tort_head", s, pivot=NECK)
    # the open, living eye that follows the head
    ex, ey = NECK[0] + EYE_AT[0], NECK[1] + EYE_AT[1]
    s = canvas(ex - 10, ey - 10, 20, 19)
    s.ellipse(ex, ey, 7, 6, "#3a4434")
    s.ellipse(ex, ey, 5.8, 5, "#fff8dc")
    s.circle(ex + 1.2, ey, 3.6, "#2a1a0a")
    s.circle(ex + 2.4, ey - 1.6, 1.3, "#ffffff")
    s.path(f"M{ex - 7.5} {ey - 2}Q{ex} {ey - 9.5} {ex + 7.5} {ey - 2}", stroke="#4e5a46", sw=1.8)
    parts["eye"] = put(lib, "pg5_tort_eye", s, pivot=(ex, ey))
    # the far legs, behind the shell
    s = canvas(180, 372, 110, 62)
    for hxx, lean in ((206, -3), (262, 3)):
        s.path(leg_path(hxx, 380, lean, 0.94), s.lin([(0, "#7a8870"), (100, "#4a5642")]), stroke="#3e4836", sw=1.4)
    parts["far"] = put(lib, "pg5_tort_far", s)
    # the ground shadow
    s = canvas(96, 414, 330, 32)
    s.ellipse(250, 430, 160, 12, "#1e2a14", 0.32)
    parts["shadow"] = put(lib, "pg5_tort_shadow", s)
    # the shell with the stumps where the parts belong
    s = canvas(100, 284, 256, 122)
    # tail
    s.path("M132 376Q112 380 104 392Q118 392 136 388Z", s.lin([(0, TORT_STONE[1]), (100, TORT_STONE[2])]), stroke=TORT_STONE[2], sw=1.4)
    dome = (f"M124 {SHELL_RIM}C124 332 176 {SHELL_TOP} {SHELL_CX} {SHELL_TOP}C294 {SHELL_TOP} 346 332 346 {SHELL_RIM}Z")
    s.path(dome, s.lin([(0, "#d4d8bc"), (45, "#a4ae92"), (100, "#6a7862")], 30, 0, 70, 100), stroke="#4e5a46", sw=2)
    # top plates
    d = ""
    for x0, x1 in ((150, 196), (196, 274), (274, 320)):
        d += f"M{x0} 330Q{(x0 + x1) / 2} {318 if x1 - x0 < 60 else 314} {x1} 330"
    d += "M196 330L206 306M274 330L264 306"
    s.path(d, stroke="#56624e", sw=1.8)
    # the five side plates, where the numbers come
    xs = [128, 180, 217, 253, 290, 342]
    d = ""
    for x in xs[1:-1]:
        d += f"M{x} 333Q{x + (x - SHELL_CX) * 0.06} 356 {x + (x - SHELL_CX) * 0.1} 380"
    d += "M134 380Q235 392 336 380"
    s.path(d, stroke="#56624e", sw=1.8)
    # rim band
    s.path(f"M118 {SHELL_RIM - 6}Q{SHELL_CX} {SHELL_RIM + 10} 352 {SHELL_RIM - 6}L352 {SHELL_RIM + 4}Q{SHELL_CX} {SHELL_RIM + 22} 118 {SHELL_RIM + 4}Z",
           s.lin([(0, "#b4bca0"), (100, "#6a7862")]), stroke="#4e5a46", sw=1.6)
    d = ""
    for x in range(134, 350, 18):
        d += f"M{x} {SHELL_RIM - 2 + abs(x - SHELL_CX) * -0.06 + 10}V{SHELL_RIM + 12 - abs(x - SHELL_CX) * 0.06}"
    s.path(d, stroke="#5a6652", sw=1.2)
    # moss and light
    s.path("M150 322Q170 300 206 304Q186 312 176 326Q160 330 150 322Z", MOSS[0], 0.85)
    s.path("M262 304Q290 306 306 320Q290 318 278 314Z", MOSS[1], 0.7)
    s.path("M176 312Q210 298 252 302", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.35"')
    # broken stumps where the legs and the head are missing
    for hx, hy in (HIP_BACK, HIP_FRONT):
        s.path(f"M{hx - 15} {hy - 2}L{hx - 11} {hy + 6}L{hx - 5} {hy + 3}L{hx} {hy + 8}L{hx + 6} {hy + 3}L{hx + 11} {hy + 7}L{hx + 15} {hy - 2}Z",
               "#7a8670", stroke="#4e5a46", sw=1.2)
    nx, ny = NECK
    s.ellipse(nx + 2, ny, 7, 13, "#4e5a46")
    s.ellipse(nx + 3, ny, 4.5, 10, "#2e3828")
    parts["shell"] = put(lib, "pg5_tort_shell", s)
    # the dashed outlines of the missing parts
    s = canvas(134, 320, 272, 116)
    leg_shape(s, *HIP_BACK, False, style="outline")
    leg_shape(s, *HIP_FRONT, True, style="outline")
    head_shape(s, *NECK, style="outline")
    parts["marks"] = put(lib, "pg5_tort_marks", s)
    # the numbers carved on the shell, and their light
    s = canvas(130, 318, 210, 60)
    h = 30
    for ch, (cx, cy, tilt) in zip("96827", DIGIT_POS):
        s.group(f"rotate({tilt} {cx} {cy})")
        carved_digits(s, ch, cx - h * 0.31, cy - h / 2, h, groove="#2a3424", fill="#ffd460", rim="#fffbe8")
        s.end()
    parts["digits"] = put(lib, "pg5_tort_digits", s)
    s = canvas(90, 250, 290, 160)
    s.ellipse(235, 345, 140, 74, s.rad([(0, "#fff2a0", 0.85), (55, "#ffd460", 0.35), (100, "#ffd460", 0)]))
    d = ""
    for i in range(14):
        a = math.radians(-180 + i * 180 / 13)
        d += f"M235 345L{235 + math.cos(a) * 140:.0f} {345 + math.sin(a) * 90:.0f}L{235 + math.cos(a + 0.07) * 140:.0f} {345 + math.sin(a + 0.07) * 90:.0f}Z"
    s.path(d, "#fff6c8", 0.35)
    parts["glow"] = put(lib, "pg5_tort_glow", s, pivot=(235, 345))
    s = canvas(0, 0, 24, 24)
    sparkle(s, 12, 12, 11)
    s.circle(12, 12, 3, "#ffffff")
    parts["spark"] = put(lib, "pg5_spark", s, pivot=(12, 12))
    return parts


def tortoise(lib):
    p = tortoise_parts(lib)
    N = 30
    rise = 6
    lift = [(8, {"y": p["shell"][2]}, None), (13, {"y": p["shell"][2] - rise}, "inout")]
    # the head stretches out and up from the neck, then settles
    hx, hy = NECK
    pose = [(6, 0, 1.0, 0, None), (12, -rise, 1.16, -18, "inout"), (16, -rise, 1.1, -12, "inout")]
    head_keys = [(fr, {"y": hy + dy, "scaleX": sx, "rotation": rot}, e) for fr, dy, sx, rot, e in pose]
    eye_keys = []
    for fr, dy, sx, rot, e in pose:
        ex, ey = rotate_about(hx + EYE_AT[0] * sx, hy + EYE_AT[1], hx, hy, rot)
        eye_keys.append((fr, {"x": ex, "y": ey + dy, "rotation": rot}, e))
    # a blink while it wakes
    eye_alpha = [(4, {"alpha": 1}, None), (5, {"alpha": 0}, None), (7, {"alpha": 1}, None)]
    merged = {}
    for fr, vals, e in eye_keys + eye_alpha:
        k = merged.setdefault(fr, [{}, None])
        k[0].update(vals)
        k[1] = e or k[1]
    eye_all = [(fr, merged[fr][0], merged[fr][1]) for fr in sorted(merged)]
    legs = []
    for k in (19, 20):
        name, x, y = p[k]
        legs.append(S(f"pg5_obj{k}", name=f"obj{k}", frm=1, to=N, x=x, y=y,
                      keys=[(8, {"y": y, "scaleY": 1}, None), (13, {"y": y - rise, "scaleY": 1 + rise / 46}, "inout")]))
        lib.clip(f"pg5_obj{k}", name)
    lib.clip("pg5_obj21", p[21][0])
    head = S("pg5_obj21", name="obj21", frm=1, to=N, x=hx, y=hy, keys=head_keys)
    sparks = []
    for i, (sx, sy, fr) in enumerate(((170, 322, 20), (300, 330, 22), (236, 308, 24), (130, 360, 26))):
        sparks.append(at(p["spark"], x=sx, y=sy, frm=fr - 3, to=N, scale=0, alpha=1,
                         keys=[(fr, {"scale": 1.2, "rotation": 45}, "out"), (min(fr + 3, N), {"scale": 0, "rotation": 90}, "in")]))
    layers = [
        ("shadow", [at(p["shadow"])]),
        ("far legs", [at(p["far"])]),
        ("shell", [at(p["shell"], keys=lift)]),
        ("marks", [at(p["marks"], keys=[(2, {"alpha": 0}, None)])]),
        ("slots", legs + [head]),
        ("eye", [at(p["eye"], frm=2, to=N, alpha=0, keys=eye_all)]),
        ("glow", [at(p["glow"], frm=15, to=N, alpha=0, scale=0.7,
                     keys=[(20, {"alpha": 1, "scale": 1.05, "y": p["glow"][2] - rise}, "out"), (30, {"alpha": 0.3, "scale": 1}, "inout")])]),
        ("digits", [at(p["digits"], frm=16, to=N, alpha=0, y=p["digits"][2] - rise,
                       keys=[(22, {"alpha": 1}, "inout")])]),
        ("sparkles", sparks),
    ]
    return lib.add_symbol("pg5_tortorise", N, layers, cls="PlacementGroup")


# ================================================================ the flower arch of butterflies
ARCH_POSTS = (40, 180)
ARCH_BASE, ARCH_TOP = 298, 58
BUTTERFLY_SLOTS = {22: (52, 118), 23: (168, 118), 24: (40, 234), 25: (180, 234)}
BUTTERFLY_COLS = {22: ("#8ad8ff", "#2a8ad8", "#1a4a9a", "#ffe27a"), 23: ("#ffd07a", "#f08a2a", "#b84a1a", "#fff4c0"),
                  24: ("#ffb0d8", "#e0508a", "#8a2a6a", "#fff0a0"), 25: ("#fff48a", "#e8c820", "#6a5210", "#5a8ae8")}
KNIFE_REST = (112, 291, 28)   # x, y, rotation of the knife on the ground


def arch_curve(t):
    """a point on the arch's centre line, t from 0 (left foot) to 1 (right foot)"""
    x0, x1 = ARCH_POSTS
    if t < 0.3:
        u = t / 0.3
        return x0, ARCH_BASE - u * (ARCH_BASE - 120)
    if t > 0.7:
        u = (t - 0.7) / 0.3
        return x1, 120 + u * (ARCH_BASE - 120)
    u = (t - 0.3) / 0.4
    a = math.pi * (1 - u)
    cx, r = (x0 + x1) / 2, (x1 - x0) / 2
    return cx + math.cos(a) * r, 120 - math.sin(a) * (120 - ARCH_TOP)


def arch_art(lib):
    x0, x1 = ARCH_POSTS
    s = canvas(0, 30, 226, 284)
    s.ellipse((x0 + x1) / 2, ARCH_BASE + 2, 110, 9, "#1e3a14", 0.3)
    # the two posts and the bent cane of the arch
    pts = [arch_curve(i / 40) for i in range(41)]
    d = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    s.path(d, stroke="#5a3a1c", sw=13)
    s.path(d, stroke="#a8703a", sw=9)
    s.path(d, stroke="#d8a060", sw=2.4, extra=' stroke-dasharray="3 10"')
    # the vine winding round it
    vd = ""
    for i in range(80):
        tt = i / 79
        x, y = arch_curve(tt)
        off = 6 * math.sin(tt * 38)
        vd += ("M" if i == 0 else "L") + f"{x + off:.1f} {y - off * 0.3:.1f}"
    s.path(vd, stroke="#3f7a2e", sw=2.6)
    rnd = random.Random(22)
    # leaves along the arch, big and small, in two greens
    for i in range(46):
        tt = i / 45
        x, y = arch_curve(tt)
        ang = rnd.uniform(0, 360)
        dark = i % 3 == 0
        leaf(s, x, y, rnd.uniform(20, 32), ang, col=("#2f7a36", "#4f9a44") if dark else ("#3f8a3a", "#74c05a"),
             vein="#24502a", wid=0.36, slits=0)
    # flowers, kept off the butterflies' places
    cols = [("#ff8a6a", "#e23a3a"), ("#fbd0e0", "#e86a9a"), ("#ffe27a", "#f0a020"), ("#fff4f0", "#f0a0c0")]
    for i in range(30):
        tt = (i + 0.5) / 30
        x, y = arch_curve(tt)
        x += rnd.uniform(-10, 10)
        y += rnd.uniform(-8, 8)
        if any(abs(x - bx) < 28 and abs(y - by) < 24 for bx, by in BUTTERFLY_SLOTS.values()):
            continue
        hibiscus(s, x, y, rnd.uniform(8, 11), cols[i % 4], rot=rnd.uniform(0, 70))
    # the post feet in stones
    for x in (x0, x1):
        pebble(s, x - 8, ARCH_BASE, 9, 5, STONE)
        pebble(s, x + 8, ARCH_BASE + 1, 8, 4.5, STONE)
    back = put(lib, "pg5_arch", s)
    # the crown in front of the hidden knife
    s = canvas(60, 30, 104, 70)
    for i, (x, y, r) in enumerate(((80, 64, 13), (98, 54, 15), (118, 52, 15), (138, 58, 14), (110, 70, 12), (90, 76, 9), (132, 74, 10))):
        s.circle(x, y, r, s.lin([(0, "#6ab850"), (100, "#2f7a3a")]))
    for x, y, c in ((92, 58, 0), (122, 48, 1), (140, 66, 2), (106, 76, 3), (80, 70, 1)):
        hibiscus(s, x, y, 8, cols[c], rot=x)
    leaf(s, 110, 66, 30, 200, col=("#3f8a3a", "#6ab850"), vein="#2a5a2a", slits=0)
    leaf(s, 110, 66, 28, -20, col=("#3f8a3a", "#6ab850"), vein="#2a5a2a", slits=0)
    front = put(lib, "pg5_arch_crown", s)
    # painted outlines of the four butterflies, each in its own butterfly's colour, so that each
    # one has a place of its own
    s = canvas(0, 80, 226, 190)
    for k, (x, y) in BUTTERFLY_SLOTS.items():
        s.ellipse(x, y, 30, 26, BUTTERFLY_COLS[k][1], 0.28)
        butterfly_outline(s, x, y, 50, col=BUTTERFLY_COLS[k][0], op=1.0)
    marks = put(lib, "pg5_arch_marks", s)
    # the butterflies, each its own art in a slot-sized box
    bodies = {}
    for k, (x, y) in BUTTERFLY_SLOTS.items():
        s = canvas(x - 28, y - 26, 56, 52)
        butterfly(s, x, y, 52, BUTTERFLY_COLS[k])
        bodies[k] = put(lib, f"pg5_butterfly{k}", s, pivot=(x, y))
        lib.clip(f"pg5_obj{k}", bodies[k][0])
    # falling petals
    s = canvas(0, 0, 14, 10)
    s.path("M1 5Q7 -2 13 5Q7 12 1 5Z", s.lin([(0, "#fbd0e0"), (100, "#e86a9a")]))
    petal = put(lib, "pg5_petal", s, pivot=(7, 5))
    return back, front, marks, bodies, petal


def butterflies(lib):
    back, front, marks, bodies, petal = arch_art(lib)
    N = 30
    flights = {22: (3, [(-30, -40), (-60, -110), (-30, -200)]), 23: (4, [(30, -46), (80, -120), (140, -220)]),
               24: (5, [(40, -60), (10, -170), (60, -290)]), 25: (6, [(50, -50), (120, -150), (200, -280)])}
    slots = []
    for k, (x, y) in BUTTERFLY_SLOTS.items():
        start, path = flights[k]
        keys = []
        span = 24 - start
        # wings beat every two frames while it climbs away
        for i, fr in enumerate(range(start, min(start + span, N - 1) + 1, 2)):
            u = (fr - start) / span
            seg = min(int(u * len(path)), len(path) - 1)
            p0 = (0, 0) if seg == 0 else path[seg - 1]
            p1 = path[seg]
            v = u * len(path) - seg
            dx, dy = p0[0] + (p1[0] - p0[0]) * v, p0[1] + (p1[1] - p0[1]) * v
            keys.append((fr, {"x": x + dx, "y": y + dy, "scaleX": 0.3 if i % 2 else 1,
                              "rotation": 12 * math.sin(fr + k), "alpha": 1}, None))
        keys.append((N - 2, {"alpha": 0}, None))
        slots.append(S(f"pg5_obj{k}", name=f"obj{k}", frm=1, to=N, x=x, y=y, keys=keys))
    kx, ky, kr = KNIFE_REST
    # the knife slips out of the crown and tumbles down
    knife = S("ItemArt_46", frm=12, to=N - 1, x=110, y=66, rotation=-70, scale=0.85, alpha=0,
              keys=[(13, {"alpha": 1}, None), (20, {"x": kx - 4, "y": ky - 4, "rotation": kr + 12}, "in"),
                    (23, {"x": kx, "y": ky - 12, "rotation": kr - 6}, "out"), (26, {"x": kx, "y": ky, "rotation": kr}, "in")])
    petals = []
    for i, (px, py, fr) in enumerate(((70, 110, 4), (150, 100, 6), (110, 70, 9), (60, 200, 11), (170, 180, 13))):
        petals.append(at(petal, x=px, y=py, frm=fr, to=N - 1, rotation=0,
                         keys=[(fr + 8, {"x": px + 18, "y": py + 60, "rotation": 160}, None),
                               (min(fr + 16, N - 1), {"x": px - 6, "y": min(py + 130, 292), "rotation": 320, "alpha": 0}, None)]))
    layers = [
        ("arch", [at(back)]),
        ("marks", [at(marks, keys=[(2, {"alpha": 1}, None), (5, {"alpha": 0}, None)])]),
        ("knife", [knife, S("Pickup_46", name="p_46", frm=N, to=N, x=kx, y=ky, rotation=kr, scale=0.85)]),
        ("crown", [at(front)]),
        ("petals", petals),
        ("slots", slots),
    ]
    return lib.add_symbol("pg5_butterflys", N, layers, cls="PlacementGroup")


# ================================================================ the bolted gate
def gate_panel(s, bolt_open, key=False):
    """the woven gate in its frame; its lock plate, and the bolt shot or drawn back"""
    gx0, gy0, gx1, gy1 = GATE
    wood = s.lin([(0, "#c98446"), (100, "#7a431f")], 0, 0, 100, 0)
    s.rect(gx0, gy0 + 6, gx1 - gx0, gy1 - gy0 - 10, "#5a3a1c", rx=4)
    # woven split-bamboo panel
    for i, yy in enumerate(range(gy0 + 14, gy1 - 8, 12)):
        s.rect(gx0 + 6, yy, gx1 - gx0 - 12, 10, s.lin([(0, "#e8d08a"), (100, "#b89a4a")]) if i % 2 else
               s.lin([(0, "#d8bc72"), (100, "#a8883a")]), rx=3)
    d = ""
    for i, yy in enumerate(range(gy0 + 14, gy1 - 8, 12)):
        for xx in range(gx0 + 14 + (i % 2) * 10, gx1 - 8, 20):
            d += f"M{xx} {yy + 1}V{yy + 9}"
    s.path(d, stroke="#8a6a2a", sw=1.6)
    # frame and brace
    for x in (gx0, gx1 - 10):
        s.rect(x, gy0 + 4, 10, gy1 - gy0 - 8, wood, rx=3)
    for y in (gy0 + 4, (gy0 + gy1) / 2 - 5, gy1 - 14):
        s.rect(gx0, y, gx1 - gx0, 10, wood, rx=3)
    s.path(f"M{gx0 + 8} {gy1 - 12}L{gx1 - 8} {(gy0 + gy1) / 2 + 4}", stroke="#7a431f", sw=9)
    s.path(f"M{gx0 + 8} {gy1 - 12}L{gx1 - 8} {(gy0 + gy1) / 2 + 4}", stroke="#b8733e", sw=5)
    # rope lashings at the joints
    for x, y in ((gx0 + 5, gy0 + 9), (gx1 - 5, gy0 + 9), (gx0 + 5, gy1 - 9), (gx1 - 5, gy1 - 9)):
        s.rect(x - 6, y - 7, 12, 14, s.lin([(0, "#e8cf94"), (100, "#b08a50")]), rx=3)
        s.path(f"M{x - 6} {y - 3}L{x + 6} {y + 1}M{x - 6} {y + 2}L{x + 6} {y + 6}", stroke="#8a6a3a", sw=1.2)
    # hinge straps on the left
    for y in (gy0 + 26, gy1 - 30):
        s.rect(gx0 - 2, y - 4, 30, 8, "#4a3a2a", rx=3)
        s.circle(gx0 + 20, y, 2, "#c8a060")
    # the steel lock plate with its square socket: it takes the square-ended bolt key, not a
    # keyhole key
    lx, ly = LOCK
    s.rect(lx - 13, ly - 18, 26, 36, s.lin([(0, "#e8ecf0"), (100, "#7a8088")]), rx=6, stroke="#3a3e44", sw=1.5)
    for y in (ly - 13, ly + 13):
        s.circle(lx, y, 2, "#3a3e44")
    if key:
        # the key standing in the lock, turned a quarter
        s.group(f"rotate(90 {lx} {ly})")
        t_key(s, lx, ly)
        s.end()
    else:
        s.rect(lx - 6, ly - 6, 12, 12, "#9aa0a8", rx=1.5, stroke="#3a3e44", sw=1)
        s.rect(lx - 4, ly - 4, 8, 8, "#1a1c20", rx=1)
    if bolt_open is not None:
        bolt(s, bolt_open)


BOLT_Y = 176
LOCK = (646, 212)


def t_key(s, x, y):
    """the bolt key seen end on in its lock: a steel cross-bar on its shank, a red knob on one end"""
    s.circle(x, y, 4.5, "#3a3a30")
    s.rect(x - 16, y - 3.5, 32, 7, s.lin([(0, "#e8ecf0"), (100, "#7a8088")]), rx=3.5, stroke="#3a3e44", sw=1)
    s.circle(x + 14, y, 4, "#d83a2a", stroke="#7a1a14", sw=1)
    s.circle(x, y, 3, "#9aa0a8", stroke="#3a3e44", sw=1)


def bolt(s, drawn):
    """the sliding bolt: its guides on the gate, the bar shot into the post or drawn back"""
    gx0, gy0, gx1, gy1 = GATE
    bx = gx1 - 44 - (24 if drawn else 0)
    s.rect(bx, BOLT_Y - 5, 58, 10, s.lin([(0, "#e0e0d0"), (100, "#6a6a60")]), rx=4, stroke="#3a3a30", sw=1)
    s.circle(bx + 10, BOLT_Y - 9, 5, "#8a8a80", stroke="#3a3a30", sw=1)
    s.rect(bx + 8, BOLT_Y - 10, 4, 6, "#5a5a50")
    for x in (gx1 - 40, gx1 - 20):
        s.rect(x, BOLT_Y - 8, 8, 16, "#4a3a2a", rx=2)


def gate(lib):
    gx0, gy0, gx1, gy1 = GATE
    N = 15
    # the keeper on the post that the bolt shoots into
    s = canvas(gx1 - 4, BOLT_Y - 12, 28, 24)
    s.rect(gx1 + 2, BOLT_Y - 9, 14, 18, "#3a2a1a", rx=3)
    s.rect(gx1 + 4, BOLT_Y - 6, 10, 12, "#1a100a", rx=2)
    keeper = put(lib, "pg5_gate_keeper", s)
    s = canvas(gx0 - 4, gy0, gx1 - gx0 + 8, gy1 - gy0 + 4)
    gate_panel(s, None)
    shut = put(lib, "pg5_gate", s, pivot=(gx0, (gy0 + gy1) / 2))
    s = canvas(gx0 - 4, gy0, gx1 - gx0 + 8, gy1 - gy0 + 4)
    gate_panel(s, True, key=True)
    free = put(lib, "pg5_gate_free", s, pivot=(gx0, (gy0 + gy1) / 2))
    s = canvas(gx1 - 72, BOLT_Y - 16, 92, 28)
    bolt(s, False)
    bar = put(lib, "pg5_gate_bolt", s)
    # the bolt key, a T-handled socket key, going in and turning
    lx, ly = LOCK
    s = canvas(lx - 18, ly - 8, 36, 16)
    t_key(s, lx, ly)
    key = put(lib, "pg5_gate_key", s, pivot=(lx, ly))
    # the dark inside of the gateway while the gate swings
    s = canvas(gx0, gy0, gx1 - gx0, gy1 - gy0)
    s.rect(gx0, gy0, gx1 - gx0, gy1 - gy0, s.lin([(0, "#1a2a14", 0.5), (100, "#1a2a14", 0)], 0, 0, 100, 0))
    shade = put(lib, "pg5_gate_shade", s)
    layers = [
        ("keeper", [at(keeper)]),
        ("shade", [at(shade, frm=9, to=N, alpha=0, keys=[(12, {"alpha": 1}, None), (N, {"alpha": 0.6}, None)])]),
        ("gate", [at(shut, frm=1, to=8), at(free, frm=9, to=N, scaleX=1,
                                            keys=[(14, {"scaleX": 0.16}, "inout")])]),
        ("bolt", [at(bar, frm=1, to=8, keys=[(5, {"x": bar[1]}, None), (8, {"x": bar[1] - 24}, "inout")])]),
        ("key", [at(key, frm=2, to=8, alpha=0, rotation=0, scale=1.6,
                    keys=[(4, {"alpha": 1, "scale": 1, "rotation": 0}, "in"), (6, {"rotation": 90}, "inout"), (8, {"rotation": 90}, None)])]),
        ("nav", [S("NavRight", name="pg6", frm=N, to=N, x=(gx0 + gx1) / 2 + 8, y=(gy0 + gy1) / 2 + 6)]),
    ]
    return lib.add_symbol("pg5_doors5", N, layers, cls="ReactionClip")


# ================================================================ the dry flower bed
BED = (330, 470, 226)   # x0, x1, front y of the bed
CLUMPS = {"left": (366, 216), "right": (434, 216)}   # the base of each clump
PART = {"left": (-24, -34), "right": (17, 24)}        # how far each clump turns and moves aside


def stalks(s, bx, by, side, rnd, dry):
    """one clump of stalks rising from (bx, by); side -1 leans left, 1 right"""
    out = []
    for i in range(9):
        u = (i - 4) / 4
        h = rnd.uniform(78, 108) * (1 - 0.25 * abs(u))
        top = (bx + u * 34 + side * rnd.uniform(2, 10), by - h)
        ctrl = (bx + u * 14, by - h * 0.5)
        out.append((ctrl, top))
        if dry:
            s.path(f"M{bx + u * 6:.1f} {by}Q{ctrl[0]:.1f} {ctrl[1]:.1f} {top[0]:.1f} {top[1]:.1f}", stroke="#8a6a3a", sw=2.4)
            # drooping dead head and a couple of curled leaves
            s.path(f"M{top[0]:.1f} {top[1]:.1f}q{side * 6} -2 {side * 8} 8", stroke="#7a5a2a", sw=2)
            s.circle(top[0] + side * 8, top[1] + 10, 3.6, "#8a6238")
            mx, my = (bx + ctrl[0]) / 2, (by + ctrl[1]) / 2
            s.path(f"M{mx:.1f} {my:.1f}q{-side * 10} -2 {-side * 14} 6q{side * 8} 2 {side * 14} -6Z", "#a88a52")
        else:
            s.path(f"M{bx + u * 6:.1f} {by}Q{ctrl[0]:.1f} {ctrl[1]:.1f} {top[0]:.1f} {top[1]:.1f}", stroke="#3f7a2e", sw=3)
            for t_ in (0.35, 0.6):
                lx = bx + u * 6 + (top[0] - bx) * t_
                ly = by + (top[1] - by) * t_
                leaf(s, lx, ly, rnd.uniform(16, 24), (-150 if rnd.random() < 0.5 else -30) + rnd.uniform(-15, 15),
                     col=("#3f8a3a", "#74c05a"), vein="#2a5a2a", wid=0.3, slits=0)
    return out


def flower_bed(lib):
    x0, x1, fy = BED
    N = 15
    rnd = random.Random(41)
    # the bed: a ring of stones round dry earth
    s = canvas(x0 - 14, fy - 40, x1 - x0 + 28, 56)
    s.ellipse((x0 + x1) / 2, fy - 10, (x1 - x0) / 2 + 6, 15, "#6a4a2a")
    s.ellipse((x0 + x1) / 2, fy - 12, (x1 - x0) / 2 - 2, 12, s.lin([(0, "#b08a5a"), (100, "#8a6238")]))
    for i in range(16):
        a = math.radians(i * 360 / 16)
        if math.sin(a) < -0.2:
            continue
        pebble(s, (x0 + x1) / 2 + math.cos(a) * ((x1 - x0) / 2 + 2), fy - 10 + math.sin(a) * 14, 9, 5, STONE)
    d = ""
    for i in range(9):
        x = x0 + 12 + i * (x1 - x0 - 24) / 8
        d += f"M{x:.0f} {fy - 18 + (i % 3) * 3}l5 -2M{x + 8:.0f} {fy - 10 - (i % 2) * 3}l4 1"
    s.path(d, stroke="#6a4a2a", sw=1.6)
    bed = put(lib, "pg5_bed", s)
    s = canvas(x0 - 14, fy - 40, x1 - x0 + 28, 56)
    s.ellipse((x0 + x1) / 2, fy - 12, (x1 - x0) / 2 - 2, 12, s.lin([(0, "#6a4a2a"), (100, "#4a3018")]))
    s.ellipse((x0 + x1) / 2 - 30, fy - 14, 24, 5, "#9ad8dc", 0.5)
    s.ellipse((x0 + x1) / 2 + 36, fy - 8, 18, 4, "#9ad8dc", 0.45)
    wet = put(lib, "pg5_bed_wet", s)
    # the dry tangle that chokes the path
    s = canvas(x0 - 20, 96, x1 - x0 + 40, fy - 96)
    d = ""
    for x, y, r in ((346, 196, 26), (372, 176, 30), (400, 160, 32), (428, 176, 30), (454, 196, 26), (388, 128, 22),
                    (414, 126, 22), (400, 200, 28), (362, 146, 18), (440, 146, 18)):
        d += dots_d(x, y, r)
    s.path(d, s.lin([(0, "#9a8a52"), (100, "#6a5a30")]))
    d = ""
    for x, y, r in ((360, 186, 12), (392, 150, 14), (430, 166, 12), (410, 196, 12), (378, 122, 9)):
        d += dots_d(x, y, r)
    s.path(d, "#b8a466", 0.6)
    wilted = []
    for side, (bx, by) in ((-1, CLUMPS["left"]), (1, CLUMPS["right"])):
        wilted += [(top, side) for i, (ctrl, top) in enumerate(stalks(s, bx, by, side, rnd, True)) if i % 2 == 0]
    # thorny dead branches across
    d = ""
    for y0, y1 in ((150, 128), (178, 188), (120, 160), (200, 170)):
        d += f"M{x0 - 6} {y0}C{x0 + 40} {y0 - 30} {x1 - 60} {y1 + 30} {x1 + 6} {y1}"
    s.path(d, stroke="#6a4a2a", sw=3.2)
    s.path(d, stroke="#a8844a", sw=1.4)
    thorns = ""
    for i in range(30):
        x = x0 + rnd.uniform(0, x1 - x0)
        y = rnd.uniform(118, 200)
        thorns += f"M{x:.0f} {y:.0f}l{rnd.choice((-5, 5))} -4"
    s.path(thorns, stroke="#6a4a2a", sw=1.6)
    # the flowers that died of thirst, hanging their faded heads over the tangle
    for (tx, ty), side in wilted:
        hx, hy = tx + side * 8, ty + 12
        for k in range(5):
            a = math.radians(40 + k * 25)
            px, py = hx + math.cos(a) * 9 * side, hy + math.sin(a) * 9
            s.path(f"M{hx:.1f} {hy:.1f}Q{(hx + px) / 2 + 3:.1f} {(hy + py) / 2 - 3:.1f} {px:.1f} {py:.1f}"
                   f"Q{(hx + px) / 2 - 3:.1f} {(hy + py) / 2 + 3:.1f} {hx:.1f} {hy:.1f}Z", "#c8968a", stroke="#7a4a3a", sw=0.8)
        s.circle(hx, hy, 2.6, "#6a4a2a")
    dry = put(lib, "pg5_bed_dry", s)
    # the two green clumps and their blooms, each turning about its own base
    greens, blooms = {}, {}
    cols = [("#fff4f0", "#f0a0c0"), ("#ff8a6a", "#e23a3a"), ("#ffe27a", "#f0a020"), ("#fbd0e0", "#e86a9a"), ("#d8c8ff", "#8a6ad8")]
    for side, key in ((-1, "left"), (1, "right")):
        bx, by = CLUMPS[key]
        rr = random.Random(60 + side)
        s = canvas(bx - 70, 90, 140, by - 90 + 6)
        tops = stalks(s, bx, by, side, rr, False)
        greens[key] = put(lib, f"pg5_bed_{key}", s, pivot=(bx, by))
        s = canvas(bx - 70, 90, 140, by - 90 + 6)
        for i, (ctrl, top) in enumerate(tops):
            c = cols[(i + (side > 0) * 2) % len(cols)]
            if i % 3 == 0:
                bloom(s, top[0], top[1], 10, c, rot=i * 13)
            else:
                hibiscus(s, top[0], top[1], 11, c, rot=i * 17)
        for i in range(4):
            x = bx + rr.uniform(-30, 30)
            y = by - rr.uniform(30, 60)
            hibiscus(s, x, y, 7, cols[(i + 1) % len(cols)], rot=i * 20)
        blooms[key] = put(lib, f"pg5_bed_{key}_bloom", s, pivot=(bx, by))
    # the watering can (drawn by the pond; it pours from the upper right)
    cx, cy = 486, 150
    s = canvas(cx - 50, cy - 40, 96, 74)
    g = s.lin([(0, "#8ad0c8"), (100, "#3a8a8a")], 0, 0, 100, 100)
    s.path(f"M{cx - 20} {cy - 18}L{cx - 58 + 12} {cy - 4}L{cx - 56 + 12} {cy + 2}L{cx - 18} {cy - 8}Z", g, stroke="#1f4a4a", sw=1.4)
    s.ellipse(cx - 46, cy - 1, 5, 8, "#5aa8a8", stroke="#1f4a4a", sw=1.2)
    s.rect(cx - 22, cy - 24, 44, 46, g, rx=8, stroke="#1f4a4a", sw=1.6)
    s.path(f"M{cx - 12} {cy - 24}Q{cx + 4} {cy - 44} {cx + 20} {cy - 22}", stroke="#1f4a4a", sw=4)
    s.path(f"M{cx + 22} {cy - 16}Q{cx + 38} {cy - 4} {cx + 22} {cy + 12}", stroke="#1f4a4a", sw=4)
    s.rect(cx - 22, cy - 2, 44, 5, "#c87a3a")
    s.rect(cx - 22, cy - 18, 44, 4, "#c87a3a")
    s.rect(cx - 16, cy - 18, 6, 34, "#ffffff", rx=3, op=0.3)
    can = put(lib, "pg5_can", s, pivot=(cx, cy))
    # the water from the rose
    s = canvas(330, 150, 120, 80)
    d = ""
    for i in range(14):
        a = i / 13
        x = 436 - a * 30 + rnd.uniform(-4, 4)
        d += f"M{x:.0f} {158 + a * 4:.0f}Q{x - 30:.0f} {180:.0f} {x - 50 - a * 40:.0f} {222 - rnd.uniform(0, 8):.0f}"
    s.path(d, stroke="#bff0f0", sw=2, extra=' stroke-dasharray="6 5" stroke-opacity="0.9"')
    water = put(lib, "pg5_can_water", s)
    tilt = -34
    layers = [
        ("bed", [at(bed), at(wet, frm=3, to=N, alpha=0, keys=[(7, {"alpha": 1}, None)])]),
        ("dry", [at(dry, frm=1, to=10, keys=[(5, {"alpha": 1}, None), (9, {"alpha": 0}, None)])]),
        ("green", [at(greens[k], frm=4, to=N, scaleX=0.5, scaleY=0.1, rotation=0,
                      keys=[(10, {"scaleX": 1, "scaleY": 1}, "out"), (12, {"rotation": 0, "x": CLUMPS[k][0]}, None),
                            (14, {"rotation": PART[k][0], "x": CLUMPS[k][0] + PART[k][1]}, "inout")])
                   for k in ("left", "right")]),
        ("blooms", [at(blooms[k], frm=8, to=N, scale=0.7, alpha=0, rotation=0,
                       keys=[(11, {"scale": 1, "alpha": 1}, "out"), (12, {"rotation": 0, "x": CLUMPS[k][0]}, None),
                             (14, {"rotation": PART[k][0], "x": CLUMPS[k][0] + PART[k][1]}, "inout")])
                    for k in ("left", "right")]),
        ("can", [at(can, frm=2, to=11, alpha=0, rotation=0, y=can[2] - 20,
                    keys=[(3, {"alpha": 1, "y": can[2]}, "out"), (5, {"rotation": tilt}, "inout"), (9, {"rotation": tilt, "alpha": 1, "y": can[2]}, None),
                          (11, {"rotation": 0, "alpha": 0, "y": can[2] - 24}, "in")])]),
        ("water", [at(water, frm=5, to=10, alpha=0, keys=[(6, {"alpha": 1}, None), (9, {"alpha": 1}, None), (10, {"alpha": 0}, None)])]),
        ("nav", [S("NavUp", name="pg7", frm=N, to=N, x=400, y=168)]),
    ]
    return lib.add_symbol("pg5_flowers", N, layers, cls="ReactionClip")


def build(lib):
    bg = background(lib)
    items = [A(bg)]
    items.append(S(flower_bed(lib), name="flowers"))
    items.append(S(gate(lib), name="doors5"))
    items.append(S(butterflies(lib), name="butterflys"))
    items.append(S(tortoise(lib), name="tortorise"))
    items.append(S("Pickup_22", name="p_22", x=318, y=256, scale=0.7, rotation=-12))
    objects, panels = pz5.build(lib)
    items += objects
    items.append(S("NavDown", name="pg3", x=350, y=445))
    items += panels
    return {"frame": 12, "label": "pg5", "items": items}
