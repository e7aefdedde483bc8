"""The shelf in the drum-maker's hut, close up (zoom3): its two planks on their brackets; the sliding box and the shelf lock stand on it."""
import math
import random
from scene_pg234_kit import SVG, f, dots_d, drum, glow, shade, plank_wall, jar, bowl, rope_coil, art, sym


SHELF_TOP, SHELF_LOW = 206, 392      # the top surfaces of the two planks


def shelf_plank(s, x0, x1, y, depth=16, front=14):
    s.rect(x0, y + front, x1 - x0, 10, "#1a0c06", op=0.35)
    s.path(f"M{f(x0)} {f(y)}L{f(x1)} {f(y)}L{f(x1 - 6)} {f(y - depth)}L{f(x0 + 6)} {f(y - depth)}Z", s.lin([(0, "#9a5e32"), (100, "#c98446")]))
    s.rect(x0 - 4, y, x1 - x0 + 8, front, s.lin([(0, "#b0703a"), (100, "#6e3c1e")]), rx=3)
    s.path(f"M{f(x0 + 20)} {f(y + 5)}Q{f((x0 + x1) / 2)} {f(y + 3)} {f(x1 - 30)} {f(y + 6)}", stroke="#5e3218", sw=1.2, extra=' stroke-opacity="0.6"')


def bracket(s, x, y):
    s.path(f"M{f(x - 10)} {f(y)}L{f(x + 10)} {f(y)}L{f(x + 10)} {f(y + 16)}Q{f(x + 8)} {f(y + 52)} {f(x - 10)} {f(y + 60)}Z",
           s.lin([(0, "#8a4a24"), (100, "#5e3218")]))
    s.circle(x, y + 14, 3, "#3a2010")


def zoom3_bg(lib):
    s = SVG(800, 480)
    plank_wall(s, 0, 0, 800, 480, pw=92, cols=("#b0703e", "#935a32", "#6e3c1e"), seed=31)
    glow(s, 300, 220, 360, "#ffd08a", 0.35, rx=460, ry=300)
    shade(s, 560, 0, 800, 480, op0=0.0, op1=0.4, vertical=False)
    shade(s, 0, 0, 800, 70, op0=0.35, op1=0.0)
    # the shelf unit: side boards and a back rail
    for x in (30, 668):
        s.rect(x - 14 + 6, 0, 28, 480, "#1a0c06", op=0.3)
        s.rect(x - 14, 0, 28, 480, s.lin([(0, "#6e3c1e"), (50, "#a8683a"), (100, "#6e3c1e")], 0, 0, 100, 0), rx=5)
        for yy in (SHELF_TOP + 24, SHELF_LOW + 24):
            s.circle(x, yy, 3, "#3a2010")
    # a sprig of dried herbs hanging from the upper rail
    s.path("M330 0V22", stroke="#8a6a3a", sw=2)
    for i, ang in enumerate((70, 90, 110, 80, 100)):
        r = math.radians(ang)
        s.path(f"M330 22Q{f(330 + math.cos(r) * 20)} {f(22 + math.sin(r) * 24)} {f(330 + math.cos(r) * 30)} {f(22 + math.sin(r) * 52)}",
               stroke=("#7a8a3a" if i % 2 else "#9aa04a"), sw=3)
    # --- the top shelf: on the right, jars and a small drum; the left is kept for the sliding box
    shelf_plank(s, 18, 682, SHELF_TOP)
    for bx in (120, 560):
        bracket(s, bx, SHELF_TOP + 14)
    st = SHELF_TOP - 6
    jar(s, 400, st, 62, 90, cols=("#c96a3e", "#8a3e22"), band="#f0d6a0", lid="#7a3e20")
    jar(s, 462, st, 44, 58, cols=("#3f8a68", "#1f5a44"), band="#e8c25a")
    drum(s, 622, st, 46, 56, shadow=True)
    # --- the lower shelf: the tile picture, a bowl of beads, a rope coil
    shelf_plank(s, 18, 682, SHELF_LOW)
    for bx in (120, 560):
        bracket(s, bx, SHELF_LOW + 14)
    sl = SHELF_LOW - 6
    bowl(s, 250, sl, 84, fill="#5a2e14")
    rnd = random.Random(3)
    for c in ("#e8c25a", "#2f8f8a", "#c2553a", "#f0e2c0"):
        d = ""
        for _ in range(7):
            d += dots_d(250 + rnd.uniform(-30, 30), sl - 36 + rnd.uniform(-4, 4), 3.6)
        s.path(d, c, stroke="#3a1e0e", sw=0.6)
    rope_coil(s, 640, sl, 60)
    # a woven bag hanging under the shelf
    s.path("M218 406Q204 430 212 470M242 406Q256 430 248 470", stroke="#8a6a3a", sw=2)
    s.path("M196 440Q194 480 230 482Q266 480 264 440Q230 430 196 440Z", s.lin([(0, "#d8b070"), (100, "#a87a40")]))
    s.path("M198 452Q230 446 262 452M199 464Q230 458 261 464", stroke="#c2553a", sw=2.4)
    s.path(dots_d(212, 458, 2) + dots_d(230, 458, 2) + dots_d(248, 458, 2), "#2f8f8a")
    shade(s, 0, 420, 800, 480, op0=0.0, op1=0.35)
    return lib.add("zoom3_bg", s)


def zoom3(lib):
    bg = zoom3_bg(lib)
    items = [
        art(bg),
        sym("Pickup_28", 540, SHELF_TOP - 30, name="p_28", scale=1.0, rotation=-14),
        sym("Pickup_13", 130, SHELF_LOW - 44, name="p_13", scale=1.2, rotation=-6),
        sym("NavDown", 350, 445, name="downbtn"),
    ]
    return {"frame": 5, "label": "zoom3", "items": items}
