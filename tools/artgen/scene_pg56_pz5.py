"""The pond's (pg5) triggers and puzzles, placed: the fountain tap and the clam
(scene_pg56_tap_clam.py), the tortoise shrine (pz3, five dials, scene_pg56_shrine.py), the pond
board with its close-up and picture (pz4, pz40, View_12, scene_pg56_pond_board.py); the pond
keeper's box (pz1, six dials) is drawn here. Where they stand: scene_pg56_pond_plan.py."""

from scene_pg56_common import S, f, canvas, put, at, chilli
from scene_pg56_puzzles import rivets, hits

from scene_pg56_pond_plan import BRONZE
from scene_pg56_tap_clam import clam, tap
from scene_pg56_shrine import shrine
from scene_pg56_pond_board import board, pond_panel, view12


SH_KNOBS = [(46 + k * 6, 0) for k in range(5)]


# ---------------------------------------------------------------- View_12: the pond board picture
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
