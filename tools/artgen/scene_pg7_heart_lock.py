"""The heart lock on the great gate's pillar (`hearts`): its plate, the niche and the heart stones
that fill its sockets. The scarecrow and the rabbit hutch are scene_pg7_scarecrow.py and
scene_pg7_hutch.py."""
import math
import sys

sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import SVG, f, dots_d  # noqa: E402
from scene_pg7_anim import placement, still, pw  # noqa: E402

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

# ---------------------------------------------------------------- the rabbit hutch
