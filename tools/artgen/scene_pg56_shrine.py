"""The tortoise shrine by the pond (pz3): its body, roof and the door that five dials open."""
import math
from scene_pg56_common import S, f, canvas, put, at
from scene_pg56_puzzles import hits, glint
from scene_pg56_pond_plan import SHRINE, SHRINE_STONE, BRONZE


# ================================================================ the tortoise shrine (pz3)
SH_BASE = 405                        # the plinth's top
SH_BODY = (22, 94, 352)              # the body's x0, x1 and top
SH_DOOR = (40, 76, 364)              # the doorway's x0, x1 and top (bottom on SH_BASE)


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
