"""The pictures of the great gate: each door strip, the lock halves and key, bolts, the light and
dust that pour through, the birds, the walker and the land beyond."""
import math
import random
from kit import SVG, f, ridge, palm, drum, mask, dots_d  # noqa: E402
from scene_pg7_geo import *  # noqa: E402,F403
from scene_pg7_anim import lerp  # noqa: E402


EXT = 2  # a strip reaches this far under its neighbour, so no seam shows between them
WOODS = (("#b8743a", "#7e4622"), ("#a8662f", "#74401e"))
IRON = "#3a2a22"
BRONZE = ("#f4cf78", "#c8903a", "#7a5220")
GOLD = ("#fff0a0", "#f0c040", "#a87418")  # the gate key, as the bag shows it


def door_art(s, accent):
    """one door in its own units: hinge at x 0, the meeting edge at x DOOR_W, 0..DOOR_H high"""
    W, H = DOOR_W, DOOR_H
    for i in range(STRIPS):
        c = WOODS[i % 2]
        s.rect(i * STRIP_W, 0, STRIP_W, H, s.lin([(0, c[0]), (100, c[1])]))
    # wood grain
    rnd = random.Random(accent)
    d = ""
    for i in range(STRIPS):
        x = i * STRIP_W + STRIP_W * rnd.uniform(0.3, 0.7)
        d += f"M{f(x)} 4C{f(x + 3)} 60 {f(x - 3)} 120 {f(x + 1)} 170S{f(x - 2)} 230 {f(x)} {f(H - 4)}"
    s.path(d, stroke="#5e3218", sw=0.8, extra=' stroke-opacity="0.6"')
    # plank joints
    d = "".join(f"M{f(i * STRIP_W)} 0V{f(H)}" for i in range(1, STRIPS))
    s.path(d, stroke="#4a2814", sw=1.4)
    # rails
    for y0, h in ((0, 16), (H / 2 - 8, 16), (H - 16, 16)):
        s.rect(0, y0, W, h, s.lin([(0, "#7a4422"), (100, "#4a2814")]))
        s.rect(0, y0, W, 2, "#d08a4a", op=0.6)
        d = "".join(dots_d((i + 0.5) * STRIP_W, y0 + h / 2, 2.6) for i in range(STRIPS))
        s.path(d, BRONZE[0], stroke=BRONZE[2], sw=0.8)
    # carved panels: a mask above, a drum below
    for y0, y1 in ((22, H / 2 - 14), (H / 2 + 14, H - 22)):
        s.rect(8, y0, W - 16, y1 - y0, "#5a3018", op=0.35, rx=10)
        s.rect(10, y0 + 2, W - 20, y1 - y0 - 4, "none", rx=9, stroke="#e0a060", sw=1.2)
    mask(s, W / 2, 70, 50, wood=("#d08a4a", "#7a4220"), accent=accent, accent2="#ffd86a")
    # sun rays carved around the mask
    d = ""
    for k in range(12):
        a = math.radians(k * 30)
        d += f"M{f(W / 2 + math.cos(a) * 38)} {f(70 + math.sin(a) * 42)}L{f(W / 2 + math.cos(a) * 46)} {f(70 + math.sin(a) * 50)}"
    s.path(d, stroke="#5a3018", sw=3)
    drum(s, W / 2, H - 36, 54, 62, body=("#c2553a", "#7e2e22"), skin=("#f0dcae", "#cfae78"), shadow=False)
    for sx in (-1, 1):
        s.path(f"M{f(W / 2 + sx * 10)} {f(H / 2 + 26)}L{f(W / 2 + sx * 36)} {f(H / 2 + 52)}", stroke="#4a2814", sw=4.5)
        s.circle(W / 2 + sx * 37, H / 2 + 53, 4.5, "#4a2814")
        s.circle(W / 2 + sx * 37, H / 2 + 53, 2.2, "#e8c25a")
    # iron hinge straps
    for y in (H / 2 - 17, H / 2 + 17):
        s.path(f"M0 {f(y - 6)}H{f(40)}Q{f(50)} {f(y)} {f(40)} {f(y + 6)}H0Z", IRON)
        s.path(f"M0 {f(y - 6)}H{f(40)}", stroke="#6a5446", sw=1.4)
        s.path("".join(dots_d(x, y, 2) for x in (8, 22, 38)), "#9a8676")
    # the meeting edge: a bronze strip
    s.rect(W - 4, 0, 4, H, s.lin([(0, BRONZE[0]), (100, BRONZE[2])], 0, 0, 100, 0))
    # evening shade, darker towards the ground
    s.rect(0, 0, W, H, s.lin([(0, "#2a1408", 0), (60, "#2a1408", 0.1), (100, "#2a1408", 0.35)]))


def strip_svg(path, side, i):
    """strip i (0 at the hinge) of the left (side 1) or right (side -1) door"""
    u0 = i * STRIP_W
    w = STRIP_W + (EXT if i < STRIPS - 1 else 0)
    s = SVG(w, DOOR_H)
    if side > 0:
        s.group(f"translate({f(-u0)} 0)")
    else:
        # the right door is the left one mirrored; its strip i runs leftwards from the hinge
        s.group(f"translate({f(u0 + w)} 0) scale(-1 1)")
    door_art(s, "#2f8f8a" if side > 0 else "#c8483a")
    s.end()
    s.save(path)
    return w


def lock_half(path, side):
    """half of the bronze lock on the meeting edge; the keyhole is split between the halves"""
    R = LOCK_R
    s = SVG(R, 2 * R + 8)
    if side < 0:
        s.group(f"translate({R} 0) scale(-1 1)")
    cx, cy = R, R + 4
    s.path(f"M{cx} {cy - R}A{R} {R} 0 0 0 {cx} {cy + R}Z", "#1a0c06", 0.3)
    s.path(f"M{cx} {cy - R}A{R} {R} 0 0 0 {cx} {cy + R}Z", s.lin([(0, BRONZE[0]), (55, BRONZE[1]), (100, BRONZE[2])]))
    s.path(f"M{cx} {cy - R + 6}A{R - 6} {R - 6} 0 0 0 {cx} {cy + R - 6}", stroke=BRONZE[2], sw=2)
    s.path(f"M{cx} {cy - R + 12}A{R - 12} {R - 12} 0 0 0 {cx} {cy + R - 12}", stroke="#ffe8a8", sw=1.2)
    d = "".join(dots_d(cx - math.sin(math.radians(a)) * (R - 3), cy - math.cos(math.radians(a)) * (R - 3), 1.8) for a in range(20, 180, 32))
    s.path(d, "#fff0c0")
    # keyhole half
    s.path(f"M{cx} {cy - 11}A7 7 0 0 0 {f(cx - 5)} {cy - 0.5}L{f(cx - 7)} {cy + 12}L{cx} {cy + 12}Z", "#1a0c06")
    if side < 0:
        s.end()
    s.save(path)


def key_svg(path):
    s = SVG(40, 62)
    cx = 20
    g = s.lin([(0, GOLD[0]), (60, GOLD[1]), (100, GOLD[2])])
    s.rect(cx - 3.5, 28, 7, 32, g, rx=2)
    s.rect(cx - 7, 30, 14, 5, GOLD[2], rx=2)
    s.circle(cx, 17, 16, g, stroke="#5a3a14", sw=1.4)
    # heart cut out of the bow
    s.path(f"M{cx} 25C{cx - 10} 18 {cx - 9} 8 {cx - 4} 9C{cx - 1} 9 {cx} 12 {cx} 13C{cx} 12 {cx + 1} 9 {cx + 4} 9C{cx + 9} 8 {cx + 10} 18 {cx} 25Z", "#3a1e0e")
    s.path(f"M{cx - 11} 9Q{cx - 6} 3 {cx} 3", stroke="#fff6d0", sw=1.8)
    s.save(path)


BOLT_L = SEAM - 6 - (DOOR_L - 15)   # from inside the band on the pillar to the lock


def bolt_svg(path, side):
    """a bronze bar with a knob; drawn for the left pillar, mirrored for the right"""
    L = BOLT_L
    s = SVG(L, 16)
    if side < 0:
        s.group(f"translate({L} 0) scale(-1 1)")
    s.rect(0, 4, L, 10, "#1a0c06", op=0.3, rx=4)
    s.rect(0, 2, L, 10, s.lin([(0, "#fff0b0"), (35, BRONZE[1]), (100, BRONZE[2])]), rx=4)
    s.rect(L - 12, 0, 8, 14, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), rx=2)
    s.path(f"M4 5H{L - 16}", stroke="#fff6d0", sw=1.2)
    if side < 0:
        s.end()
    s.save(path)


def housing_svg(path):
    w = PIL_L[1] - PIL_L[0] + 4
    s = SVG(w, BAND_H)
    s.rect(0, 0, w, BAND_H, s.lin([(0, "#5a3a1c"), (40, "#8a5a2a"), (100, "#3a2210")]), rx=3)
    s.rect(2, 2, w - 4, 3, BRONZE[0], op=0.7, rx=1)
    s.path("".join(dots_d(x, BAND_H / 2 + 1, 2.4) for x in (8, w / 2 - 24, w / 2 + 24, w - 8)), BRONZE[0], stroke=BRONZE[2], sw=0.8)
    # little carved drums on the band
    for x in (w / 2 - 12, w / 2 + 12):
        s.path(f"M{f(x - 6)} 5L{f(x + 6)} 5L{f(x + 4)} {f(BAND_H - 5)}L{f(x - 4)} {f(BAND_H - 5)}Z", "#c2553a")
        s.ellipse(x, 5.5, 6, 2, "#f0dcae")
    s.save(path)


def catch_svg(path, side):
    s = SVG(16, 22)
    if side < 0:
        s.group("translate(16 0) scale(-1 1)")
    s.rect(1, 1, 14, 20, "#1a0c06", op=0.35, rx=3)
    s.rect(0, 0, 14, 20, s.lin([(0, BRONZE[0]), (100, BRONZE[2])], 0, 0, 100, 0), rx=3)
    s.rect(3, 7, 8, 6, "#3a1e0e", rx=2)
    s.circle(7, 3.5, 1.5, "#fff0c0")
    s.circle(7, 16.5, 1.5, "#fff0c0")
    if side < 0:
        s.end()
    s.save(path)


def glow_svg(path, w, h, stops, cx=50, cy=50, r=50):
    s = SVG(w, h)
    s.ellipse(w / 2, h / 2, w / 2, h / 2, s.rad(stops, cx, cy, r))
    s.save(path)


def spark_svg(path):
    s = SVG(22, 22)
    s.circle(11, 11, 10, s.rad([(0, "#fffbe0", 0.9), (100, "#ffe08a", 0)]))
    s.path("M11 0Q12 10 22 11Q12 12 11 22Q10 12 0 11Q10 10 11 0Z", "#fffbe6")
    s.save(path)


def seam_svg(path):
    s = SVG(18, DOOR_H)
    s.rect(0, 0, 18, DOOR_H, s.lin([(0, "#ffe6a0", 0), (40, "#fff4c8", 0.8), (50, "#ffffff", 1), (60, "#fff4c8", 0.8), (100, "#ffe6a0", 0)], 0, 0, 100, 0), rx=9)
    s.save(path)


def dust_svg(path):
    s = SVG(72, 36)
    g = s.rad([(0, "#f4dcb0", 0.7), (100, "#e0bc88", 0)])
    for x, y, r in ((16, 26, 10), (30, 20, 14), (46, 22, 13), (58, 27, 9), (36, 28, 10)):
        s.circle(x, y, r, g)
    s.save(path)


def pebble_svg(path):
    s = SVG(9, 8)
    s.path("M1 5Q0 1 4 1Q8 0 8 4Q8 8 4 7.5Q1 8 1 5Z", "#b39a78", stroke="#6e5a44", sw=0.8)
    s.save(path)


def rays_svg(path):
    w, h = 760, 560
    cx, cy = w / 2, h / 2
    s = SVG(w, h)
    rnd = random.Random(5)
    d = ""
    a = -180.0
    while a < 180:
        wdt = rnd.uniform(3, 7)
        a0, a1 = math.radians(a), math.radians(a + wdt)
        d += f"M{f(cx)} {f(cy)}L{f(cx + math.cos(a0) * 520)} {f(cy + math.sin(a0) * 520)}L{f(cx + math.cos(a1) * 520)} {f(cy + math.sin(a1) * 520)}Z"
        a += wdt + rnd.uniform(5, 12)
    s.path(d, s.rad([(0, "#fffbe6", 0.95), (35, "#fff0b8", 0.55), (100, "#ffe08a", 0)], user=(cx, cy, 380)))
    s.save(path)


def pool_svg(path):
    glow_svg(path, 460, 96, [(0, "#fff8d8", 0.95), (45, "#ffe8a8", 0.6), (100, "#ffd880", 0)])


def pathglow_svg(path):
    """golden light on the flagstone path (drawn in stage units from (110, 418))"""
    s = SVG(460, 64)
    x0, y0 = 110, 418
    pts = [(DOOR_L - 10 - x0, 420 - y0), (DOOR_R + 10 - x0, 420 - y0), (560 - x0, 480 - y0), (120 - x0, 480 - y0)]
    s.poly(pts, s.lin([(0, "#fff6d0", 0.9), (100, "#ffe090", 0.15)]))
    d = ""
    rnd = random.Random(3)
    for _ in range(26):
        t = rnd.random()
        y = 422 + t * 56 - y0
        half = lerp(118, 216, t) * rnd.uniform(-0.9, 0.9)
        d += dots_d(340 - x0 + half, y, rnd.uniform(0.8, 1.8))
    s.path(d, "#ffffff", 0.9)
    s.save(path)


def beyond_svg(path):
    """the world outside the gate, in the low sun: hills, palms and the path home"""
    W, H = DOOR_R - DOOR_L, DOOR_H
    s = SVG(W, H)
    s.rect(0, 0, W, H, s.lin([(0, "#ffcf7a"), (45, "#ffe8b0"), (62, "#fff8e0"), (100, "#ffe8b0")]))
    sx, sy = W / 2, 150
    s.circle(sx, sy, 150, s.rad([(0, "#ffffff", 1), (30, "#fff6d0", 0.8), (100, "#ffe6a0", 0)]))
    s.circle(sx, sy, 32, "#fffdf0")
    d = ""
    for i in range(14):
        a0 = math.radians(i * 360 / 14)
        a1 = a0 + math.radians(9)
        d += f"M{f(sx)} {f(sy)}L{f(sx + math.cos(a0) * 200)} {f(sy + math.sin(a0) * 200)}L{f(sx + math.cos(a1) * 200)} {f(sy + math.sin(a1) * 200)}Z"
    s.path(d, "#fffbe6", 0.3)
    # far hills in the haze, nearer ones greener
    s.path(ridge(-5, W + 5, 168, [(30, 156), (90, 164), (150, 150), (200, 160)], H), "#f2c890", 0.9)
    s.path(ridge(-5, W + 5, 186, [(40, 176), (110, 186), (170, 172)], H), s.lin([(0, "#c8c080"), (100, "#9cb070")]))
    for px, h, lean in ((22, 52, 6), (44, 40, -6), (188, 56, -8), (206, 42, 6)):
        palm(s, px, 190, h, lean, flat="#7e9a5e", fronds=6, seed=px)
    # a village on the far hill: home
    for hx, hw in ((150, 22), (170, 16)):
        s.rect(hx - hw * 0.35, 170 - hw * 0.4, hw * 0.7, hw * 0.4, "#c89a6a")
        s.path(f"M{f(hx - hw * 0.55)} {f(170 - hw * 0.35)}L{f(hx)} {f(170 - hw * 0.95)}L{f(hx + hw * 0.55)} {f(170 - hw * 0.35)}Z", "#d0a060")
    s.path(ridge(-5, W + 5, 206, [(60, 198), (140, 204), (190, 196)], H), s.lin([(0, "#8cb868"), (100, "#5e9a50")]))
    # the path home, winding up to the hills
    s.path(f"M{f(W / 2 - 70)} {H}C{f(W / 2 - 40)} 236 {f(W / 2 + 40)} 226 {f(W / 2 + 6)} 210C{f(W / 2 - 20)} 200 {f(W / 2 + 30)} 190 {f(W / 2 + 38)} 180"
           f"L{f(W / 2 + 42)} 181C{f(W / 2 + 38)} 192 {f(W / 2 - 8)} 200 {f(W / 2 + 20)} 210C{f(W / 2 + 60)} 226 {f(W / 2 + 40)} 240 {f(W / 2 + 70)} {H}Z",
           s.lin([(0, "#f8e0b0"), (100, "#e8c088")]))
    # flowers in the meadow
    d = ""
    rnd = random.Random(9)
    for _ in range(24):
        d += dots_d(rnd.uniform(4, W - 4), rnd.uniform(214, H - 4), rnd.uniform(1.2, 2.4))
    s.path(d, "#ffe070")
    s.save(path)


def beyondpath_svg(path):
    """the path home, lit up"""
    W = DOOR_R - DOOR_L
    s = SVG(W, 90)
    y0 = DOOR_H - 90
    pth = (f"M{f(W / 2 - 70)} 90C{f(W / 2 - 40)} {f(236 - y0)} {f(W / 2 + 40)} {f(226 - y0)} {f(W / 2 + 6)} {f(210 - y0)}C{f(W / 2 - 20)} {f(200 - y0)} {f(W / 2 + 30)} {f(190 - y0)} {f(W / 2 + 38)} {f(180 - y0)}"
           f"L{f(W / 2 + 42)} {f(181 - y0)}C{f(W / 2 + 38)} {f(192 - y0)} {f(W / 2 - 8)} {f(200 - y0)} {f(W / 2 + 20)} {f(210 - y0)}C{f(W / 2 + 60)} {f(226 - y0)} {f(W / 2 + 40)} {f(240 - y0)} {f(W / 2 + 70)} 90Z")
    s.path(pth, s.lin([(0, "#ffffff", 0.95), (100, "#fff0b0", 0.9)]))
    d = ""
    rnd = random.Random(4)
    for _ in range(16):
        t = rnd.random()
        d += dots_d(W / 2 + rnd.uniform(-40, 40) * t, 92 - 90 * (1 - t) - 2, rnd.uniform(1, 2))
    s.path(d, "#ffffff")
    s.save(path)


def fade_svg(path):
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, s.rad([(0, "#fffcec"), (60, "#fff0c4"), (100, "#ffdc98")], user=(SEAM, 260, 520)))
    s.save(path)


def bird_svg(path, pose):
    """a white dove with golden wing tips; pose 0 wings up, 1 level, 2 down"""
    s = SVG(46, 30)
    cx, cy = 23, 16
    wy = (-13, -2, 9)[pose]
    for sx in (-1, 1):
        tip = (cx + sx * 21, cy + wy)
        s.path(f"M{f(cx + sx * 2)} {f(cy - 2)}Q{f(cx + sx * 10)} {f(cy + wy * 0.9 - 5)} {f(tip[0])} {f(tip[1])}Q{f(cx + sx * 12)} {f(cy + wy * 0.4 + 4)} {f(cx + sx * 2)} {f(cy + 3)}Z",
               s.lin([(0, "#fffdf4"), (100, "#f0d8a8")]), stroke="#b0885a", sw=0.9)
        s.path(f"M{f(tip[0] - sx * 5)} {f(tip[1] + (3 if wy < 0 else -1))}L{f(tip[0])} {f(tip[1])}", stroke="#e8b050", sw=2)
    s.ellipse(cx, cy + 1, 4.5, 7.5, "#fffdf6", stroke="#b0885a", sw=0.9)
    s.circle(cx, cy - 6, 3.6, "#fffdf6", stroke="#b0885a", sw=0.9)
    s.path(f"M{f(cx - 1.2)} {f(cy - 9.5)}L{cx} {f(cy - 12)}L{f(cx + 1.2)} {f(cy - 9.5)}Z", "#e8a040")
    s.path(f"M{f(cx - 3)} {f(cy + 8)}L{cx} {f(cy + 13)}L{f(cx + 3)} {f(cy + 8)}Z", "#f0dcb0", stroke="#b0885a", sw=0.8)
    s.save(path)


def walker_svg(path, pose):
    """the player seen from behind, walking out through the gate; pose 0 and 2 are the two
    strides, 1 the step between; feet at (30, 116)"""
    s = SVG(60, 120)
    ink = "#3a2010"
    skin = "#e0a878"
    s.ellipse(30, 116, 20, 4.5, "#1a0c06", 0.25)
    stride = (-1, 0, 1)[pose]
    # legs: the leg stepping away looks shorter, its heel lifts
    for side in (-1, 1):
        fwd = stride * side > 0
        foot_y = 106 if fwd else 114
        x0, x1 = 30 + side * 6, 30 + side * (7 + (0 if stride == 0 else 1.5))
        s.path(f"M{f(x0)} 70L{f(x1)} {f(foot_y - 4)}", stroke=skin, sw=7.5)
        s.path(f"M{f(x1 - 5)} {f(foot_y)}Q{f(x1)} {f(foot_y - 7)} {f(x1 + 5)} {f(foot_y)}Z", "#6b3a1c", stroke="#6b3a1c", sw=3)
        if not fwd and stride:
            s.ellipse(x1, foot_y + 0.5, 4.5, 2, "#3a1e0e")
    # shorts
    s.path("M16 52L44 52L46 74L32 74L30 68L28 74L14 74Z", "#c8a062", stroke=ink, sw=1.2)
    # arms swinging against the legs
    for side in (-1, 1):
        fwd = stride * side < 0
        ln = 22 if fwd else 28
        s.path(f"M{f(30 + side * 13)} 30Q{f(30 + side * 17)} {f(30 + ln / 2)} {f(30 + side * (15 + (2 if fwd else 0)))} {f(30 + ln)}", stroke=skin, sw=6.5)
        s.circle(30 + side * (15 + (2 if fwd else 0)), 31 + ln, 3.8, "#e8b48a")
    # shirt, with the strap of the satchel across the back
    s.path("M14 28Q30 20 46 28L44 56Q30 59 16 56Z", "#2f8f8a", stroke=ink, sw=1.2)
    s.path("M14 28L10 36L16 40ZM46 28L50 36L44 40Z", "#2f8f8a")
    s.path("M42 26L20 56", stroke="#7a4a22", sw=3.2)
    s.path("M14 52Q12 62 18 66L28 66Q32 60 28 52Z", s.lin([(0, "#e0c088"), (100, "#a8844a")]), stroke="#5e3a14", sw=1.2)
    # head from behind: hair and ears
    s.circle(22, 14, 2.6, skin)
    s.circle(38, 14, 2.6, skin)
    s.circle(30, 12, 10.5, "#4a2a18")
    s.path("M21 8Q26 3 32 4", stroke="#6a4028", sw=1.6)
    s.rect(26, 20, 8, 6, skin, rx=2)
    s.save(path)


def flame_svg(path, k):
    """a fire bowl's flames, three shapes that the torch clip cycles through"""
    s = SVG(64, 74)
    cx, by = 32, 70
    s.circle(cx, by - 24, 30, s.rad([(0, "#ffd27a", 0.65), (100, "#ff9a3c", 0)]))
    lean = (-3, 3, 0)[k]
    hgt = (50, 44, 54)[k]
    for sc, col in ((1.0, ("#ffb43c", "#e8602a")), (0.7, ("#fff0a0", "#ffa03c")), (0.38, ("#ffffff", "#fff0a0"))):
        h = hgt * sc
        w = 16 * sc + 6
        s.path(f"M{f(cx - w)} {f(by)}Q{f(cx - w * 1.1)} {f(by - h * 0.55)} {f(cx + lean * sc)} {f(by - h)}Q{f(cx + w * 0.2)} {f(by - h * 0.55)} {f(cx + w * 0.55)} {f(by - h * 0.5)}"
               f"Q{f(cx + w * 1.2)} {f(by - h * 0.35)} {f(cx + w)} {f(by)}Z", s.lin([(0, col[0]), (100, col[1])], 0, 0, 0, 100))
    # side tongues
    for sx in (-1, 1):
        h = hgt * (0.45 if (k + (sx > 0)) % 2 else 0.32)
        s.path(f"M{f(cx + sx * 10)} {f(by - 4)}Q{f(cx + sx * 22)} {f(by - h * 0.5)} {f(cx + sx * (18 + k))} {f(by - h)}Q{f(cx + sx * 12)} {f(by - h * 0.4)} {f(cx + sx * 4)} {f(by - 6)}Z", "#ff9a3c", 0.9)
    s.save(path)
