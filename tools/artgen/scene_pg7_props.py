"""The great gate's smaller targets: the heart lock on the pillar (`hearts`), the scarecrow
(`coats`) and the rabbit hutch (`carrots`)."""
import math
import random
import sys

sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import SVG, f, leaf, dots_d  # noqa: E402
from scene_pg7_geo import *  # noqa: E402,F403
from scene_pg7_anim import placement, still, pw, lerp  # noqa: E402

STONE = ("#eed8ac", "#cdb188", "#a88d6c", "#7d6a54")

# ---------------------------------------------------------------- the heart lock

HEART_FRAMES = 25
# slot centres, 58 apart: a heart dropped on one socket does not touch the next one's slot
SOCKETS = {15: (-29, -27), 16: (29, -27), 17: (-29, 31), 18: (29, 31)}


def heart_path(cx, cy, w, h):
    """a plump heart, w wide and h high, centred on (cx, cy)"""
    x = lambda v: f(cx + v * w / 2)  # noqa: E731
    y = lambda v: f(cy + v * h / 2)  # noqa: E731
    return (f"M{x(0)} {y(-0.56)}C{x(0.12)} {y(-1.02)} {x(0.98)} {y(-1.08)} {x(1)} {y(-0.42)}"
            f"C{x(1.02)} {y(0.12)} {x(0.5)} {y(0.6)} {x(0)} {y(1)}"
            f"C{x(-0.5)} {y(0.6)} {x(-1.02)} {y(0.12)} {x(-1)} {y(-0.42)}"
            f"C{x(-0.98)} {y(-1.08)} {x(-0.12)} {y(-1.02)} {x(0)} {y(-0.56)}Z")


PLATE_W, PLATE_H = 140, 136
STONE_SCALE = 0.86  # a heart stone in its socket (its slot stays over 50 x 50)
LIFT = 0.52  # the lid folds up to this part of its height when the lock opens


# the colour and the sign of each heart stone (as the bag shows them), painted in its socket
HEART_TINT = {15: "#ff6a5a", 16: "#5ac07a", 17: "#5aaaf0", 18: "#ffc840"}


def sign(s, k, x, y):
    c = HEART_TINT[k]
    if k == 15:    # a spiral
        s.path(f"M{f(x)} {f(y)}m0 0a2 2 0 1 1 2 2a4 4 0 1 1 -4 -4a6 6 0 1 1 6 6", stroke=c, sw=1.6)
    elif k == 16:  # a leaf
        s.path(f"M{f(x - 7)} {f(y + 5)}Q{f(x - 6)} {f(y - 6)} {f(x + 7)} {f(y - 6)}Q{f(x + 6)} {f(y + 5)} {f(x - 7)} {f(y + 5)}ZM{f(x - 7)} {f(y + 5)}L{f(x + 3)} {f(y - 3)}", stroke=c, sw=1.5)
    elif k == 17:  # waves
        s.path(f"M{f(x - 8)} {f(y - 2)}q2 -3 4 0t4 0t4 0t4 0M{f(x - 8)} {f(y + 3)}q2 -3 4 0t4 0t4 0t4 0", stroke=c, sw=1.6)
    else:          # a sun
        s.circle(x, y, 3.4, "none", stroke=c, sw=1.5)
        d = ""
        for i in range(8):
            a = math.radians(i * 45)
            d += f"M{f(x + math.cos(a) * 5.5)} {f(y + math.sin(a) * 5.5)}L{f(x + math.cos(a) * 8)} {f(y + math.sin(a) * 8)}"
        s.path(d, stroke=c, sw=1.4)


def plate_svg(path):
    """the heart-shaped stone lid of the lock, with four empty heart sockets"""
    W, H = PLATE_W + 6, PLATE_H + 8
    s = SVG(W, H)
    s.group(f"translate({f(W / 2 - 2)} {f(H / 2 - 3)})")
    s.path(heart_path(3, 5, PLATE_W, PLATE_H), "#2a1a10", 0.35)
    s.path(heart_path(0, 0, PLATE_W, PLATE_H), s.lin([(0, STONE[0]), (45, STONE[1]), (100, STONE[3])], 0, 0, 60, 100))
    s.path(heart_path(0, 0, PLATE_W - 14, PLATE_H - 14), "none", stroke=STONE[3], sw=2)
    s.path(heart_path(0, -2, PLATE_W - 22, PLATE_H - 22), "none", stroke="#fff0c8", sw=1.2, extra=' stroke-opacity="0.5"')
    d = ""
    for k in range(26):
        a = k / 26 * 2 * math.pi
        d += dots_d(math.sin(a) * PLATE_W * 0.41, -math.cos(a) * PLATE_H * 0.36 + 6, 1.6)
    s.path(d, STONE[3], 0.7)
    for k, (sx, sy) in SOCKETS.items():
        s.path(heart_path(sx, sy + 1, 42, 38), s.lin([(0, "#4a3424"), (100, "#7d6650")]))
        s.path(heart_path(sx, sy + 1, 42, 38), "none", stroke=HEART_TINT[k], sw=2, extra=' stroke-dasharray="3.5 2.5"')
        sign(s, k, sx, sy)
    # a carved keyhole boss in the middle
    s.circle(0, 2, 7, STONE[2], stroke=STONE[3], sw=1.2)
    s.path("M0 -1.5A2.4 2.4 0 1 1 0.1 -1.5ZM-1.2 1L1.2 1L1.8 6L-1.8 6Z", "#4a3424")
    s.end()
    s.save(path)
    return W, H, W / 2 - 2, H / 2 - 3


def heartniche_svg(path):
    """the heart-shaped hollow in the pillar behind the lid, lit from inside"""
    W, H = PLATE_W, PLATE_H
    s = SVG(W, H)
    s.group(f"translate({f(W / 2)} {f(H / 2)})")
    s.path(heart_path(0, 0, W - 4, H - 4), s.lin([(0, "#2a1a10"), (100, "#5a4030")]))
    s.path(heart_path(0, 8, W - 30, H - 36), s.rad([(0, "#ffe8a0", 0.55), (100, "#ffc860", 0)], 50, 60, 55))
    s.path(f"M-34 {f(H * 0.2)}Q0 {f(H * 0.2 + 8)} 34 {f(H * 0.2)}L28 {f(H * 0.2 + 8)}Q0 {f(H * 0.2 + 14)} -28 {f(H * 0.2 + 8)}Z", STONE[2])
    s.end()
    s.save(path)


def glow(path, w, h, stops):
    s = SVG(w, h)
    s.ellipse(w / 2, h / 2, w / 2, h / 2, s.rad(stops))
    s.save(path)


def rim_svg(path):
    W, H = PLATE_W + 24, PLATE_H + 24
    s = SVG(W, H)
    s.path(heart_path(W / 2, H / 2, PLATE_W + 6, PLATE_H + 6), "none", stroke="#ffd0a0", sw=10, extra=' stroke-opacity="0.45"')
    s.path(heart_path(W / 2, H / 2, PLATE_W + 2, PLATE_H + 2), "none", stroke="#fff4e0", sw=3)
    s.save(path)


def hearts(A, art_dir):
    w, h, ox, oy = plate_svg(f"{art_dir}/pg7_heartplate.svg")
    A("pg7_heartplate", w, h, ox, oy)
    heartniche_svg(f"{art_dir}/pg7_heartniche.svg")
    A("pg7_heartniche", PLATE_W, PLATE_H, PLATE_W / 2, PLATE_H / 2)
    glow(f"{art_dir}/pg7_heartglow.svg", 70, 70, [(0, "#fff0f0", 0.95), (35, "#ff9aa8", 0.65), (100, "#ff6080", 0)])
    A("pg7_heartglow", 70, 70, 35, 35, hit="none")
    rim_svg(f"{art_dir}/pg7_heartrim.svg")
    A("pg7_heartrim", PLATE_W + 24, PLATE_H + 24, PLATE_W / 2 + 12, PLATE_H / 2 + 12, hit="none")
    glow(f"{art_dir}/pg7_keyglow.svg", 90, 90, [(0, "#ffffff", 1), (35, "#fff0b0", 0.7), (100, "#ffd870", 0)])
    A("pg7_keyglow", 90, 90, 45, 45, hit="none")

    L = HEART_FRAMES
    top = -PLATE_H / 2

    def shake(fr):
        return 1.3 * math.sin(fr * 2.6) if 11 <= fr <= 15 else 0.0

    def fold(fr):
        """how much of its height the lid still shows as it tips back from its top edge"""
        return pw(fr, [(14, 1), (21, LIFT - 0.04, "inout"), (24, LIFT, "out")])

    def on_lid(x, y, fr):
        k = fold(fr)
        return {"x": x + shake(fr), "y": top - 3 * (1 - k) / (1 - LIFT) + (y - top) * k, "scaleY": k}

    # the key comes to rest in the bottom of the hollow
    kx, ky = 0, 34
    items = [still("art", "pg7_heartniche", 1, L),
             placement("art", "pg7_keyglow", 14, L, lambda fr: {"x": kx, "y": ky, "scale": pw(fr, [(14, 0.3), (20, 1.1, "out"), (25, 0.85, "inout")]),
                                                                "alpha": pw(fr, [(14, 0), (18, 1, "out"), (25, 0.6)])}),
             placement("symbol", "ItemArt_48", 16, L - 1, lambda fr: {
                 "x": kx, "y": ky + pw(fr, [(16, 12), (21, -6, "out"), (24, 0, "inout")]), "rotation": pw(fr, [(16, -40), (24, -14, "inout")]),
                 "scale": pw(fr, [(16, 0.3), (21, 0.85, "out"), (24, 0.8)]), "alpha": pw(fr, [(16, 0), (19, 1, "out")])}),
             placement("art", "pg7_heartplate", 1, L, lambda fr: on_lid(0, 0, fr))]
    # each slot shows its own heart stone, the picture the bag shows, filling its socket
    def on_socket(fr, sx, sy):
        p = on_lid(sx, sy, fr)
        return dict(p, scaleX=STONE_SCALE, scaleY=STONE_SCALE * p["scaleY"])
    slots = [placement("symbol", f"pg7_HeartSlot{k}", 1, L, lambda fr, sx=sx, sy=sy: on_socket(fr, sx, sy), inst=f"obj{k}")
             for k, (sx, sy) in SOCKETS.items()]
    glows = []
    for j, (sx, sy) in enumerate(SOCKETS.values()):
        f0 = 2 + j * 2
        def glow_at(fr, f0=f0, sx=sx, sy=sy):
            g = pw(fr, [(f0, 0.4), (f0 + 3, 1.3, "out"), (f0 + 6, 1.0, "inout"), (20, 1.1)])
            p = on_lid(sx, sy, fr)
            return dict(p, scaleX=g, scaleY=g * p["scaleY"], alpha=pw(fr, [(f0, 0), (f0 + 3, 1, "out"), (f0 + 6, 0.75), (16, 0.8), (20, 0, "in")]))
        glows.append(placement("art", "pg7_heartglow", f0, 20, glow_at))
    glows.append(placement("art", "pg7_heartrim", 8, 18, lambda fr: dict(on_lid(0, 0, fr), alpha=pw(fr, [(8, 0), (11, 1, "out"), (14, 1), (18, 0, "in")]))))
    items.append(still("symbol", "Pickup_48", L, L, inst="p_48", x=kx, y=ky, rotation=-14, scale=0.8))
    layers = [{"name": "lock", "items": items[:4]}, {"name": "slots", "items": slots},
              {"name": "glow", "items": glows}, {"name": "key", "items": items[4:]}]
    return {
        "pg7_Hearts": {"class": "PlacementGroup", "frames": L, "layers": layers},
        **{f"pg7_HeartSlot{k}": {"layers": [{"name": "stone", "items": [{"symbol": f"ItemArt_{k}"}]}]} for k in SOCKETS},
    }


# ---------------------------------------------------------------- the scarecrow

COAT_FRAMES = 20
SC = 1.3             # the scarecrow is drawn at this scale


def scaled(w, h):
    """an SVG for art drawn at the scarecrow's scale (whole pixels)"""
    return SVG(round(w * SC), round(h * SC))
NECK = (0, -128 * SC)
COAT_AT = (0, -86 * SC)   # the coat's middle when it is on


def bed_svg(path):
    s = SVG(132, 58)
    cx, by = 66, 40
    s.ellipse(cx, by + 8, 64, 10, "#2a1a0c", 0.25)
    s.path(f"M4 {by}Q4 {by - 22} {cx} {by - 24}Q128 {by - 22} 128 {by}Q128 {by + 12} {cx} {by + 12}Q4 {by + 12} 4 {by}Z", s.lin([(0, "#8a5a34"), (100, "#5a3418")]))
    s.path(f"M10 {by - 6}Q{cx} {by - 30} 122 {by - 6}", stroke="#a8744a", sw=2)
    # a fence of little bamboo stakes at the front
    d = ""
    for i in range(12):
        x = 8 + i * 10.5
        d += f"M{f(x)} {f(by + 12)}V{f(by - 2 + (i % 2) * 3)}"
    s.path(d, stroke="#c8b060", sw=3.2)
    s.path(f"M6 {f(by + 4)}H126", stroke="#8a7030", sw=2)
    # young plants: lettuces and sprouts
    for x, y, r in ((22, by - 12, 8), (104, by - 12, 9), (44, by - 18, 6), (88, by - 18, 6)):
        for a in range(0, 360, 60):
            ra = math.radians(a)
            s.ellipse(x + math.cos(ra) * r * 0.5, y + math.sin(ra) * r * 0.3, r * 0.6, r * 0.42, "#7ab84e", stroke="#3f7a34", sw=0.8)
        s.circle(x, y - 1, r * 0.35, "#a8d870")
    for x in (32, 56, 78, 96):
        leaf(s, x, by - 18, 10, -60, col=("#4f9a48", "#8ac860"), vein="#2f6b3a", slits=0, wid=0.3)
        leaf(s, x, by - 18, 9, -125, col=("#4f9a48", "#8ac860"), vein="#2f6b3a", slits=0, wid=0.3)
    s.save(path)


def straw(s, x, y, ang, n=5, ln=12):
    d = ""
    for i in range(n):
        a = math.radians(ang + (i - n / 2) * 14)
        d += f"M{f(x)} {f(y)}l{f(math.cos(a) * ln)} {f(math.sin(a) * ln)}"
    s.path(d, stroke="#e8c860", sw=2)


def body(s, cx, fy):
    """the post, the crossbar and the straw stuffing; foot at (cx, fy)"""
    s.path(f"M{f(cx - 4)} {fy}L{f(cx - 3)} {f(fy - 132)}L{f(cx + 3)} {f(fy - 132)}L{f(cx + 4)} {fy}Z", s.lin([(0, "#6b4226"), (50, "#a0703e"), (100, "#6b4226")], 0, 0, 100, 0))
    s.rect(cx - 50, fy - 114, 100, 7, s.lin([(0, "#a0703e"), (100, "#6b4226")]), rx=3)
    s.path(f"M{f(cx - 8)} {f(fy - 118)}L{f(cx + 8)} {f(fy - 102)}M{f(cx + 8)} {f(fy - 118)}L{f(cx - 8)} {f(fy - 102)}", stroke="#c8a050", sw=2.4)
    straw(s, cx - 50, fy - 110, 180)
    straw(s, cx + 50, fy - 110, 0)
    # a bundle of straw on the post where the body would be
    s.path(f"M{f(cx - 12)} {f(fy - 104)}Q{f(cx - 16)} {f(fy - 74)} {f(cx - 10)} {f(fy - 58)}L{f(cx + 10)} {f(fy - 58)}Q{f(cx + 16)} {f(fy - 74)} {f(cx + 12)} {f(fy - 104)}Z", "#e0bc58")
    d = "".join(f"M{f(cx + x)} {f(fy - 102)}L{f(cx + x * 1.2)} {f(fy - 58)}" for x in (-8, -3, 2, 7))
    s.path(d, stroke="#b08a30", sw=1.2)
    s.path(f"M{f(cx - 11)} {f(fy - 80)}H{f(cx + 11)}", stroke="#8a5a2a", sw=2.4)


def coat(s, cx, cy):
    """the blue coat with a patch and an orange zigzag hem (as in the bag), worn on the
    crossbar; its middle at (cx, cy)"""
    g = s.lin([(0, "#6a8ae0"), (50, "#4a68c8"), (100, "#2e4a9a")], 0, 0, 100, 100)
    ink = "#2a140a"
    # sleeves along the crossbar, with orange cuffs
    for sx in (-1, 1):
        s.path(f"M{f(cx + sx * 14)} {f(cy - 30)}L{f(cx + sx * 44)} {f(cy - 30)}L{f(cx + sx * 46)} {f(cy - 15)}L{f(cx + sx * 16)} {f(cy - 11)}Z", g, stroke=ink, sw=1.3)
        s.path(f"M{f(cx + sx * 39)} {f(cy - 30)}L{f(cx + sx * 40)} {f(cy - 15)}", stroke="#ffb040", sw=3.4)
    # body of the coat and its brown collar
    s.path(f"M{f(cx - 20)} {f(cy - 34)}Q{cx} {f(cy - 28)} {f(cx + 20)} {f(cy - 34)}L{f(cx + 26)} {f(cy + 28)}Q{cx} {f(cy + 33)} {f(cx - 26)} {f(cy + 28)}Z", g, stroke=ink, sw=1.4)
    s.path(f"M{f(cx - 10)} {f(cy - 32)}L{cx} {f(cy - 14)}L{f(cx + 10)} {f(cy - 32)}Z", "#7a3a1c", stroke=ink, sw=1)
    s.path(f"M{cx} {f(cy - 14)}V{f(cy + 30)}", stroke=ink, sw=1.2)
    s.path(f"M{f(cx - 18)} {f(cy - 24)}Q{f(cx - 20)} {f(cy)} {f(cx - 17)} {f(cy + 20)}", stroke="#a8c0f8", sw=1.6)
    # the patch and the buttons
    s.rect(cx - 19, cy - 6, 11, 10, "#e0783a", stroke="#7a3a1c", sw=1)
    s.rect(cx - 17, cy - 4, 7, 6, "none", stroke="#fff4dc", sw=0.8)
    for yy in (-6, 4, 14):
        s.rect(cx + 4, cy + yy - 1.5, 8, 3, "#f0b870", stroke="#7a3a1c", sw=0.6, rx=1.5)
    # zigzag hem
    zz = [(cx - 23 + i * 4.6, cy + 22 + (3 if i % 2 else 0)) for i in range(11)]
    s.path("M" + " ".join(f"{f(x)} {f(y)}" for x, y in zz), stroke="#ffb040", sw=2.6)


def scare_svg(path, dressed):
    s = scaled(120, 140)
    s.group(f"scale({SC})")
    body(s, 60, 136)
    if dressed:
        coat(s, 60, 136 + COAT_AT[1] / SC)
        straw(s, 60 - 47, 136 - 110, 200, 4, 9)
        straw(s, 60 + 47, 136 - 110, -20, 4, 9)
    s.end()
    s.save(path)


def coatfly_svg(path):
    s = scaled(100, 72)
    s.group(f"scale({SC})")
    coat(s, 50, 38)
    s.end()
    s.save(path)


def head_svg(path):
    """a gourd head with a painted face and a straw hat; its chin at (30, 52)"""
    s = scaled(60, 56)
    s.group(f"scale({SC})")
    cx, cy = 30, 36
    s.ellipse(cx, cy, 15, 16, s.lin([(0, "#f0c070"), (100, "#c08a3a")]), stroke="#7a5220", sw=1.2)
    s.path(f"M{cx} {f(cy + 14)}V{f(cy + 17)}", stroke="#6b4226", sw=3)
    for sx in (-1, 1):
        s.circle(cx + sx * 6, cy - 2, 2.6, "#3a1e0e")
        s.path(f"M{f(cx + sx * 3)} {f(cy - 4)}L{f(cx + sx * 9)} {f(cy - 1)}M{f(cx + sx * 3)} {f(cy)}L{f(cx + sx * 9)} {f(cy - 3)}", stroke="#3a1e0e", sw=1.1)
        s.circle(cx + sx * 10, cy + 5, 2.6, "#e86a5a", 0.6)
    s.path(f"M{f(cx - 7)} {f(cy + 6)}Q{cx} {f(cy + 12)} {f(cx + 7)} {f(cy + 6)}", stroke="#3a1e0e", sw=1.6)
    s.path(f"M{f(cx - 6)} {f(cy + 7)}l1 2.5M{f(cx - 2)} {f(cy + 8.5)}l0 2.5M{f(cx + 2)} {f(cy + 8.5)}l0 2.5M{f(cx + 6)} {f(cy + 7)}l-1 2.5", stroke="#3a1e0e", sw=1)
    # straw hat
    s.ellipse(cx, cy - 12, 29, 7, s.lin([(0, "#f4d070"), (100, "#c89a3a")]), stroke="#8a6a20", sw=1.2)
    s.path(f"M{f(cx - 14)} {f(cy - 13)}Q{f(cx - 12)} {f(cy - 34)} {cx} {f(cy - 34)}Q{f(cx + 12)} {f(cy - 34)} {f(cx + 14)} {f(cy - 13)}Z", s.lin([(0, "#f4d070"), (100, "#c89a3a")]), stroke="#8a6a20", sw=1.2)
    s.path(f"M{f(cx - 14)} {f(cy - 17)}Q{cx} {f(cy - 13)} {f(cx + 14)} {f(cy - 17)}", stroke="#c8483a", sw=3)
    straw(s, cx - 14, cy - 4, 150, 3, 7)
    straw(s, cx + 14, cy - 4, 30, 3, 7)
    s.end()
    s.save(path)


def crow_svg(path, pose):
    """a crow: pose 0 sitting, 1..3 flying (wings up, level, down)"""
    s = SVG(44, 34)
    cx, cy = 22, 20
    ink = "#1a1620"
    if pose == 0:
        s.ellipse(cx, cy + 2, 9, 8, "#2a2430")
        s.path(f"M{f(cx - 7)} {f(cy + 4)}L{f(cx - 16)} {f(cy + 10)}L{f(cx - 6)} {f(cy + 9)}Z", "#2a2430")
        s.path(f"M{f(cx - 4)} {f(cy - 2)}Q{f(cx + 4)} {f(cy - 6)} {f(cx + 6)} {f(cy + 6)}", stroke="#4a4456", sw=2)
        s.circle(cx + 7, cy - 6, 5.5, "#2a2430")
        s.circle(cx + 8.5, cy - 7, 1.4, "#ffe070")
        s.path(f"M{f(cx + 11)} {f(cy - 7)}L{f(cx + 17)} {f(cy - 5)}L{f(cx + 11)} {f(cy - 4)}Z", "#e8a040")
        s.path(f"M{f(cx - 2)} {f(cy + 9)}V{f(cy + 13)}M{f(cx + 3)} {f(cy + 9)}V{f(cy + 13)}", stroke="#e8a040", sw=1.4)
    else:
        wy = (-14, -2, 9)[pose - 1]
        for sx in (-1, 1):
            s.path(f"M{f(cx + sx * 3)} {f(cy - 1)}Q{f(cx + sx * 10)} {f(cy + wy - 4)} {f(cx + sx * 20)} {f(cy + wy)}Q{f(cx + sx * 12)} {f(cy + wy * 0.4 + 4)} {f(cx + sx * 2)} {f(cy + 4)}Z", "#2a2430")
        s.ellipse(cx, cy + 1, 5, 8, "#2a2430")
        s.circle(cx, cy - 7, 4.5, "#2a2430")
        s.path(f"M{f(cx - 1.4)} {f(cy - 10)}L{cx} {f(cy - 15)}L{f(cx + 1.4)} {f(cy - 10)}Z", "#e8a040")
        s.path(f"M{f(cx - 4)} {f(cy + 8)}L{cx} {f(cy + 15)}L{f(cx + 4)} {f(cy + 8)}Z", ink)
    s.save(path)


def feather_svg(path):
    s = SVG(8, 20)
    s.path("M4 0Q9 8 4 20Q-1 8 4 0Z", "#3a3442")
    s.path("M4 2V19", stroke="#6a6476", sw=0.8)
    s.save(path)


def straws_svg(path):
    s = SVG(14, 6)
    s.path("M1 3L13 2", stroke="#e8c860", sw=2)
    s.save(path)


def coats(A, art_dir):
    bed_svg(f"{art_dir}/pg7_bed.svg")
    A("pg7_bed", 132, 58, 66, 42)
    scare_svg(f"{art_dir}/pg7_scarecrow.svg", False)
    A("pg7_scarecrow", round(120 * SC), round(140 * SC), 60 * SC, 136 * SC)
    scare_svg(f"{art_dir}/pg7_scaredressed.svg", True)
    A("pg7_scaredressed", round(120 * SC), round(140 * SC), 60 * SC, 136 * SC)
    coatfly_svg(f"{art_dir}/pg7_coat.svg")
    A("pg7_coat", round(100 * SC), round(72 * SC), 50 * SC, 38 * SC)
    head_svg(f"{art_dir}/pg7_scarehead.svg")
    A("pg7_scarehead", round(60 * SC), round(56 * SC), 30 * SC, 52 * SC)
    for k in range(4):
        crow_svg(f"{art_dir}/pg7_crow{k}.svg", k)
        A(f"pg7_crow{k}", 44, 34, 22, 34 if k == 0 else 20)
    feather_svg(f"{art_dir}/pg7_feather.svg")
    A("pg7_feather", 8, 20, 4, 2, hit="none")
    straws_svg(f"{art_dir}/pg7_straw.svg")
    A("pg7_straw", 14, 6, 7, 3, hit="none")

    L = COAT_FRAMES
    wig = [(8, 0), (10, 8, "out"), (12, -7, "inout"), (14, 5, "inout"), (16, -3, "inout"), (18, 1.5, "inout"), (20, 0, "inout")]

    def rot(fr):
        return pw(fr, wig)

    def neck(fr):
        a = math.radians(rot(fr))
        return NECK[0] * math.cos(a) - NECK[1] * math.sin(a), NECK[0] * math.sin(a) + NECK[1] * math.cos(a)

    arm = (48 * SC, -110 * SC)  # where the crow sits, on the right end of the crossbar
    items = [
        still("art", "pg7_bed", 1, L),
        still("art", "pg7_scarecrow", 1, 7),
        placement("art", "pg7_scaredressed", 8, L, lambda fr: {"rotation": rot(fr), "scaleY": pw(fr, [(8, 0.94), (10, 1.02, "out"), (12, 1.0)])}),
        placement("art", "pg7_scarehead", 1, L, lambda fr: {
            "x": neck(fr)[0], "y": neck(fr)[1] + pw(fr, [(7, 0), (8, 6), (10, -3, "out"), (12, 0)]),
            "rotation": rot(fr) * 1.7 + pw(fr, [(1, 0), (3, -6, "out"), (6, 4, "inout"), (8, 0)])}),
        placement("art", "pg7_coat", 2, 7, lambda fr: {
            "x": pw(fr, [(2, 190), (7, COAT_AT[0], "out")]), "y": pw(fr, [(2, -250), (5, -150, "linear"), (7, COAT_AT[1], "in")]),
            "rotation": pw(fr, [(2, -220), (7, 0, "out")]), "scale": pw(fr, [(2, 0.55), (7, 1, "out")])}),
        placement("art", "pg7_crow0", 1, 4, lambda fr: {"x": arm[0], "y": arm[1] - pw(fr, [(1, 0), (3, 0), (4, 4, "out")]), "scale": 1.15}),
        # the crow flaps up and away over the gate, clear of the scarecrow's head
        placement("symbol", "pg7_Crow", 5, L - 1, lambda fr: {
            "x": pw(fr, [(5, arm[0]), (10, arm[0] + 64, "out"), (19, -70, "inout")]),
            "y": pw(fr, [(5, arm[1] - 8), (10, arm[1] - 96, "out"), (19, -410, "in")]),
            "rotation": pw(fr, [(5, 10), (10, 0), (19, -30)]), "scale": pw(fr, [(5, 1.1), (19, 1.4)])}),
        placement("art", "pg7_feather", 6, L, lambda fr: {
            "x": arm[0] + pw(fr, [(6, 0), (20, -18)]) + 6 * math.sin(fr * 0.9), "y": pw(fr, [(6, arm[1] - 6), (20, -30, "out")]),
            "rotation": 35 * math.sin(fr * 0.9), "alpha": pw(fr, [(6, 1), (17, 1), (20, 0)])}),
    ]
    rnd = random.Random(4)
    for j in range(6):
        a = math.radians(rnd.uniform(200, 340))
        dist = rnd.uniform(24, 44)
        items.append(placement("art", "pg7_straw", 8, 15, lambda fr, a=a, dist=dist: {
            "x": math.cos(a) * pw(fr, [(8, 8), (15, dist, "out")]), "y": -116 * SC + math.sin(a) * pw(fr, [(8, 4), (15, dist, "out")]) + pw(fr, [(8, 0), (15, 22, "in")]),
            "rotation": math.degrees(a) + (fr - 8) * 30, "alpha": pw(fr, [(8, 1), (12, 1), (15, 0)])}))
    return {
        "pg7_Coats": {"class": "ReactionClip", "frames": L, "layers": [{"name": "scarecrow", "items": items}]},
        "pg7_Crow": {"frames": 6, "layers": [{"name": "wings", "items": [
            {"art": "pg7_crow1", "from": 1, "to": 2}, {"art": "pg7_crow2", "from": 3, "to": 3},
            {"art": "pg7_crow3", "from": 4, "to": 5}, {"art": "pg7_crow2", "from": 6, "to": 6}]}]},
    }


# ---------------------------------------------------------------- the rabbit hutch

CARROT_FRAMES = 19
SEAT = (14, -18)                                  # where the rabbit sits in the hutch
DISH_AT = (DISH[0] - HUTCH[0], DISH[1] - HUTCH[1])  # the dish, in the hutch's units


def hutch_back_svg(path):
    s = SVG(112, 76)
    s.rect(4, 4, 104, 68, s.lin([(0, "#4a2c1a"), (100, "#6e4226")]), rx=4)
    d = "".join(f"M{f(x)} 6V70" for x in range(16, 104, 14))
    s.path(d, stroke="#3a2012", sw=1.4)
    # straw bedding
    s.path("M6 72Q20 56 40 62Q60 52 80 60Q96 54 106 64L106 72Z", "#e0bc58")
    d = "".join(f"M{f(x)} 70l{f((i % 3 - 1) * 4)} -{f(8 + i % 4 * 3)}" for i, x in enumerate(range(10, 104, 6)))
    s.path(d, stroke="#b08a30", sw=1.2)
    s.save(path)


def hutch_front_svg(path):
    """the hutch's frame, roof, legs and ramp, drawn over the rabbit inside"""
    s = SVG(140, 140)
    ox, oy = 70, 96   # the floor's middle
    wood = s.lin([(0, "#b8743a"), (100, "#7e4622")])
    s.ellipse(ox, oy + 38, 62, 7, "#2a1a0c", 0.25)
    for x in (-48, 44):
        s.rect(ox + x, oy - 2, 6, 38, "#6b3a1c", rx=2)
    s.rect(ox - 56, oy - 2, 112, 9, wood, rx=2)
    # ramp down to the ground
    s.path(f"M{f(ox - 40)} {f(oy + 4)}L{f(ox - 68)} {f(oy + 38)}L{f(ox - 56)} {f(oy + 40)}L{f(ox - 28)} {f(oy + 6)}Z", "#a0612f", stroke="#6b3a1c", sw=1.2)
    s.path(f"M{f(ox - 46)} {f(oy + 14)}l10 2M{f(ox - 52)} {f(oy + 22)}l10 2M{f(ox - 58)} {f(oy + 30)}l10 2", stroke="#6b3a1c", sw=1.4)
    # side posts and the mesh door swung open to the right
    for x in (-56, 48):
        s.rect(ox + x, oy - 70, 8, 70, wood, rx=2)
    s.rect(ox + 56, oy - 66, 20, 60, "none", stroke="#8a5a36", sw=3, rx=2)
    d = "".join(f"M{f(ox + 58 + i * 4)} {f(oy - 64)}V{f(oy - 8)}" for i in range(5))
    d += "".join(f"M{f(ox + 57)} {f(oy - 60 + i * 8)}H{f(ox + 75)}" for i in range(7))
    s.path(d, stroke="#9a8a70", sw=0.9)
    # thatched roof
    s.path(f"M{f(ox - 68)} {f(oy - 62)}L{f(ox)} {f(oy - 94)}L{f(ox + 68)} {f(oy - 62)}Q{f(ox)} {f(oy - 56)} {f(ox - 68)} {f(oy - 62)}Z", s.lin([(0, "#f0c068"), (100, "#b07a3a")]))
    d = "".join(f"M{f(ox + x * 0.45)} {f(oy - 90 + abs(x) * 0.2)}L{f(ox + x)} {f(oy - 60)}" for x in range(-60, 64, 12))
    s.path(d, stroke="#8a5a26", sw=1.2)
    s.path(f"M{f(ox - 68)} {f(oy - 62)}Q{f(ox)} {f(oy - 54)} {f(ox + 68)} {f(oy - 62)}", stroke="#8a5a26", sw=2)
    # a carved carrot sign on the gable
    s.path(f"M{f(ox - 9)} {f(oy - 76)}L{f(ox + 9)} {f(oy - 80)}L{f(ox + 8)} {f(oy - 74)}Z", "#ff8a2a", stroke="#8a4a14", sw=0.8)
    s.path(f"M{f(ox + 9)} {f(oy - 78)}l5 -4M{f(ox + 9)} {f(oy - 78)}l6 1", stroke="#4f9a48", sw=1.6)
    s.save(path)


def dish_svg(path):
    """the clay dish in front of the hutch with a carrot painted where a carrot belongs"""
    s = SVG(76, 34)
    s.ellipse(38, 22, 36, 10, "#2a1a0c", 0.25)
    s.path("M2 14Q4 30 38 31Q72 30 74 14Z", s.lin([(0, "#d07a48"), (100, "#8a4424")]))
    s.ellipse(38, 14, 36, 9, "#e8a070")
    s.ellipse(38, 15, 31, 7, "#b8643a")
    # the painted carrot outline
    s.path("M62 15Q46 10 24 13Q20 15 24 17Q46 20 62 15Z", "none", stroke="#fff0c8", sw=1.4, extra=' stroke-dasharray="3 2.5"')
    s.path("M23 15l-8 -5M23 15l-9 0M23 15l-7 4", stroke="#fff0c8", sw=1.4)
    s.save(path)


def carrot_svg(path):
    """the carrot lying in the dish, leaves at the left; 64 x 52 so that it is easy to hit"""
    s = SVG(64, 52)
    by = 36
    s.path(f"M60 {by}Q40 {by - 9} 14 {by - 7}Q10 {by} 14 {by + 5}Q40 {by + 6} 60 {by}Z", s.lin([(0, "#ffb050"), (100, "#e0601c")], 0, 0, 0, 100), stroke="#9a3c10", sw=1.2)
    s.path(f"M48 {by - 3}l-2 4M36 {by - 5}l-2 5M24 {by - 5}l-1 5", stroke="#b84a14", sw=1.1)
    for a in (-110, -135, -160, 175):
        leaf(s, 14, by - 1, 16, a, col=("#3f8a3a", "#7ac050"), vein="#2a5a2a", slits=0, wid=0.28)
    s.save(path)


def rabbit_svg(path, pose):
    """a rabbit facing left: pose 0 sitting, 1 eating (head down), 2 hopping (stretched)"""
    s = SVG(64, 60)
    fur, belly, ink = "#f4ece0", "#fffaf2", "#5a4a3a"
    bx, by = 36, 44
    if pose == 2:
        s.ellipse(bx, by - 4, 20, 11, fur, stroke=ink, sw=1.2)
        s.path(f"M{bx + 14} {by - 2}Q{bx + 28} {by + 8} {bx + 24} {by + 12}", stroke=fur, sw=7)
        hx, hy, ear = bx - 18, by - 14, -40
    elif pose == 1:
        s.ellipse(bx, by - 6, 17, 13, fur, stroke=ink, sw=1.2)
        hx, hy, ear = bx - 18, by - 2, -10
    else:
        s.ellipse(bx, by - 10, 16, 16, fur, stroke=ink, sw=1.2)
        s.ellipse(bx - 4, by - 6, 8, 9, belly)
        hx, hy, ear = bx - 10, by - 26, -80
    s.circle(bx + 16, by - 8 if pose != 2 else by - 6, 5, "#ffffff", stroke=ink, sw=1)
    # ears
    for k, da in ((0, -14), (1, 8)):
        a = math.radians(ear + da - 90 + 90)
        tx, ty = hx + math.cos(math.radians(ear + da - 20)) * 0 + math.sin(a) * 0, hy
        s.group(f"translate({f(hx + 3 + k * 3)} {f(hy - 6)}) rotate({f(ear + da + 80)})")
        s.ellipse(0, -10, 4.2, 11, fur, stroke=ink, sw=1)
        s.ellipse(0, -10, 2, 7.5, "#f4a8b0")
        s.end()
    s.ellipse(hx, hy, 11, 9.5, fur, stroke=ink, sw=1.2)
    s.circle(hx - 4, hy - 2, 2.2, "#3a2418")
    s.circle(hx - 4.6, hy - 2.7, 0.8, "#ffffff")
    s.circle(hx - 10, hy + 2, 1.8, "#e87a8a")
    s.circle(hx - 2, hy + 4, 2.5, "#f4a8b0", 0.6)
    s.path(f"M{f(hx - 10)} {f(hy + 3)}l-6 -2M{f(hx - 10)} {f(hy + 3)}l-6 2", stroke=ink, sw=0.7)
    if pose != 2:
        s.ellipse(bx - 12, by + 1, 6, 3, fur, stroke=ink, sw=1)
        s.ellipse(bx + 8, by + 1, 9, 3.5, fur, stroke=ink, sw=1)
    s.save(path)


def crumb_svg(path):
    s = SVG(6, 6)
    s.circle(3, 3, 2.4, "#ff8a2a")
    s.save(path)


def carrots(A, art_dir):
    hutch_back_svg(f"{art_dir}/pg7_hutchback.svg")
    A("pg7_hutchback", 112, 76, 56, 72)
    hutch_front_svg(f"{art_dir}/pg7_hutch.svg")
    A("pg7_hutch", 140, 140, 70, 96, hit="none")
    dish_svg(f"{art_dir}/pg7_dish.svg")
    A("pg7_dish", 76, 34, 38, 16)
    carrot_svg(f"{art_dir}/pg7_carrot.svg")
    A("pg7_carrot", 64, 52, 12, 36)
    for k in range(3):
        rabbit_svg(f"{art_dir}/pg7_rabbit{k}.svg", k)
        A(f"pg7_rabbit{k}", 64, 60, 36, 46)
    crumb_svg(f"{art_dir}/pg7_crumb.svg")
    A("pg7_crumb", 6, 6, 3, 3, hit="none")

    L = CARROT_FRAMES
    dx, dy = DISH_AT
    eat_at = (dx + 46, dy - 2)   # the rabbit, facing left, nibbles at the carrot's tip

    def hop(fr, f0, f1, p0, p1, hgt):
        t = (fr - f0) / (f1 - f0)
        return {"x": lerp(p0[0], p1[0], t), "y": lerp(p0[1], p1[1], t) - 4 * hgt * t * (1 - t)}

    def rabbit_hop(fr):
        if fr <= 7:
            return dict(hop(fr, 4, 7, SEAT, eat_at, 18), scaleX=1)
        legs = ((13, eat_at), (15, (eat_at[0] + 34, eat_at[1] - 4)), (17, (eat_at[0] + 70, eat_at[1] + 2)), (18, (eat_at[0] + 100, eat_at[1] - 2)))
        for (a, pa), (b, pb) in zip(legs, legs[1:]):
            if fr <= b:
                return dict(hop(fr, a, b, pa, pb, 16), scaleX=-1, alpha=pw(fr, [(16, 1), (18, 0)]))
        return {"x": legs[-1][1][0], "y": legs[-1][1][1], "scaleX": -1, "alpha": 0}

    chew = [(7, 0), (8, -6, "out"), (9, 0), (10, -6, "out"), (11, 0), (12, -6, "out"), (13, 0)]
    bites = [(8, 1), (9, 0.74, "out"), (10, 0.74), (11, 0.46, "out"), (12, 0.46), (13, 0.2, "out")]
    items = [
        still("art", "pg7_hutchback", 1, L),
        placement("art", "pg7_rabbit0", 1, 3, lambda fr: {"x": SEAT[0], "y": SEAT[1], "scaleY": pw(fr, [(2, 1), (3, 1.08, "out")])}),
        placement("symbol", "ItemArt_15", 15, L - 1, lambda fr: {
            "x": SEAT[0], "y": SEAT[1] - 6 - pw(fr, [(15, -8), (17, 4, "out"), (18, 0, "inout")]),
            "scale": pw(fr, [(15, 0.3), (17, 0.72, "out"), (18, 0.68)]), "alpha": pw(fr, [(15, 0), (17, 1, "out")])}),
        still("art", "pg7_hutch", 1, L),
        still("art", "pg7_dish", 1, L, x=dx, y=dy),
        placement("symbol", "pg7_CarrotSlot", 1, L, lambda fr: {
            "x": dx - 24, "y": dy, "scaleX": pw(fr, bites), "alpha": pw(fr, [(13, 1), (14, 0, "in")])}, inst="obj43"),
        # out of the hutch the rabbit is drawn over it
        placement("art", "pg7_rabbit2", 4, 7, rabbit_hop),
        placement("art", "pg7_rabbit1", 8, 13, lambda fr: {
            "x": eat_at[0] - 48 * (1 - pw(fr, bites)), "y": eat_at[1], "rotation": pw(fr, chew), "scaleY": 1 - 0.03 * (fr % 2)}),
        placement("art", "pg7_rabbit2", 14, 18, rabbit_hop),
    ]
    rnd = random.Random(8)
    for j in range(6):
        f0 = 8 + j
        vx, vy = rnd.uniform(-14, 4), rnd.uniform(-16, -8)
        items.append(placement("art", "pg7_crumb", f0, f0 + 4, lambda fr, f0=f0, vx=vx, vy=vy: {
            "x": dx - 14 + vx * (fr - f0) / 2, "y": dy - 4 + vy * (fr - f0) / 2 + 3 * (fr - f0) ** 2,
            "alpha": pw(fr, [(f0, 1), (f0 + 4, 0)])}))
    items.append(still("symbol", "Pickup_15", L, L, inst="p_15", x=SEAT[0], y=SEAT[1] - 6, scale=0.68))
    return {
        "pg7_Carrots": {"class": "ReactionClip", "frames": L, "layers": [{"name": "hutch", "items": items}]},
        "pg7_CarrotSlot": {"layers": [{"name": "carrot", "items": [{"art": "pg7_carrot"}]}]},
    }
