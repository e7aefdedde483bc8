"""The great gate's background: late golden sky, the jungle wall on both sides, the stone pillars,
the carved lintel, the plaza and the path to the gate. The doors, bolts and lock are drawn by
scene_pg7_gate.py; they lie over the dark doorway drawn here."""
import math
import random
import sys

sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import SVG, f, smooth, ridge, palm, leaf, bush, drum, mask, dots_d, tapered  # noqa: E402
from scene_pg7_geo import *  # noqa: E402,F403

STONE = ("#ecd3a2", "#c4a77e", "#a88d6c", "#84705a")
WOOD = ("#c9803f", "#a0612f", "#6b3a1c", "#4a2814")
INK = "#3a1e0e"


def flower(s, x, y, r, col="#e8483a", centre="#ffd84a"):
    d = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        d += dots_d(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.5)
    s.path(d, col)
    s.circle(x, y, r * 0.25, centre)


def vine(s, pts, seed, leafcol=("#3f7a44", "#7ab04e"), width=2.4, n=7, flowers=0):
    rnd = random.Random(seed)
    s.path(smooth(pts), stroke="#4a5a26", sw=width)
    # leaves along the vine
    for i in range(n):
        t = (i + 0.5) / n
        k = t * (len(pts) - 1)
        j = min(int(k), len(pts) - 2)
        u = k - j
        x = pts[j][0] + (pts[j + 1][0] - pts[j][0]) * u
        y = pts[j][1] + (pts[j + 1][1] - pts[j][1]) * u
        ang = rnd.choice((-1, 1)) * rnd.uniform(30, 80) + 90
        leaf(s, x, y, rnd.uniform(11, 17), ang, col=leafcol, vein="#2a5a2e", wid=0.34, slits=0, droop=0.2)
    for i in range(flowers):
        t = (i + 0.3) / max(1, flowers)
        k = t * (len(pts) - 1)
        j = min(int(k), len(pts) - 2)
        u = k - j
        x = pts[j][0] + (pts[j + 1][0] - pts[j][0]) * u
        y = pts[j][1] + (pts[j + 1][1] - pts[j][1]) * u
        flower(s, x + 3, y + 4, 5.5, rnd.choice(("#e8483a", "#f2a0c0", "#ff8a3a")))


def sky(s):
    s.rect(0, 0, 800, 480, s.lin([(0, "#e3875c"), (28, "#f3ad63"), (55, "#ffd486"), (85, "#ffe8b4")]))
    # sun behind the gate: a broad glow and soft rays
    cx, cy = SEAM, 200
    d = ""
    for i in range(16):
        a0 = math.radians(-180 + i * 11.5 + 3)
        a1 = a0 + math.radians(4.5)
        d += f"M{f(cx)} {f(cy)}L{f(cx + math.cos(a0) * 620)} {f(cy + math.sin(a0) * 620)}L{f(cx + math.cos(a1) * 620)} {f(cy + math.sin(a1) * 620)}Z"
    s.path(d, "#fff3c8", 0.22)
    s.circle(cx, cy, 330, s.rad([(0, "#fff9e0", 1), (22, "#fff0b8", 0.85), (55, "#ffd98a", 0.35), (100, "#ffd080", 0)]))
    # thin evening clouds
    for x, y, w, op in ((150, 46, 190, 0.55), (520, 30, 240, 0.5), (610, 84, 150, 0.4), (60, 110, 120, 0.35)):
        s.path(f"M{f(x - w / 2)} {f(y)}Q{f(x - w / 4)} {f(y - 9)} {f(x)} {f(y - 6)}Q{f(x + w / 4)} {f(y - 13)} {f(x + w / 2)} {f(y)}Q{f(x)} {f(y + 5)} {f(x - w / 2)} {f(y)}Z", "#ffe6c0", op)
    # far palms behind the gate, in the haze
    for px, h, lean in ((262, 78, -10), (300, 60, 8), (418, 70, 12), (452, 52, -6)):
        palm(s, px, 118, h, lean, flat="#e4a874", fronds=6, seed=px)
    # birds far away
    d = ""
    for bx, by, bw in ((520, 118, 7), (540, 108, 5), (140, 150, 6), (612, 140, 5)):
        d += f"M{f(bx - bw)} {f(by)}Q{f(bx - bw / 2)} {f(by - bw * 0.6)} {f(bx)} {f(by)}Q{f(bx + bw / 2)} {f(by - bw * 0.6)} {f(bx + bw)} {f(by)}"
    s.path(d, stroke="#8a4a3a", sw=1.6)


def jungle(s, side):
    """the jungle wall left (side -1) or right (side 1) of the gate"""
    def X(x):
        return x if side < 0 else 800 - x + (0 if side < 0 else 0)
    # the deep green mass
    edge = [(150, -10), (138, 60), (120, 120), (132, 190), (112, 260), (124, 330), (104, 400)] if side < 0 else \
           [(112, -10), (102, 70), (116, 150), (98, 220), (112, 300), (96, 360), (120, 410)]
    xs = [(X(x), y) for x, y in edge]
    d = smooth(xs) + f"L{f(X(-20))} 420L{f(X(-20))} -10Z"
    s.path(d, s.lin([(0, "#24463a"), (60, "#2d5a3c"), (100, "#35603a")]))
    # trunks
    trunks = ((30, 36), (92, 20)) if side < 0 else ((40, 40), (100, 22), (150, 16))
    for tx, tw in trunks:
        x = X(tx)
        g = s.lin([(0, "#4a2e1c"), (60, "#7a4e30"), (100, "#d89a58")] if side < 0 else [(0, "#d89a58"), (40, "#7a4e30"), (100, "#4a2e1c")], 0, 0, 100, 0)
        s.path(tapered((x - side * 6, 430), (x + side * 8, 200), (x - side * 4, -10), tw, tw * 0.7, 8), g)
        # bark lines
        dd = ""
        for i in range(6):
            yy = 40 + i * 62
            dd += f"M{f(x - tw * 0.3)} {f(yy)}q{f(tw * 0.2)} 14 {f(tw * 0.05)} 30"
        s.path(dd, stroke="#3a2214", sw=1.2)
    # big leaves reaching towards the light
    rnd = random.Random(7 if side < 0 else 8)
    spots = ((0, 40, 120, 12), (-10, 140, 140, 0), (20, 230, 110, -18), (-6, 320, 130, 8), (40, 90, 90, 30),
             (30, 380, 90, -30), (60, 180, 80, 20), (-20, 10, 110, 40))
    for x, y, ln, a in spots:
        ang = a if side < 0 else 180 - a
        cols = rnd.choice((("#2f6a3a", "#6fa84c"), ("#2a5e36", "#5e9a48"), ("#336e3c", "#8ab455")))
        leaf(s, X(x), y, ln * 1.0, ang, col=cols, vein="#1f4a2c", wid=0.3, droop=0.18 * -side)
    # golden rim light on the edge that faces the gate
    s.path(smooth(xs), stroke="#ffd27a", sw=3, extra=' stroke-opacity="0.5"')
    # hanging vines
    for i, (x0, x1, yb) in enumerate(((60, 70, 210), (120, 110, 150), (20, 26, 260)) if side < 0 else ((70, 64, 230), (130, 124, 170), (30, 40, 280))):
        vine(s, [(X(x0), -5), (X((x0 + x1) / 2 + 6), yb / 2), (X(x1), yb)], seed=i + (10 if side < 0 else 20), n=6, flowers=1 if i == 0 else 0)


def pillar(s, x0, x1, inner_right):
    w = x1 - x0
    # long evening shadow falling towards the viewer
    sh = -1 if inner_right else 1
    s.path(f"M{f(x0)} {f(PIL_B)}L{f(x1)} {f(PIL_B)}L{f(x1 + sh * 90 + (0 if inner_right else 40))} 480L{f(x0 + sh * 130)} 480Z", "#5a2e14", 0.22)
    # body: warm rim light on the side that faces the doorway
    stops = [(0, STONE[3]), (45, STONE[2]), (82, STONE[1]), (94, STONE[0]), (100, "#fff0c8")]
    if not inner_right:
        stops = [(100 - o, c) for o, c in reversed(stops)]
    s.rect(x0, PIL_T, w, PIL_B - PIL_T, s.lin(stops, 0, 0, 100, 0))
    # courses of stone
    d = ""
    course = 34
    y = PIL_T + 8
    i = 0
    while y < PIL_B - 12:
        d += f"M{f(x0 + 1)} {f(y)}H{f(x1 - 1)}"
        jx = x0 + w * (0.35 if i % 2 else 0.68)
        d += f"M{f(jx)} {f(y)}V{f(min(y + course, PIL_B - 12))}"
        y += course
        i += 1
    s.path(d, stroke=STONE[3], sw=1.3)
    # blocks of slightly different stone
    rnd = random.Random(x0 * 3)
    light, dark = "", ""
    y = PIL_T + 8
    i = 0
    while y < PIL_B - 12:
        jx = x0 + w * (0.35 if i % 2 else 0.68)
        for bx0, bx1 in ((x0 + 1, jx), (jx, x1 - 1)):
            r = rnd.random()
            rect = f"M{f(bx0 + 1)} {f(y + 1)}H{f(bx1 - 1)}V{f(min(y + course, PIL_B - 12) - 1)}H{f(bx0 + 1)}Z"
            if r < 0.33:
                dark += rect
            elif r > 0.72:
                light += rect
        y += course
        i += 1
    s.path(dark, "#5a4630", 0.1)
    s.path(light, "#fff4d8", 0.12)
    # the shade under the capital and the carved grooves along the edges
    s.rect(x0, PIL_T + 6, w, 14, s.lin([(0, "#3a2a1a", 0.35), (100, "#3a2a1a", 0)]))
    s.path(f"M{f(x0 + 7)} {f(PIL_T + 14)}V{f(PIL_B - 16)}M{f(x1 - 7)} {f(PIL_T + 14)}V{f(PIL_B - 16)}", stroke=STONE[3], sw=2.4)
    s.path(f"M{f(x0 + 9)} {f(PIL_T + 14)}V{f(PIL_B - 16)}M{f(x1 - 5)} {f(PIL_T + 14)}V{f(PIL_B - 16)}", stroke="#fff0c8", sw=1, extra=' stroke-opacity="0.45"')
    # worn corners and a few chips
    rnd = random.Random(x0)
    dd = ""
    for _ in range(9):
        cx, cy = rnd.uniform(x0 + 8, x1 - 8), rnd.uniform(PIL_T + 20, PIL_B - 30)
        dd += dots_d(cx, cy, rnd.uniform(1.2, 2.4))
    s.path(dd, STONE[3], 0.6)
    # moss at the foot
    s.path(f"M{f(x0)} {f(PIL_B - 4)}Q{f(x0 + w * 0.2)} {f(PIL_B - 22)} {f(x0 + w * 0.45)} {f(PIL_B - 8)}Q{f(x0 + w * 0.7)} {f(PIL_B - 18)} {f(x1)} {f(PIL_B - 6)}L{f(x1)} {f(PIL_B)}L{f(x0)} {f(PIL_B)}Z", "#5e8a3e", 0.85)
    # plinth
    s.rect(x0 - 8, PIL_B - 6, w + 16, 14, s.lin([(0, STONE[1]), (100, STONE[3])]), rx=3)
    s.rect(x0 - 8, PIL_B - 6, w + 16, 3, "#fff0c8", op=0.45)
    # capital
    s.rect(x0 - 10, PIL_T - 10, w + 20, 16, s.lin([(0, STONE[0]), (100, STONE[2])]), rx=3)
    s.rect(x0 - 4, PIL_T + 6, w + 8, 6, STONE[3], rx=2)
    d = ""
    for i in range(7):
        d += dots_d(x0 + 6 + i * (w - 12) / 6, PIL_T - 2, 2.2)
    s.path(d, STONE[3])
    # fire bowl on the capital (the flames are an animated clip)
    cx = (x0 + x1) / 2
    s.path(f"M{f(cx - 10)} {f(PIL_T - 10)}L{f(cx - 6)} {f(PIL_T - 22)}L{f(cx + 6)} {f(PIL_T - 22)}L{f(cx + 10)} {f(PIL_T - 10)}Z", WOOD[3])
    s.path(f"M{f(cx - 34)} {f(PIL_T - 34)}Q{f(cx - 30)} {f(PIL_T - 16)} {f(cx)} {f(PIL_T - 16)}Q{f(cx + 30)} {f(PIL_T - 16)} {f(cx + 34)} {f(PIL_T - 34)}Z",
           s.lin([(0, "#d89a4a"), (50, "#a8642a"), (100, "#6e3a16")]), stroke="#4a2410", sw=1.5)
    s.path(f"M{f(cx - 30)} {f(PIL_T - 27)}Q{f(cx)} {f(PIL_T - 20)} {f(cx + 30)} {f(PIL_T - 27)}", stroke="#ffd27a", sw=1.6)
    s.ellipse(cx, PIL_T - 34, 34, 5, "#5a2a10")
    s.ellipse(cx, PIL_T - 35, 30, 3.5, "#ff9a3c")


def relief_drum(s, cx, cy):
    """a carved drum relief on the left pillar"""
    s.circle(cx + 2, cy + 3, 50, "#5a3a22", 0.25)
    s.circle(cx, cy, 50, s.lin([(0, STONE[1]), (100, STONE[3])]))
    s.circle(cx, cy, 44, s.rad([(0, STONE[1]), (100, STONE[2])], 40, 35, 70))
    d = ""
    for i in range(16):
        a = math.radians(i * 22.5)
        d += dots_d(cx + math.cos(a) * 47, cy + math.sin(a) * 47, 1.8)
    s.path(d, STONE[3])
    drum(s, cx, cy + 30, 40, 52, body=("#b89a74", "#8a7258"), skin=("#e8d3aa", "#c4a77e"), shadow=False)
    for sx in (-1, 1):
        s.path(f"M{f(cx + sx * 8)} {f(cy - 34)}L{f(cx + sx * 26)} {f(cy - 14)}", stroke="#7a6450", sw=4)
        s.circle(cx + sx * 27, cy - 13, 3.5, "#7a6450")


def lintel(s):
    x0, x1 = DOOR_L - 8, DOOR_R + 8
    y0, y1 = 104, 138
    # the arched crest above the beam
    s.path(f"M{f(x0 + 4)} {f(y0 + 2)}Q{f(SEAM)} {f(20)} {f(x1 - 4)} {f(y0 + 2)}Z", s.lin([(0, WOOD[0]), (60, WOOD[1]), (100, WOOD[2])]), stroke=WOOD[3], sw=2)
    s.path(f"M{f(x0 + 22)} {f(y0 + 1)}Q{f(SEAM)} {f(36)} {f(x1 - 22)} {f(y0 + 1)}", stroke="#e8b060", sw=2)
    # studs along the crest
    d = ""
    for i in range(1, 12):
        t = i / 12
        px = (1 - t) ** 2 * (x0 + 4) + 2 * (1 - t) * t * SEAM + t * t * (x1 - 4)
        py = (1 - t) ** 2 * (y0 + 2) + 2 * (1 - t) * t * 20 + t * t * (y0 + 2)
        if abs(px - SEAM) > 30:
            d += dots_d(px, py + 9, 3)
    s.path(d, "#f0c860", stroke="#7a5a1c", sw=1)
    # carved drums beside the mask
    for dx in (-62, 62):
        drum(s, SEAM + dx, y0 - 2, 24, 30, body=("#b86a34", "#7a3e1c"), skin=("#f0d8a8", "#c8a070"), shadow=False)
    # the great mask
    s.ellipse(SEAM, 74, 40, 44, "#4a2410", 0.35)
    mask(s, SEAM, 70, 50, wood=("#e09a52", "#8a4a24"), accent="#2f8f8a", accent2="#ffd86a")
    # feathers / rays of the mask
    for a in (-60, -35, -12, 12, 35, 60):
        r = math.radians(a - 90)
        bx, by = SEAM + math.cos(r) * 34, 70 + math.sin(r) * 40
        tx, ty = SEAM + math.cos(r) * 54, 70 + math.sin(r) * 58
        s.path(tapered((bx, by), ((bx + tx) / 2, (by + ty) / 2), (tx, ty), 8, 2, 4), "#c8483a" if abs(a) > 30 else "#2f8f8a")
    # the beam
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lin([(0, WOOD[0]), (50, WOOD[1]), (100, WOOD[2])]), rx=4)
    s.rect(x0, y0, x1 - x0, 4, "#f0b868", op=0.6)
    zz = [(x0 + 8 + i * 12, y0 + 12 if i % 2 else y0 + 24) for i in range(int((x1 - x0 - 16) / 12) + 1)]
    s.path("M" + " ".join(f"{f(a)} {f(b)}" for a, b in zz), stroke=WOOD[3], sw=2.2)
    d = ""
    for i in range(9):
        d += dots_d(x0 + 14 + i * (x1 - x0 - 28) / 8, y1 - 6, 2.4)
    s.path(d, "#f0c860")
    # tassels hanging from the beam ends
    for tx in (x0 + 16, x1 - 16):
        s.path(f"M{f(tx)} {f(y1)}V{f(y1 + 22)}", stroke="#7a3e1c", sw=2)
        for j, c in enumerate(("#c8483a", "#ffd86a", "#2f8f8a")):
            s.circle(tx, y1 + 6 + j * 7, 3.4, c)
        s.path(f"M{f(tx - 5)} {f(y1 + 26)}L{f(tx)} {f(y1 + 22)}L{f(tx + 5)} {f(y1 + 26)}L{f(tx + 3)} {f(y1 + 40)}L{f(tx - 3)} {f(y1 + 40)}Z", "#c8483a")


def doorway(s):
    # the dark doorway the doors close (seen only at the edges)
    s.rect(DOOR_L - 2, DOOR_T - 4, DOOR_R - DOOR_L + 4, DOOR_B - DOOR_T + 6, "#2a1810")
    s.rect(DOOR_L - 2, DOOR_T - 4, DOOR_R - DOOR_L + 4, 10, "#140a06", op=0.6)


def ground(s):
    s.path(ridge(-10, 810, 396, [(120, 392), (340, 398), (560, 390), (700, 396)], 490),
           s.lin([(0, "#d8a66a"), (55, "#c18e56"), (100, "#a8743e")]))
    # the edge of the jungle's shade on the ground
    s.path("M-10 396L150 398Q110 440 120 490L-10 490Z", "#3a2a14", 0.28)
    s.path("M810 396L560 396Q600 440 590 490L810 490Z", "#3a2a14", 0.28)
    # the path of flagstones to the gate
    s.path(f"M{f(DOOR_L - 10)} 420L{f(DOOR_R + 10)} 420L{f(560)} 490L{f(120)} 490Z", s.lin([(0, "#f0d4a0"), (100, "#d8b27a")]))
    rnd = random.Random(11)
    d = ""
    rows = ((424, 10, 22), (438, 9, 26), (455, 8, 32), (474, 7, 38))
    for y, n, ww in rows:
        t = (y - 420) / 70
        xl = DOOR_L - 10 + (120 - DOOR_L + 10) * t
        xr = DOOR_R + 10 + (560 - DOOR_R - 10) * t
        step = (xr - xl) / n
        for i in range(n):
            cx = xl + step * (i + 0.5) + rnd.uniform(-2, 2)
            hw, hh = step * 0.42, (6 + t * 8)
            d += f"M{f(cx - hw)} {f(y)}Q{f(cx - hw)} {f(y - hh)} {f(cx)} {f(y - hh)}Q{f(cx + hw)} {f(y - hh)} {f(cx + hw)} {f(y)}Q{f(cx + hw)} {f(y + hh * 0.7)} {f(cx)} {f(y + hh * 0.7)}Q{f(cx - hw)} {f(y + hh * 0.7)} {f(cx - hw)} {f(y)}Z"
    s.path(d, "#f6e2b8", 0.55, stroke="#b08a5a", sw=1)
    # the threshold steps
    s.rect(DOOR_L - 16, DOOR_B - 2, DOOR_R - DOOR_L + 32, 12, s.lin([(0, STONE[0]), (100, STONE[2])]), rx=2)
    s.rect(DOOR_L - 30, DOOR_B + 10, DOOR_R - DOOR_L + 60, 13, s.lin([(0, STONE[1]), (100, STONE[3])]), rx=2)
    s.rect(DOOR_L - 30, DOOR_B + 10, DOOR_R - DOOR_L + 60, 3, "#fff0c8", op=0.5)
    # pebbles and tufts
    d = ""
    for x, y, r in ((96, 452, 4), (250, 466, 3), (470, 458, 3.5), (512, 470, 4), (70, 470, 3), (690, 440, 4)):
        d += dots_d(x, y, r)
    s.path(d, "#e8d2a8", stroke="#9c7a50", sw=1)
    d = ""
    for x, y in ((236, 426), (448, 428), (112, 404), (566, 408), (250, 478), (520, 448)):
        d += f"M{f(x - 6)} {f(y)}Q{f(x - 4)} {f(y - 9)} {f(x - 1)} {f(y - 12)}M{f(x)} {f(y)}Q{f(x)} {f(y - 10)} {f(x + 2)} {f(y - 14)}M{f(x + 5)} {f(y)}Q{f(x + 6)} {f(y - 8)} {f(x + 9)} {f(y - 10)}"
    s.path(d, stroke="#5e8a3e", sw=2)


def foreground(s):
    # big leaves in the lower corners (clear of the dish, the nav button and the garden bed)
    leaf(s, -14, 490, 120, -20, col=("#2f6b3a", "#62a452"), vein="#1f4f2c")
    leaf(s, 270, 496, 90, -70, col=("#2f6b3a", "#5e9e4e"), vein="#1f4f2c", droop=0.1)
    leaf(s, 466, 500, 80, -115, col=("#2f6b3a", "#5e9e4e"), vein="#1f4f2c", droop=-0.1)
    bush(s, 700, 470, 150, cols=("#2f6b3a", "#54984a"), seed=51)
    leaf(s, 812, 486, 130, 200, col=("#2f6b3a", "#62a452"), vein="#1f4f2c", droop=-0.15)
    for fx, fy, c in ((258, 458, "#e8483a"), (478, 470, "#f2a0c0"), (684, 428, "#e8483a"), (730, 440, "#ffd84a")):
        flower(s, fx, fy, 8, c)


def draw(path):
    s = SVG(800, 480)
    sky(s)
    jungle(s, -1)
    jungle(s, 1)
    ground(s)
    doorway(s)
    pillar(s, *PIL_L, inner_right=True)
    pillar(s, *PIL_R, inner_right=False)
    relief_drum(s, (PIL_L[0] + PIL_L[1]) / 2, HEART[1])
    lintel(s)
    # vines over the lintel and down the pillars
    vine(s, [(DOOR_L - 30, 96), (DOOR_L + 20, 118), (DOOR_L + 60, 112), (DOOR_L + 90, 104)], seed=31, n=6, flowers=2)
    vine(s, [(DOOR_R + 30, 96), (DOOR_R - 14, 116), (DOOR_R - 50, 112)], seed=32, n=5, flowers=1)
    vine(s, [(PIL_L[0] + 6, 100), (PIL_L[0] + 14, 150), (PIL_L[0] + 4, 200), (PIL_L[0] + 10, 236)], seed=33, n=6)
    vine(s, [(PIL_R[1] - 6, 100), (PIL_R[1] - 2, 140), (PIL_R[1] - 12, 160)], seed=34, n=3)
    foreground(s)
    return s.save(path)
