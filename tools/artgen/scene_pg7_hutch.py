"""The rabbit hutch by the great gate (carrots): the hutch, the carrot dish and the rabbit."""
import math
import random
from kit import SVG, f, leaf  # noqa: E402
from scene_pg7_geo import *  # noqa: E402,F403
from scene_pg7_anim import placement, still, pw, lerp  # noqa: E402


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
