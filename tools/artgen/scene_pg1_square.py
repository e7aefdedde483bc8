"""The village square's (pg1) backdrop, bottom first: the sky and the far jungle, the wall and the
hut (scene_pg1_square_wall.py), the ground, the lantern posts, the greenery and the props
(scene_pg1_square_props.py). Where everything stands: scene_pg1_square_plan.py."""
import random

from scene_pg1_lib import ell_d, ridge, dots_d, flower, grass
import kit
from scene_pg1_square_plan import (CRATE, DOOR, FOUNTAIN, GROUND, HEAP, POCKET, POST_A, POST_B, POST_TOP,
                                   RACK, SKY, TOTEM, WALL_TOP)  # noqa: F401
from scene_pg1_square_props import bench, cart, fountain, fountain_water, lantern_post, stone_fish, well
from scene_pg1_square_wall import hut, pocket_face, wall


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

# ---------------------------------------------------------------- the hut with the mural

# ---------------------------------------------------------------- props of the square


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
