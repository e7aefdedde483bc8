"""The tortoise pond's backdrop: sky, jungle, the bamboo fence, the pond with its stones, plants and
fountain, the near bank."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import SVG, f, smooth, ridge, palm, leaf, bush, dots_d
import math
import random
from scene_pg56_pond_plan import FOUNTAIN, GATE, MOSS, PATH_MOUTH, POND, SPOTS, STONE  # noqa: F401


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
