"""The pond's (pg5) triggers and puzzles: the fountain tap (win4click), the clam (win10click), the
tortoise shrine (pz3, five dials), the pond board (pz4, 21 stones in 23 holes, and its close-up
pz40) and the pond keeper's box (pz1, six dials); and the pond board picture (View_12)."""
import math
import random

from scene_pg56_common import SVG, A, S, f, canvas, put, at, chilli, carved_digits, dots_d
from scene_pg56_puzzles import (rrect_d, ell_d, rivets, wood_frame, hits, dim_art, clip_of, swap_puzzle, zoom_panel,
                                glint)

FOUNTAIN = (532, 318)
MOUTH = (538, 182)             # the carved fish's open mouth
BASIN = (532, 245, 40, 6)      # the basin's water: centre, radii
TAP = (492, 270)               # the socket on the pipe stub
CLAM = (496, 336)              # middle of the clam's lips
SHRINE = (12, 318, 92, 112)

STONE = ("#d8cbb0", "#a29378", "#7d6c56")
SHRINE_STONE = ("#c4cab0", "#8a9880", "#56624e")
BRONZE = ("#f0c070", "#c08a3a", "#7a4a1a")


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


# ================================================================ the tortoise shrine (pz3)
SH_BASE = 405                        # the plinth's top
SH_BODY = (22, 94, 352)              # the body's x0, x1 and top
SH_DOOR = (40, 76, 364)              # the doorway's x0, x1 and top (bottom on SH_BASE)
SH_KNOBS = [(46 + k * 6, 0) for k in range(5)]


def shrine_body(s):
    x0, x1, top = SH_BODY
    g = s.lin([(0, SHRINE_STONE[0]), (55, SHRINE_STONE[1]), (100, SHRINE_STONE[2])], 0, 0, 100, 40)
    s.ellipse((x0 + x1) / 2, SH_BASE, 46, 5, "#1e2a14", 0.3)
    s.rect(x0, top, x1 - x0, SH_BASE - top, g, rx=3, stroke="#4e5a46", sw=1.4)
    # coursed blocks
    d = f"M{x0} {top + 18}H{x1}M{x0} {top + 36}H{x1}"
    for yy, xs in ((top, (34, 60, 84)), (top + 18, (28, 50, 72, 88)), (top + 36, (36, 62, 84))):
        for xx in xs:
            d += f"M{xx} {yy}V{min(yy + 18, SH_BASE)}"
    s.path(d, stroke="#5a6652", sw=1.1, extra=' stroke-opacity="0.7"')
    s.rect(x0 - 4, SH_BASE - 8, x1 - x0 + 8, 8, s.lin([(0, "#d8dcc4"), (100, "#8a9880")]), rx=2, stroke="#4e5a46", sw=1.2)
    # the doorway: an arch with a carved frame
    dx0, dx1, dt = SH_DOOR
    cx = (dx0 + dx1) / 2
    arch = f"M{dx0} {SH_BASE - 8}V{dt + 12}Q{dx0} {dt} {cx} {dt}Q{dx1} {dt} {dx1} {dt + 12}V{SH_BASE - 8}Z"
    s.path(f"M{dx0 - 5} {SH_BASE - 8}V{dt + 10}Q{dx0 - 5} {dt - 6} {cx} {dt - 6}Q{dx1 + 5} {dt - 6} {dx1 + 5} {dt + 10}V{SH_BASE - 8}Z",
           s.lin([(0, "#e6e8d4"), (100, "#9aa890")]), stroke="#4e5a46", sw=1.2)
    s.path(arch, "#1a2014")
    # moss at the foot and a creeper up the side
    s.path(f"M{x0 - 4} {SH_BASE - 6}Q{x0 + 8} {SH_BASE - 16} {x0 + 18} {SH_BASE - 7}Z", "#8fb85a", 0.9)
    s.path(f"M{x1 - 2} {SH_BASE - 8}Q{x1 + 4} {top + 30} {x1 - 6} {top + 6}", stroke="#3f7a2e", sw=1.6)
    for yy in (top + 12, top + 26, top + 40):
        s.path(f"M{x1 - 2} {yy}q5 -4 9 0q-4 4 -9 0Z", "#5fa852")


def shrine_roof(s):
    """the roof: a tortoise's shell of stone, its head peeping out at the front left"""
    x0, x1 = 10, 106
    eave = 356
    cx = (x0 + x1) / 2
    # head and tail under the eave
    s.path(f"M{x0 + 6} {eave - 4}Q{x0 - 6} {eave - 8} {x0 - 8} {eave + 2}Q{x0 - 6} {eave + 10} {x0 + 8} {eave + 6}Z",
           s.lin([(0, SHRINE_STONE[0]), (100, SHRINE_STONE[2])]), stroke="#4e5a46", sw=1.2)
    s.circle(x0 - 3, eave - 1, 1.4, "#2e3828")
    s.path(f"M{x1 - 4} {eave}Q{x1 + 8} {eave + 2} {x1 + 6} {eave + 8}Q{x1} {eave + 6} {x1 - 6} {eave + 5}Z", SHRINE_STONE[1],
           stroke="#4e5a46", sw=1)
    dome = f"M{x0} {eave}C{x0} {eave - 26} {cx - 28} {eave - 40} {cx} {eave - 40}C{cx + 28} {eave - 40} {x1} {eave - 26} {x1} {eave}Z"
    s.path(dome, s.lin([(0, "#d4d8bc"), (45, "#a4ae92"), (100, "#6a7862")], 30, 0, 70, 100), stroke="#4e5a46", sw=1.6)
    # plates
    d = ""
    for px, py, r in ((cx, eave - 26, 9), (cx - 22, eave - 16, 8), (cx + 22, eave - 16, 8)):
        pts = [(px + math.cos(math.radians(a)) * r, py + math.sin(math.radians(a)) * r * 0.75) for a in range(0, 360, 60)]
        d += "M" + "L".join(f"{f(a)} {f(b)}" for a, b in pts) + "Z"
    s.path(d, stroke="#56624e", sw=1.4)
    s.path(f"M{x0 + 2} {eave - 3}Q{cx} {eave + 5} {x1 - 2} {eave - 3}L{x1} {eave + 2}Q{cx} {eave + 10} {x0} {eave + 2}Z",
           s.lin([(0, "#b4bca0"), (100, "#6a7862")]), stroke="#4e5a46", sw=1.2)
    s.path(f"M{cx - 30} {eave - 30}Q{cx - 12} {eave - 40} {cx + 6} {eave - 38}", stroke="#ffffff", sw=2.4, extra=' stroke-opacity="0.35"')
    s.path(f"M{cx + 10} {eave - 38}Q{cx + 26} {eave - 34} {cx + 34} {eave - 24}Q{cx + 22} {eave - 28} {cx + 12} {eave - 34}Z", "#8fb85a", 0.85)


def shrine_door(s, lit=0):
    """the stone door in the arch: a carved tortoise over a row of five bronze bosses"""
    dx0, dx1, dt = SH_DOOR
    cx = (dx0 + dx1) / 2
    d = f"M{dx0} {SH_BASE - 8}V{dt + 12}Q{dx0} {dt} {cx} {dt}Q{dx1} {dt} {dx1} {dt + 12}V{SH_BASE - 8}Z"
    s.path(d, s.lin([(0, "#b8c0a4"), (60, "#8a9880"), (100, "#6a7862")], 0, 0, 100, 0), stroke="#3e4836", sw=1.2)
    # the carved tortoise
    tx, ty = cx, dt + 14
    s.path(f"M{tx - 9} {ty + 3}Q{tx - 9} {ty - 6} {tx} {ty - 6}Q{tx + 9} {ty - 6} {tx + 9} {ty + 3}Z", "#6a7862", stroke="#3e4836", sw=1)
    s.path(f"M{tx + 9} {ty}q4 -2 5 1q-1 3 -5 2Z", "#6a7862", stroke="#3e4836", sw=0.8)
    s.path(f"M{tx - 7} {ty + 3}l-2 3M{tx + 6} {ty + 3}l2 3M{tx - 3} {ty - 2}L{tx + 3} {ty - 2}", stroke="#3e4836", sw=1)
    # the five bosses (the dials' lock), brighter as they turn true
    by = dt + 28
    for k in range(5):
        bx = dx0 + 6 + k * 6
        on = k < lit
        s.circle(bx, by, 2.6, "#ffe27a" if on else BRONZE[1], stroke="#4a2a10", sw=0.8)
    # the ring pull
    s.path(f"M{dx1 - 8} {dt + 24}a3.4 3.4 0 1 0 0.1 0", stroke=BRONZE[2], sw=1.6)


def shrine_art(lib):
    x, y, w, h = SHRINE
    s = canvas(x - 6, y - 4, w + 14, SH_BASE - y + 8)
    shrine_body(s)
    body = put(lib, "pg5_shrine", s)
    s = canvas(x - 10, y - 6, w + 22, 60)
    shrine_roof(s)
    roof = put(lib, "pg5_shrine_roof", s)
    dx0, dx1, dt = SH_DOOR
    s = canvas(dx0 - 1, dt - 1, dx1 - dx0 + 2, SH_BASE - dt)
    shrine_door(s)
    door = put(lib, "pg5_shrine_door", s, pivot=(dx0, (dt + SH_BASE) / 2))
    # the niche's glow and a bronze boss lit when its dial turned true
    cx = (dx0 + dx1) / 2
    s = canvas(dx0, dt, dx1 - dx0, SH_BASE - 8 - dt)
    s.path(f"M{dx0} {SH_BASE - 8}V{dt + 12}Q{dx0} {dt} {cx} {dt}Q{dx1} {dt} {dx1} {dt + 12}V{SH_BASE - 8}Z",
           s.rad([(0, "#fff2a0", 0.95), (60, "#ffc860", 0.55), (100, "#ff9a3a", 0.15)], 50, 60, 60))
    glow = put(lib, "pg5_shrine_glow", s)
    s = canvas(0, 0, 12, 12)
    s.circle(6, 6, 5.5, s.rad([(0, "#fff8c0", 1), (100, "#ffd060", 0)]))
    s.circle(6, 6, 2.6, "#ffe27a")
    lit = put(lib, "pg5_shrine_lit", s, pivot=(6, 6))
    s = canvas(0, 0, 10, 6)
    s.ellipse(5, 3, 4.5, 2.2, "#a8b090", 0.9)
    dust = put(lib, "pg5_shrine_dust", s, pivot=(5, 3))
    s = canvas(0, 0, 22, 22)
    glint(s, 11, 11, 10)
    spark = put(lib, "pg5_spark2", s, pivot=(11, 11))
    return body, roof, door, glow, lit, dust, spark


def shrine(lib):
    N = 18
    body, roof, door, glow, lit, dust, spark = shrine_art(lib)
    dx0, dx1, dt = SH_DOOR
    cx = (dx0 + dx1) / 2
    key_at = (cx, 386)
    by = dt + 28
    lights = [at(lit, x=dx0 + 6 + k * 6, y=by, frm=2 + k, to=8, scale=0.3, alpha=1,
                 keys=[(3 + k, {"scale": 1.3}, "out"), (8, {"scale": 1, "alpha": 0}, None)]) for k in range(5)]
    dy = door[2]
    shake = [(6, {"x": dx0, "y": dy}, None), (7, {"x": dx0 - 1, "y": dy + 1}, None), (8, {"x": dx0 + 1, "y": dy}, None),
             (9, {"x": dx0, "scaleX": 1}, None), (15, {"scaleX": 0.14}, "inout")]
    layers = [
        ("body", [at(body)]),
        ("glow", [at(glow, frm=9, to=N, alpha=0, keys=[(14, {"alpha": 1}, "out"), (16, {"alpha": 0.7}, "inout"), (N, {"alpha": 0.9}, None)])]),
        ("key", [S("ItemArt_52", frm=11, to=N - 1, x=key_at[0], y=key_at[1] + 4, scale=0.5, rotation=-30, alpha=0,
                   keys=[(14, {"alpha": 1, "y": key_at[1]}, "out")]),
                 S("Pickup_52", name="p_52", frm=N, to=N, x=key_at[0], y=key_at[1], scale=0.5, rotation=-30)]),
        ("door", [at(door, frm=1, to=16, scaleX=1, keys=shake)]),
        ("lights", lights),
        ("dust", [at(dust, x=xx, y=dt + 2, frm=7, to=12, alpha=1, keys=[(12, {"y": SH_BASE - 10, "alpha": 0}, "in")])
                  for xx in (dx0 + 6, cx + 4, dx1 - 4)]),
        ("roof", [at(roof)]),
        ("sparks", [at(spark, x=sx, y=sy, frm=fr, to=min(fr + 4, N), scale=0, rotation=0,
                       keys=[(min(fr + 2, N), {"scale": 1, "rotation": 45}, "out"), (min(fr + 4, N), {"scale": 0, "rotation": 90}, "in")])
                    for sx, sy, fr in ((cx - 12, 376, 13), (cx + 10, 392, 15))]),
        ("hits", [hits(lib, "pg5", 6, 310, 104, 124)]),
    ]
    return lib.add_symbol("pg5_pz3", N, layers, cls="PuzzleHotspot")


# ================================================================ the pond board (pz4) and its close-up
# The board's holes as they are carved: row by row, None where the grid has no hole.
GRID = [[None, 1, 2, 3, 4], [9, 8, 7, 6, 5], [10, 11, 12, 13, 22], [14, 15, 16, 17, 23], [18, 19, 20, 21, None]]
CELL = {k: (c, r) for r, row in enumerate(GRID) for c, k in enumerate(row) if k}
PATHS = {k: sorted(j for j, (cj, rj) in CELL.items() if abs(cj - c) + abs(rj - r) == 1) for k, (c, r) in CELL.items()}
WHITE_HOLES = set(range(1, 14))
BLACK_HOLES = set(range(14, 22))
# How the stones lie when the player first sees them: W white, B black, . free (rows as in GRID).
START = ["_WBWW", "WWWBW", "BW.WB", "WBWB.", "BWWB_"]


def start_colours():
    """hole -> 1 white, 2 black, 0 free"""
    out = {}
    for r, row in enumerate(START):
        for c, ch in enumerate(row):
            k = GRID[r][c]
            if k:
                out[k] = {"W": 1, "B": 2, ".": 0}[ch]
    return out


def start_pieces():
    """piece k -> its starting hole: whites m1..m13 and blacks m14..m21 on the starting colours"""
    col = start_colours()
    whites = [h for h in sorted(col) if col[h] == 1]
    blacks = [h for h in sorted(col) if col[h] == 2]
    return {k + 1: h for k, h in enumerate(whites)} | {14 + k: h for k, h in enumerate(blacks)}


PZ = {"spacing": 64, "cx": 345, "cy": 254}


def hole_xy(k):
    c, r = CELL[k]
    return PZ["cx"] + (c - 2) * PZ["spacing"], PZ["cy"] + (r - 2) * PZ["spacing"]


def stone(s, x, y, r, white, shadow=True):
    if shadow:
        s.circle(x + r * 0.12, y + r * 0.2, r, "#1a140a", 0.35)
    if white:
        s.circle(x, y, r, s.rad([(0, "#ffffff"), (60, "#eeeae0"), (100, "#b8b2a4")], 38, 32, 70), stroke="#7a7466", sw=max(0.6, r * 0.06))
    else:
        s.circle(x, y, r, s.rad([(0, "#6a6e76"), (55, "#34363c"), (100, "#141418")], 38, 32, 70), stroke="#0a0a0c", sw=max(0.6, r * 0.06))
    s.ellipse(x - r * 0.32, y - r * 0.38, r * 0.34, r * 0.22, "#ffffff", 0.75 if white else 0.45)


def cup(s, x, y, r):
    """a round cup carved in the stone"""
    s.circle(x, y + r * 0.1, r + 2, "#d8e0c8", 0.7)
    s.circle(x, y, r, s.lin([(0, "#2e3828"), (100, "#7a8670")]), stroke="#2e3828", sw=1)
    s.ellipse(x, y + r * 0.25, r * 0.72, r * 0.55, "#56624e", 0.55)


def tablet_carving(s, sp, cx, cy):
    """a painted lotus and a carved tortoise in the two corners the grid leaves empty"""
    lx, ly = cx - 2 * sp, cy - 2 * sp
    d = ""
    for a in range(0, 360, 45):
        r_ = math.radians(a - 90)
        px, py = lx + math.cos(r_) * 19, ly + math.sin(r_) * 19
        nx, ny = -math.sin(r_) * 8, math.cos(r_) * 8
        d += (f"M{f(lx)} {f(ly)}Q{f((lx + px) / 2 + nx)} {f((ly + py) / 2 + ny)} {f(px)} {f(py)}"
              f"Q{f((lx + px) / 2 - nx)} {f((ly + py) / 2 - ny)} {f(lx)} {f(ly)}Z")
    s.path(d, s.rad([(0, "#fff0f4"), (100, "#e86a9a")]), stroke="#8a2a4a", sw=1.2)
    s.circle(lx, ly, 5.5, "#ffd84a", stroke="#8a5a14", sw=1)
    tx, ty = cx + 2 * sp, cy + 2 * sp + 2
    s.path(f"M{tx + 16} {ty}q9 -5 12 2q-3 6 -12 3Z", "#8fb85a", stroke="#2f5a2a", sw=1.2)
    s.path(f"M{tx - 12} {ty + 3}l-4 8M{tx + 10} {ty + 3}l4 8M{tx - 17} {ty + 1}l-6 3", stroke="#2f5a2a", sw=3.4)
    s.path(f"M{tx - 18} {ty + 4}Q{tx - 18} {ty - 16} {tx} {ty - 16}Q{tx + 18} {ty - 16} {tx + 18} {ty + 4}Z",
           s.lin([(0, "#8fb85a"), (100, "#4a8a3a")]), stroke="#2f5a2a", sw=1.4)
    s.path(f"M{tx - 9} {ty - 4}L{tx} {ty - 11}L{tx + 9} {ty - 4}L{tx} {ty + 2}ZM{tx - 18} {ty}L{tx - 9} {ty - 4}M{tx + 18} {ty}L{tx + 9} {ty - 4}",
           stroke="#2f5a2a", sw=1.3)
    s.circle(tx + 24, ty - 0.5, 1.2, "#1a2a14")


def grooves_d(pos):
    d = ""
    for a, nbrs in PATHS.items():
        for b in nbrs:
            if b > a:
                (x0, y0), (x1, y1) = pos(a), pos(b)
                d += f"M{f(x0)} {f(y0)}L{f(x1)} {f(y1)}"
    return d


def pz40_art(lib):
    sp, cx, cy = PZ["spacing"], PZ["cx"], PZ["cy"]
    m = 46
    tx0, ty0, tx1, ty1 = cx - 2 * sp - m, cy - 2 * sp - m, cx + 2 * sp + m, cy + 2 * sp + m
    s = canvas(tx0 - 34, ty0 - 30, tx1 - tx0 + 70, ty1 - ty0 + 64)
    wood_frame(s, tx0 - 24, ty0 - 24, tx1 + 24, ty1 + 24)
    # the stone tablet
    s.path(rrect_d(tx0, ty0, tx1 - tx0, ty1 - ty0, 14), s.lin([(0, "#b4bca0"), (55, "#929e84"), (100, "#6a7862")], 0, 0, 100, 100),
           stroke="#3e4836", sw=1.6)
    s.path(rrect_d(tx0, ty0, tx1 - tx0, 16, 8), s.lin([(0, "#2a1408", 0.45), (100, "#2a1408", 0)]))
    rnd = random.Random(7)
    d = ""
    for i in range(16):
        x, y = rnd.uniform(tx0 + 14, tx1 - 14), rnd.uniform(ty0 + 14, ty1 - 14)
        d += f"M{f(x)} {f(y)}q{f(rnd.uniform(4, 9))} {f(rnd.uniform(-2, 2))} {f(rnd.uniform(8, 14))} {f(rnd.uniform(-1, 1))}"
    s.path(d, stroke="#56624e", sw=1, extra=' stroke-opacity="0.5"')
    s.path(f"M{tx0 + 8} {ty1 - 26}Q{tx0 + 30} {ty1 - 44} {tx0 + 60} {ty1 - 10}Q{tx0 + 30} {ty1 - 22} {tx0 + 8} {ty1 - 26}Z", "#8fb85a", 0.7)
    s.path(f"M{tx1 - 8} {ty0 + 30}Q{tx1 - 26} {ty0 + 40} {tx1 - 30} {ty0 + 8}Q{tx1 - 18} {ty0 + 24} {tx1 - 8} {ty0 + 30}Z", "#8fb85a", 0.6)
    # the grooves between neighbouring holes
    g = grooves_d(hole_xy)
    s.path(g, stroke="#d8e0c8", sw=15, extra=' stroke-opacity="0.55"')
    s.path(g, stroke="#2e3828", sw=12)
    s.path(g, stroke="#56624e", sw=7)
    tablet_carving(s, sp, cx, cy)
    board = put(lib, "pg5_pz40_board", s)
    s = SVG(54, 54)
    cup(s, 27, 27, 24)
    hole = lib.add_art("pg5_pz40_hole", s, ox=27, oy=27, hit="box")
    pieces = {}
    for white, nm in ((True, "white"), (False, "black")):
        s = SVG(46, 46)
        stone(s, 22, 22, 21, white)
        pieces[white] = lib.add_art(f"pg5_pz40_{nm}", s, ox=23, oy=23, hit="box")
    dim = dim_art(lib, "pg5_pz_dim")
    return board, hole, pieces, dim, (tx1 + 24, ty0 - 24)


def pond_panel(lib):
    board, hole, pieces, dim, corner = pz40_art(lib)
    hole_sym = clip_of(lib, "pg5_pz40_h", hole)
    white = clip_of(lib, "pg5_pz40_w", pieces[True])
    black = clip_of(lib, "pg5_pz40_b", pieces[False])
    holes = {k: hole_xy(k) for k in CELL}
    start = start_pieces()
    pcs = {k: (white if k <= 13 else black, h) for k, h in start.items()}
    puzzle = swap_puzzle(lib, "pg5_pz40_puzzle", "win12click", holes, lambda k: hole_sym, pcs)
    sign_at = (PZ["cx"], corner[1] + 10)  # on the band along the board's top
    return zoom_panel(lib, "pg5_pz40", "win12click", [A(dim), at(board)], puzzle, (0, 0), (corner[0] - 14, corner[1] + 10),
                      sign_at=sign_at)


# the board in the scene: a stone tablet lying in a recess of the flat stone
TAB = {"bl": (470, 412), "br": (578, 412), "tl": (482, 376), "tr": (566, 376), "thick": 8}


def tab_xy(c, r):
    """the middle of grid cell (c, r) on the tablet's top face"""
    u, v = (c + 0.5) / 5, (r + 0.5) / 5
    (x0, y0), (x1, _), (x2, y2), (x3, _) = TAB["tl"], TAB["tr"], TAB["bl"], TAB["br"]
    top = x0 + (x1 - x0) * u
    bot = x2 + (x3 - x2) * u
    return top + (bot - top) * v, y0 + (y2 - y0) * v


def tablet(s, colours):
    """the board's stone tablet in the scene, in perspective, with its stones on it"""
    tl, tr, bl, br, th = TAB["tl"], TAB["tr"], TAB["bl"], TAB["br"], TAB["thick"]
    s.path(f"M{bl[0]} {bl[1]}L{br[0]} {br[1]}L{br[0] - 1} {br[1] + th}L{bl[0] + 1} {bl[1] + th}Z",
           s.lin([(0, "#7a8670"), (100, "#4a5642")]), stroke="#2e3828", sw=1)
    s.path(f"M{tl[0]} {tl[1]}L{tr[0]} {tr[1]}L{br[0]} {br[1]}L{bl[0]} {bl[1]}Z",
           s.lin([(0, "#c4cab0"), (100, "#8a9880")], 0, 0, 30, 100), stroke="#3e4836", sw=1.2)
    g = grooves_d(lambda k: tab_xy(*CELL[k]))
    s.path(g, stroke="#3e4836", sw=2.2)
    s.path(f"M{tl[0] + 3} {tl[1] + 1.5}L{tr[0] - 3} {tr[1] + 1.5}", stroke="#ffffff", sw=1.2, extra=' stroke-opacity="0.5"')
    s.path(f"M{bl[0] + 4} {bl[1] - 3}Q{bl[0] + 14} {bl[1] - 10} {bl[0] + 26} {bl[1] - 1}Z", "#8fb85a", 0.8)
    for k, (c, r) in CELL.items():
        x, y = tab_xy(c, r)
        rr = 3.3 + r * 0.25
        s.ellipse(x, y, rr, rr * 0.7, "#2e3828")
        if colours.get(k):
            stone(s, x, y - rr * 0.25, rr * 0.9, colours[k] == 1, shadow=False)


def board_art(lib):
    pad = 6
    x0, y0 = TAB["bl"][0] - pad, TAB["tl"][1] - pad
    w, h = TAB["br"][0] - TAB["bl"][0] + 2 * pad, TAB["bl"][1] + TAB["thick"] - TAB["tl"][1] + 2 * pad
    # the recess under the tablet, with the numbers cut into it
    s = canvas(x0, y0, w, h)
    tl, tr, bl, br = TAB["tl"], TAB["tr"], TAB["bl"], TAB["br"]
    s.path(f"M{tl[0] - 1} {tl[1] + 2}L{tr[0] + 1} {tr[1] + 2}L{br[0] + 2} {br[1] + 4}L{bl[0] - 2} {bl[1] + 4}Z",
           s.lin([(0, "#5e5040"), (30, "#8a7a60"), (100, "#a29378")]), stroke="#4a3e2c", sw=1.2)
    dh, gap = 26, 25
    xs = (tl[0] + tr[0]) / 2 - (gap * 3 + dh * 0.62) / 2
    s.group(f"translate(0 {f((tl[1] + 6) * (1 - 0.86))}) scale(1 0.86)")
    carved_digits(s, "4352", xs, tl[1] + 6, dh, gap=gap, groove="#2e2418", fill="#ffd460", rim="#fff4d8")
    s.end()
    recess = put(lib, "pg5_board_numbers", s)
    s = canvas(x0 - 20, y0 - 16, w + 40, h + 30)
    s.ellipse((tl[0] + tr[0]) / 2, (tl[1] + bl[1]) / 2 + 4, w / 2 + 10, h / 2 + 8, s.rad([(0, "#fff2a0", 0.9), (60, "#ffd460", 0.35), (100, "#ffd460", 0)]))
    shine = put(lib, "pg5_board_shine", s, pivot=((tl[0] + tr[0]) / 2, (tl[1] + bl[1]) / 2 + 4))
    s = canvas(x0, y0, w, h)
    tablet(s, start_colours())
    mixed = put(lib, "pg5_board_mixed", s, pivot=(x0 + w / 2, y0 + h / 2))
    s = canvas(x0, y0, w, h)
    tablet(s, {k: 1 if k in WHITE_HOLES else 2 if k in BLACK_HOLES else 0 for k in CELL})
    sorted_ = put(lib, "pg5_board_sorted", s, pivot=(x0 + w / 2, y0 + h / 2))
    return recess, shine, mixed, sorted_


def board(lib):
    N = 16
    recess, shine, mixed, sorted_ = board_art(lib)
    _, bx, by = sorted_
    dx, dy, rot = 100, 30, 7
    spark = ("pg5_spark2", 0, 0)
    layers = [
        ("numbers", [at(recess)]),
        ("shine", [at(shine, frm=10, to=N, alpha=0, scale=0.7, keys=[(13, {"alpha": 1, "scale": 1.05}, "out"), (N, {"alpha": 0.45, "scale": 1}, "inout")])]),
        ("tablet", [at(mixed, frm=1, to=3, alpha=1, keys=[(3, {"alpha": 0}, None)]),
                    at(sorted_, frm=2, to=N, alpha=0, rotation=0,
                       keys=[(4, {"alpha": 1, "x": bx, "y": by}, None), (6, {"x": bx + 8, "y": by + 2, "rotation": 1}, "in"),
                             (12, {"x": bx + dx, "y": by + dy, "rotation": rot}, "out"), (13, {"y": by + dy - 2}, "out"),
                             (14, {"y": by + dy}, "in")])]),
        ("sparks", [at(spark, x=sx, y=sy, frm=fr, to=min(fr + 4, N), scale=0, rotation=0,
                       keys=[(min(fr + 2, N), {"scale": 1.2, "rotation": 45}, "out"), (min(fr + 4, N), {"scale": 0, "rotation": 90}, "in")])
                    for sx, sy, fr in ((496, 388, 11), (548, 398, 12), (520, 384, 13))]),
        ("hits", [hits(lib, "pg5", 462, 366, 124, 64)]),
    ]
    return lib.add_symbol("pg5_pz4", N, layers, cls="PuzzleHotspot")


# ---------------------------------------------------------------- View_12: the pond board picture
def view12(lib):
    sp = 54
    s = SVG(560, 380)
    s.group("translate(280 190) rotate(-2)")
    # the string it hangs by, the pin, the frame and the teal painted board
    s.path("M0 -176Q-40 -190 -70 -188", stroke="#c8a062", sw=2.4)
    x0, y0, w, h = -170, -168, 340, 340
    s.path(rrect_d(x0 + 6, y0 + 10, w, h, 22), "#3a1e0e", 0.28)
    s.path(rrect_d(x0, y0, w, h, 22), s.lin([(0, "#fff2d0"), (100, "#e2c68a")], 0, 0, 100, 100), stroke="#8a5a2a", sw=3)
    s.path(rrect_d(x0 + 10, y0 + 10, w - 20, h - 20, 14), stroke="#c4a46a", sw=1.4, extra=' stroke-dasharray="5 4"')
    bx0, by0 = x0 + 22, y0 + 22
    bw = w - 44
    s.path(rrect_d(bx0, by0, bw, bw, 12), s.lin([(0, "#3aa8b0"), (100, "#1d6f78")], 0, 0, 100, 100), stroke="#14505a", sw=2.4)
    s.path(rrect_d(bx0 + 6, by0 + 6, bw - 12, bw - 12, 9), stroke="#7fd0d4", sw=1.2, extra=' stroke-opacity="0.6"')

    def pos(k):
        c, r = CELL[k]
        return (c - 2) * sp, (r - 2) * sp + 2
    g = grooves_d(pos)
    s.path(g, stroke="#0f4a52", sw=9)
    s.path(g, stroke="#8fdce0", sw=2.4, extra=' stroke-opacity="0.7"')
    for k in CELL:
        x, y = pos(k)
        s.circle(x, y, 20, "#0f4a52")
        s.circle(x, y + 1.5, 17, "#155a62")
    for k in CELL:
        x, y = pos(k)
        if k in WHITE_HOLES or k in BLACK_HOLES:
            stone(s, x, y, 17, k in WHITE_HOLES)
    # the two painted corners
    s.path(dots_d(-2 * sp, -2 * sp + 2, 6), "#ffd460")
    s.path("".join(dots_d(-2 * sp + math.cos(math.radians(a)) * 12, -2 * sp + 2 + math.sin(math.radians(a)) * 12, 5)
                   for a in range(0, 360, 60)), "#f2a0b8", 0.9)
    tx, ty = 2 * sp, 2 * sp + 2
    s.path(f"M{tx - 16} {ty + 6}Q{tx - 16} {ty - 12} {tx} {ty - 12}Q{tx + 16} {ty - 12} {tx + 16} {ty + 6}Z", "#7ac05a", stroke="#2f6a2a", sw=1.6)
    s.path(f"M{tx + 16} {ty + 2}q8 -4 10 2q-3 5 -10 2Z", "#7ac05a", stroke="#2f6a2a", sw=1.4)
    s.path(f"M{tx - 9} {ty - 2}L{tx} {ty - 8}L{tx + 9} {ty - 2}", stroke="#2f6a2a", sw=1.6)
    # the red pin at the top
    s.circle(2, y0 + 2, 12, "#5a1a0a", 0.35)
    s.circle(0, y0, 11, s.rad([(0, "#ff8a6a"), (100, "#b8301a")], 35, 30, 70), stroke="#6a1a0a", sw=1.4)
    s.circle(-3, y0 - 3, 3.4, "#ffffff", 0.7)
    s.end()
    art = lib.add_art("pg5_view12", s, ox=280, oy=190)
    return lib.add_symbol("View_12", 1, [("view", [A(art)])])


# ================================================================ the pond keeper's box (pz1)
KB = (610, 670, 336, 364)     # x0, x1, top of the body, its foot on the stump
LID_HINGE = 334


def KNOB(k):
    """where the k-th (from 0) knob of the box's lock sits"""
    return KB[0] + 9.5 + k * 8.2, KB[2] + 11.5


def keeper_body(s, open_=False):
    x0, x1, top, foot = KB
    cx = (x0 + x1) / 2
    g = s.lin([(0, "#3aa8a0"), (100, "#1d6a66")])
    s.ellipse(cx, foot + 1, (x1 - x0) / 2 + 4, 4, "#1a1408", 0.35)
    if open_:
        s.path(f"M{x0 + 2} {LID_HINGE}L{x1 - 2} {LID_HINGE}L{x1} {top + 4}L{x0} {top + 4}Z", "#123c3a")
        s.path(f"M{x0 + 5} {LID_HINGE + 1}L{x1 - 5} {LID_HINGE + 1}L{x1 - 6} {top + 3}L{x0 + 6} {top + 3}Z", "#2a1a0e")
    s.rect(x0, top, x1 - x0, foot - top, g, rx=3, stroke="#0f3a38", sw=1.4)
    s.rect(x0 + 4, top + 4, x1 - x0 - 8, foot - top - 8, "#f6ecd0", rx=2, stroke="#b89a5a", sw=1)
    # the six bronze knobs of its lock on a dark strip
    s.rect(x0 + 5, top + 6.5, x1 - x0 - 10, 10, "#2a1a0e", rx=5)
    for k in range(6):
        wx, wy = KNOB(k)
        s.circle(wx, wy, 3.4, s.rad([(0, BRONZE[0]), (100, BRONZE[2])], 35, 30, 70), stroke="#4a2a10", sw=0.8)
        s.path(f"M{f(wx)} {f(wy - 3)}V{f(wy - 1)}", stroke="#4a2a10", sw=1)
    # a painted tortoise and a chilli, as on the keeper's card
    s.path(f"M{x0 + 10} {foot - 7}Q{x0 + 10} {foot - 15} {x0 + 18} {foot - 15}Q{x0 + 26} {foot - 15} {x0 + 26} {foot - 7}Z", "#5aa848",
           stroke="#2f6a2a", sw=0.8)
    s.path(f"M{x0 + 26} {foot - 10}q4 -2 5 1q-1 3 -5 2Z", "#7ac05a", stroke="#2f6a2a", sw=0.6)
    chilli(s, x1 - 18, foot - 16, 12, 60, curl=0.25)
    for x in (x0 + 1.5, x1 - 1.5):
        s.rect(x - 2, top, 4, foot - top, "#c08a3a", rx=1)
    rivets(s, [(x0 + 3, top + 3), (x1 - 3, top + 3), (x0 + 3, foot - 3), (x1 - 3, foot - 3)], 1.6)


def keeper_lid(s, open_=False):
    x0, x1, top, foot = KB
    cx = (x0 + x1) / 2
    if not open_:
        s.path(f"M{x0 - 2} {top + 2}L{x0 - 2} {top - 6}Q{cx} {top - 18} {x1 + 2} {top - 6}L{x1 + 2} {top + 2}Z",
               s.lin([(0, "#48b8ae"), (100, "#1d6a66")]), stroke="#0f3a38", sw=1.4)
        s.path(f"M{x0 + 6} {top - 7}Q{cx} {top - 15} {x1 - 6} {top - 7}", stroke="#f0d48a", sw=1.6)
        s.path(f"M{x0 + 2} {top - 2}Q{cx} {top - 12} {x1 - 2} {top - 2}", stroke="#ffffff", sw=1, extra=' stroke-opacity="0.3"')
        s.rect(cx - 4, top - 4, 8, 8, "#c08a3a", rx=1.5, stroke="#5a3a14", sw=0.8)
    else:
        s.path(f"M{x0 - 2} {LID_HINGE}L{x0} {LID_HINGE - 20}Q{cx} {LID_HINGE - 30} {x1} {LID_HINGE - 20}L{x1 + 2} {LID_HINGE}Z",
               s.lin([(0, "#155a56"), (100, "#2a8a84")]), stroke="#0f3a38", sw=1.4)
        s.path(f"M{x0 + 4} {LID_HINGE - 2}L{x0 + 5} {LID_HINGE - 18}Q{cx} {LID_HINGE - 26} {x1 - 5} {LID_HINGE - 18}L{x1 - 4} {LID_HINGE - 2}Z",
               "#f6ecd0", 0.9)
        s.path(f"M{cx - 10} {LID_HINGE - 12}Q{cx} {LID_HINGE - 20} {cx + 10} {LID_HINGE - 12}", stroke="#c8483a", sw=1.6)


def keeper(lib):
    N = 16
    x0, x1, top, foot = KB
    cx = (x0 + x1) / 2
    s = canvas(x0 - 6, top - 4, x1 - x0 + 12, foot - top + 10)
    keeper_body(s)
    shut_body = put(lib, "pg5_kbox", s)
    s = canvas(x0 - 6, top - 4, x1 - x0 + 12, foot - top + 10)
    keeper_body(s, open_=True)
    open_body = put(lib, "pg5_kbox_open", s)
    s = canvas(x0 - 4, top - 20, x1 - x0 + 8, 24)
    keeper_lid(s)
    lid = put(lib, "pg5_kbox_lid", s, pivot=(cx, top + 2))
    s = canvas(x0 - 4, LID_HINGE - 32, x1 - x0 + 8, 34)
    keeper_lid(s, open_=True)
    lid_open = put(lib, "pg5_kbox_lid_open", s, pivot=(cx, LID_HINGE))
    s = canvas(x0 - 14, LID_HINGE - 40, x1 - x0 + 28, 56)
    s.ellipse(cx, LID_HINGE - 4, (x1 - x0) / 2 + 8, 22, s.rad([(0, "#fff2a0", 0.85), (100, "#ffd460", 0)]))
    shine = put(lib, "pg5_kbox_glow", s, pivot=(cx, LID_HINGE - 4))
    s = canvas(0, 0, 12, 12)
    s.circle(6, 6, 5.5, s.rad([(0, "#fff8c0", 1), (100, "#ffd060", 0)]))
    s.circle(6, 6, 2.2, "#ffe27a")
    lit = put(lib, "pg5_kbox_lit", s, pivot=(6, 6))
    chil = (cx + 2, LID_HINGE - 6)
    lights = [at(lit, x=KNOB(k)[0], y=KNOB(k)[1], frm=2 + k, to=9, scale=0.3, alpha=1,
                 keys=[(3 + k, {"scale": 1.4}, "out"), (9, {"scale": 1, "alpha": 0}, None)]) for k in range(6)]
    layers = [
        ("body", [at(shut_body, frm=1, to=9), at(open_body, frm=10, to=N)]),
        ("lid open", [at(lid_open, frm=10, to=N, scaleY=0.08, keys=[(12, {"scaleY": 1.06}, "out"), (13, {"scaleY": 1}, "inout")])]),
        ("glow", [at(shine, frm=10, to=N, alpha=0, scale=0.6, keys=[(13, {"alpha": 1, "scale": 1}, "out"), (N, {"alpha": 0.55}, None)])]),
        ("chilli", [S("ItemArt_34", frm=11, to=N - 1, x=chil[0], y=chil[1] + 14, scale=0.45, rotation=-20,
                      keys=[(14, {"y": chil[1], "scale": 0.6}, "out")]),
                    S("Pickup_34", name="p_34", frm=N, to=N, x=chil[0], y=chil[1], scale=0.6, rotation=-20)]),
        ("lid", [at(lid, frm=1, to=10, scaleY=1, rotation=0,
                    keys=[(7, {"rotation": 0}, None), (8, {"rotation": -3}, None), (9, {"rotation": 0, "scaleY": 1}, None),
                          (10, {"scaleY": 0.05}, "in")])]),
        ("lights", lights),
        ("hits", [hits(lib, "pg5", 592, 310, 96, 62)]),
    ]
    return lib.add_symbol("pg5_pz1", N, layers, cls="PuzzleHotspot")


def build(lib):
    """the scene's puzzle objects (placements above the targets) and the panels (above all)"""
    objects = [S(tap(lib), name="win4"), S(clam(lib), name="win10"), S(shrine(lib), name="pz3"),
               S(board(lib), name="pz4"), S(keeper(lib), name="pz1")]
    objects[0]["params"] = {"flag": "win4click"}
    objects[1]["params"] = {"flag": "win10click"}
    for p, flag in zip(objects[2:], ("clickNum4_Corrected", "win12click", "clickNum10_Corrected")):
        p["params"] = {"flag": flag}
    view12(lib)
    panels = []
    for nm, sym, flag in (("pz30", "DialPanel5", "clickNum4_Corrected"), ("pz40", pond_panel(lib), "win12click"),
                          ("pz10", "DialPanel6", "clickNum10_Corrected")):
        p = S(sym, name=nm)
        p["params"] = {"flag": flag}
        panels.append(p)
    return objects, panels
