import math
from kit.strings import tr, words

def anim(base, keys):
    """base: placement dict (initial state); keys: [(frame, {props}, ease)] -> fills every key with every animated prop"""
    props = set()
    for _, p, _ in keys: props |= set(p)
    state = {k: base.get(k, 1.0 if k in ("scaleX", "scaleY", "alpha") else 0.0) for k in props}
    for k in props: base.setdefault(k, state[k])
    out = []
    for fr, p, ease in keys:
        state.update(p)
        k = {"frame": fr}
        for name in sorted(props): k[name] = round(state[name], 3)
        if ease and ease != "linear": k["ease"] = ease
        out.append(k)
    base["keys"] = out
    return base

def sway_keys(first, last, amp, period, phase, base_rot):
    keys = []
    fr = first + phase
    sign = 1
    while fr < last:
        keys.append((fr, {"rotation": base_rot + sign * amp}, "inout"))
        sign = -sign
        fr += period // 2
    keys.append((last, {"rotation": base_rot}, "inout"))
    return keys

def palm_symbol(trunk, crown, fronds, seed):
    items = []
    for i, (art, rot) in enumerate(fronds):
        p = {"art": art, "x": crown[0], "y": crown[1], "rotation": rot}
        items.append(anim(p, sway_keys(1, 210, 3 + (i % 3), 56 + 6 * (i % 4), 6 + (i * 11 + seed) % 24, rot)))
    back = [it for it, (a, _) in zip(items, fronds) if a.endswith("_b")]
    return {"frames": 210, "layers": [
        {"name": "trunk", "items": [{"art": trunk}]},
        {"name": "fronds", "items": items}]}

def drum_beats(base, beats, jump=16):
    keys = []
    for b in beats:
        keys += [(b + 4, {"y": base["y"] - jump, "scaleX": 0.94, "scaleY": 1.08}, "out"),
                 (b + 7, {"y": base["y"], "scaleX": 1.0, "scaleY": 1.0}, "in"),
                 (b + 8, {"y": base["y"], "scaleX": 1.12, "scaleY": 0.84}, "out"),
                 (b + 11, {"y": base["y"], "scaleX": 1.0, "scaleY": 1.0}, "inout")]
    base.setdefault("scaleX", 1.0); base.setdefault("scaleY", 1.0)
    return anim(base, keys)

def burst(x, y, beats, scale=1.0):
    keys = []
    for b in beats:
        keys += [(b + 7, {"alpha": 0.0, "scale": 0.6 * scale}, None),
                 (b + 9, {"alpha": 1.0, "scale": 1.0 * scale}, "out"),
                 (b + 15, {"alpha": 0.0, "scale": 1.3 * scale}, "in")]
    return anim({"art": "intro_burst", "x": x, "y": y, "alpha": 0.0, "scale": 0.6 * scale}, keys)

def falling(art, frm, x0, y0, x1, y1, spin, drift, to=210):
    keys = []
    n = 6
    for i in range(1, n + 1):
        t = i / n
        fr = round(frm + (to - frm) * t)
        keys.append((fr, {"x": x0 + (x1 - x0) * t + (drift if i % 2 else -drift), "y": y0 + (y1 - y0) * t, "rotation": spin * t}, "inout"))
    return anim({"art": art, "from": frm, "x": x0, "y": y0, "rotation": 0.0}, keys)

def text_pair(text, size, x, y, color, shadow, dx, dy, frm, to=None, scale_keys=None, alpha0=0.0, centre=0.5):
    """centre-preserving scale for a centred text: top y(s) = cy - centre*size*s"""
    items = []
    cy = y + centre * size
    for t, col, ox, oy in ((text, shadow, dx, dy), (text, color, 0, 0)):
        def at(s, yoff=0.0):
            return {"x": round(x + ox * s, 2), "y": round(cy - centre * size * s + oy * s + yoff, 2), "scale": s}
        p0 = scale_keys[0]
        base = {**words(t, (min(760, size * 17), size * 1.3)), "size": size, "color": col, "align": "center", "from": frm, "alpha": p0[2]}
        if to: base["to"] = to
        base.update(at(p0[1], p0[3] if len(p0) > 3 else 0))
        keys = []
        for k in scale_keys[1:]:
            fr, s, a = k[0], k[1], k[2]
            yoff = k[3] if len(k) > 3 else 0
            ease = k[4] if len(k) > 4 else None
            d = at(s, yoff); d["alpha"] = a
            keys.append((fr, d, ease))
        items.append(anim(base, keys))
    return items

def build(symbols, A, label):
    A("intro_sky", 800, 480)
    A("intro_night", 800, 480)
    A("intro_stars_a", 800, 300)
    A("intro_stars_b", 800, 300)
    A("intro_sun", 260, 260, 130, 130)
    A("intro_rays", 900, 900, 450, 450)
    A("intro_hills_far", 800, 280)
    A("intro_hills_near", 800, 230)
    A("intro_trunk_l", 160, 480)
    A("intro_trunk_r", 160, 480)
    A("intro_frond_r", 240, 110, 10, 34)
    A("intro_frond_l", 240, 110, 230, 34)
    A("intro_drum", 90, 110, 45, 100)
    A("intro_drum_small", 70, 80, 35, 72)
    A("intro_burst", 80, 50, 40, 46)
    A("intro_logo", 180, 180, 90, 90)
    A("intro_leaf", 60, 30, 30, 15)
    A("intro_flower", 30, 30, 15, 15)

    symbols["IntroPalmLeft"] = palm_symbol("intro_trunk_l", (70, 72), [
        ("intro_frond_l", 30), ("intro_frond_l", -10), ("intro_frond_r", 50), ("intro_frond_r", 20),
        ("intro_frond_r", -12), ("intro_frond_l", 62), ("intro_frond_r", 78)], 3)
    symbols["IntroPalmRight"] = palm_symbol("intro_trunk_r", (90, 72), [
        ("intro_frond_r", -30), ("intro_frond_r", 10), ("intro_frond_l", -50), ("intro_frond_l", -20),
        ("intro_frond_l", 12), ("intro_frond_r", -62), ("intro_frond_l", -78)], 17)

    SUN0, SUN1 = 480, 300
    sky = [
        {"art": "intro_sky"},
        anim({"art": "intro_rays", "x": 400, "y": SUN0, "alpha": 0.0, "rotation": 0.0},
             [(20, {"alpha": 0.0, "y": SUN0 - 30, "rotation": 4}, None), (100, {"alpha": 0.9, "y": SUN1, "rotation": 20}, "out"), (210, {"alpha": 0.9, "y": SUN1, "rotation": 52}, None)]),
        anim({"art": "intro_sun", "x": 400, "y": SUN0, "scale": 0.8},
             [(8, {"y": SUN0, "scale": 0.8}, None), (100, {"y": SUN1, "scale": 1.1}, "out"), (210, {"y": SUN1 - 6, "scale": 1.15}, None)]),
    ]
    land = [
        anim({"art": "intro_hills_far", "x": 0, "y": 236}, [(60, {"y": 200}, "out")]),
        anim({"art": "intro_hills_near", "x": 0, "y": 352}, [(50, {"y": 300}, "out")]),
    ]
    beatsL = [64, 76, 88, 100, 112, 148]
    beatsR = [70, 82, 94, 106, 118, 148]
    drums = [
        drum_beats({"art": "intro_drum_small", "x": 352, "y": 464}, [b + 3 for b in beatsL[:-1]] + [148], jump=10),
        drum_beats({"art": "intro_drum", "x": 290, "y": 458}, beatsL),
        burst(290, 366, beatsL),
        drum_beats({"art": "intro_drum_small", "x": 448, "y": 464}, [b + 3 for b in beatsR[:-1]] + [148], jump=10),
        drum_beats({"art": "intro_drum", "x": 510, "y": 458}, beatsR),
        burst(510, 366, beatsR),
    ]
    palms = [
        anim({"name": "palmL", "symbol": "IntroPalmLeft", "x": -70, "y": 0}, [(40, {"x": -20}, "out")]),
        anim({"name": "palmR", "symbol": "IntroPalmRight", "x": 730, "y": 0}, [(40, {"x": 660}, "out")]),
    ]
    night = [
        anim({"art": "intro_night", "alpha": 1.0}, [(12, {"alpha": 1.0}, None), (110, {"alpha": 0.0}, "inout")]),
        anim({"art": "intro_stars_a", "alpha": 1.0}, [(20, {"alpha": 0.45}, "inout"), (40, {"alpha": 1.0}, "inout"), (62, {"alpha": 0.5}, "inout"), (100, {"alpha": 0.0}, "in")]),
        anim({"art": "intro_stars_b", "alpha": 0.4}, [(20, {"alpha": 1.0}, "inout"), (40, {"alpha": 0.5}, "inout"), (62, {"alpha": 0.9}, "inout"), (100, {"alpha": 0.0}, "in")]),
    ]
    drift = [
        falling("intro_leaf", 1, 180, -30, 470, 520, 500, 50, to=200),
        falling("intro_leaf", 46, 660, -30, 340, 520, -420, 40),
        falling("intro_flower", 84, 300, -20, 560, 500, 360, 36),
        falling("intro_leaf", 120, 520, -30, 700, 420, 300, 30),
    ]
    logo = [anim({"art": "intro_logo", "from": 40, "to": 130, "x": 400, "y": 170, "scale": 0.1, "rotation": -120.0, "alpha": 0.0},
                 [(58, {"scale": 1.15, "rotation": 8, "alpha": 1.0}, "out"), (68, {"scale": 1.0, "rotation": 0}, "inout"),
                  (90, {"y": 164}, "inout"), (112, {"y": 170}, "inout"),
                  (128, {"scale": 0.8, "alpha": 0.0, "y": 150}, "in")])]
    studio = text_pair(tr("studio"), 42, 400, 264, "#fff3d6", "#3a1634", 2, 3, 56, 130,
                       [(56, 0.6, 0.0), (78, 1.0, 1.0, 0, "out"), (112, 1.0, 1.0), (128, 0.9, 0.0, -14, "in")], centre=0.55)
    presents = text_pair(tr("intro.presents"), 18, 400, 316, "#ffe8cc", "#3a1634", 0, 2, 84, 130,
                         [(84, 1.0, 0.0, 6), (100, 1.0, 1.0, 0, "out"), (112, 1.0, 1.0), (126, 1.0, 0.0, -10, "in")], centre=0.6)
    fade = [anim({"art": "title_bg", "from": 172, "alpha": 0.0}, [(206, {"alpha": 1.0}, "inout")])]
    title = text_pair(tr("title.name"), 84, 400, 34, "#ffd36a", "#3a1634", 4, 5, 124, None,
                      [(124, 0.3, 0.0), (146, 1.1, 1.0, 0, "out"), (156, 1.0, 1.0, 0, "inout")])
    sub = text_pair(tr("title.tagline"), 20, 400, 130, "#ffe8cc", "#3a1634", 0, 2, 150, None,
                    [(150, 1.0, 0.0, 10), (172, 1.0, 1.0, 0, "out")], centre=0.6)
    symbols["IntroClip"] = {
        "class": "IntroClip", "frames": 210,
        "layers": [
            {"name": "sky", "items": sky},
            {"name": "land", "items": land},
            {"name": "drums", "items": drums},
            {"name": "palms", "items": palms},
            {"name": "night", "items": night},
            {"name": "drift", "items": drift},
            {"name": "logo", "items": logo},
            {"name": "studio", "items": studio + presents},
            {"name": "fade", "items": fade},
            {"name": "title", "items": title + sub},
        ]}
