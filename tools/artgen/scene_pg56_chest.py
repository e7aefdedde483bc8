"""The locked chest of the kitchen (boxes2)."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import S
from scene_pg56_kitchen_plan import CHEST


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
