"""pg6, the chilli kitchen: an open-air kitchen beside the pond, under a thatched roof.

Targets: the locked chest (boxes2), the knife block under the net's rope (knifes) and the chilli
string over the pot (chillys). The pot lid and the spice box come from scene_pg56_pz6.py."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import SVG, A, S, f, smooth, ridge, palm, leaf, bush, dots_d, tapered  # noqa: F401
import math
import random

import scene_pg56_pz6 as pz6

BEAM_Y = 56                      # underside of the roof beam
STRING_X, STRING_TOP, STRING_END = 232, 64, 284
HOOKS = {33: (207, 122), 34: (257, 246)}       # where the two missing chillies hang
POT = (232, 344)                 # centre of the cooking pot under the chilli string
TABLE = (392, 560, 264)          # x0, x1, top y of the work table
BLOCK = (490, 262)               # the knife block's foot on the table
PULLEYS = ((520, 66), (432, 66))
NET_TOP = (432, 100)
NET_FLOOR = (432, 408)
CHEST = (566, 686, 438)          # x0, x1, floor y of the chest
SPOTS = {                        # where the puzzle objects stand (scene_pg56_pz6.py): x, y, w, h
    "win7 pot lid": (52, 132, 64, 34),
    "pz2 spice box": (290, 142, 98, 62),
}

from kit.materials import WOOD  # noqa: E402
CLAY = ("#e0986a", "#b8643a", "#7a3a1c")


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


_SPARK = []


def spark_art(lib):
    """a four-pointed glint, made once"""
    if not _SPARK:
        s = canvas(0, 0, 30, 30)
        sparkle(s, 15, 15, 14)
        s.circle(15, 15, 3, "#ffffff")
        _SPARK.append(put(lib, "pg6_spark", s, pivot=(15, 15)))
    return _SPARK[0]


# ================================================================ the knife block and the net
SLOT_MOUTH = (511, 208)


def knife_shape(s, x, y, handle=("#a0612f", "#5e2e14")):
    """a kitchen knife standing blade down, its bolster at (x, y)"""
    s.path(f"M{x - 5} {y}L{x - 6} {y + 40}Q{x - 5} {y + 48} {x + 2} {y + 52}Q{x + 7} {y + 40} {x + 6} {y}Z",
           s.lin([(0, "#f4f6f8"), (60, "#b8c0c8"), (100, "#7a848c")], 0, 0, 100, 0), stroke="#4a525a", sw=1)
    s.path(f"M{x - 3} {y + 4}L{x - 3.5} {y + 40}", stroke="#ffffff", sw=1.2, extra=' stroke-opacity="0.7"')
    s.rect(x - 7, y - 4, 14, 5, "#8a8a80", rx=1.5)
    s.rect(x - 5, y - 32, 10, 29, s.lin([(0, handle[0]), (100, handle[1])], 0, 0, 100, 0), rx=4)
    s.circle(x, y - 12, 1.4, "#e8c25a")
    s.circle(x, y - 23, 1.4, "#e8c25a")


def block_art(lib):
    bx, by = BLOCK
    # the block's top with its slots and the knives that stand in it
    s = canvas(bx - 40, 160, 80, 64)
    s.path(f"M{bx - 32} 222L{bx - 26} 204L{bx + 28} 200L{bx + 34} 218Z", s.lin([(0, "#c98446"), (100, "#9a5a2c")]))
    for i, (x, col) in enumerate(((-20, ("#2f8f8a", "#1f5a5a")), (-9, ("#a0612f", "#5e2e14")), (2, ("#c8483a", "#7a2a1a")),
                                  (12, ("#2a2a2a", "#101010")))):
        s.ellipse(bx + x, 208 - i * 0.6, 5, 2, "#2a1408")
        s.group(f"rotate({-8 + i * 4} {bx + x} {208 - i * 0.6})")
        s.rect(bx + x - 5, 208 - i * 0.6 - 34, 10, 32, s.lin([(0, col[0]), (100, col[1])], 0, 0, 100, 0), rx=4)
        s.rect(bx + x - 6, 208 - i * 0.6 - 4, 12, 5, "#8a8a80", rx=1.5)
        s.circle(bx + x, 208 - i * 0.6 - 14, 1.3, "#e8c25a")
        s.end()
    mx, my = SLOT_MOUTH
    s.ellipse(mx, my, 5.5, 2.4, "#1a0a04")
    top = put(lib, "pg6_block_top", s)
    # its front, in front of the blades
    s = canvas(bx - 40, 196, 86, 72)
    s.ellipse(bx + 2, 262, 40, 5, "#2a1408", 0.3)
    s.path(f"M{bx - 32} 222L{bx + 34} 218L{bx + 38} 262L{bx - 36} 262Z", s.lin([(0, "#b8733e"), (100, "#6e3a1c")], 0, 0, 100, 0))
    s.path(f"M{bx - 32} 222L{bx + 34} 218", stroke="#e0a868", sw=1.5)
    s.path(f"M{bx - 28} 236Q{bx} 232 {bx + 30} 234M{bx - 30} 248Q{bx} 246 {bx + 32} 248", stroke="#5e2e14", sw=1.2)
    s.circle(bx, 242, 6, "#e8c25a", stroke="#7a5a1c", sw=1.2)
    s.circle(bx, 242, 2.4, "#7a5a1c")
    front = put(lib, "pg6_block_front", s)
    return top, front


def net_art(lib):
    nx, ny = NET_TOP
    (p1x, p1y), (p2x, p2y) = PULLEYS
    # pulleys on the beam and the rope between them
    s = canvas(p2x - 14, p1y - 14, p1x - p2x + 28, 28)
    rope(s, [(p2x, p2y - 8), (p1x, p1y - 8)], 4)
    for x, y in PULLEYS:
        s.circle(x, y, 9, "#8a8a80", stroke="#3a3a30", sw=1.5)
        s.circle(x, y, 3, "#3a3a30")
        s.rect(x - 2, y - 14, 4, 8, "#3a3a30")
    pulleys = put(lib, "pg6_pulleys", s)
    s = canvas(p2x - 14, p2y - 14, p1x - p2x + 28, 10)
    rope(s, [(p2x + 4, p2y - 8), (p1x - 4, p1y - 8)], 4)
    beam_rope = put(lib, "pg6_rope_beam", s)
    # the rope from the pulley down to the knife block, tied round a peg by the empty slot
    mx, my = SLOT_MOUTH
    s = canvas(p1x - 8, p1y, 20, my - p1y + 4)
    rope(s, [(p1x + 8, p1y), (mx + 2, my)], 3.6)
    upper = put(lib, "pg6_rope_upper", s, pivot=(p1x + 2, p1y))
    s = canvas(mx - 6, my - 6, 34, 30)
    s.rect(mx + 12, my + 8, 8, 12, "#6e3a1c", rx=2)
    rope(s, [(mx + 2, my), (mx + 12, my + 8), (mx + 20, my + 12), (mx + 14, my + 16)], 3.6)
    s.ellipse(mx + 15, my + 12, 6, 4, "#c8a062", stroke="#8a6a3a", sw=1)
    tie = put(lib, "pg6_rope_tie", s)
    s = canvas(mx - 6, my - 6, 34, 30)
    s.rect(mx + 12, my + 8, 8, 12, "#6e3a1c", rx=2)
    rope(s, [(mx + 6, my + 3), (mx + 12, my + 8), (mx + 20, my + 12), (mx + 14, my + 16)], 3.6)
    s.ellipse(mx + 15, my + 12, 6, 4, "#c8a062", stroke="#8a6a3a", sw=1)
    s.path(f"M{mx + 6} {my + 3}l-4 -3M{mx + 6} {my + 3}l-5 1M{mx + 6} {my + 3}l-2 -5", stroke="#d8b878", sw=1.2)
    stub = put(lib, "pg6_rope_stub", s)
    # the net full of something heavy, with a red glint inside
    s = canvas(nx - 40, p2y - 2, 80, ny - p2y + 86)
    rope(s, [(nx, p2y + 6), (nx, ny)], 3.6)
    sack = f"M{nx - 6} {ny}C{nx - 40} {ny + 20} {nx - 40} {ny + 66} {nx} {ny + 78}C{nx + 40} {ny + 66} {nx + 40} {ny + 20} {nx + 6} {ny}Z"
    s.path(sack, "#3a2a1a", 0.25)
    hx, hy = nx + 2, ny + 50
    s.circle(hx, hy, 22, s.rad([(0, "#8ad0ff", 0.7), (100, "#8ad0ff", 0)]))
    s.path(f"M{hx} {hy + 14}C{hx - 20} {hy} {hx - 16} {hy - 14} {hx} {hy - 6}C{hx + 16} {hy - 14} {hx + 20} {hy} {hx} {hy + 14}Z",
           s.lin([(0, "#7ac8f8"), (100, "#1a5aa8")]))
    s.path(f"M{hx - 8} {hy}q4 -3 8 0t8 0", stroke="#e8f6ff", sw=1.4)
    s.ellipse(nx - 14, ny + 56, 10, 8, "#a89a80")
    s.ellipse(nx + 16, ny + 40, 8, 7, "#c8b890")
    # a diamond mesh over the bulging sack
    d = ""
    for i in range(-4, 5):
        for sgn in (-1, 1):
            pts = []
            for k in range(9):
                v = k / 8
                yy = ny + 4 + v * 72
                half = 36 * math.sin(math.pi * min(1.0, 0.12 + v * 0.95)) + 2
                xx = nx + max(-1, min(1, (i + sgn * (v * 4 - 2)) / 4.5)) * half
                pts.append((xx, yy))
            d += "M" + " ".join(f"{x_:.1f} {y_:.1f}" for x_, y_ in pts)
    s.path(d, stroke="#e8cf94", sw=1.5)
    s.path(sack, stroke="#8a6a3a", sw=1.4)
    s.rect(nx - 7, ny - 3, 14, 7, "#c8a062", rx=3)
    net = put(lib, "pg6_net", s, pivot=(nx, ny))
    # the net fallen open on the floor
    fx, fy = NET_FLOOR
    s = canvas(fx - 56, fy - 20, 112, 40)
    s.ellipse(fx, fy + 6, 50, 10, "#2a1408", 0.25)
    s.path(f"M{fx - 48} {fy + 6}Q{fx - 40} {fy - 12} {fx} {fy - 14}Q{fx + 44} {fy - 12} {fx + 50} {fy + 6}Q{fx} {fy + 16} {fx - 48} {fy + 6}Z",
           "#3a2a1a", 0.2)
    d = ""
    for i in range(-4, 5):
        d += f"M{fx + i * 11} {fy - 13 + abs(i)}L{fx + i * 12} {fy + 12 - abs(i)}"
    for k in range(3):
        y = fy - 8 + k * 8
        d += f"M{fx - 46 + k * 2} {y}Q{fx} {y + 4} {fx + 48 - k * 2} {y}"
    s.path(d, stroke="#e8cf94", sw=1.6)
    rope(s, [(fx - 10, fy - 10), (fx - 30, fy - 16), (fx - 50, fy - 8)], 3.6)
    s.ellipse(fx - 20, fy + 2, 9, 6, "#a89a80")
    s.ellipse(fx + 22, fy - 2, 8, 5, "#c8b890")
    flat = put(lib, "pg6_net_open", s)
    return pulleys, beam_rope, upper, tie, stub, net, flat


def knife_block(lib):
    N = 22
    top, front = block_art(lib)
    pulleys, beam_rope, upper, tie, stub, net, flat = net_art(lib)
    mx, my = SLOT_MOUTH
    s = canvas(mx - 10, my - 36, 20, 92)
    knife_shape(s, mx, my)
    knife = put(lib, "pg6_knife", s, pivot=(mx, my))
    spark = spark_art(lib)
    nx, ny = NET_TOP
    fx, fy = NET_FLOOR
    heart_rest = (488, 426)
    layers = [
        ("pulleys", [at(pulleys)]),
        ("beam rope", [at(beam_rope, frm=1, to=11, keys=[(9, {"alpha": 1}, None), (11, {"alpha": 0}, None)])]),
        ("block", [at(top)]),
        ("knife", [at(knife, frm=2, to=N, y=my - 56, alpha=0,
                      keys=[(3, {"alpha": 1, "y": my - 50}, "out"), (5, {"y": my - 44}, None), (8, {"y": my}, "in")])]),
        ("front", [at(front)]),
        ("rope", [at(upper, frm=1, to=12, keys=[(8, {"scaleY": 1}, None), (12, {"scaleY": 0.05}, "out")]),
                  at(tie, frm=1, to=8), at(stub, frm=9, to=N)]),
        ("spark", [at(spark, x=mx, y=my - 2, frm=7, to=11, scale=0.2, rotation=0,
                      keys=[(9, {"scale": 1.2, "rotation": 45}, "out"), (11, {"scale": 0, "rotation": 90}, "in")])]),
        ("net", [at(net, frm=1, to=15, keys=[(9, {"y": ny}, None), (10, {"y": ny + 4, "rotation": 0}, None),
                                              (15, {"y": fy - 64, "rotation": -8}, "in")]),
                 at(flat, frm=16, to=N, scaleY=0.6, keys=[(17, {"scaleY": 1.15}, "out"), (18, {"scaleY": 1}, "inout")])]),
        ("heart", [S("ItemArt_17", frm=17, to=N - 1, x=fx, y=fy - 4, scale=0.75, rotation=0,
                     keys=[(19, {"x": (fx + heart_rest[0]) / 2, "y": fy - 22, "rotation": 180}, "out"),
                           (21, {"x": heart_rest[0], "y": heart_rest[1], "rotation": 360}, "in")]),
                   S("Pickup_17", name="p_17", frm=N, to=N, x=heart_rest[0], y=heart_rest[1], scale=0.75)]),
    ]
    return lib.add_symbol("pg6_knifes", N, layers, cls="ReactionClip")


# ================================================================ the chest
CHEST_HINGE = 330
CHEST_LOCK = (626, 378)


def chest_art(lib):
    x0, x1, fy = CHEST
    cx = (x0 + x1) / 2
    s = canvas(x0 - 12, 300, x1 - x0 + 24, fy - 300 + 14)
    s.ellipse(cx, fy + 2, (x1 - x0) / 2 + 10, 8, "#2a1408", 0.35)
    # inside: shown once the lid is up
    s.path(f"M{x0 + 4} {CHEST_HINGE}L{x1 - 4} {CHEST_HINGE}L{x1 - 2} 362L{x0 + 2} 362Z", "#2a1408")
    s.path(f"M{x0 + 8} {CHEST_HINGE + 2}L{x1 - 8} {CHEST_HINGE + 2}L{x1 - 10} 346L{x0 + 10} 346Z", "#4a2a14")
    # the body
    g = s.lin([(0, "#b8733e"), (100, "#6e3a1c")])
    s.rect(x0, 354, x1 - x0, fy - 354, g, rx=4)
    d = ""
    for y in (376, 398, 420):
        d += f"M{x0 + 2} {y}H{x1 - 2}"
    s.path(d, stroke="#5e2e14", sw=1.4)
    for x in (x0 + 14, x1 - 24):
        s.rect(x, 354, 10, fy - 354, s.lin([(0, "#9a9a90"), (100, "#5a5a50")], 0, 0, 100, 0))
        for y in (364, 392, 422):
            s.circle(x + 5, y, 2, "#3a3a30")
    s.rect(x0 - 4, fy - 10, x1 - x0 + 8, 10, "#5e2e14", rx=3)
    # the staple the padlock hangs from
    lx, ly = CHEST_LOCK
    s.rect(lx - 10, 356, 20, 12, "#8a8a80", rx=3, stroke="#3a3a30", sw=1)
    s.path(f"M{lx - 4} 366Q{lx - 4} 372 {lx} 372Q{lx + 4} 372 {lx + 4} 366", stroke="#3a3a30", sw=2.4)
    body = put(lib, "pg6_chest", s)
    s = canvas(x0 - 2, 350, x1 - x0 + 4, 12)
    s.rect(x0, 352, x1 - x0, 9, s.lin([(0, "#c8803e"), (100, "#8a4a24")]), rx=3)
    for x in (x0 + 14, x1 - 24):
        s.rect(x, 352, 10, 9, s.lin([(0, "#9a9a90"), (100, "#5a5a50")], 0, 0, 100, 0))
    s.rect(lx - 10, 352, 20, 9, "#8a8a80", rx=3, stroke="#3a3a30", sw=1)
    rim = put(lib, "pg6_chest_rim", s)
    # the lid, shut: its domed top and front band, with the hasp
    s = canvas(x0 - 6, 304, x1 - x0 + 12, 66)
    lg = s.lin([(0, "#d89050"), (100, "#8a4a24")])
    s.path(f"M{x0 - 4} 360L{x0 - 4} 332Q{cx} 298 {x1 + 4} 332L{x1 + 4} 360Z", lg)
    s.path(f"M{x0 - 4} 340Q{cx} 326 {x1 + 4} 340", stroke="#5e2e14", sw=1.4)
    for x in (x0 + 14, x1 - 24):
        s.path(f"M{x} 360L{x} 333Q{x + 5} 330 {x + 10} 330L{x + 10} 360Z", s.lin([(0, "#b8b8b0"), (100, "#6a6a60")], 0, 0, 100, 0))
    s.rect(x0 - 4, 354, x1 - x0 + 8, 7, "#5e2e14", rx=2)
    s.path(f"M{x0 + 30} 316Q{cx} 306 {x1 - 30} 316", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.3"')
    s.rect(lx - 7, 348, 14, 20, "#8a8a80", rx=3, stroke="#3a3a30", sw=1)
    s.rect(lx - 3, 360, 6, 6, "#2a2a20", rx=1)
    shut = put(lib, "pg6_chest_lid", s, pivot=(cx, CHEST_HINGE))
    # the lid, open: its inside standing up behind the box
    s = canvas(x0 - 6, 270, x1 - x0 + 12, CHEST_HINGE - 270 + 2)
    s.path(f"M{x0 - 4} {CHEST_HINGE}L{x0 - 2} 292Q{cx} 262 {x1 + 2} 292L{x1 + 4} {CHEST_HINGE}Z", s.lin([(0, "#6e3a1c"), (100, "#9a5a2c")]))
    s.path(f"M{x0 + 6} {CHEST_HINGE - 2}L{x0 + 8} 296Q{cx} 272 {x1 - 8} 296L{x1 - 6} {CHEST_HINGE - 2}Z", s.lin([(0, "#5a2e14"), (100, "#8a4a24")]))
    s.path(f"M{x0 + 10} 310H{x1 - 10}", stroke="#4a2410", sw=1.2)
    opened = put(lib, "pg6_chest_lid_open", s, pivot=(cx, CHEST_HINGE))
    # the padlock: body and shackle
    s = canvas(lx - 14, ly - 8, 28, 30)
    s.rect(lx - 12, ly - 4, 24, 22, s.lin([(0, "#f0c070"), (100, "#9a6226")]), rx=5, stroke="#5a3a14", sw=1.4)
    s.circle(lx, ly + 5, 3, "#2a1a0a")
    s.path(f"M{lx - 1.5} {ly + 6}L{lx - 2.5} {ly + 13}L{lx + 2.5} {ly + 13}L{lx + 1.5} {ly + 6}Z", "#2a1a0a")
    lock = put(lib, "pg6_padlock", s, pivot=(lx, ly))
    s = canvas(lx - 10, ly - 16, 20, 16)
    s.path(f"M{lx - 7} {ly - 2}L{lx - 7} {ly - 8}Q{lx - 7} {ly - 14} {lx} {ly - 14}Q{lx + 7} {ly - 14} {lx + 7} {ly - 8}L{lx + 7} {ly - 2}",
           stroke="#6a6a60", sw=3.4)
    shackle = put(lib, "pg6_shackle", s, pivot=(lx, ly))
    s = canvas(lx - 20, ly - 4, 40, 26)
    s.rect(lx - 2, ly + 2, 4, 8, "#3a2410")
    s.rect(lx - 3, ly + 4, 20, 5, s.lin([(0, "#ffe08a"), (100, "#b8802a")]), rx=2.5, stroke="#6a4a14", sw=1)
    s.circle(lx + 14, ly + 6.5, 6, "#d8a040", stroke="#6a4a14", sw=1.2)
    s.circle(lx + 14, ly + 6.5, 2.2, "#6a4a14")
    s.path(f"M{lx + 14} {ly + 12}L{lx + 13} {ly + 17}", stroke="#c8302a", sw=2.4)
    s.path(f"M{lx + 11} {ly + 16}L{lx + 15} {ly + 16}L{lx + 16} {ly + 21}L{lx + 10} {ly + 21}Z", "#d83a2a")
    key = put(lib, "pg6_chest_key", s, pivot=(lx, ly + 6.5))
    s = canvas(x0 - 10, 250, x1 - x0 + 20, 120)
    s.ellipse(cx, CHEST_HINGE + 6, 70, 46, s.rad([(0, "#fff2a0", 0.8), (100, "#ffd460", 0)]))
    shine = put(lib, "pg6_chest_glow", s, pivot=(cx, CHEST_HINGE + 6))
    return body, rim, shut, opened, lock, shackle, key, shine


def chest(lib):
    N = 12
    body, rim, shut, opened, lock, shackle, key, shine = chest_art(lib)
    x0, x1, fy = CHEST
    cx = (x0 + x1) / 2
    lx, ly = CHEST_LOCK
    drop = (lx - 18, fy + 10, 80)   # where the padlock lands: x, y, rotation
    coat = (cx, CHEST_HINGE + 8)
    fall = [(5, {"x": lx, "y": ly, "rotation": 0}, None), (7, {"x": drop[0], "y": drop[1], "rotation": drop[2]}, "in")]
    ox, oy = rotate_about(0, -6, 0, 0, drop[2])   # the sprung shackle stays on the lock as it falls
    layers = [
        ("chest", [at(body)]),
        ("lid open", [at(opened, frm=9, to=N, scaleY=0.05, keys=[(11, {"scaleY": 1}, "out")])]),
        ("shine", [at(shine, frm=9, to=N, alpha=0, scale=0.6, keys=[(11, {"alpha": 1, "scale": 1}, "out"), (N, {"alpha": 0.5}, None)])]),
        ("coat", [S("ItemArt_42", frm=7, to=N - 1, x=coat[0], y=coat[1], scale=0.85, rotation=-6),
                  S("Pickup_42", name="p_42", frm=N, to=N, x=coat[0], y=coat[1], scale=0.85, rotation=-6)]),
        ("rim", [at(rim)]),
        ("lid", [at(shut, frm=1, to=9, scaleY=1, keys=[(6, {"scaleY": 1}, None), (9, {"scaleY": 0.02}, "in")])]),
        ("shackle", [at(shackle, frm=1, to=N, keys=[(3, {"y": ly}, None), (4, {"y": ly - 6}, "out"),
                                                    (5, {"x": lx, "y": ly - 6, "rotation": 0}, None),
                                                    (7, {"x": drop[0] + ox, "y": drop[1] + oy, "rotation": drop[2]}, "in")])]),
        ("padlock", [at(lock, frm=1, to=N, keys=fall)]),
        ("key", [at(key, frm=2, to=4, x=lx + 10, alpha=0, rotation=0,
                    keys=[(3, {"x": lx, "alpha": 1}, "out"), (4, {"rotation": -90}, "inout")])]),
    ]
    return lib.add_symbol("pg6_boxes2", N, layers, cls="ReactionClip")


# ================================================================ the chilli string over the pot
# the two chillies that belong on the hooks: a long red one and a plump orange one
CHILLI_LOOK = {33: dict(ln=44, curl=0.2, plump=1.0, col=("#ff5a3a", "#c01a14")),
               34: dict(ln=36, curl=0.08, plump=1.6, col=("#ffb040", "#e0620e"))}


def chilli_hang(s, k, hx, hy, style="chilli"):
    """chilli k hanging from its hook at (hx, hy), or its dashed outline"""
    look = CHILLI_LOOK[k]
    if style == "outline":
        d = chilli_path(hx, hy + 2, look["ln"], 92, look["curl"], look["plump"])[0]
        s.path(d, "#2a1408", 0.25)
        s.path(d, stroke="#fff6dc", sw=2, extra=' stroke-dasharray="4 3" stroke-opacity="0.9"')
        return
    chilli(s, hx, hy + 2, look["ln"], 92, col=look["col"], curl=look["curl"], plump=look["plump"])


def hook(s, x, y, side):
    s.path(f"M{STRING_X} {y - 8}Q{x + side * 4} {y - 10} {x} {y - 2}q{-side * 3} 5 0 8", stroke="#5a3a1c", sw=2.6)


def string_art(lib):
    s = canvas(STRING_X - 44, STRING_TOP - 8, 88, STRING_END - STRING_TOP + 26)
    # the braided cord
    s.path(f"M{STRING_X} {STRING_TOP}L{STRING_X} {STRING_END}", stroke="#8a6a3a", sw=5)
    s.path(f"M{STRING_X} {STRING_TOP}L{STRING_X} {STRING_END}", stroke="#d8b878", sw=3,
           extra=' stroke-dasharray="4 3"')
    rnd = random.Random(33)
    # a ristra: chillies bunched round the cord row under row, leaving the hooks bare
    acc = {}
    reds = [("#ff5a3a", "#b8201a"), ("#ff7040", "#c02a18"), ("#ff8a3a", "#c8401a"), ("#e84a30", "#9a1a14")]
    for i, y in enumerate(range(STRING_TOP + 8, STRING_END - 8, 10)):
        for j, ang in enumerate((146, 112, 68, 34) if i % 2 else (132, 90, 48)):
            left = ang > 90
            hx, hy = HOOKS[33] if left else HOOKS[34]
            bare = (hx < STRING_X) == left and abs(y - hy) < 34
            if bare and ang != 90:
                continue
            chilli(s, STRING_X + (-3 if left else 3), y, rnd.uniform(24, 30), ang + rnd.uniform(-8, 8),
                   col=reds[(i * 3 + j) % 4], curl=0.2 * (1 if left else -1), acc=acc)
    chilli_finish(s, acc)
    # the tassel
    d = ""
    for k in range(-3, 4):
        d += f"M{STRING_X} {STRING_END}L{STRING_X + k * 2.5} {STRING_END + 16}"
    s.path(d, stroke="#d8b878", sw=1.6)
    s.rect(STRING_X - 5, STRING_END - 4, 10, 8, "#c8483a", rx=3)
    # the two empty hooks and the chillies' outlines under them
    for k, (hx, hy) in HOOKS.items():
        hook(s, hx, hy, -1 if hx < STRING_X else 1)
        chilli_hang(s, k, hx, hy + 6, style="outline")
    cord = put(lib, "pg6_chilli_string", s)
    slots = {}
    for k, (hx, hy) in HOOKS.items():
        s = canvas(hx - 25, hy, 50, 56)
        chilli_hang(s, k, hx, hy + 6)
        slots[k] = put(lib, f"pg6_chilli{k}", s, pivot=(hx, hy + 4))
        lib.clip(f"pg6_obj{k}", slots[k][0])
    # the glow that runs down the string
    s = canvas(STRING_X - 60, STRING_TOP - 10, 120, STRING_END - STRING_TOP + 40)
    s.ellipse(STRING_X, (STRING_TOP + STRING_END) / 2 + 10, 56, (STRING_END - STRING_TOP) / 2 + 16,
              s.rad([(0, "#ffd27a", 0.8), (60, "#ff8a3a", 0.35), (100, "#ff6a3a", 0)]))
    shine = put(lib, "pg6_chilli_glow", s, pivot=(STRING_X, (STRING_TOP + STRING_END) / 2 + 10))
    s = canvas(STRING_X - 40, STRING_TOP, 80, STRING_END - STRING_TOP + 20)
    s.ellipse(STRING_X, (STRING_TOP + STRING_END) / 2 + 8, 34, (STRING_END - STRING_TOP) / 2 + 4,
              s.rad([(0, "#fff4b0", 0.6), (70, "#ffd060", 0.3), (100, "#ffd060", 0)]))
    over = put(lib, "pg6_chilli_shine", s, pivot=(STRING_X, (STRING_TOP + STRING_END) / 2 + 8))
    return cord, slots, shine, over


def pot_fx(lib):
    x, y = POT
    s = canvas(x - 44, y - 48, 88, 24)
    s.ellipse(x, y - 35, 38, 6, s.rad([(0, "#ffb060"), (100, "#e0401a")]))
    brew = put(lib, "pg6_brew", s)
    s = canvas(0, 0, 16, 16)
    s.circle(8, 8, 6.5, "#ff7a4a", stroke="#ffd0a0", sw=1.4)
    s.circle(6, 6, 2, "#ffffff", 0.7)
    bubble = put(lib, "pg6_bubble", s, pivot=(8, 8))
    s = canvas(0, 0, 60, 44)
    s.path("M8 40Q0 28 12 22Q10 8 26 8Q36 0 44 12Q58 14 52 28Q58 40 44 40Z", "#ffffff", 0.8)
    steam = put(lib, "pg6_steam", s, pivot=(30, 40))
    return brew, bubble, steam


def chillies(lib):
    N = 20
    cord, slots, shine, over = string_art(lib)
    brew, bubble, steam = pot_fx(lib)
    spark = spark_art(lib)
    x, y = POT
    slot_items = []
    for k, (hx, hy) in HOOKS.items():
        _, px, py = slots[k]
        sw = 6 if k == 33 else -6
        slot_items.append(S(f"pg6_obj{k}", name=f"obj{k}", frm=1, to=N, x=px, y=py, rotation=0,
                            keys=[(3, {"rotation": 0}, None), (6, {"rotation": sw}, "inout"), (9, {"rotation": -sw * 0.6}, "inout"),
                                  (12, {"rotation": sw * 0.3}, "inout"), (15, {"rotation": 0}, "inout")]))
    bubbles = []
    for i, (bx, fr) in enumerate(((-20, 7), (8, 8), (22, 10), (-6, 11), (14, 13), (-24, 14), (2, 16))):
        bubbles.append(at(bubble, x=x + bx, y=y - 37, frm=fr, to=min(fr + 3, N), scale=0.2,
                          keys=[(min(fr + 2, N), {"scale": 1.1, "y": y - 41}, "out"), (min(fr + 3, N), {"scale": 0}, None)]))
    puffs = []
    for i, (dx, fr) in enumerate(((-10, 9), (12, 12), (-4, 15))):
        puffs.append(at(steam, x=x + dx, y=y - 40, frm=fr, to=N, scale=0.5, alpha=1,
                        keys=[(min(fr + 5, N), {"scale": 1.1, "y": y - 90, "alpha": 0}, "out")]))
    rest = (172, 432)
    sparks = []
    for i, (sx, sy, fr) in enumerate(((222, 90, 5), (246, 150, 6), (216, 196, 8), (250, 270, 9), (230, 236, 11), (212, 120, 13))):
        sparks.append(at(spark, x=sx, y=sy, frm=fr - 2, to=min(fr + 3, N), scale=0, rotation=0,
                         keys=[(fr, {"scale": 0.8, "rotation": 45}, "out"), (min(fr + 3, N), {"scale": 0, "rotation": 90}, "in")]))
    layers = [
        ("glow", [at(shine, frm=3, to=N, alpha=0, scale=0.8,
                     keys=[(7, {"alpha": 1, "scale": 1.05}, "out"), (11, {"alpha": 0.6, "scale": 1}, "inout"),
                           (14, {"alpha": 0.9}, "inout"), (N, {"alpha": 0.35}, "inout")])]),
        ("string", [at(cord)]),
        ("slots", slot_items),
        ("brew", [at(brew, frm=3, to=N, alpha=0, keys=[(8, {"alpha": 1}, "inout"), (N, {"alpha": 0.6}, None)])]),
        ("bubbles", bubbles),
        ("heart", [S("ItemArt_18", frm=11, to=N - 1, x=x, y=y - 30, scale=0.3, rotation=0,
                     keys=[(14, {"x": x - 6, "y": y - 104, "scale": 0.75, "rotation": -30}, "out"),
                           (17, {"x": rest[0], "y": rest[1], "rotation": -300}, "in"),
                           (18, {"y": rest[1] - 12, "rotation": -340}, "out"), (19, {"y": rest[1], "rotation": -360}, "in")]),
                   S("Pickup_18", name="p_18", frm=N, to=N, x=rest[0], y=rest[1], scale=0.75)]),
        ("shine", [at(over, frm=3, to=N, alpha=0,
                      keys=[(6, {"alpha": 1}, "out"), (10, {"alpha": 0.4}, "inout"), (13, {"alpha": 0.9}, "inout"),
                            (N, {"alpha": 0}, "inout")])]),
        ("sparkles", sparks),
        ("steam", puffs),
    ]
    return lib.add_symbol("pg6_chillys", N, layers, cls="PlacementGroup")


def build(lib):
    bg = background(lib)
    items = [A(bg)]
    items.append(S(chillies(lib), name="chillys"))
    items.append(S(knife_block(lib), name="knifes"))
    items.append(S(chest(lib), name="boxes2"))
    objects, panels = pz6.build(lib)
    items += objects
    items.append(S("NavDown", name="pg5", x=350, y=445))
    items += panels
    return {"frame": 13, "label": "pg6", "items": items}
