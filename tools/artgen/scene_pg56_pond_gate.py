"""The flower arch of butterflies (butterflys) and the bolted gate to the kitchen (doors5)."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import S, leaf
import math
import random
from scene_pg56_pond_plan import GATE, STONE


# ================================================================ the flower arch of butterflies
ARCH_POSTS = (40, 180)
ARCH_BASE, ARCH_TOP = 298, 58
BUTTERFLY_SLOTS = {22: (52, 118), 23: (168, 118), 24: (40, 234), 25: (180, 234)}
BUTTERFLY_COLS = {22: ("#8ad8ff", "#2a8ad8", "#1a4a9a", "#ffe27a"), 23: ("#ffd07a", "#f08a2a", "#b84a1a", "#fff4c0"),
                  24: ("#ffb0d8", "#e0508a", "#8a2a6a", "#fff0a0"), 25: ("#fff48a", "#e8c820", "#6a5210", "#5a8ae8")}
KNIFE_REST = (112, 291, 28)   # x, y, rotation of the knife on the ground


def arch_curve(t):
    """a point on the arch's centre line, t from 0 (left foot) to 1 (right foot)"""
    x0, x1 = ARCH_POSTS
    if t < 0.3:
        u = t / 0.3
        return x0, ARCH_BASE - u * (ARCH_BASE - 120)
    if t > 0.7:
        u = (t - 0.7) / 0.3
        return x1, 120 + u * (ARCH_BASE - 120)
    u = (t - 0.3) / 0.4
    a = math.pi * (1 - u)
    cx, r = (x0 + x1) / 2, (x1 - x0) / 2
    return cx + math.cos(a) * r, 120 - math.sin(a) * (120 - ARCH_TOP)


def arch_art(lib):
    x0, x1 = ARCH_POSTS
    s = canvas(0, 30, 226, 284)
    s.ellipse((x0 + x1) / 2, ARCH_BASE + 2, 110, 9, "#1e3a14", 0.3)
    # the two posts and the bent cane of the arch
    pts = [arch_curve(i / 40) for i in range(41)]
    d = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    s.path(d, stroke="#5a3a1c", sw=13)
    s.path(d, stroke="#a8703a", sw=9)
    s.path(d, stroke="#d8a060", sw=2.4, extra=' stroke-dasharray="3 10"')
    # the vine winding round it
    vd = ""
    for i in range(80):
        tt = i / 79
        x, y = arch_curve(tt)
        off = 6 * math.sin(tt * 38)
        vd += ("M" if i == 0 else "L") + f"{x + off:.1f} {y - off * 0.3:.1f}"
    s.path(vd, stroke="#3f7a2e", sw=2.6)
    rnd = random.Random(22)
    # leaves along the arch, big and small, in two greens
    for i in range(46):
        tt = i / 45
        x, y = arch_curve(tt)
        ang = rnd.uniform(0, 360)
        dark = i % 3 == 0
        leaf(s, x, y, rnd.uniform(20, 32), ang, col=("#2f7a36", "#4f9a44") if dark else ("#3f8a3a", "#74c05a"),
             vein="#24502a", wid=0.36, slits=0)
    # flowers, kept off the butterflies' places
    cols = [("#ff8a6a", "#e23a3a"), ("#fbd0e0", "#e86a9a"), ("#ffe27a", "#f0a020"), ("#fff4f0", "#f0a0c0")]
    for i in range(30):
        tt = (i + 0.5) / 30
        x, y = arch_curve(tt)
        x += rnd.uniform(-10, 10)
        y += rnd.uniform(-8, 8)
        if any(abs(x - bx) < 28 and abs(y - by) < 24 for bx, by in BUTTERFLY_SLOTS.values()):
            continue
        hibiscus(s, x, y, rnd.uniform(8, 11), cols[i % 4], rot=rnd.uniform(0, 70))
    # the post feet in stones
    for x in (x0, x1):
        pebble(s, x - 8, ARCH_BASE, 9, 5, STONE)
        pebble(s, x + 8, ARCH_BASE + 1, 8, 4.5, STONE)
    back = put(lib, "pg5_arch", s)
    # the crown in front of the hidden knife
    s = canvas(60, 30, 104, 70)
    for i, (x, y, r) in enumerate(((80, 64, 13), (98, 54, 15), (118, 52, 15), (138, 58, 14), (110, 70, 12), (90, 76, 9), (132, 74, 10))):
        s.circle(x, y, r, s.lin([(0, "#6ab850"), (100, "#2f7a3a")]))
    for x, y, c in ((92, 58, 0), (122, 48, 1), (140, 66, 2), (106, 76, 3), (80, 70, 1)):
        hibiscus(s, x, y, 8, cols[c], rot=x)
    leaf(s, 110, 66, 30, 200, col=("#3f8a3a", "#6ab850"), vein="#2a5a2a", slits=0)
    leaf(s, 110, 66, 28, -20, col=("#3f8a3a", "#6ab850"), vein="#2a5a2a", slits=0)
    front = put(lib, "pg5_arch_crown", s)
    # painted outlines of the four butterflies, each in its own butterfly's colour, so that each
    # one has a place of its own
    s = canvas(0, 80, 226, 190)
    for k, (x, y) in BUTTERFLY_SLOTS.items():
        s.ellipse(x, y, 30, 26, BUTTERFLY_COLS[k][1], 0.28)
        butterfly_outline(s, x, y, 50, col=BUTTERFLY_COLS[k][0], op=1.0)
    marks = put(lib, "pg5_arch_marks", s)
    # the butterflies, each its own art in a slot-sized box
    bodies = {}
    for k, (x, y) in BUTTERFLY_SLOTS.items():
        s = canvas(x - 28, y - 26, 56, 52)
        butterfly(s, x, y, 52, BUTTERFLY_COLS[k])
        bodies[k] = put(lib, f"pg5_butterfly{k}", s, pivot=(x, y))
        lib.clip(f"pg5_obj{k}", bodies[k][0])
    # falling petals
    s = canvas(0, 0, 14, 10)
    s.path("M1 5Q7 -2 13 5Q7 12 1 5Z", s.lin([(0, "#fbd0e0"), (100, "#e86a9a")]))
    petal = put(lib, "pg5_petal", s, pivot=(7, 5))
    return back, front, marks, bodies, petal


def butterflies(lib):
    back, front, marks, bodies, petal = arch_art(lib)
    N = 30
    flights = {22: (3, [(-30, -40), (-60, -110), (-30, -200)]), 23: (4, [(30, -46), (80, -120), (140, -220)]),
               24: (5, [(40, -60), (10, -170), (60, -290)]), 25: (6, [(50, -50), (120, -150), (200, -280)])}
    slots = []
    for k, (x, y) in BUTTERFLY_SLOTS.items():
        start, path = flights[k]
        keys = []
        span = 24 - start
        # wings beat every two frames while it climbs away
        for i, fr in enumerate(range(start, min(start + span, N - 1) + 1, 2)):
            u = (fr - start) / span
            seg = min(int(u * len(path)), len(path) - 1)
            p0 = (0, 0) if seg == 0 else path[seg - 1]
            p1 = path[seg]
            v = u * len(path) - seg
            dx, dy = p0[0] + (p1[0] - p0[0]) * v, p0[1] + (p1[1] - p0[1]) * v
            keys.append((fr, {"x": x + dx, "y": y + dy, "scaleX": 0.3 if i % 2 else 1,
                              "rotation": 12 * math.sin(fr + k), "alpha": 1}, None))
        keys.append((N - 2, {"alpha": 0}, None))
        slots.append(S(f"pg5_obj{k}", name=f"obj{k}", frm=1, to=N, x=x, y=y, keys=keys))
    kx, ky, kr = KNIFE_REST
    # the knife slips out of the crown and tumbles down
    knife = S("ItemArt_46", frm=12, to=N - 1, x=110, y=66, rotation=-70, scale=0.85, alpha=0,
              keys=[(13, {"alpha": 1}, None), (20, {"x": kx - 4, "y": ky - 4, "rotation": kr + 12}, "in"),
                    (23, {"x": kx, "y": ky - 12, "rotation": kr - 6}, "out"), (26, {"x": kx, "y": ky, "rotation": kr}, "in")])
    petals = []
    for i, (px, py, fr) in enumerate(((70, 110, 4), (150, 100, 6), (110, 70, 9), (60, 200, 11), (170, 180, 13))):
        petals.append(at(petal, x=px, y=py, frm=fr, to=N - 1, rotation=0,
                         keys=[(fr + 8, {"x": px + 18, "y": py + 60, "rotation": 160}, None),
                               (min(fr + 16, N - 1), {"x": px - 6, "y": min(py + 130, 292), "rotation": 320, "alpha": 0}, None)]))
    layers = [
        ("arch", [at(back)]),
        ("marks", [at(marks, keys=[(2, {"alpha": 1}, None), (5, {"alpha": 0}, None)])]),
        ("knife", [knife, S("Pickup_46", name="p_46", frm=N, to=N, x=kx, y=ky, rotation=kr, scale=0.85)]),
        ("crown", [at(front)]),
        ("petals", petals),
        ("slots", slots),
    ]
    return lib.add_symbol("pg5_butterflys", N, layers, cls="PlacementGroup")


# ================================================================ the bolted gate
def gate_panel(s, bolt_open, key=False):
    """the woven gate in its frame; its lock plate, and the bolt shot or drawn back"""
    gx0, gy0, gx1, gy1 = GATE
    wood = s.lin([(0, "#c98446"), (100, "#7a431f")], 0, 0, 100, 0)
    s.rect(gx0, gy0 + 6, gx1 - gx0, gy1 - gy0 - 10, "#5a3a1c", rx=4)
    # woven split-bamboo panel
    for i, yy in enumerate(range(gy0 + 14, gy1 - 8, 12)):
        s.rect(gx0 + 6, yy, gx1 - gx0 - 12, 10, s.lin([(0, "#e8d08a"), (100, "#b89a4a")]) if i % 2 else
               s.lin([(0, "#d8bc72"), (100, "#a8883a")]), rx=3)
    d = ""
    for i, yy in enumerate(range(gy0 + 14, gy1 - 8, 12)):
        for xx in range(gx0 + 14 + (i % 2) * 10, gx1 - 8, 20):
            d += f"M{xx} {yy + 1}V{yy + 9}"
    s.path(d, stroke="#8a6a2a", sw=1.6)
    # frame and brace
    for x in (gx0, gx1 - 10):
        s.rect(x, gy0 + 4, 10, gy1 - gy0 - 8, wood, rx=3)
    for y in (gy0 + 4, (gy0 + gy1) / 2 - 5, gy1 - 14):
        s.rect(gx0, y, gx1 - gx0, 10, wood, rx=3)
    s.path(f"M{gx0 + 8} {gy1 - 12}L{gx1 - 8} {(gy0 + gy1) / 2 + 4}", stroke="#7a431f", sw=9)
    s.path(f"M{gx0 + 8} {gy1 - 12}L{gx1 - 8} {(gy0 + gy1) / 2 + 4}", stroke="#b8733e", sw=5)
    # rope lashings at the joints
    for x, y in ((gx0 + 5, gy0 + 9), (gx1 - 5, gy0 + 9), (gx0 + 5, gy1 - 9), (gx1 - 5, gy1 - 9)):
        s.rect(x - 6, y - 7, 12, 14, s.lin([(0, "#e8cf94"), (100, "#b08a50")]), rx=3)
        s.path(f"M{x - 6} {y - 3}L{x + 6} {y + 1}M{x - 6} {y + 2}L{x + 6} {y + 6}", stroke="#8a6a3a", sw=1.2)
    # hinge straps on the left
    for y in (gy0 + 26, gy1 - 30):
        s.rect(gx0 - 2, y - 4, 30, 8, "#4a3a2a", rx=3)
        s.circle(gx0 + 20, y, 2, "#c8a060")
    # the steel lock plate with its square socket: it takes the square-ended bolt key, not a
    # keyhole key
    lx, ly = LOCK
    s.rect(lx - 13, ly - 18, 26, 36, s.lin([(0, "#e8ecf0"), (100, "#7a8088")]), rx=6, stroke="#3a3e44", sw=1.5)
    for y in (ly - 13, ly + 13):
        s.circle(lx, y, 2, "#3a3e44")
    if key:
        # the key standing in the lock, turned a quarter
        s.group(f"rotate(90 {lx} {ly})")
        t_key(s, lx, ly)
        s.end()
    else:
        s.rect(lx - 6, ly - 6, 12, 12, "#9aa0a8", rx=1.5, stroke="#3a3e44", sw=1)
        s.rect(lx - 4, ly - 4, 8, 8, "#1a1c20", rx=1)
    if bolt_open is not None:
        bolt(s, bolt_open)


BOLT_Y = 176
LOCK = (646, 212)


def t_key(s, x, y):
    """the bolt key seen end on in its lock: a steel cross-bar on its shank, a red knob on one end"""
    s.circle(x, y, 4.5, "#3a3a30")
    s.rect(x - 16, y - 3.5, 32, 7, s.lin([(0, "#e8ecf0"), (100, "#7a8088")]), rx=3.5, stroke="#3a3e44", sw=1)
    s.circle(x + 14, y, 4, "#d83a2a", stroke="#7a1a14", sw=1)
    s.circle(x, y, 3, "#9aa0a8", stroke="#3a3e44", sw=1)


def bolt(s, drawn):
    """the sliding bolt: its guides on the gate, the bar shot into the post or drawn back"""
    gx0, gy0, gx1, gy1 = GATE
    bx = gx1 - 44 - (24 if drawn else 0)
    s.rect(bx, BOLT_Y - 5, 58, 10, s.lin([(0, "#e0e0d0"), (100, "#6a6a60")]), rx=4, stroke="#3a3a30", sw=1)
    s.circle(bx + 10, BOLT_Y - 9, 5, "#8a8a80", stroke="#3a3a30", sw=1)
    s.rect(bx + 8, BOLT_Y - 10, 4, 6, "#5a5a50")
    for x in (gx1 - 40, gx1 - 20):
        s.rect(x, BOLT_Y - 8, 8, 16, "#4a3a2a", rx=2)


def gate(lib):
    gx0, gy0, gx1, gy1 = GATE
    N = 15
    # the keeper on the post that the bolt shoots into
    s = canvas(gx1 - 4, BOLT_Y - 12, 28, 24)
    s.rect(gx1 + 2, BOLT_Y - 9, 14, 18, "#3a2a1a", rx=3)
    s.rect(gx1 + 4, BOLT_Y - 6, 10, 12, "#1a100a", rx=2)
    keeper = put(lib, "pg5_gate_keeper", s)
    s = canvas(gx0 - 4, gy0, gx1 - gx0 + 8, gy1 - gy0 + 4)
    gate_panel(s, None)
    shut = put(lib, "pg5_gate", s, pivot=(gx0, (gy0 + gy1) / 2))
    s = canvas(gx0 - 4, gy0, gx1 - gx0 + 8, gy1 - gy0 + 4)
    gate_panel(s, True, key=True)
    free = put(lib, "pg5_gate_free", s, pivot=(gx0, (gy0 + gy1) / 2))
    s = canvas(gx1 - 72, BOLT_Y - 16, 92, 28)
    bolt(s, False)
    bar = put(lib, "pg5_gate_bolt", s)
    # the bolt key, a T-handled socket key, going in and turning
    lx, ly = LOCK
    s = canvas(lx - 18, ly - 8, 36, 16)
    t_key(s, lx, ly)
    key = put(lib, "pg5_gate_key", s, pivot=(lx, ly))
    # the dark inside of the gateway while the gate swings
    s = canvas(gx0, gy0, gx1 - gx0, gy1 - gy0)
    s.rect(gx0, gy0, gx1 - gx0, gy1 - gy0, s.lin([(0, "#1a2a14", 0.5), (100, "#1a2a14", 0)], 0, 0, 100, 0))
    shade = put(lib, "pg5_gate_shade", s)
    layers = [
        ("keeper", [at(keeper)]),
        ("shade", [at(shade, frm=9, to=N, alpha=0, keys=[(12, {"alpha": 1}, None), (N, {"alpha": 0.6}, None)])]),
        ("gate", [at(shut, frm=1, to=8), at(free, frm=9, to=N, scaleX=1,
                                            keys=[(14, {"scaleX": 0.16}, "inout")])]),
        ("bolt", [at(bar, frm=1, to=8, keys=[(5, {"x": bar[1]}, None), (8, {"x": bar[1] - 24}, "inout")])]),
        ("key", [at(key, frm=2, to=8, alpha=0, rotation=0, scale=1.6,
                    keys=[(4, {"alpha": 1, "scale": 1, "rotation": 0}, "in"), (6, {"rotation": 90}, "inout"), (8, {"rotation": 90}, None)])]),
        ("nav", [S("NavRight", name="pg6", frm=N, to=N, x=(gx0 + gx1) / 2 + 8, y=(gy0 + gy1) / 2 + 6)]),
    ]
    return lib.add_symbol("pg5_doors5", N, layers, cls="ReactionClip")
