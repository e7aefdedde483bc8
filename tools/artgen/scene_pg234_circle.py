"""The drum circle (pg4): an evening clearing with a ring of drums round a fire."""
import math
import random

from scene_pg234_kit import SVG, f, smooth, dots_d, palm, leaf, bush, drum, glow, shade, stars_sky, art, sym
from scene_pg234_great_drum import great_drum
from scene_pg234_carved_post import carved_post

GROUND = 290                   # the far edge of the clearing
FIRE = (372, 318)
# places kept clear for the objects of a later round (x, y, w, h); the bell and the gourd hang
# from the two branches
PG4_SPOTS = {"drum pair (mc1 small, mc2 big)": (380, 340, 170, 100), "win5 bell": (506, 80, 60, 90),
             "win9 gourd": (128, 66, 55, 95), "pz1 drum chief's seat": (20, 330, 110, 100),
             "pz2 bell box": (560, 412, 120, 60)}


def tree(s, x, y, h, lean, branch, seed=1):
    """a dark jungle tree at the edge of the clearing, with one long branch (x_end, y_end)"""
    s.path(f"M{f(x - 16)} {f(y)}Q{f(x - 6 + lean * 0.4)} {f(y - h * 0.5)} {f(x - 8 + lean)} {f(y - h)}L{f(x + 10 + lean)} {f(y - h)}"
           f"Q{f(x + 12 + lean * 0.4)} {f(y - h * 0.5)} {f(x + 18)} {f(y)}Z", s.lin([(0, "#3a2018"), (60, "#5e3424"), (100, "#2a1410")], 0, 0, 100, 0))
    bx, by = branch
    sx, sy = x + lean * 0.7, y - h * 0.78
    s.path(f"M{f(sx)} {f(sy + 8)}Q{f((sx + bx) / 2)} {f(min(sy, by) - 26)} {f(bx)} {f(by)}", stroke="#3a2018", sw=9)
    s.path(f"M{f(sx)} {f(sy + 4)}Q{f((sx + bx) / 2)} {f(min(sy, by) - 30)} {f(bx)} {f(by - 3)}", stroke="#6e4030", sw=2.5)
    rnd = random.Random(seed)
    for i in range(9):
        t = i / 8
        px = sx + (bx - sx) * t
        py = sy + (by - sy) * t - math.sin(t * math.pi) * 22
        leaf(s, px, py, rnd.uniform(38, 60), rnd.uniform(-160, -20), col=("#1f4a30", "#2f6a40"), vein="#163a24", wid=0.26, slits=3)
    for i in range(7):
        a = -math.pi / 2 + (i - 3) * 0.45
        leaf(s, x + lean, y - h, rnd.uniform(60, 90), math.degrees(a) + rnd.uniform(-10, 10), col=("#1f4a30", "#30703f"), vein="#163a24", wid=0.26, slits=4)


def tongue(s, x, y, h, w, lean, fill, op=1.0):
    """one flame tongue rising from (x, y)"""
    tx = x + lean
    s.path(f"M{f(x - w)} {f(y)}C{f(x - w * 1.1)} {f(y - h * 0.45)} {f(tx - w * 0.2)} {f(y - h * 0.7)} {f(tx)} {f(y - h)}"
           f"C{f(tx + w * 0.3)} {f(y - h * 0.62)} {f(x + w * 1.1)} {f(y - h * 0.4)} {f(x + w)} {f(y)}Z", fill, op)


def campfire(s, x, y):
    """logs in a ring of stones, flames and sparks"""
    glow(s, x, y - 30, 120, "#ffd070", 0.55)
    s.ellipse(x, y + 6, 62, 15, "#2a140a", 0.55)
    for i in range(11):
        a = 2 * math.pi * i / 11
        sx, sy = x + math.cos(a) * 52, y + 4 + math.sin(a) * 12
        if sy < y:
            s.ellipse(sx, sy, 11, 7, "#8a7a68", stroke="#4a3a2a", sw=1)
    for (x0, y0, x1, y1) in ((-44, 8, 30, -22), (44, 8, -30, -22), (-20, 12, 6, -34), (24, 12, -4, -30)):
        s.path(f"M{f(x + x0)} {f(y + y0)}L{f(x + x1)} {f(y + y1)}", stroke="#3a1e0e", sw=11)
        s.path(f"M{f(x + x0)} {f(y + y0 - 3)}L{f(x + x1)} {f(y + y1 - 3)}", stroke="#7a4424", sw=3)
        s.circle(x + x0, y + y0, 5.5, "#c98446", stroke="#4a2410", sw=1.2)
    s.ellipse(x, y - 4, 36, 9, "#ff8a2a", 0.9)
    s.ellipse(x, y - 6, 24, 6, "#ffd24a", 0.9)
    outer = s.lin([(0, "#ffd24a"), (60, "#ff8a2a"), (100, "#e0502a")], 0, 100, 0, 0)
    for (dx, h, w, lean) in ((-26, 56, 13, -8), (24, 60, 13, 10), (-8, 92, 20, -4), (10, 78, 16, 8)):
        tongue(s, x + dx, y - 4, h, w, lean, outer, 0.95)
    inner = s.lin([(0, "#fff6c8"), (100, "#ffd24a")], 0, 100, 0, 0)
    for (dx, h, w, lean) in ((-12, 50, 10, -3), (8, 58, 11, 4), (-2, 34, 14, 0)):
        tongue(s, x + dx, y - 4, h, w, lean, inner)
    s.circle(x - 24, y + 6, 6, "#ff9a3c", 0.9)
    s.circle(x + 18, y + 8, 5, "#ffcf6a", 0.9)
    rnd = random.Random(12)
    d = ""
    for i in range(14):
        d += dots_d(x + rnd.uniform(-36, 40), y - rnd.uniform(90, 170), rnd.uniform(1, 2.2))
    s.path(d, "#ffd070", 0.9)


def pg4_bg(lib):
    s = SVG(800, 480)
    # evening sky
    s.rect(0, 0, 800, 300, s.lin([(0, "#3a2a5a"), (40, "#8a4a6a"), (75, "#f08a5a"), (100, "#ffc878")]))
    stars_sky(s, 40, 0, 0, 800, 110)
    s.circle(520, 230, 120, s.rad([(0, "#fff0b0", 0.8), (100, "#ffb060", 0)]))
    s.circle(520, 236, 34, "#ffe2a0", 0.95)
    # far hills and palms in silhouette
    s.path(f"M0 230Q120 190 260 222T520 212T800 226V300H0Z", "#7a4a6a", 0.85)
    for px, h, lean in ((60, 120, 16), (150, 96, -10), (430, 110, 14), (610, 130, -16), (700, 104, 10)):
        palm(s, px, 262, h, lean, flat="#5a3458", fronds=6, seed=px)
    s.path("M0 262Q160 238 330 256T640 246T800 258V300H0Z", "#4a2a44")
    bush(s, 110, 290, 200, cols=("#2a3a34", "#3a4a3a"), seed=4, n=7)
    bush(s, 640, 292, 220, cols=("#2a3a34", "#3a4a3a"), seed=7, n=7)
    # the clearing, lit by the fire
    s.rect(0, GROUND - 6, 800, 480 - GROUND + 6, s.lin([(0, "#7a4a34"), (40, "#a8683e"), (100, "#6e3c24")]))
    s.path(f"M0 {GROUND}Q400 {GROUND - 16} 800 {GROUND}", stroke="#5a3424", sw=4)
    glow(s, FIRE[0], FIRE[1] + 20, 300, "#ffb060", 0.5, rx=380, ry=150)
    # a ring of stones round the dancing ground
    rnd = random.Random(8)
    d = ""
    for i in range(28):
        a = 2 * math.pi * i / 28
        x, y = FIRE[0] + math.cos(a) * 250, FIRE[1] + 50 + math.sin(a) * 62
        if y > FIRE[1] + 30 and 300 < x < 420:
            continue
        d += f"M{f(x - 8)} {f(y)}q8 -7 16 0q-8 4 -16 0Z"
    s.path(d, "#c9a07a", stroke="#6e4a30", sw=1)
    # trampled paths and pebbles
    d = ""
    for _ in range(40):
        x, y = rnd.uniform(0, 700), rnd.uniform(GROUND + 20, 480)
        d += dots_d(x, y, rnd.uniform(1, 2.4))
    s.path(d, "#5e3420", 0.6)
    # trees at the edges: the left one holds the gourd, the right one the bell
    tree(s, 28, 310, 270, 10, (232, 72), seed=3)
    tree(s, 700, 312, 280, -12, (470, 88), seed=5)
    # a string of pennants between the trees
    pts = [(238, 76), (300, 112), (352, 124), (410, 116), (462, 92)]
    s.path(smooth(pts), stroke="#3a2018", sw=1.6)
    cols = ("#e8c25a", "#c2553a", "#2f8f8a", "#f0e2c0")
    for i in range(12):
        u = (i + 0.5) / 12
        seg = min(int(u * 4), 3)
        lu = u * 4 - seg
        (x0, y0), (x1, y1) = pts[seg], pts[seg + 1]
        px, py = x0 + (x1 - x0) * lu, y0 + (y1 - y0) * lu
        s.path(f"M{f(px - 6)} {f(py)}L{f(px + 6)} {f(py + 1)}L{f(px)} {f(py + 15)}Z", cols[i % 4])
    # fireflies
    d = ""
    for _ in range(16):
        d += dots_d(rnd.uniform(30, 680), rnd.uniform(150, 300), 1.6)
    glowd = d
    s.path(glowd, "#fff3a0", 0.9)
    # drums of the ring behind the fire
    drum(s, 100, 320, 40, 48, body=("#b8703a", "#7a3e20"))
    for (x, y, w, h, c) in ((300, 300, 40, 48, ("#c2553a", "#7e2e22")), (448, 298, 44, 54, ("#b8703a", "#7a3e20")),
                            (520, 312, 36, 42, ("#c2553a", "#7e2e22")), (240, 318, 34, 40, ("#a85a32", "#6e3220"))):
        drum(s, x, y, w, h, body=c)
    campfire(s, *FIRE)
    shade(s, 0, 400, 800, 480, op0=0.0, op1=0.45)
    shade(s, 0, 0, 140, 480, op0=0.35, op1=0.0, vertical=False)
    return lib.add("pg4_bg", s)


# ---------------------------------------------------------------- the great drum (drums)
# ---------------------------------------------------------------- the carved post (holes)
def pg4(lib):
    bg = pg4_bg(lib)
    items = [
        art(bg),
        sym(great_drum(lib), name="drums"),
        sym(carved_post(lib), name="holes"),
        sym("NavDown", 350, 445, name="pg3"),
    ]
    return {"frame": 11, "label": "pg4", "items": items}
