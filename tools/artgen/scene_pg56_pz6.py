"""The kitchen's (pg6) trigger and puzzle: the pot lid on the oven (win7click) and the spice box
on the shelf (pz2: six jars in ten holes, and its close-up pz20); and the woven mat (View_10)
that shows where the jars belong."""
import math
import random

from scene_pg56_common import SVG, A, S, f, smooth, canvas, put, at, leaf, dots_d, chilli
from scene_pg56_puzzles import (rrect_d, ell_d, wood_frame, hits, dim_art, clip_of, swap_puzzle, zoom_panel, glint,
                                zigzag, GOLD, DARK, TEAL)

POT_RIM = (84, 166, 31, 6)     # the iron pot's mouth on the oven: centre, radii
LID_REST = (122, 344, -12)     # where the lid comes to rest on the floor: x, y, rotation


# ================================================================ the pot lid (win7click)
def lid_shape(s, x, y):
    """the iron lid sitting on a rim at (x, y): a low dome with a knob"""
    s.path(f"M{x - 33} {y}Q{x - 32} {y - 18} {x} {y - 20}Q{x + 32} {y - 18} {x + 33} {y}Q{x} {y + 7} {x - 33} {y}Z",
           s.lin([(0, "#7a7a72"), (45, "#4a4a46"), (100, "#2a2a28")], 0, 0, 100, 100), stroke="#1a1a18", sw=1.4)
    s.path(f"M{x - 33} {y}Q{x} {y + 7} {x + 33} {y}", stroke="#8a8a80", sw=1.6)
    s.path(f"M{x - 22} {y - 11}Q{x - 10} {y - 18} {x + 4} {y - 18}", stroke="#d8d8d0", sw=2.4, extra=' stroke-opacity="0.5"')
    s.rect(x - 3, y - 25, 6, 6, "#3a3a36", rx=1)
    s.ellipse(x, y - 26, 8, 4, s.lin([(0, "#c87a3a"), (100, "#6a3a1a")]), stroke="#3a1a0a", sw=1)
    s.ellipse(x - 2, y - 27, 3, 1.2, "#ffffff", 0.4)


def lid_art(lib):
    x, y = POT_RIM[0], POT_RIM[1] - 1
    s = canvas(x - 32, y - 48, 64, 56)
    lid_shape(s, x, y)
    idle = put(lib, "pg6_lid_idle", s, hit="box")
    s = canvas(x - 36, y - 32, 72, 42)
    lid_shape(s, x, y)
    lid = put(lib, "pg6_lid", s, pivot=(x, y))
    # the dark mouth of the pot once the lid is off, the brew seething in it
    rx, ry = POT_RIM[2], POT_RIM[3]
    s = canvas(x - rx - 2, y - ry - 2, 2 * rx + 4, 2 * ry + 6)
    s.ellipse(x, y + 1, rx - 4, ry - 1.5, s.rad([(0, "#e8a050"), (100, "#7a3a14")]))
    s.path(dots_d(x - 10, y + 1, 2.2) + dots_d(x + 6, y, 1.8) + dots_d(x + 14, y + 2, 1.4), "#ffd08a", 0.9)
    brew = put(lib, "pg6_lid_brew", s)
    # a big plume of steam and a small puff
    s = canvas(0, 0, 90, 120)
    s.path("M30 120Q14 104 26 90Q8 78 22 60Q10 40 30 30Q34 8 54 12Q72 4 74 24Q90 34 78 50Q92 66 74 78Q84 96 62 104Q60 118 46 120Z",
           s.lin([(0, "#ffffff", 0.3), (60, "#ffffff", 0.8), (100, "#ffffff", 0.95)]))
    s.path("M40 96Q30 80 42 70Q36 52 50 46", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.7"')
    plume = put(lib, "pg6_lid_plume", s, pivot=(45, 118))
    s = canvas(0, 0, 30, 22)
    s.path("M4 20Q0 12 8 10Q8 2 16 4Q24 0 26 8Q30 16 24 20Z", "#ffffff", 0.85)
    puff = put(lib, "pg6_lid_puff", s, pivot=(15, 20))
    s = canvas(0, 0, 24, 24)
    glint(s, 12, 12, 11)
    spark = put(lib, "pg6_lid_glint", s, pivot=(12, 12))
    return idle, lid, brew, plume, puff, spark


def pot_lid(lib):
    N = 20
    idle, lid, brew, plume, puff, spark = lid_art(lib)
    m = clip_of(lib, "pg6_lid_m", idle[0])
    _, x, y = lid
    rx_, ry_, rr = LID_REST
    keys = []
    for fr in range(2, 10):
        up = fr % 2 == 0
        keys.append((fr, {"y": y - (3 if up else 0), "rotation": (5 if fr % 4 == 0 else -5) if up else 0, "x": x}, None))
    keys += [(12, {"x": x + 16, "y": y - 52, "rotation": 30}, "out"),
             (16, {"x": rx_, "y": ry_, "rotation": rr + 8}, "in"), (17, {"x": rx_ + 4, "y": ry_ - 8, "rotation": rr - 4}, "out"),
             (18, {"x": rx_ + 6, "y": ry_, "rotation": rr}, "in")]
    puffs = []
    for dx, fr in ((-26, 3), (24, 5), (-20, 7), (28, 8), (-30, 9)):
        puffs.append(at(puff, x=x + dx, y=y - 2, frm=fr, to=min(fr + 4, N), scale=0.4, alpha=1,
                        keys=[(min(fr + 4, N), {"x": x + dx * 1.4, "y": y - 30, "scale": 1.1, "alpha": 0}, "out")]))
    plumes = [at(plume, x=x, y=y + 2, frm=11, to=N, scale=0.2, alpha=0.9,
                 keys=[(15, {"scale": 1.05, "alpha": 0.9}, "out"), (N, {"scale": 0.95, "alpha": 0.7}, "inout")]),
              at(plume, x=x + 10, y=y - 40, frm=12, to=N, scaleX=0.5, scaleY=0.5, alpha=0.8, rotation=8,
                 keys=[(17, {"y": y - 96, "scaleX": 0.8, "scaleY": 0.8, "alpha": 0}, "out"), (18, {"alpha": 0}, None),
                       (19, {"y": y - 44, "scaleX": 0.5, "scaleY": 0.5, "alpha": 0.3}, None), (N, {"y": y - 56, "alpha": 0.6}, "out")])]
    s = canvas(rx_ - 40, ry_ - 8, 80, 18)
    s.ellipse(rx_ + 6, ry_ + 2, 34, 6, "#1a0c04", 0.35)
    shadow = put(lib, "pg6_lid_shadow", s, pivot=(rx_ + 6, ry_ + 2))
    layers = [
        ("shadow", [at(shadow, frm=14, to=N, scale=0.3, alpha=0, keys=[(16, {"scale": 1, "alpha": 1}, "in")])]),
        ("brew", [at(brew, frm=10, to=N)]),
        ("steam", plumes + puffs),
        ("lid", [S(m, name="m", frm=1, to=1, x=idle[1], y=idle[2]), at(lid, frm=2, to=N, x=x, y=y, rotation=0, keys=keys)]),
        ("glint", [at(spark, x=rx_ + 10, y=ry_ - 16, frm=17, to=N, scale=0, rotation=0,
                      keys=[(18, {"scale": 0.7, "rotation": 40}, "out"), (N, {"scale": 0, "rotation": 80}, "in")])]),
    ]
    return lib.add_symbol("pg6_win7", N, layers, cls="TriggerClip")


# ================================================================ the spice jars
# Jar k belongs on hole HOME[k]: chilli, turmeric, herbs, cinnamon, pepper, salt.
HOME = {1: 1, 2: 3, 3: 5, 4: 6, 5: 8, 6: 10}
JARS = {
    1: dict(body=("#e8986a", "#b8583a", "#7a2e1a"), band="#2f8f8a", spice=("#ff6a3a", "#c8201a"), shape="round"),
    2: dict(body=("#ffd866", "#e0a020", "#8a5a10"), band="#c8483a", spice=("#fff07a", "#f0b010"), shape="tall"),
    3: dict(body=("#8ad06a", "#4a9a3a", "#245a20"), band="#fff0c8", spice=("#6ab848", "#2f7a2e"), shape="squat"),
    4: dict(body=("#c8905a", "#8a5a30", "#4a2a14"), band="#e8b24a", spice=("#c06a2a", "#7a3a14"), shape="sticks"),
    5: dict(body=("#6a8ad8", "#2a4a9a", "#142a5a"), band="#ffe08a", spice=("#4a4a4a", "#141414"), shape="round"),
    6: dict(body=("#f0f4f8", "#b8c8d8", "#6a7a8a"), band="#2a5ab8", spice=("#ffffff", "#d8e0e8"), shape="flared"),
}


def jar(s, k, x, y, sc=1.0):
    """spice jar k standing with its foot's middle at (x, y), about 50 * sc tall"""
    j = JARS[k]
    b0, b1, b2 = j["body"]
    w, h = {"round": (44, 40), "tall": (34, 44), "squat": (48, 32), "sticks": (36, 34), "flared": (38, 42)}[j["shape"]]
    w, h = w * sc, h * sc
    mw = w * (0.62 if j["shape"] != "flared" else 0.78)
    top = y - h
    s.ellipse(x + 2 * sc, y + 1 * sc, w * 0.55, 4.5 * sc, "#1a0c04", 0.35)
    g = s.lin([(0, b1), (30, b0), (100, b2)], 0, 0, 100, 0)
    if j["shape"] in ("round", "squat"):
        d = (f"M{f(x - mw / 2)} {f(top)}Q{f(x - w / 2 - 6 * sc)} {f(top + h * 0.25)} {f(x - w / 2)} {f(top + h * 0.6)}"
             f"Q{f(x - w / 2 + 2 * sc)} {f(y)} {f(x)} {f(y)}Q{f(x + w / 2 - 2 * sc)} {f(y)} {f(x + w / 2)} {f(top + h * 0.6)}"
             f"Q{f(x + w / 2 + 6 * sc)} {f(top + h * 0.25)} {f(x + mw / 2)} {f(top)}Z")
    elif j["shape"] == "flared":
        d = (f"M{f(x - mw / 2)} {f(top)}Q{f(x - w * 0.22)} {f(top + h * 0.2)} {f(x - w * 0.3)} {f(top + h * 0.35)}"
             f"Q{f(x - w / 2 - 2 * sc)} {f(top + h * 0.6)} {f(x - w * 0.4)} {f(y)}L{f(x + w * 0.4)} {f(y)}"
             f"Q{f(x + w / 2 + 2 * sc)} {f(top + h * 0.6)} {f(x + w * 0.3)} {f(top + h * 0.35)}Q{f(x + w * 0.22)} {f(top + h * 0.2)} {f(x + mw / 2)} {f(top)}Z")
    else:
        d = (f"M{f(x - mw / 2)} {f(top)}Q{f(x - w / 2)} {f(top + h * 0.1)} {f(x - w / 2)} {f(top + h * 0.3)}"
             f"L{f(x - w / 2)} {f(y - 4 * sc)}Q{f(x - w / 2)} {f(y)} {f(x - w / 2 + 4 * sc)} {f(y)}L{f(x + w / 2 - 4 * sc)} {f(y)}"
             f"Q{f(x + w / 2)} {f(y)} {f(x + w / 2)} {f(y - 4 * sc)}L{f(x + w / 2)} {f(top + h * 0.3)}Q{f(x + w / 2)} {f(top + h * 0.1)} {f(x + mw / 2)} {f(top)}Z")
    if j["shape"] == "sticks":
        # cinnamon sticks standing out of the jar, behind its rim
        for dx, ln, rot in ((-7, 15, -10), (0, 18, 2), (7, 14, 12)):
            s.group(f"rotate({rot} {f(x + dx * sc)} {f(top)})")
            s.rect(x + (dx - 3) * sc, top - ln * sc, 6 * sc, ln * sc + 4 * sc, s.lin([(0, "#d88a4a"), (100, "#8a4a1a")], 0, 0, 100, 0),
                   rx=2.4 * sc, stroke="#5a2a0a", sw=0.8 * sc)
            s.ellipse(x + dx * sc, top - ln * sc, 3 * sc, 1.4 * sc, "#6a3210")
            s.end()
    s.path(d, g, stroke=b2, sw=1.3 * sc)
    # the painted band and the shine
    by = top + h * 0.45
    s.path(f"M{f(x - w * 0.47)} {f(by)}Q{f(x)} {f(by + 5 * sc)} {f(x + w * 0.47)} {f(by)}", stroke=j["band"], sw=4 * sc)
    s.path(f"M{f(x - w * 0.45)} {f(by + 5.5 * sc)}Q{f(x)} {f(by + 10 * sc)} {f(x + w * 0.45)} {f(by + 5.5 * sc)}", stroke=j["band"], sw=1.4 * sc,
           extra=' stroke-dasharray="2 3"')
    s.ellipse(x - w * 0.24, top + h * 0.5, 3.2 * sc, h * 0.18, "#ffffff", 0.35)
    # the mouth and the spice heaped in it
    s.ellipse(x, top, mw / 2 + 2 * sc, 4 * sc, b2)
    sp = j["spice"]
    if j["shape"] != "sticks":
        s.path(f"M{f(x - mw / 2)} {f(top)}Q{f(x)} {f(top - mw * 0.34)} {f(x + mw / 2)} {f(top)}Q{f(x)} {f(top + 3 * sc)} {f(x - mw / 2)} {f(top)}Z",
               s.rad([(0, sp[0]), (100, sp[1])], 45, 30, 70))
        if k == 5:
            s.path("".join(dots_d(x + dx * sc, top - dy * sc, 1.7 * sc) for dx, dy in ((-6, 1), (-2, 4), (3, 3), (7, 1), (0, 7), (-4, 1.5), (4, 6))),
                   "#5a5a5a")
        if k == 3:
            for dx, a in ((-6, -130), (0, -90), (6, -50)):
                leaf(s, x + dx * sc, top - 1 * sc, 9 * sc, a, col=("#2f7a2e", "#74c05a"), vein="#1f4f1c", wid=0.4, slits=0)
        if k == 6:
            s.path("".join(f"M{f(x + dx * sc)} {f(top - dy * sc)}l{f(1.6 * sc)} {f(-1.6 * sc)}" for dx, dy in ((-5, 2), (2, 5), (6, 2))),
                   stroke="#b8d0e8", sw=1.2 * sc)
    else:
        s.ellipse(x, top, mw / 2, 2.6 * sc, "#3a1a0a")


JAR_W, JAR_H = 62, 74


def jar_art(lib, k):
    s = SVG(JAR_W, JAR_H)
    jar(s, k, JAR_W / 2, JAR_H / 2 + 26, 1.15)
    return lib.add_art(f"pg6_jar{k}", s, ox=JAR_W / 2, oy=JAR_H / 2, hit="box")


# ================================================================ the spice box's close-up (pz20)
PZ_C = (345, 250)
RING = {1: (-170, -115), 2: (0, -115), 3: (170, -115), 4: (-170, 0), 5: (-70, 0), 6: (70, 0), 7: (170, 0),
        8: (-170, 115), 9: (0, 115), 10: (170, 115)}
PATHS = {1: (2, 4), 2: (1, 3, 5, 6), 3: (2, 7), 4: (1, 8), 5: (2, 9), 6: (2, 9), 7: (3, 10), 8: (4, 9), 9: (5, 6, 8, 10), 10: (7, 9)}
# The jars as the player first finds them: jar k on hole START[k].
START = {1: 9, 2: 4, 3: 7, 4: 1, 5: 3, 6: 2}


def ring_lines(pos, k=1.0):
    """the groove paths of the ring: straight sides, and the two bows through holes 5 and 6"""
    p = {h: pos(h) for h in RING}
    d = ""
    for a, b in ((1, 2), (2, 3), (3, 7), (7, 10), (10, 9), (9, 8), (8, 4), (4, 1)):
        d += f"M{f(p[a][0])} {f(p[a][1])}L{f(p[b][0])} {f(p[b][1])}"
    for mid in (5, 6):
        d += smooth([p[2], p[mid], p[9]])
    return d


def tray_art(lib):
    cx, cy = PZ_C
    x0, y0, x1, y1 = cx - 234, cy - 176, cx + 234, cy + 176
    s = canvas(x0 - 34, y0 - 30, x1 - x0 + 70, y1 - y0 + 64)
    wood_frame(s, x0 - 24, y0 - 24, x1 + 24, y1 + 24)
    # the tray inside the box: warm planks
    s.path(rrect_d(x0, y0, x1 - x0, y1 - y0, 14), s.lin([(0, "#e0a468"), (100, "#a8683a")], 0, 0, 30, 100), stroke="#5e2e14", sw=1.6)
    d = "".join(f"M{f(x0 + 6)} {f(y0 + (y1 - y0) * k / 5)}H{f(x1 - 6)}" for k in range(1, 5))
    s.path(d, stroke="#8a4a24", sw=1.4, extra=' stroke-opacity="0.6"')
    rnd = random.Random(3)
    g = ""
    for i in range(14):
        yy = rnd.uniform(y0 + 10, y1 - 10)
        xx = rnd.uniform(x0 + 10, x1 - 140)
        g += smooth([(xx, yy), (xx + 40, yy + rnd.uniform(-2, 2)), (xx + 90, yy + rnd.uniform(-2, 2)), (xx + 130, yy)])
    s.path(g, stroke="#9a5a2c", sw=1, extra=' stroke-opacity="0.45"')
    s.path(rrect_d(x0, y0, x1 - x0, 16, 8), s.lin([(0, "#2a1408", 0.45), (100, "#2a1408", 0)]))
    # grooves cut between the holes
    lines = ring_lines(lambda h: (cx + RING[h][0], cy + RING[h][1]))
    s.path(lines, stroke="#ffd8a0", sw=19, extra=' stroke-opacity="0.45"')
    s.path(lines, stroke="#4a2410", sw=16)
    s.path(lines, stroke="#7a3e1c", sw=10)
    # a painted sun in the eye between the two bows, and a crest of chillies on the frame
    sx, sy = cx, cy
    d = ""
    for a in range(0, 360, 30):
        r_ = math.radians(a)
        d += f"M{f(sx + math.cos(r_) * 14)} {f(sy + math.sin(r_) * 14)}L{f(sx + math.cos(r_ + 0.13) * 24)} {f(sy + math.sin(r_ + 0.13) * 24)}L{f(sx + math.cos(r_ + 0.26) * 14)} {f(sy + math.sin(r_ + 0.26) * 14)}Z"
    s.path(d, "#e8b24a", stroke="#8a4a14", sw=1)
    s.circle(sx, sy, 14, s.rad([(0, "#ffe08a"), (100, "#e88a2a")]), stroke="#8a4a14", sw=1.2)
    s.path(f"M{sx - 6} {sy - 2}q2 -3 4 0M{sx + 2} {sy - 2}q2 -3 4 0M{sx - 5} {sy + 4}q5 4 10 0", stroke="#8a4a14", sw=1.4)
    ky = y0 - 30
    leaf(s, cx - 6, ky, 40, 192, col=("#2f7a36", "#74c05a"), vein="#24502a", slits=0)
    leaf(s, cx + 6, ky, 40, -12, col=("#2f7a36", "#74c05a"), vein="#24502a", slits=0)
    for dx, ang, col in ((-14, 136, ("#ff8a3a", "#c8401a")), (-5, 112, ("#ff5a3a", "#b8201a")), (5, 68, ("#ff5a3a", "#b8201a")),
                         (14, 44, ("#ff8a3a", "#c8401a"))):
        chilli(s, cx + dx * 0.5, ky + 2, 30, ang, col=col, curl=0.18 if dx < 0 else -0.18)
    s.circle(cx, ky + 1, 7, s.rad([(0, GOLD[0]), (100, GOLD[2])]), stroke=DARK, sw=1.2)
    s.circle(cx - 2, ky - 1, 2, "#ffffff", 0.7)
    tray = put(lib, "pg6_pz20_tray", s)
    s = SVG(76, 76)
    s.circle(38, 39, 35, "#ffd8a0", 0.5)
    s.circle(38, 38, 34, s.lin([(0, "#4a2410"), (100, "#8a4a24")]), stroke="#3a1a0a", sw=1.4)
    s.circle(38, 40, 27, s.rad([(0, "#c8844a"), (100, "#7a3e1c")], 50, 40, 60))
    s.path(ell_d(38, 40, 27, 27), stroke="#e8b24a", sw=2, extra=' stroke-dasharray="3 4" stroke-opacity="0.8"')
    hole = lib.add_art("pg6_pz20_hole", s, ox=38, oy=38, hit="box")
    dim = dim_art(lib, "pg6_pz_dim")
    return tray, hole, dim, (x1 + 24, y0 - 24)


def spice_panel(lib):
    tray, hole, dim, corner = tray_art(lib)
    hole_sym = clip_of(lib, "pg6_pz20_h", hole)
    cx, cy = PZ_C
    holes = {h: (cx + x, cy + y) for h, (x, y) in RING.items()}
    pcs = {k: (clip_of(lib, f"pg6_pz20_jar{k}", jar_art(lib, k)), START[k]) for k in JARS}
    puzzle = swap_puzzle(lib, "pg6_pz20_puzzle", "win13click", holes, lambda h: hole_sym, pcs)
    return zoom_panel(lib, "pg6_pz20", "win13click", [A(dim), at(tray)], puzzle, (0, 0), (corner[0] - 14, corner[1] + 10),
                      sign_at=(446, 318))


# ================================================================ the spice box on the shelf (pz2)
SB = (296, 382, 176, 206)     # body: x0, x1, top, foot (on the shelf)
SB_LID = (302, 376, 150)       # lid's back edge: x0, x1, y (the hinge)


def box_lid_top(s):
    """the lid seen from above, inlaid with the ring of ten holes in bone and brass"""
    x0, x1, top, foot = SB
    bx0, bx1, by = SB_LID
    s.path(f"M{bx0} {by}L{bx1} {by}L{x1 + 2} {top - 4}L{x0 - 2} {top - 4}Z", s.lin([(0, "#d89050"), (100, "#9a5a2c")]),
           stroke="#5e2e14", sw=1.4)
    s.path(f"M{x0 - 2} {top - 4}L{x1 + 2} {top - 4}L{x1 + 2} {top + 4}L{x0 - 2} {top + 4}Z", s.lin([(0, "#b8733e"), (100, "#6e3a1c")]),
           stroke="#5e2e14", sw=1.2)
    # the inlay: the ring in little
    cx, cy = (x0 + x1) / 2, (by + top - 4) / 2

    def pos(h):
        x, y = RING[h]
        return cx + x * 0.13 * (1 + y / 115 * 0.08), cy + y * 0.075
    s.path(ring_lines(pos), stroke="#f4e4c0", sw=1.6)
    s.path("".join(ell_d(*pos(h), 3, 1.8) for h in RING), "#f4e4c0", stroke="#8a5a2a", sw=0.6)
    s.path(f"M{bx0 + 4} {by + 1.5}L{bx1 - 4} {by + 1.5}", stroke="#ffffff", sw=1, extra=' stroke-opacity="0.35"')


def box_body(s):
    x0, x1, top, foot = SB
    s.ellipse((x0 + x1) / 2, foot + 1, (x1 - x0) / 2 + 6, 4, "#1a0c04", 0.35)
    s.rect(x0, top, x1 - x0, foot - top, s.lin([(0, "#c98446"), (100, "#7a431f")]), rx=2, stroke="#5e2e14", sw=1.4)
    # carved front: six little jars in a row, and brass corners
    for k in range(1, 7):
        jar(s, k, x0 + 10 + (k - 1) * 13.2, foot - 7, 0.26)
    s.path(f"M{x0 + 3} {foot - 5}H{x1 - 3}", stroke="#5e2e14", sw=1.2)
    for x in (x0 + 1, x1 - 7):
        s.rect(x, top, 6, 6, GOLD[1], rx=1, stroke=DARK, sw=0.6)
        s.rect(x, foot - 6, 6, 6, GOLD[1], rx=1, stroke=DARK, sw=0.6)
    s.rect((x0 + x1) / 2 - 6, top - 2, 12, 9, s.lin([(0, GOLD[0]), (100, GOLD[2])]), rx=2, stroke=DARK, sw=0.8)
    s.circle((x0 + x1) / 2, top + 2.5, 1.6, DARK)


def box_inside(s):
    """the open box from above: the tray with the six jars at home and their four free holes"""
    x0, x1, top, foot = SB
    bx0, bx1, by = SB_LID
    s.path(f"M{bx0} {by}L{bx1} {by}L{x1} {top}L{x0} {top}Z", "#3a1a0a")
    s.path(f"M{bx0 + 4} {by + 3}L{bx1 - 4} {by + 3}L{x1 - 4} {top}L{x0 + 4} {top}Z", s.lin([(0, "#6a3a1c"), (100, "#a8683a")]))
    cx, cy = (x0 + x1) / 2, (by + top) / 2 + 1

    def pos(h):
        x, y = RING[h]
        return cx + x * 0.13 * (1 + y / 115 * 0.08), cy + y * 0.085
    s.path(ring_lines(pos), stroke="#4a2410", sw=1.8)
    home = {h: k for k, h in HOME.items()}
    for h in RING:
        x, y = pos(h)
        if h in home:
            j = JARS[home[h]]
            s.ellipse(x, y + 0.5, 5, 3, j["body"][2])
            s.ellipse(x, y, 4.2, 2.4, j["spice"][0], stroke=j["body"][1], sw=0.8)
        else:
            s.ellipse(x, y, 3.4, 2, "#2a1408")


def spice_box(lib):
    N = 16
    x0, x1, top, foot = SB
    bx0, bx1, by = SB_LID
    cx = (x0 + x1) / 2
    s = canvas(x0 - 8, by - 2, x1 - x0 + 16, foot - by + 8)
    box_inside(s)
    inside = put(lib, "pg6_sbox_inside", s)
    s = canvas(x0 - 8, top - 4, x1 - x0 + 16, foot - top + 8)
    box_body(s)
    body = put(lib, "pg6_sbox", s)
    s = canvas(x0 - 4, by - 2, x1 - x0 + 8, top - by + 8)
    box_lid_top(s)
    lid = put(lib, "pg6_sbox_lid", s, pivot=(cx, by))
    # the lid thrown back: its underside standing up behind the box
    s = canvas(x0 - 4, by - 34, x1 - x0 + 8, 36)
    s.path(f"M{bx0} {by}L{bx1} {by}L{x1 + 2} {by - 30}L{x0 - 2} {by - 30}Z", s.lin([(0, "#8a4a24"), (100, "#5e2e14")]), stroke="#3a1a0a", sw=1.2)
    s.path(f"M{bx0 + 5} {by - 2}L{bx1 - 5} {by - 2}L{x1 - 4} {by - 27}L{x0 + 4} {by - 27}Z", s.lin([(0, "#b8733e"), (100, "#8a4a24")]))
    s.path(f"M{x0 + 10} {by - 14}H{x1 - 10}", stroke="#5e2e14", sw=1)
    lid_open = put(lib, "pg6_sbox_lid_open", s, pivot=(cx, by))
    s = canvas(x0 - 20, by - 50, x1 - x0 + 40, 90)
    s.ellipse(cx, by + 8, (x1 - x0) / 2 + 14, 36, s.rad([(0, "#fff2a0", 0.9), (55, "#ffd460", 0.35), (100, "#ffd460", 0)]))
    glow = put(lib, "pg6_sbox_glow", s, pivot=(cx, by + 8))
    heart = (cx, by + 2)
    spark = ("pg6_spark", 0, 0)
    layers = [
        ("lid open", [at(lid_open, frm=8, to=N, scaleY=0.05, keys=[(10, {"scaleY": 1.08}, "out"), (11, {"scaleY": 1}, "inout")])]),
        ("inside", [at(inside, frm=7, to=N)]),
        ("glow", [at(glow, frm=8, to=N, alpha=0, scale=0.6, keys=[(12, {"alpha": 1, "scale": 1}, "out"), (N, {"alpha": 0.5}, "inout")])]),
        ("heart", [S("ItemArt_16", frm=9, to=N - 1, x=heart[0], y=heart[1] + 12, scale=0.3, alpha=0,
                     keys=[(10, {"alpha": 1}, None), (14, {"y": heart[1], "scale": 0.6}, "out")]),
                   S("Pickup_16", name="p_16", frm=N, to=N, x=heart[0], y=heart[1], scale=0.6)]),
        ("body", [at(body)]),
        ("lid", [at(lid, frm=1, to=7, scaleY=1, rotation=0,
                    keys=[(3, {"rotation": 0}, None), (4, {"rotation": -2}, None), (5, {"rotation": 2}, None),
                          (6, {"rotation": 0, "scaleY": 1}, None), (7, {"scaleY": 0.05}, "in")])]),
        ("sparks", [at(spark, x=sx, y=sy, frm=fr, to=min(fr + 4, N), scale=0, rotation=0,
                       keys=[(min(fr + 2, N), {"scale": 0.9, "rotation": 45}, "out"), (min(fr + 4, N), {"scale": 0, "rotation": 90}, "in")])
                    for sx, sy, fr in ((cx - 30, by - 6, 2), (cx + 26, by + 4, 3), (cx - 4, by - 14, 11), (cx + 22, by - 20, 12))]),
        ("hits", [hits(lib, "pg6", 286, 138, 106, 72)]),
    ]
    return lib.add_symbol("pg6_pz2", N, layers, cls="PuzzleHotspot")


# ---------------------------------------------------------------- View_10: the woven mat
def view10(lib):
    s = SVG(560, 380)
    s.group("translate(280 190) rotate(1.5)")
    x0, y0, x1, y1 = -230, -165, 230, 165
    # fringes
    d = ""
    for i in range(24):
        yy = y0 + 10 + i * (y1 - y0 - 20) / 23
        d += f"M{x0} {f(yy)}l-16 {f((i % 3 - 1) * 2)}M{x1} {f(yy)}l16 {f((i % 3 - 1) * -2)}"
    s.path(d, stroke="#a8844a", sw=2.6)
    s.path(rrect_d(x0 + 6, y0 + 10, x1 - x0, y1 - y0, 10), "#3a1e0e", 0.28)
    s.path(rrect_d(x0, y0, x1 - x0, y1 - y0, 10), s.lin([(0, "#f4dca0"), (100, "#d8b070")], 0, 0, 100, 100), stroke="#8a6a3a", sw=2.4)
    # the weave: strips across passing over and under the upright ones
    d = "".join(f"M{f(x)} {f(y0 + 3)}V{f(y1 - 3)}" for x in range(int(x0) + 8, int(x1) - 3, 10))
    s.path(d, stroke="#b08a4a", sw=1, extra=' stroke-opacity="0.55"')
    for r, y in enumerate(range(int(y0) + 9, int(y1) - 4, 10)):
        s.path(f"M{f(x0 + 3)} {y}H{f(x1 - 3)}", stroke="#fbe8b8", sw=7,
               extra=f' stroke-linecap="butt" stroke-dasharray="10 10" stroke-dashoffset="{5 + (r % 2) * 10}" stroke-opacity="0.8"')
        s.path(f"M{f(x0 + 3)} {y + 4}H{f(x1 - 3)}", stroke="#b08a4a", sw=0.8, extra=' stroke-opacity="0.45"')
    # teal bands at top and bottom, as the mat has them
    for yy in (y0 + 12, y1 - 26):
        s.rect(x0 + 8, yy, x1 - x0 - 16, 14, TEAL, op=0.9)
        zigzag(s, x0 + 14, x1 - 14, yy + 3, 8, ("#ffe08a", TEAL), step=14)
    # the ring woven in red, its ten holes, and the jars where they belong
    sc = 0.78

    def pos(h):
        x, y = RING[h]
        return x * sc, y * sc + 2
    lines = ring_lines(pos)
    s.path(lines, stroke="#7a2a18", sw=9)
    s.path(lines, stroke="#d0553a", sw=5)
    home = {h: k for k, h in HOME.items()}
    for h in RING:
        x, y = pos(h)
        s.circle(x, y, 25, "#7a2a18")
        s.circle(x, y, 21, "#f4dca0")
        s.path(ell_d(x, y, 21, 21), stroke="#d0553a", sw=1.6, extra=' stroke-dasharray="3 3"')
    for h, k in home.items():
        x, y = pos(h)
        jar(s, k, x, y + 17, 0.82)
    s.end()
    art = lib.add_art("pg6_view10", s, ox=280, oy=190)
    return lib.add_symbol("View_10", 1, [("view", [A(art)])])


def build(lib):
    """the kitchen's puzzle objects (placements above the targets) and its panel (above all)"""
    lid = S(pot_lid(lib), name="win7")
    lid["params"] = {"flag": "win7click"}
    box = S(spice_box(lib), name="pz2")
    box["params"] = {"flag": "win13click"}
    view10(lib)
    panel = S(spice_panel(lib), name="pz20")
    panel["params"] = {"flag": "win13click"}
    return [lid, box], [panel]
