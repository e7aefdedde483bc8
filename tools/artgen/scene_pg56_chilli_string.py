"""The chilli string over the pot (chillys), with its hooks and the steam of the pot."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import S
import random
from scene_pg56_kitchen_plan import HOOKS, POT, STRING_END, STRING_TOP, STRING_X, spark_art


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
