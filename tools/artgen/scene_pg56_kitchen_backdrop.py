"""The chilli kitchen's backdrop: the thatched roof, the wall with its oven and shelves, the hearth,
the table and the floor."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import SVG, ridge, palm, leaf, dots_d
import math
import random
from kit.materials import WOOD  # noqa: E402
from scene_pg56_kitchen_plan import BEAM_Y, CLAY, POT, SPOTS, TABLE


def back(s):
    # jungle seen under the roof
    s.rect(0, 0, 800, 320, s.lin([(0, "#a8dce2"), (60, "#e8f0c8"), (100, "#f6e0a8")]))
    s.circle(470, 120, 220, s.rad([(0, "#fff4c8", 0.8), (100, "#fff4c8", 0)]))
    s.path(ridge(0, 800, 150, [(80, 120), (200, 136), (320, 112), (460, 130), (600, 108), (740, 128)], 320),
           s.lin([(0, "#8cc0a0"), (100, "#6fa88a")]))
    for px, h, lean in ((110, 80, 8), (380, 70, -6), (560, 86, 7)):
        palm(s, px, 150, h, lean, flat="#5f9a7a", fronds=6, seed=px)
    rnd = random.Random(6)
    d = ""
    x = -20
    while x < 820:
        r = rnd.uniform(24, 38)
        d += dots_d(x, 150 + rnd.uniform(-6, 10), r)
        x += r * 1.2
    d += "M-20 160H820V320H-20Z"
    s.path(d, s.lin([(0, "#5fa862"), (100, "#2f7440")]))
    # the pond glinting through the trees on the left, toward pg5
    s.ellipse(120, 178, 70, 8, "#9ad8dc", 0.7)


def wall(s):
    """a low wall of painted clay at the back, with a band of painted chillies and zigzags"""
    s.path("M0 178Q200 172 400 178T800 176V310H0Z", s.lin([(0, "#e0a060"), (100, "#b8743e")]))
    s.path("M0 178Q200 172 400 178T800 176", stroke="#8a4a24", sw=5)
    # painted band
    s.path("M0 196Q200 190 400 196T800 194V222Q600 216 400 222T0 220Z", "#a8402a", 0.85)
    d = ""
    for x in range(0, 800, 24):
        d += f"M{x} 216L{x + 12} 200L{x + 24} 216"
    s.path(d, stroke="#fff0c8", sw=2.2, extra=' stroke-opacity="0.9"')
    d = ""
    for x in range(12, 800, 24):
        d += dots_d(x, 213, 2)
    s.path(d, "#ffd27a")
    # daub texture
    rnd = random.Random(8)
    d = ""
    for i in range(46):
        x, y = rnd.uniform(0, 800), rnd.uniform(232, 300)
        d += f"M{x:.0f} {y:.0f}q7 -3 14 0"
    s.path(d, stroke="#9a5a2e", sw=1.5, extra=' stroke-opacity="0.7"')
    s.path("M0 296Q400 290 800 296V310H0Z", "#7a3e1c", 0.5)
    # posts of the wall frame
    for x in (150, 300, 470, 620):
        s.rect(x - 5, 172, 10, 138, s.lin([(0, "#6e3a1c"), (50, "#a8683a"), (100, "#6e3a1c")], 0, 0, 100, 0), rx=3)


def roof(s):
    # main beam and thatch eave
    s.path("M-10 0H810V38Q600 52 400 44Q200 52 -10 40Z", s.lin([(0, "#f0b860"), (100, "#b5743a")]))
    d = ""
    for x in range(-10, 810, 14):
        d += f"M{x} 0L{x + 6} {40 + (x * 7 % 9)}"
    s.path(d, stroke="#8a5226", sw=1.4)
    s.path("M-10 40Q200 54 400 46Q600 54 810 40", stroke="#8a5226", sw=3)
    s.rect(-10, BEAM_Y - 14, 820, 16, s.lin([(0, "#b8733e"), (100, "#6e3a1c")]), rx=4)
    s.path(f"M0 {BEAM_Y - 8}Q200 {BEAM_Y - 11} 400 {BEAM_Y - 7}T800 {BEAM_Y - 9}", stroke="#5e2e14", sw=1)
    # corner posts
    for x in (4, 668):
        s.rect(x, BEAM_Y - 14, 22, 440, s.lin([(0, "#6e3a1c"), (50, "#b8733e"), (100, "#6e3a1c")], 0, 0, 100, 0), rx=6)
        s.rect(x - 3, BEAM_Y - 2, 28, 16, s.lin([(0, "#e8cf94"), (100, "#b08a50")]), rx=4)
        s.path(f"M{x - 3} {BEAM_Y + 2}L{x + 25} {BEAM_Y + 8}M{x - 3} {BEAM_Y + 8}L{x + 25} {BEAM_Y + 14}", stroke="#8a6a3a", sw=1.4)


def herbs(s, x, y, ln, cols=("#6a9a3a", "#3f6a2a")):
    """a bundle of drying herbs hung head down from the beam"""
    s.path(f"M{x} {y}L{x} {y + 10}", stroke="#8a6a3a", sw=2)
    s.rect(x - 4, y + 8, 8, 6, "#c8a062", rx=2)
    d = ""
    for i in range(7):
        a = math.radians(90 + (i - 3) * 9)
        d += f"M{x} {y + 12}L{x + math.cos(a) * ln:.1f} {y + 12 + math.sin(a) * ln:.1f}"
    s.path(d, stroke=cols[1], sw=1.6)
    rnd = random.Random(x)
    for i in range(12):
        a = math.radians(90 + rnd.uniform(-28, 28))
        r = rnd.uniform(ln * 0.3, ln)
        leaf(s, x + math.cos(a) * r * 0.8, y + 12 + math.sin(a) * r * 0.8, rnd.uniform(7, 11), rnd.uniform(40, 140),
             col=(cols[0], cols[1]), vein=cols[1], wid=0.35, slits=0)


def chilli_string_deco(s, x, y0, y1, seed):
    s.path(f"M{x} {y0}L{x} {y1}", stroke="#c8a062", sw=2)
    rnd = random.Random(seed)
    acc = {}
    for i, yy in enumerate(range(int(y0) + 12, int(y1), 9)):
        sd = 1 if i % 2 else -1
        chilli(s, x + sd * 2, yy, rnd.uniform(18, 22), 90 + sd * rnd.uniform(25, 45),
               col=(("#ff5a3a", "#b8201a") if i % 3 else ("#ff8a3a", "#c8401a")), curl=0.15 * sd, acc=acc)
    chilli_finish(s, acc)


def shelf(s, x0, x1, y):
    s.rect(x0, y, x1 - x0, 8, s.lin([(0, WOOD[0]), (100, WOOD[1])]), rx=2)
    for x in (x0 + 10, x1 - 14):
        s.path(f"M{x} {y + 8}L{x + 4} {y + 22}", stroke=WOOD[2], sw=3)


def jar(s, x, y, w, h, cols=CLAY, band="#fff0c8"):
    """a clay jar standing on (x, y)"""
    g = s.lin([(0, cols[1]), (35, cols[0]), (100, cols[2])], 0, 0, 100, 0)
    s.ellipse(x, y, w * 0.55, w * 0.1, "#2a1408", 0.25)
    s.path(f"M{x - w * 0.22} {y - h}Q{x - w * 0.3} {y - h * 0.85} {x - w * 0.5} {y - h * 0.5}Q{x - w * 0.56} {y - h * 0.1} {x - w * 0.3} {y}"
           f"L{x + w * 0.3} {y}Q{x + w * 0.56} {y - h * 0.1} {x + w * 0.5} {y - h * 0.5}Q{x + w * 0.3} {y - h * 0.85} {x + w * 0.22} {y - h}Z", g)
    s.ellipse(x, y - h, w * 0.24, w * 0.06, cols[2])
    s.path(f"M{x - w * 0.48} {y - h * 0.5}Q{x} {y - h * 0.4} {x + w * 0.48} {y - h * 0.5}", stroke=band, sw=max(1, w * 0.05),
           extra=' stroke-opacity="0.7"')
    s.ellipse(x - w * 0.2, y - h * 0.6, w * 0.08, h * 0.16, "#ffffff", 0.25)


def bowl(s, x, y, w, col=("#c98446", "#7a431f")):
    s.path(f"M{x - w / 2} {y - w * 0.22}Q{x} {y + w * 0.26} {x + w / 2} {y - w * 0.22}Z", s.lin([(0, col[0]), (100, col[1])]))
    s.ellipse(x, y - w * 0.22, w / 2, w * 0.07, col[1])


def oven(s):
    """the clay oven on the left, fire in its mouth; a pot sits in its top (its lid is a trigger)"""
    cx, by = 84, 318
    s.ellipse(cx, by, 76, 12, "#2a1408", 0.3)
    s.path(f"M{cx - 70} {by}C{cx - 74} {by - 90} {cx - 40} {by - 146} {cx} {by - 146}C{cx + 40} {by - 146} {cx + 74} {by - 90} {cx + 70} {by}Z",
           s.lin([(0, "#e8a878"), (50, "#c87a4a"), (100, "#8a4a2a")], 0, 0, 100, 60))
    d = ""
    for k in range(5):
        y = by - 20 - k * 26
        w = 66 - k * k * 3
        d += f"M{cx - w} {y}Q{cx} {y + 8} {cx + w} {y}"
    s.path(d, stroke="#9a5a32", sw=1.5)
    # its mouth with the fire
    s.path(f"M{cx - 30} {by - 4}Q{cx - 32} {by - 56} {cx} {by - 58}Q{cx + 32} {by - 56} {cx + 30} {by - 4}Z", "#3a1a0a")
    s.circle(cx, by - 24, 40, s.rad([(0, "#ffcf6a", 0.7), (100, "#ff8a3a", 0)]))
    s.path(f"M{cx - 20} {by - 6}Q{cx - 16} {by - 34} {cx - 6} {by - 40}Q{cx - 4} {by - 24} {cx + 2} {by - 20}Q{cx + 6} {by - 44} {cx + 16} {by - 36}"
           f"Q{cx + 22} {by - 22} {cx + 20} {by - 6}Z", s.lin([(0, "#fff3a0"), (100, "#ff7a2a")]))
    for x in (-14, 2, 14):
        s.rect(cx + x - 8, by - 10, 18, 6, "#5a2e14", rx=3)
    s.path(f"M{cx - 34} {by - 2}Q{cx - 36} {by - 58} {cx} {by - 62}Q{cx + 36} {by - 58} {cx + 34} {by - 2}", stroke="#7a3a1c", sw=5)
    s.ellipse(cx - 30, by - 110, 14, 22, "#ffffff", 0.18)
    # the pot on top; its lid is drawn by the trigger
    px, py = cx, 166
    x, y, w, h = SPOTS["win7 pot lid"]
    s.path(f"M{px - 30} {py}Q{px - 36} {py + 22} {px - 22} {py + 30}L{px + 22} {py + 30}Q{px + 36} {py + 22} {px + 30} {py}Z",
           s.lin([(0, "#5a5a5a"), (40, "#8a8a80"), (100, "#3a3a38")], 0, 0, 100, 0))
    s.ellipse(px, py, 31, 6, "#2a2a28")
    s.ellipse(px, py + 1, 26, 4, "#4a3020")
    for sx in (-1, 1):
        s.path(f"M{px + sx * 30} {py + 6}q{sx * 8} 2 {sx * 6} 10", stroke="#3a3a38", sw=3)


def hearth(s):
    """three stones and a fire under the chilli pot"""
    x, y = POT
    s.ellipse(x, y + 56, 70, 12, "#2a1408", 0.35)
    s.circle(x, y + 36, 56, s.rad([(0, "#ffcf6a", 0.6), (100, "#ff8a3a", 0)]))
    s.path(f"M{x - 30} {y + 52}Q{x - 26} {y + 24} {x - 12} {y + 18}Q{x - 10} {y + 34} {x - 2} {y + 36}Q{x + 4} {y + 12} {x + 16} {y + 20}"
           f"Q{x + 28} {y + 34} {x + 30} {y + 52}Z", s.lin([(0, "#fff3a0"), (100, "#ff7a2a")]))
    for dx in (-40, 40):
        pebble(s, x + dx, y + 50, 16, 10, ("#b8a890", "#7a6a58", "#5a4a3a"))
    s.rect(x - 34, y + 50, 68, 6, "#5a2e14", rx=3)
    # the pot itself
    g = s.lin([(0, "#7a3a1c"), (35, "#c8703a"), (60, "#b8643a"), (100, "#5a2a14")], 0, 0, 100, 0)
    s.path(f"M{x - 42} {y - 36}Q{x - 60} {y} {x - 40} {y + 30}Q{x} {y + 48} {x + 40} {y + 30}Q{x + 60} {y} {x + 42} {y - 36}Z", g)
    s.ellipse(x, y - 36, 44, 9, "#5a2a14")
    s.ellipse(x, y - 35, 38, 6, s.lin([(0, "#c8402a"), (100, "#7a1a0a")]))
    s.path(f"M{x - 52} {y - 4}Q{x} {y + 10} {x + 52} {y - 4}", stroke="#fff0c8", sw=2.5, extra=' stroke-opacity="0.6"')
    s.path(f"M{x - 50} {y + 6}Q{x} {y + 20} {x + 50} {y + 6}", stroke="#fff0c8", sw=1.5, extra=' stroke-dasharray="3 5" stroke-opacity="0.6"')
    s.ellipse(x - 26, y - 14, 6, 14, "#ffffff", 0.2)


def table(s):
    x0, x1, ty = TABLE
    s.ellipse((x0 + x1) / 2, 378, (x1 - x0) / 2 + 10, 10, "#2a1408", 0.3)
    for x in (x0 + 10, x1 - 22):
        s.rect(x, ty + 10, 12, 378 - ty - 10, s.lin([(0, WOOD[1]), (100, WOOD[2])], 0, 0, 100, 0), rx=3)
    s.rect(x0 + 14, 340, x1 - x0 - 28, 8, WOOD[2], rx=3)
    s.rect(x0, ty, x1 - x0, 14, s.lin([(0, WOOD[0]), (100, WOOD[1])]), rx=4)
    s.rect(x0 + 4, ty + 12, x1 - x0 - 8, 6, WOOD[2], rx=2)
    s.path(f"M{x0 + 10} {ty + 5}Q{(x0 + x1) / 2} {ty + 3} {x1 - 10} {ty + 6}", stroke="#e0a868", sw=1.2)
    # a cutting board with a chopped chilli and a bowl of spices
    s.path(f"M{x0 + 12} {ty + 2}L{x0 + 72} {ty + 2}L{x0 + 66} {ty - 6}L{x0 + 18} {ty - 6}Z", "#e0b878", stroke="#a8804a", sw=1)
    for i in range(4):
        s.ellipse(x0 + 30 + i * 8, ty - 3, 3, 2, "#d8302a")
    bowl(s, x0 + 92, ty, 26, ("#e8c070", "#a87a3a"))
    s.ellipse(x0 + 92, ty - 6, 10, 3, "#e05a2a")


def floor(s):
    s.path("M0 300Q400 296 800 300V480H0Z", s.lin([(0, "#c08a58"), (100, "#9a6438")]))
    # flat stones set in the earth
    rnd = random.Random(12)
    for row, y in enumerate((330, 372, 424, 470)):
        x = -20 + (row % 2) * 40
        while x < 720:
            w = rnd.uniform(60, 90)
            s.ellipse(x + w / 2, y, w / 2 - 4, 10 + row * 3, "#d8b080", 0.35)
            x += w
    # a woven mat before the hearth
    s.path("M130 420L320 420L340 470L110 470Z", s.lin([(0, "#e8cf94"), (100, "#c8a062")]))
    d = ""
    for i in range(1, 12):
        x = 130 + i * 16
        d += f"M{x} 420L{x - 2 + i * 0.6} 470"
    d += "M124 436H326M118 454H334"
    s.path(d, stroke="#a8844a", sw=1.4)
    s.path("M130 420L320 420L340 470L110 470Z", stroke="#8a6a3a", sw=2)


def props(s):
    # shelves on the back wall with pots and gourds
    shelf(s, 286, 392, 206)
    shelf(s, 560, 660, 196)
    for x, w, h, c in ((580, 22, 30, CLAY), (606, 18, 22, ("#f0d090", "#c8a062", "#8a6a3a")), (634, 24, 34, CLAY)):
        jar(s, x, 196, w, h, c)
    bowl(s, 656, 196, 18)
    # floor jars by the oven and the wall
    jar(s, 160, 318, 34, 46)
    jar(s, 186, 322, 24, 32, ("#f0d090", "#c8a062", "#8a6a3a"))
    jar(s, 300, 318, 30, 38, ("#d8a070", "#a8643a", "#6a3a1c"))
    # firewood stack
    for i, (x, y) in enumerate(((330, 306), (346, 306), (362, 306), (338, 296), (354, 296))):
        s.circle(x, y, 8, "#8a5a36", stroke="#5a3a1c", sw=1.4)
        s.circle(x, y, 4, "#c48a52")
    # hanging herbs, chilli strings and a ladle on the beam and posts
    for x, ln in ((150, 30), (330, 26), (372, 34), (600, 30), (642, 24)):
        herbs(s, x, BEAM_Y + 2, ln)
    chilli_string_deco(s, 40, BEAM_Y + 10, 170, 3)
    chilli_string_deco(s, 700 - 46, BEAM_Y + 10, 150, 4)
    s.path(f"M560 {BEAM_Y + 2}L560 {BEAM_Y + 50}", stroke="#6e3a1c", sw=3)
    s.ellipse(560, BEAM_Y + 56, 9, 6, "#6e3a1c")
    # a basket of onions hung from the beam
    bx, by = 600, BEAM_Y + 70
    s.path(f"M{bx} {BEAM_Y + 2}L{bx - 16} {by - 4}M{bx} {BEAM_Y + 2}L{bx + 16} {by - 4}", stroke="#8a6a3a", sw=1.6)
    for ox_, oy_ in ((-8, -6), (6, -8), (0, -12)):
        s.circle(bx + ox_, by + oy_, 7, s.rad([(0, "#f8e0b0"), (100, "#c89a58")]))
    s.path(f"M{bx - 20} {by - 4}Q{bx} {by + 24} {bx + 20} {by - 4}Z", s.lin([(0, "#e0c078"), (100, "#a8844a")]), stroke="#8a6a3a", sw=1.4)
    s.path(f"M{bx - 16} {by + 4}Q{bx} {by + 10} {bx + 16} {by + 4}", stroke="#8a6a3a", sw=1.2)


def light(s):
    s.ellipse(420, 330, 300, 90, s.rad([(0, "#fff0c0", 0.22), (100, "#fff0c0", 0)]))
    s.rect(0, 0, 800, 480, s.rad([(0, "#000000", 0), (80, "#000000", 0), (100, "#2a1408", 0.35)], 50, 50, 75))


def background(lib):
    s = SVG(800, 480)
    back(s)
    wall(s)
    floor(s)
    oven(s)
    table(s)
    props(s)
    hearth(s)
    roof(s)
    light(s)
    return lib.add_art("pg6_bg", s, hit="box")
