"""The knife block on the kitchen table (knifes) under the rope of the net."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import S
import math
from scene_pg56_kitchen_plan import BLOCK, NET_FLOOR, NET_TOP, PULLEYS, spark_art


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
