"""The fountain tap (win4click) and the clam in the pond (win10click)."""
import math
import random
from scene_pg56_common import S, f, canvas, put, at, dots_d
from scene_pg56_puzzles import ell_d, clip_of, glint
from scene_pg56_pond_plan import FOUNTAIN, MOUTH, BASIN, TAP, CLAM, BRONZE


# ================================================================ the fountain tap (win4click)
def wheel(s, x, y, r=15):
    """a bronze valve wheel facing us: rim, four spokes, a boss and a red-painted grip"""
    s.circle(x + 1.5, y + 2, r + 1, "#2a1a0a", 0.35)
    s.path(ell_d(x, y, r, r) + ell_d(x, y, r - 4, r - 4), s.lin([(0, BRONZE[0]), (100, BRONZE[2])], 0, 0, 100, 100),
           stroke="#4a2a10", sw=1.2, extra=' fill-rule="evenodd"')
    d = ""
    for a in (45, 135, 225, 315):
        r_ = math.radians(a)
        d += f"M{f(x)} {f(y)}L{f(x + math.cos(r_) * (r - 3))} {f(y + math.sin(r_) * (r - 3))}"
    s.path(d, stroke="#4a2a10", sw=5)
    s.path(d, stroke=BRONZE[1], sw=3)
    s.circle(x, y, 5, s.rad([(0, BRONZE[0]), (100, BRONZE[2])], 35, 30, 70), stroke="#4a2a10", sw=1)
    s.circle(x + r - 2, y, 3.2, "#c8402a", stroke="#5a1a0a", sw=1)
    s.path(f"M{f(x - r + 3)} {f(y - 5)}A{r - 2} {r - 2} 0 0 1 {f(x - 4)} {f(y - r + 2.5)}", stroke="#fff4d0", sw=1.4,
           extra=' stroke-opacity="0.7"')


def tap_art(lib):
    x, y = TAP
    # the look before it is turned, which also takes the tap: a box round the wheel
    s = canvas(x - 26, y - 26, 52, 52)
    wheel(s, x, y)
    idle = put(lib, "pg5_tap_idle", s, hit="box")
    s = canvas(x - 18, y - 18, 36, 36)
    wheel(s, x, y)
    turning = put(lib, "pg5_tap_wheel", s, pivot=(x, y))
    # the jet from the fish's mouth: up, then falling both ways into the basin
    mx, my = MOUTH
    s = canvas(mx - 50, my - 34, 100, 84)
    d = ""
    for side in (-1, 1):
        for k, (w, top) in enumerate(((1, 28), (0.7, 22))):
            ex = mx + side * (28 + 8 * k) * w
            d += f"M{f(mx + side * 1.5)} {f(my)}C{f(mx + side * 3)} {f(my - top)} {f(mx + side * 20 * w)} {f(my - top - 4)} {f(ex)} {f(my + 20)}"
            d += f"Q{f(ex + side * 4)} {f(my + 40)} {f(ex + side * 6)} {f(my + 58)}"
    s.path(d, stroke="#3a9ab8", sw=6.5, extra=' stroke-opacity="0.5"')
    s.path(d, stroke="#dff8ff", sw=3, extra=' stroke-opacity="0.95"')
    s.path(f"M{f(mx - 4)} {f(my + 2)}Q{f(mx - 3)} {f(my - 16)} {f(mx)} {f(my - 30)}Q{f(mx + 3)} {f(my - 16)} {f(mx + 4)} {f(my + 2)}Z", "#ffffff", 0.9)
    s.path(f"M{f(mx - 6)} {f(my - 26)}Q{f(mx)} {f(my - 36)} {f(mx + 6)} {f(my - 26)}", stroke="#ffffff", sw=2.4, extra=' stroke-opacity="0.8"')
    drops = ""
    rnd = random.Random(4)
    for i in range(12):
        side = -1 if i % 2 else 1
        drops += dots_d(mx + side * rnd.uniform(6, 40), my - rnd.uniform(-40, 30), rnd.uniform(1, 2))
    s.path(drops, "#eefcff", 0.9)
    jet = put(lib, "pg5_tap_jet", s, pivot=(mx, my))
    # the basin brimming: bright water and rings where the jet falls
    bx, by, rx, ry = BASIN
    s = canvas(bx - rx - 6, by - ry - 4, 2 * rx + 12, 2 * ry + 10)
    s.ellipse(bx, by, rx, ry, s.lin([(0, "#bff0f4"), (100, "#5ab4c4")]))
    s.path(ell_d(bx - 18, by + 1, 8, 2) + ell_d(bx + 20, by + 1, 8, 2), stroke="#ffffff", sw=1.2, extra=' stroke-opacity="0.8"')
    s.ellipse(bx - 10, by - 2, 12, 1.6, "#ffffff", 0.6)
    full = put(lib, "pg5_tap_basin", s)
    # a thin fall over the basin's front lip, down the pedestal
    s = canvas(bx - 8, by + 10, 16, 62)
    s.path(f"M{bx - 3} {by + 12}Q{bx - 4} {by + 36} {bx - 2} {by + 68}L{bx + 2} {by + 68}Q{bx + 4} {by + 36} {bx + 3} {by + 12}Z",
           "#bff0f8", 0.75)
    s.path(f"M{bx} {by + 14}V{by + 66}", stroke="#ffffff", sw=1, extra=' stroke-opacity="0.8"')
    fall = put(lib, "pg5_tap_fall", s, pivot=(bx, by + 12))
    # rings on the pond at the foot of the pedestal
    fx, fy = FOUNTAIN
    s = canvas(fx - 44, fy - 6, 88, 16)
    s.path(ell_d(fx, fy + 2, 40, 6), stroke="#e8fcff", sw=1.6, extra=' stroke-opacity="0.8"')
    ring = put(lib, "pg5_tap_ring", s, pivot=(fx, fy + 2))
    s = canvas(0, 0, 8, 10)
    s.path("M4 0Q8 6 4 10Q0 6 4 0Z", "#dff8ff")
    drop = put(lib, "pg5_tap_drop", s, pivot=(4, 5))
    return idle, turning, jet, full, fall, ring, drop


def tap(lib):
    N = 20
    idle, turning, jet, full, fall, ring, drop = tap_art(lib)
    m = clip_of(lib, "pg5_tap_m", idle[0])
    x, y = TAP
    mx, my = MOUTH
    layers = [
        ("basin", [at(full, frm=9, to=N, alpha=0, keys=[(13, {"alpha": 1}, "out")])]),
        ("fall", [at(fall, frm=12, to=N, scaleY=0.05, keys=[(16, {"scaleY": 1}, "out")])]),
        ("rings", [at(ring, frm=fr, to=N, scale=0.3, alpha=1, keys=[(min(fr + 5, N), {"scale": 1.2, "alpha": 0.2}, "out")])
                   for fr in (15, 17)]),
        ("gurgle", [at(drop, x=mx, y=my, frm=6, to=9, scale=0.4, alpha=1,
                       keys=[(7, {"y": my - 10, "scale": 1}, "out"), (8, {"y": my - 16}, None), (9, {"y": my - 4, "alpha": 0}, "in")])]),
        ("jet", [at(jet, frm=8, to=N, scale=0.15, alpha=0.4,
                    keys=[(12, {"scale": 1.08, "alpha": 1}, "out"), (14, {"scale": 0.96}, "inout"), (16, {"scale": 1.0}, "inout")])]),
        ("wheel", [S(m, name="m", frm=1, to=1, x=idle[1], y=idle[2]),
                   at(turning, frm=2, to=N, rotation=0, keys=[(4, {"rotation": 40}, "in"), (8, {"rotation": 300}, "out")])]),
    ]
    return lib.add_symbol("pg5_win4", N, layers, cls="TriggerClip")


# ================================================================ the clam (win10click)
SHELL = ("#f6e8dc", "#d8b8a8", "#8a6a62")
INSIDE = ("#fff0f0", "#f2b0c0")


def clam_bottom(s, x, y):
    """the lower valve, its ribbed front below the lips"""
    d = f"M{x - 22} {y}Q{x - 20} {y + 11} {x} {y + 12}Q{x + 20} {y + 11} {x + 22} {y}Q{x} {y + 4} {x - 22} {y}Z"
    s.path(d, s.lin([(0, SHELL[0]), (100, SHELL[1])]), stroke=SHELL[2], sw=1.2)
    rib = ""
    for k in range(-3, 4):
        rib += f"M{x + k * 5.6} {y + 2.6 - abs(k) * 0.2}Q{x + k * 6} {y + 7} {x + k * 4} {y + 11 - abs(k) * 1.2}"
    s.path(rib, stroke=SHELL[2], sw=0.9, extra=' stroke-opacity="0.6"')


def clam_top(s, x, y):
    """the upper valve, shut: a fan of ribs domed over the lips, the hinge knob behind"""
    d = f"M{x - 22} {y}Q{x - 22} {y - 16} {x} {y - 18}Q{x + 22} {y - 16} {x + 22} {y}Q{x} {y + 4} {x - 22} {y}Z"
    s.path(d, s.lin([(0, "#fff8f0"), (60, SHELL[0]), (100, SHELL[1])]), stroke=SHELL[2], sw=1.2)
    rib = ""
    for k in range(-3, 4):
        rib += f"M{x + k * 1.2} {y - 16}Q{x + k * 5} {y - 10} {x + k * 6} {y + 1.5}"
    s.path(rib, stroke=SHELL[2], sw=1, extra=' stroke-opacity="0.55"')
    s.path(f"M{x - 16} {y - 4}Q{x} {y - 1} {x + 16} {y - 4}", stroke="#c89aa0", sw=1.4, extra=' stroke-opacity="0.8"')
    s.path(f"M{x - 8} {y - 13}Q{x - 2} {y - 16} {x + 6} {y - 14}", stroke="#ffffff", sw=2, extra=' stroke-opacity="0.7"')


def clam_art(lib):
    x, y = CLAM
    s = canvas(x - 26, y - 28, 52, 50)
    clam_bottom(s, x, y)
    clam_top(s, x, y)
    idle = put(lib, "pg5_clam_idle", s, hit="box")
    s = canvas(x - 24, y - 2, 48, 16)
    clam_bottom(s, x, y)
    bottom = put(lib, "pg5_clam_bottom", s, pivot=(x, y))
    s = canvas(x - 24, y - 20, 48, 24)
    clam_top(s, x, y)
    top = put(lib, "pg5_clam_top", s, pivot=(x, y))
    # the upper valve thrown back: its pink inside faces us above the lips
    s = canvas(x - 25, y - 30, 50, 32)
    d = f"M{x - 22} {y - 1}Q{x - 24} {y - 24} {x} {y - 27}Q{x + 24} {y - 24} {x + 22} {y - 1}Q{x} {y - 5} {x - 22} {y - 1}Z"
    s.path(d, s.lin([(0, SHELL[1]), (100, SHELL[0])]), stroke=SHELL[2], sw=1.2)
    s.path(f"M{x - 18} {y - 3}Q{x - 19} {y - 20} {x} {y - 23}Q{x + 19} {y - 20} {x + 18} {y - 3}Q{x} {y - 6} {x - 18} {y - 3}Z",
           s.rad([(0, INSIDE[0]), (100, INSIDE[1])], 50, 80, 70))
    s.path(f"M{x - 10} {y - 18}Q{x} {y - 22} {x + 10} {y - 18}", stroke="#ffffff", sw=1.6, extra=' stroke-opacity="0.7"')
    lid = put(lib, "pg5_clam_open", s, pivot=(x, y - 1))
    # the inside of the lower valve and the pearl on it
    s = canvas(x - 22, y - 6, 44, 12)
    s.ellipse(x, y, 19, 4.4, s.rad([(0, INSIDE[0]), (100, INSIDE[1])]))
    s.path(f"M{x - 19} {y}Q{x} {y + 6} {x + 19} {y}", stroke="#c890a0", sw=1)
    inner = put(lib, "pg5_clam_inner", s)
    s = canvas(x - 8, y - 13, 16, 16)
    s.circle(x, y - 5, 6.5, s.rad([(0, "#ffffff"), (55, "#f4eef8"), (100, "#c8bcd8")], 35, 30, 70), stroke="#a898b8", sw=0.8)
    s.circle(x - 2.2, y - 7.4, 1.8, "#ffffff")
    pearl = put(lib, "pg5_clam_pearl", s, pivot=(x, y - 5))
    s = canvas(0, 0, 20, 20)
    glint(s, 10, 10, 9)
    spark = put(lib, "pg5_clam_glint", s, pivot=(10, 10))
    s = canvas(0, 0, 8, 8)
    s.circle(4, 4, 3, "none", stroke="#e8fcff", sw=1.2)
    s.circle(3, 3, 0.9, "#ffffff")
    bubble = put(lib, "pg5_clam_bubble", s, pivot=(4, 4))
    return idle, bottom, top, lid, inner, pearl, spark, bubble


def clam(lib):
    N = 15
    idle, bottom, top, lid, inner, pearl, spark, bubble = clam_art(lib)
    m = clip_of(lib, "pg5_clam_m", idle[0])
    x, y = CLAM
    wob = [(2, {"rotation": 0}, None), (3, {"rotation": -5}, None), (4, {"rotation": 4}, None), (5, {"rotation": -3}, None),
           (6, {"rotation": 0}, None), (8, {"scaleY": 0.06}, "in")]
    layers = [
        ("lid", [at(lid, frm=8, to=N, scaleY=0.06, keys=[(11, {"scaleY": 1.08}, "out"), (12, {"scaleY": 1}, "inout")])]),
        ("bottom", [at(bottom, frm=2, to=N, rotation=0, keys=[(3, {"rotation": -2}, None), (4, {"rotation": 2}, None),
                                                              (5, {"rotation": 0}, None)])]),
        ("inside", [at(inner, frm=8, to=N)]),
        ("pearl", [at(pearl, frm=8, to=N, scale=0.6, keys=[(11, {"scale": 1.1}, "out"), (12, {"scale": 1}, "inout")])]),
        ("top", [at(top, frm=2, to=8, scaleY=1, keys=wob), S(m, name="m", frm=1, to=1, x=idle[1], y=idle[2])]),
        ("glint", [at(spark, x=x + 3, y=y - 8, frm=11, to=N, scale=0, rotation=0,
                      keys=[(13, {"scale": 1.1, "rotation": 45}, "out"), (N, {"scale": 0.7, "rotation": 80}, "inout")])]),
        ("bubbles", [at(bubble, x=x + dx, y=y - 2, frm=fr, to=min(fr + 4, N), scale=0.5, alpha=1,
                        keys=[(min(fr + 4, N), {"y": y - 30, "scale": 1.2, "alpha": 0}, "out")])
                     for dx, fr in ((-6, 3), (5, 5), (-2, 9))]),
    ]
    return lib.add_symbol("pg5_win10", N, layers, cls="TriggerClip")
