"""The great gate `maingates` (206 frames): the key turns in the lock, the bolts slide back, the
carved doors shudder and swing away from the viewer, light pours through, birds fly out, the path
home lights up and the picture fades to warm light; the game ends on its last frame.

Each door is cut into vertical strips (one plank each); every strip is placed with the scale its
distance from the viewer gives it, so the doors turn in perspective."""
import math
import random
import sys

sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from scene_pg7_geo import *  # noqa: E402,F403
from scene_pg7_anim import placement, still, pw, lerp, ease  # noqa: E402
from scene_pg7_gate_art import (BOLT_L, beyond_svg, beyondpath_svg, bird_svg, bolt_svg, catch_svg, dust_svg,
                                fade_svg, flame_svg, glow_svg, housing_svg, key_svg, lock_half, pathglow_svg,
                                pebble_svg, pool_svg, rays_svg, seam_svg, spark_svg, strip_svg, walker_svg)

FRAMES = 206


# ---------------------------------------------------------------- motion
def door_angle(fr):
    """how far the doors have turned away from the viewer, in degrees"""
    if fr <= 60:
        return 0.0
    if fr <= 76:
        # the doors shudder against their hinges before they give
        t = fr - 60
        jolts = ((0, 0.0), (2, 1.6), (4, 0.4), (7, 2.6), (9, 0.9), (12, 3.8), (14, 2.2), (16, 3.2))
        return pw(t, [(a, b, "sine") for a, b in jolts])
    return pw(fr, [(76, 3.2), (134, 83.0, "sine"), (140, 80.0, "out")])


def door_shake(fr):
    """the sideways jolt of the doors while they shudder"""
    if 60 < fr < 78:
        amp = 1.6 * (1 - (fr - 60) / 18)
        return amp * (1 if fr % 2 else -1)
    return 0.0


def project(side, u, y, fr):
    """stage position and scale of the point u from the hinge, at height y, of one door"""
    th = math.radians(door_angle(fr))
    hinge = DOOR_L if side > 0 else DOOR_R
    X = hinge + side * u * math.cos(th)
    Z = u * math.sin(th)
    k = VIEW_D / (VIEW_D + Z)
    return SEAM + (X - SEAM) * k + door_shake(fr), EYE_Y + (y - EYE_Y) * k, k


def on_door(side, u0, u1, ry, fr):
    """placement of a piece of a door spanning u0..u1 whose registration is at u0, height ry"""
    x0, y0, k = project(side, u0, ry, fr)
    x1, _, _ = project(side, u1, ry, fr)
    _, _, km = project(side, (u0 + u1) / 2, ry, fr)
    return {"x": x0, "y": y0, "scaleX": abs(x1 - x0) / (u1 - u0), "scaleY": km}


def bird_path(fr, f0, f1, p0, p1, p2, s0, s1):
    t = (fr - f0) / (f1 - f0)
    te = ease("sine", t) * 0.35 + t * 0.65
    x = (1 - te) ** 2 * p0[0] + 2 * (1 - te) * te * p1[0] + te * te * p2[0]
    y = (1 - te) ** 2 * p0[1] + 2 * (1 - te) * te * p1[1] + te * te * p2[1]
    dx = 2 * (1 - te) * (p1[0] - p0[0]) + 2 * te * (p2[0] - p1[0])
    rot = max(-25, min(25, dx * 0.02))
    sc = lerp(s0, s1, te ** 1.4)
    return {"x": x, "y": y, "scale": sc, "rotation": rot, "alpha": min(1.0, (fr - f0) / 6)}


def maingates(A, art_dir):
    """draws the gate's art into art_dir, registers it with A and returns the symbols"""
    # the gate's pictures let the pointer through: the gate is drawn over the whole place, and it
    # is only ever a drop target (which goes by its bounds)
    def art(name, w, h, ox=0, oy=0, detail=None):
        A(name, w, h, ox, oy, "none", detail=detail)

    layers = []

    def layer(name, items):
        layers.append({"name": name, "items": items})

    # through the gate
    beyond_svg(f"{art_dir}/pg7_beyond.svg")
    art("pg7_beyond", DOOR_R - DOOR_L, DOOR_H)
    beyondpath_svg(f"{art_dir}/pg7_beyondpath.svg")
    art("pg7_beyondpath", DOOR_R - DOOR_L, 90)
    glow_svg(f"{art_dir}/pg7_innerglow.svg", 240, 280, [(0, "#ffffff", 0.95), (50, "#fff6d0", 0.6), (100, "#ffe8a8", 0)])
    art("pg7_innerglow", 240, 280, 120, 140, detail=0.25)
    layer("beyond", [
        still("art", "pg7_beyond", 60, FRAMES, x=DOOR_L, y=DOOR_T),
        placement("art", "pg7_beyondpath", 110, FRAMES, lambda fr: {"x": DOOR_L, "y": DOOR_B - 90, "alpha": pw(fr, [(110, 0), (170, 1, "sine")])}),
        placement("art", "pg7_innerglow", 84, FRAMES, lambda fr: {"x": SEAM, "y": 262, "alpha": pw(fr, [(84, 0), (150, 0.7, "sine"), (180, 0.8), (206, 1)]),
                                                                   "scale": pw(fr, [(84, 0.6), (170, 1.0, "sine")])}),
    ])

    # the doors, strip by strip
    items = []
    for side, tag in ((1, "l"), (-1, "r")):
        for i in range(STRIPS):
            name = f"pg7_door{tag}{i + 1}"
            w = strip_svg(f"{art_dir}/{name}.svg", side, i)
            art(name, w, DOOR_H, 0 if side > 0 else w, EYE_Y - DOOR_T)
            u0 = i * STRIP_W
            items.append(placement("art", name, 1, FRAMES, lambda fr, side=side, u0=u0: on_door(side, u0, u0 + STRIP_W, EYE_Y, fr)))
    layer("doors", items)

    # the bolts slide back into the bands on the pillars
    for side, tag in ((1, "l"), (-1, "r")):
        bolt_svg(f"{art_dir}/pg7_bolt{tag}.svg", side)
        art(f"pg7_bolt{tag}", BOLT_L, 16, 0 if side > 0 else BOLT_L, 8)
    items = []
    slide = SEAM - 6 - PIL_L[1] - 8
    for n, by in enumerate(BOLT_Y):
        f0 = 30 + n * 6
        for side, tag in ((1, "l"), (-1, "r")):
            inner = SEAM - 6 * side
            x_locked = inner - side * BOLT_L
            items.append(placement("art", f"pg7_bolt{tag}", 1, FRAMES, lambda fr, side=side, x_locked=x_locked, f0=f0, by=by: {
                "x": x_locked - side * pw(fr, [(f0, 0), (f0 + 4, -3, "out"), (f0 + 20, slide + 4, "inout"), (f0 + 24, slide, "out")]),
                "y": by}))
    layer("bolts", items)

    # what sits on the doors' meeting edges: the catches of the bolts and the lock's halves
    items = []
    for side, tag in ((1, "l"), (-1, "r")):
        catch_svg(f"{art_dir}/pg7_catch{tag}.svg", side)
        art(f"pg7_catch{tag}", 16, 22, 0 if side > 0 else 16, 11)
        lock_half(f"{art_dir}/pg7_lock{tag}.svg", side)
        art(f"pg7_lock{tag}", LOCK_R, 2 * LOCK_R + 8, 0 if side > 0 else LOCK_R, LOCK_R + 4)
        for by in BOLT_Y:
            items.append(placement("art", f"pg7_catch{tag}", 1, FRAMES, lambda fr, side=side, by=by: on_door(side, DOOR_W - 16, DOOR_W, by, fr)))
        items.append(placement("art", f"pg7_lock{tag}", 1, FRAMES, lambda fr, side=side: on_door(side, DOOR_W - LOCK_R, DOOR_W, LOCK[1], fr)))
    layer("edges", items)

    housing_svg(f"{art_dir}/pg7_band.svg")
    bw = PIL_L[1] - PIL_L[0] + 4
    art("pg7_band", bw, BAND_H, bw / 2, BAND_H / 2)
    layer("bands", [still("art", "pg7_band", x=(a + b) / 2, y=by) for a, b in (PIL_L, PIL_R) for by in BOLT_Y])

    # the key turns
    key_svg(f"{art_dir}/pg7_key.svg")
    art("pg7_key", 40, 62, 20, 58)
    glow_svg(f"{art_dir}/pg7_flash.svg", 120, 120, [(0, "#ffffff", 1), (30, "#fff4c0", 0.8), (100, "#ffd870", 0)])
    art("pg7_flash", 120, 120, 60, 60)
    spark_svg(f"{art_dir}/pg7_spark.svg")
    art("pg7_spark", 22, 22, 11, 11)
    kx, ky = LOCK[0], LOCK[1] + 6
    items = [
        placement("art", "pg7_key", 2, 44, lambda fr: {
            "x": kx, "y": ky - pw(fr, [(2, 14), (9, 0, "out")]),
            "scale": 1.25 * pw(fr, [(2, 1.7), (9, 1.0, "out"), (12, 0.9, "inout"), (34, 0.9), (44, 1.5, "in")]),
            "rotation": pw(fr, [(12, 0), (26, 100, "inout"), (30, 90, "out")]),
            "alpha": pw(fr, [(2, 0), (7, 1, "out"), (34, 1), (44, 0, "in")])}),
        placement("art", "pg7_flash", 24, 44, lambda fr: {
            "x": kx, "y": LOCK[1], "scale": pw(fr, [(24, 0.3), (30, 1.3, "out"), (44, 1.8, "out")]),
            "alpha": pw(fr, [(24, 0), (28, 1, "out"), (44, 0, "in")])}),
    ]
    items.append(placement("art", "pg7_flash", 40, 96, lambda fr: {
        "x": kx, "y": LOCK[1] + 2, "scale": pw(fr, [(40, 0.1), (56, 0.45, "out"), (76, 0.5), (96, 0.3)]) + 0.04 * math.sin(fr * 0.8),
        "alpha": pw(fr, [(40, 0), (56, 0.85, "out"), (80, 0.85), (96, 0, "in")])}))
    rnd = random.Random(12)
    for j in range(8):
        a = math.radians(j * 45 + rnd.uniform(-12, 12))
        dist = rnd.uniform(36, 60)
        f0 = 26 + j % 3
        items.append(placement("art", "pg7_spark", f0, f0 + 16, lambda fr, a=a, dist=dist, f0=f0: {
            "x": kx + math.cos(a) * pw(fr, [(f0, 4), (f0 + 16, dist, "out")]),
            "y": LOCK[1] + math.sin(a) * pw(fr, [(f0, 4), (f0 + 16, dist, "out")]),
            "scale": pw(fr, [(f0, 0.3), (f0 + 5, 1.1, "out"), (f0 + 16, 0.2, "in")]),
            "rotation": pw(fr, [(f0, 0), (f0 + 16, 90)]),
            "alpha": pw(fr, [(f0, 1), (f0 + 10, 1), (f0 + 16, 0)])}))
    layer("key", items)

    # light leaks through the seam once the bolts are back, then the doors part
    seam_svg(f"{art_dir}/pg7_seam.svg")
    art("pg7_seam", 18, DOOR_H, 9, DOOR_H / 2)

    def seam(fr):
        gap = project(-1, DOOR_W, EYE_Y, fr)[0] - project(1, DOOR_W, EYE_Y, fr)[0]
        flick = 0.12 * math.sin(fr * 1.7) if fr < 76 else 0
        return {"x": SEAM, "y": (DOOR_T + DOOR_B) / 2, "scaleX": max(0.3, gap / 9 + pw(fr, [(42, 0.3), (58, 0.8, "out")])),
                "scaleY": pw(fr, [(42, 0.2), (58, 1, "out")]),
                "alpha": min(1, pw(fr, [(42, 0), (58, 0.9, "out"), (78, 0.9), (100, 0, "sine")]) + flick * (fr > 58))}
    layer("seam", [placement("art", "pg7_seam", 42, 100, seam)])

    # dust shaken from the lintel and raised at the foot of the doors
    dust_svg(f"{art_dir}/pg7_dust.svg")
    art("pg7_dust", 72, 36, 36, 34)
    pebble_svg(f"{art_dir}/pg7_pebble.svg")
    art("pg7_pebble", 9, 8, 4.5, 4)
    items = []
    for j, (dx, f0) in enumerate(((250, 62), (300, 67), (382, 65), (432, 70), (340, 74), (270, 80), (410, 82))):
        items.append(placement("art", "pg7_dust", f0, f0 + 30, lambda fr, dx=dx, f0=f0, j=j: {
            "x": dx + (j % 2 * 2 - 1) * pw(fr, [(f0, 0), (f0 + 30, 14, "out")]), "y": DOOR_B + 2 - pw(fr, [(f0, 0), (f0 + 30, 10, "out")]),
            "scale": pw(fr, [(f0, 0.3), (f0 + 30, 1.6, "out")]), "alpha": pw(fr, [(f0, 0), (f0 + 5, 0.9, "out"), (f0 + 30, 0, "in")])}))
    rnd = random.Random(21)
    for j in range(9):
        x = rnd.uniform(DOOR_L + 12, DOOR_R - 12)
        f0 = 61 + j * 2 + rnd.randint(0, 3)
        dur = 16 + rnd.randint(0, 4)
        items.append(placement("art", "pg7_pebble", f0, f0 + dur, lambda fr, x=x, f0=f0, dur=dur: {
            "x": x + (fr - f0) * 0.4, "y": 140 + 262 * ((fr - f0) / dur) ** 2, "rotation": (fr - f0) * 24,
            "alpha": pw(fr, [(f0, 1), (f0 + dur - 3, 1), (f0 + dur, 0)])}))
    for j, (dx, f0) in enumerate(((262, 63), (330, 66), (410, 64))):
        items.append(placement("art", "pg7_dust", f0, f0 + 26, lambda fr, dx=dx, f0=f0: {
            "x": dx, "y": 150 + pw(fr, [(f0, 0), (f0 + 26, 60, "in")]), "scale": pw(fr, [(f0, 0.4), (f0 + 26, 1.2, "out")]),
            "alpha": pw(fr, [(f0, 0), (f0 + 4, 0.7), (f0 + 26, 0, "in")])}))
    layer("dust", items)

    # the light
    rays_svg(f"{art_dir}/pg7_rays.svg")
    art("pg7_rays", 760, 560, 380, 280, detail=0.5)
    glow_svg(f"{art_dir}/pg7_halo.svg", 400, 400, [(0, "#ffffff", 1), (25, "#fff6d0", 0.8), (60, "#ffe8a8", 0.35), (100, "#ffe0a0", 0)])
    art("pg7_halo", 400, 400, 200, 200, detail=0.25)
    pool_svg(f"{art_dir}/pg7_pool.svg")
    art("pg7_pool", 460, 96, 230, 48)
    pathglow_svg(f"{art_dir}/pg7_pathglow.svg")
    art("pg7_pathglow", 460, 64)
    layer("groundlight", [
        placement("art", "pg7_pathglow", 124, FRAMES, lambda fr: {"x": 110, "y": 418, "alpha": pw(fr, [(124, 0), (176, 1, "sine")])}),
        placement("art", "pg7_pool", 100, FRAMES, lambda fr: {"x": SEAM, "y": 424, "scaleX": pw(fr, [(100, 0.2), (170, 1.2, "sine")]),
                                                               "scaleY": pw(fr, [(100, 0.5), (170, 1.1, "sine")]), "alpha": pw(fr, [(100, 0), (150, 1, "sine")])}),
    ])

    # the player walks up the path and out into the light
    for k in range(3):
        walker_svg(f"{art_dir}/pg7_walker{k + 1}.svg", k)
        art(f"pg7_walker{k + 1}", 60, 120, 30, 116)

    def walker(fr):
        t = pw(fr, [(136, 0), (194, 1, "linear")]) ** 0.85
        y = lerp(540, DOOR_B + 4, t)
        k = lerp(1.08, 0.4, t)
        return {"x": lerp(356, SEAM, t), "y": y - 2.2 * k * abs(math.sin((fr - 136) * math.pi / 8)), "scale": k,
                "alpha": pw(fr, [(176, 1), (198, 0, "in")])}
    layer("walker", [placement("symbol", "pg7_Walker", 136, 198, walker)])

    layer("light", [
        placement("art", "pg7_rays", 96, FRAMES, lambda fr: {"x": SEAM, "y": 268, "scaleX": pw(fr, [(96, 0.15), (150, 1.0, "sine"), (206, 1.25, "sine")]),
                                                              "scaleY": pw(fr, [(96, 0.6), (150, 1.0, "sine"), (206, 1.15)]),
                                                              "rotation": 2.5 * math.sin((fr - 96) / 24),
                                                              "alpha": pw(fr, [(96, 0), (160, 0.7, "sine")])}),
        placement("art", "pg7_rays", 120, FRAMES, lambda fr: {"x": SEAM, "y": 268, "scale": pw(fr, [(120, 0.5), (200, 1.3, "sine")]),
                                                               "rotation": 8 - 6 * math.sin((fr - 120) / 30),
                                                               "alpha": pw(fr, [(120, 0), (170, 0.4, "sine")])}),
        placement("art", "pg7_halo", 98, FRAMES, lambda fr: {"x": SEAM, "y": 266, "scale": pw(fr, [(98, 0.3), (180, 1.4, "sine"), (206, 2.4, "in")]),
                                                              "alpha": pw(fr, [(98, 0), (150, 0.5, "sine"), (180, 0.6), (206, 1, "in")])}),
    ])

    # motes of light drift out of the gate
    glow_svg(f"{art_dir}/pg7_mote.svg", 16, 16, [(0, "#ffffff", 1), (40, "#fff4c0", 0.8), (100, "#ffe08a", 0)])
    art("pg7_mote", 16, 16, 8, 8)
    items = []
    rnd = random.Random(31)
    for j in range(14):
        f0 = 108 + j * 5 + rnd.randint(0, 4)
        dur = rnd.randint(36, 54)
        f1 = min(FRAMES, f0 + dur)
        sx, sy = SEAM + rnd.uniform(-60, 60), rnd.uniform(200, 380)
        ex, ey = sx + (sx - SEAM) * rnd.uniform(2, 4) + rnd.uniform(-40, 40), sy - rnd.uniform(60, 160)
        items.append(placement("art", "pg7_mote", f0, f1, lambda fr, f0=f0, dur=dur, sx=sx, sy=sy, ex=ex, ey=ey: {
            "x": pw(fr, [(f0, sx), (f0 + dur, ex, "out")]) + 6 * math.sin(fr / 5 + sx),
            "y": pw(fr, [(f0, sy), (f0 + dur, ey, "sine")]),
            "scale": pw(fr, [(f0, 0.4), (f0 + dur / 2, 1.3), (f0 + dur, 0.6)]),
            "alpha": pw(fr, [(f0, 0), (f0 + 8, 1), (f0 + dur - 10, 1), (f0 + dur, 0)])}))
    layer("motes", items)

    # doves fly out through the open gate (pg7_Bird is the macaw on its basket)
    for k in range(3):
        bird_svg(f"{art_dir}/pg7_dove{k + 1}.svg", k)
        art(f"pg7_dove{k + 1}", 46, 30, 23, 16)
    flights = (  # first frame, last frame, start, bend, end, scale at start and end
        (112, 166, (330, 270), (300, 200), (40, 40), 0.25, 1.3),
        (118, 170, (352, 262), (400, 190), (640, 20), 0.22, 1.2),
        (126, 176, (340, 280), (260, 250), (-40, 160), 0.2, 1.5),
        (132, 184, (346, 268), (420, 230), (740, 120), 0.2, 1.4),
        (140, 190, (334, 276), (330, 180), (200, -40), 0.18, 1.1),
        (150, 196, (350, 266), (370, 180), (520, -40), 0.18, 1.2),
        (160, 204, (340, 272), (290, 220), (80, 10), 0.16, 1.0),
    )
    items = []
    for j, (f0, f1, p0, p1, p2, s0, s1) in enumerate(flights):
        items.append(placement("symbol", "pg7_Dove", f0, f1, lambda fr, f0=f0, f1=f1, p0=p0, p1=p1, p2=p2, s0=s0, s1=s1:
                               bird_path(fr, f0, f1, p0, p1, p2, s0, s1)))
    layer("birds", items)

    # and everything fades to warm light
    fade_svg(f"{art_dir}/pg7_fade.svg")
    art("pg7_fade", 800, 480, detail=0.25)
    layer("fade", [placement("art", "pg7_fade", 180, FRAMES, lambda fr: {"alpha": pw(fr, [(180, 0), (203, 1, "sine")])})])

    symbols = {
        "pg7_MainGate": {"class": "MainGate", "frames": FRAMES, "layers": layers},
        "pg7_Dove": {"frames": 6, "layers": [{"name": "wings", "items": [
            {"art": "pg7_dove1", "from": 1, "to": 2}, {"art": "pg7_dove2", "from": 3, "to": 3},
            {"art": "pg7_dove3", "from": 4, "to": 5}, {"art": "pg7_dove2", "from": 6, "to": 6}]}]},
    }
    seq = (1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2)
    symbols["pg7_Walker"] = {"frames": len(seq), "layers": [{"name": "stride", "items": [
        {"art": f"pg7_walker{k}", "from": i + 1, "to": i + 1} for i, k in enumerate(seq)]}]}
    for k in range(3):
        flame_svg(f"{art_dir}/pg7_flame{k + 1}.svg", k)
        art(f"pg7_flame{k + 1}", 64, 74, 32, 70)
    seq = (1, 1, 2, 2, 3, 3, 2, 1, 3)
    symbols["pg7_Flame"] = {"frames": len(seq), "layers": [{"name": "flame", "items": [
        {"art": f"pg7_flame{k}", "from": i + 1, "to": i + 1} for i, k in enumerate(seq)]}]}
    return symbols
