"""The dry flower bed before the path to the great gate (flowers): its clumps part when watered."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import S, leaf, dots_d
from kit.lines import dashed
import math
import random
from scene_pg56_pond_plan import STONE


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
    # the watering can's outline on the dry earth, as every missing thing in the game is drawn
    cx, cy, k = (x0 + x1) / 2 + 8, fy - 30, 1.4
    for d in (f"M{f(cx - 15 * k)} {f(cy - 11 * k)}L{f(cx + 15 * k)} {f(cy - 11 * k)}L{f(cx + 13 * k)} {f(cy + 12 * k)}"
              f"L{f(cx - 13 * k)} {f(cy + 12 * k)}Z",
              f"M{f(cx - 14 * k)} {f(cy + 2 * k)}L{f(cx - 32 * k)} {f(cy - 13 * k)}",
              f"M{f(cx - 37 * k)} {f(cy - 19 * k)}L{f(cx - 29 * k)} {f(cy - 8 * k)}",
              f"M{f(cx + 15 * k)} {f(cy - 7 * k)}Q{f(cx + 30 * k)} {f(cy)} {f(cx + 14 * k)} {f(cy + 8 * k)}"):
        dashed(s, d, "#fff0c8", 2.4, 5, 4, 0.85)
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
