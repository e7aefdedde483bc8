"""The stone tortoise by the pond (tortorise): its shell with the painted digits, its legs and head
that come out."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import S
import math
from scene_pg56_pond_plan import MOSS


# ================================================================ the stone tortoise
TORT_STONE = ("#c4cab0", "#8a9880", "#56624e")
HIP_BACK, HIP_FRONT, NECK = (165, 384), (300, 384), (338, 366)
LEG_BOX = (54, 54, 27, 4)       # w, h, hip inside the box
HEAD_BOX = (72, 58, 3, 40)      # w, h, neck base inside the box
SHELL_CX, SHELL_RIM, SHELL_TOP = 235, 390, 298
DIGIT_POS = [(160, 354, -10), (198, 347, -5), (235, 345, 0), (272, 347, 5), (310, 354, 10)]  # centre x, y, tilt


def leg_path(hx, hy, lean=0, k=1.0):
    """a stout tortoise leg from under the rim at (hx, hy) down to its foot, 47 below"""
    L = 47 * k
    def P(x, y):
        return f"{hx + x + lean * y / L:.1f} {hy + y * k:.1f}"
    return (f"M{P(-18, 0)}C{P(-20, 14)} {P(-15, 26)} {P(-14, 33)}C{P(-17, 39)} {P(-21, 43)} {P(-19, 47)}"
            f"L{P(19, 47)}C{P(21, 43)} {P(16, 39)} {P(14, 33)}C{P(15, 24)} {P(19, 12)} {P(18, 0)}Z")


def leg_shape(s, hx, hy, front, style="stone"):
    """a stout stone leg hanging from its hip (hx, hy), foot on the ground about 47 below"""
    lean = 4 if front else -4
    d = leg_path(hx, hy, lean)
    if style == "outline":
        s.path(d, "#1e2a1a", 0.25)
        s.path(d, stroke="#fff6dc", sw=2.2, extra=' stroke-dasharray="5 4" stroke-opacity="0.9"')
        return
    s.path(d, s.lin([(0, TORT_STONE[0]), (55, TORT_STONE[1]), (100, TORT_STONE[2])], 0, 0, 100, 60),
           stroke="#4e5a46", sw=1.6)
    # scales
    d = ""
    for cx, cy, r in ((-8, 10, 5), (3, 9, 5), (12, 12, 4), (-4, 20, 4.5), (7, 21, 4.5), (1, 30, 4)):
        x, y = hx + cx + lean * cy / 47, hy + cy
        d += f"M{x - r:.1f} {y:.1f}Q{x:.1f} {y + r * 1.3:.1f} {x + r:.1f} {y:.1f}"
    s.path(d, stroke="#5a6652", sw=1.2)
    # claws
    for tx in (-12, -2, 8):
        x = hx + tx + lean
        s.path(f"M{x} {hy + 47}Q{x + 2} {hy + 40} {x + 6} {hy + 41}Q{x + 7} {hy + 44} {x + 5} {hy + 47}Z", "#eef0dc",
               stroke="#4e5a46", sw=1)
    s.path(f"M{hx - 12} {hy + 4}Q{hx - 15} {hy + 16} {hx - 10} {hy + 28}", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.28"')
    s.path(f"M{hx + 6} {hy + 34}Q{hx + 12} {hy + 30} {hx + 15} {hy + 38}Q{hx + 9} {hy + 41} {hx + 6} {hy + 34}Z", MOSS[0], 0.8)


def head_path(nx, ny):
    return (f"M{nx} {ny - 13}C{nx + 14} {ny - 17} {nx + 22} {ny - 30} {nx + 38} {ny - 34}"
            f"C{nx + 56} {ny - 40} {nx + 70} {ny - 30} {nx + 68} {ny - 16}C{nx + 67} {ny - 6} {nx + 57} {ny - 1} {nx + 44} {ny - 3}"
            f"C{nx + 32} {ny - 5} {nx + 22} {ny + 7} {nx} {ny + 13}Z")


def head_shape(s, nx, ny, style="stone"):
    """neck from (nx, ny) out to the right, the head at its end"""
    d = head_path(nx, ny)
    if style == "outline":
        s.path(d, "#1e2a1a", 0.25)
        s.path(d, stroke="#fff6dc", sw=2.2, extra=' stroke-dasharray="5 4" stroke-opacity="0.9"')
        return
    s.path(d, s.lin([(0, TORT_STONE[0]), (55, TORT_STONE[1]), (100, TORT_STONE[2])], 30, 0, 70, 100), stroke="#4e5a46", sw=1.6)
    # mouth, nostril, neck folds, brow
    s.path(f"M{nx + 46} {ny - 9}Q{nx + 58} {ny - 7} {nx + 67} {ny - 14}", stroke="#4e5a46", sw=1.6)
    s.circle(nx + 64, ny - 25, 1.4, "#4e5a46")
    s.path(f"M{nx + 9} {ny - 11}Q{nx + 14} {ny} {nx + 9} {ny + 9}M{nx + 19} {ny - 17}Q{nx + 25} {ny - 6} {nx + 20} {ny + 3}",
           stroke="#4e5a46", sw=1.3)
    s.ellipse(nx + 46, ny - 31, 11, 4, "#ffffff", 0.25)
    s.path(f"M{nx + 20} {ny - 24}Q{nx + 26} {ny - 20} {nx + 30} {ny - 24}", stroke=MOSS[0], sw=3, extra=' stroke-opacity="0.8"')
    # the eye, closed: a carved lid line
    ex, ey = nx + EYE_AT[0], ny + EYE_AT[1]
    s.path(f"M{ex - 6} {ey}Q{ex} {ey + 3.5} {ex + 6} {ey}", stroke="#3a4434", sw=2)
    s.path(f"M{ex - 7} {ey - 4}Q{ex} {ey - 7.5} {ex + 7} {ey - 4}", stroke="#4e5a46", sw=1.4)


EYE_AT = (50, -23)  # the eye, from the neck base


def tortoise_parts(lib):
    parts = {}
    # the slot children: two legs and the head
    w, h, hx, hy = LEG_BOX
    for k, hip, front in ((19, HIP_BACK, False), (20, HIP_FRONT, True)):
        s = canvas(hip[0] - hx, hip[1] - hy, w, h)
        leg_shape(s, hip[0], hip[1], front)
        parts[k] = put(lib, f"pg5_tort_leg{k}", s, pivot=hip)
    w, h, px, py = HEAD_BOX
    s = canvas(NECK[0] - px, NECK[1] - py, w, h)
    head_shape(s, NECK[0], NECK[1])
    parts[21] = put(lib, "pg5_tort_head", s, pivot=NECK)
    # the open, living eye that follows the head
    ex, ey = NECK[0] + EYE_AT[0], NECK[1] + EYE_AT[1]
    s = canvas(ex - 10, ey - 10, 20, 19)
    s.ellipse(ex, ey, 7, 6, "#3a4434")
    s.ellipse(ex, ey, 5.8, 5, "#fff8dc")
    s.circle(ex + 1.2, ey, 3.6, "#2a1a0a")
    s.circle(ex + 2.4, ey - 1.6, 1.3, "#ffffff")
    s.path(f"M{ex - 7.5} {ey - 2}Q{ex} {ey - 9.5} {ex + 7.5} {ey - 2}", stroke="#4e5a46", sw=1.8)
    parts["eye"] = put(lib, "pg5_tort_eye", s, pivot=(ex, ey))
    # the far legs, behind the shell
    s = canvas(180, 372, 110, 62)
    for hxx, lean in ((206, -3), (262, 3)):
        s.path(leg_path(hxx, 380, lean, 0.94), s.lin([(0, "#7a8870"), (100, "#4a5642")]), stroke="#3e4836", sw=1.4)
    parts["far"] = put(lib, "pg5_tort_far", s)
    # the ground shadow
    s = canvas(96, 414, 330, 32)
    s.ellipse(250, 430, 160, 12, "#1e2a14", 0.32)
    parts["shadow"] = put(lib, "pg5_tort_shadow", s)
    # the shell with the stumps where the parts belong
    s = canvas(100, 284, 256, 122)
    # tail
    s.path("M132 376Q112 380 104 392Q118 392 136 388Z", s.lin([(0, TORT_STONE[1]), (100, TORT_STONE[2])]), stroke=TORT_STONE[2], sw=1.4)
    dome = (f"M124 {SHELL_RIM}C124 332 176 {SHELL_TOP} {SHELL_CX} {SHELL_TOP}C294 {SHELL_TOP} 346 332 346 {SHELL_RIM}Z")
    s.path(dome, s.lin([(0, "#d4d8bc"), (45, "#a4ae92"), (100, "#6a7862")], 30, 0, 70, 100), stroke="#4e5a46", sw=2)
    # top plates
    d = ""
    for x0, x1 in ((150, 196), (196, 274), (274, 320)):
        d += f"M{x0} 330Q{(x0 + x1) / 2} {318 if x1 - x0 < 60 else 314} {x1} 330"
    d += "M196 330L206 306M274 330L264 306"
    s.path(d, stroke="#56624e", sw=1.8)
    # the five side plates, where the numbers come
    xs = [128, 180, 217, 253, 290, 342]
    d = ""
    for x in xs[1:-1]:
        d += f"M{x} 333Q{x + (x - SHELL_CX) * 0.06} 356 {x + (x - SHELL_CX) * 0.1} 380"
    d += "M134 380Q235 392 336 380"
    s.path(d, stroke="#56624e", sw=1.8)
    # rim band
    s.path(f"M118 {SHELL_RIM - 6}Q{SHELL_CX} {SHELL_RIM + 10} 352 {SHELL_RIM - 6}L352 {SHELL_RIM + 4}Q{SHELL_CX} {SHELL_RIM + 22} 118 {SHELL_RIM + 4}Z",
           s.lin([(0, "#b4bca0"), (100, "#6a7862")]), stroke="#4e5a46", sw=1.6)
    d = ""
    for x in range(134, 350, 18):
        d += f"M{x} {SHELL_RIM - 2 + abs(x - SHELL_CX) * -0.06 + 10}V{SHELL_RIM + 12 - abs(x - SHELL_CX) * 0.06}"
    s.path(d, stroke="#5a6652", sw=1.2)
    # moss and light
    s.path("M150 322Q170 300 206 304Q186 312 176 326Q160 330 150 322Z", MOSS[0], 0.85)
    s.path("M262 304Q290 306 306 320Q290 318 278 314Z", MOSS[1], 0.7)
    s.path("M176 312Q210 298 252 302", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.35"')
    # broken stumps where the legs and the head are missing
    for hx, hy in (HIP_BACK, HIP_FRONT):
        s.path(f"M{hx - 15} {hy - 2}L{hx - 11} {hy + 6}L{hx - 5} {hy + 3}L{hx} {hy + 8}L{hx + 6} {hy + 3}L{hx + 11} {hy + 7}L{hx + 15} {hy - 2}Z",
               "#7a8670", stroke="#4e5a46", sw=1.2)
    nx, ny = NECK
    s.ellipse(nx + 2, ny, 7, 13, "#4e5a46")
    s.ellipse(nx + 3, ny, 4.5, 10, "#2e3828")
    parts["shell"] = put(lib, "pg5_tort_shell", s)
    # the dashed outlines of the missing parts
    s = canvas(134, 320, 272, 116)
    leg_shape(s, *HIP_BACK, False, style="outline")
    leg_shape(s, *HIP_FRONT, True, style="outline")
    head_shape(s, *NECK, style="outline")
    parts["marks"] = put(lib, "pg5_tort_marks", s)
    # the numbers carved on the shell, and their light
    s = canvas(130, 318, 210, 60)
    h = 30
    for ch, (cx, cy, tilt) in zip("96827", DIGIT_POS):
        s.group(f"rotate({tilt} {cx} {cy})")
        carved_digits(s, ch, cx - h * 0.31, cy - h / 2, h, groove="#2a3424", fill="#ffd460", rim="#fffbe8")
        s.end()
    parts["digits"] = put(lib, "pg5_tort_digits", s)
    s = canvas(90, 250, 290, 160)
    s.ellipse(235, 345, 140, 74, s.rad([(0, "#fff2a0", 0.85), (55, "#ffd460", 0.35), (100, "#ffd460", 0)]))
    d = ""
    for i in range(14):
        a = math.radians(-180 + i * 180 / 13)
        d += f"M235 345L{235 + math.cos(a) * 140:.0f} {345 + math.sin(a) * 90:.0f}L{235 + math.cos(a + 0.07) * 140:.0f} {345 + math.sin(a + 0.07) * 90:.0f}Z"
    s.path(d, "#fff6c8", 0.35)
    parts["glow"] = put(lib, "pg5_tort_glow", s, pivot=(235, 345))
    s = canvas(0, 0, 24, 24)
    sparkle(s, 12, 12, 11)
    s.circle(12, 12, 3, "#ffffff")
    parts["spark"] = put(lib, "pg5_spark", s, pivot=(12, 12))
    return parts


def tortoise(lib):
    p = tortoise_parts(lib)
    N = 30
    rise = 6
    lift = [(8, {"y": p["shell"][2]}, None), (13, {"y": p["shell"][2] - rise}, "inout")]
    # the head stretches out and up from the neck, then settles
    hx, hy = NECK
    pose = [(6, 0, 1.0, 0, None), (12, -rise, 1.16, -18, "inout"), (16, -rise, 1.1, -12, "inout")]
    head_keys = [(fr, {"y": hy + dy, "scaleX": sx, "rotation": rot}, e) for fr, dy, sx, rot, e in pose]
    eye_keys = []
    for fr, dy, sx, rot, e in pose:
        ex, ey = rotate_about(hx + EYE_AT[0] * sx, hy + EYE_AT[1], hx, hy, rot)
        eye_keys.append((fr, {"x": ex, "y": ey + dy, "rotation": rot}, e))
    # a blink while it wakes
    eye_alpha = [(4, {"alpha": 1}, None), (5, {"alpha": 0}, None), (7, {"alpha": 1}, None)]
    merged = {}
    for fr, vals, e in eye_keys + eye_alpha:
        k = merged.setdefault(fr, [{}, None])
        k[0].update(vals)
        k[1] = e or k[1]
    eye_all = [(fr, merged[fr][0], merged[fr][1]) for fr in sorted(merged)]
    legs = []
    for k in (19, 20):
        name, x, y = p[k]
        legs.append(S(f"pg5_obj{k}", name=f"obj{k}", frm=1, to=N, x=x, y=y,
                      keys=[(8, {"y": y, "scaleY": 1}, None), (13, {"y": y - rise, "scaleY": 1 + rise / 46}, "inout")]))
        lib.clip(f"pg5_obj{k}", name)
    lib.clip("pg5_obj21", p[21][0])
    head = S("pg5_obj21", name="obj21", frm=1, to=N, x=hx, y=hy, keys=head_keys)
    sparks = []
    for i, (sx, sy, fr) in enumerate(((170, 322, 20), (300, 330, 22), (236, 308, 24), (130, 360, 26))):
        sparks.append(at(p["spark"], x=sx, y=sy, frm=fr - 3, to=N, scale=0, alpha=1,
                         keys=[(fr, {"scale": 1.2, "rotation": 45}, "out"), (min(fr + 3, N), {"scale": 0, "rotation": 90}, "in")]))
    layers = [
        ("shadow", [at(p["shadow"])]),
        ("far legs", [at(p["far"])]),
        ("shell", [at(p["shell"], keys=lift)]),
        ("marks", [at(p["marks"], keys=[(2, {"alpha": 0}, None)])]),
        ("slots", legs + [head]),
        ("eye", [at(p["eye"], frm=2, to=N, alpha=0, keys=eye_all)]),
        ("glow", [at(p["glow"], frm=15, to=N, alpha=0, scale=0.7,
                     keys=[(20, {"alpha": 1, "scale": 1.05, "y": p["glow"][2] - rise}, "out"), (30, {"alpha": 0.3, "scale": 1}, "inout")])]),
        ("digits", [at(p["digits"], frm=16, to=N, alpha=0, y=p["digits"][2] - rise,
                       keys=[(22, {"alpha": 1}, "inout")])]),
        ("sparkles", sparks),
    ]
    return lib.add_symbol("pg5_tortorise", N, layers, cls="PlacementGroup")
