"""The scarecrow by the great gate (coats): the straw figure on its bed, its coat, head and the crow
on it."""
import math
import random
from kit import SVG, f, leaf  # noqa: E402
from scene_pg7_anim import placement, still, pw  # noqa: E402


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
