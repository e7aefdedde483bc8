"""The drop targets of the village square: the nailed crate, the star door and the heap of
stones are drawn here, the totem (scene_pg1_totem.py) and the fish drying rack with the cat
(scene_pg1_fish_rack.py) in their own files. Each is drawn in its own coordinates around the
point where it stands in the square."""
import math

from scene_pg1_lib import f, pts_d, stone, shadow, star_d, zigzag, place, key, STONE
import scene_pg1_square as sq
from scene_pg1_lib import make_shared, puff
from scene_pg1_totem import build_faces
from scene_pg1_fish_rack import build_fishes


# ---------------------------------------------------------------- shared bits

# ---------------------------------------------------------------- boxes: the nailed crate

# front face x -38..30, y -44..0; right side to +14; top back edge at -64
FX0, FX1, FT, SIDE, BACK = -38, 30, -44, 14, -20


def crate_open(s):
    shadow(s, 6, 1, 50, 6, 0.28)
    wood = ("#c98446", "#9a5a2c", "#5e2e14")
    # right side
    s.path(pts_d([(FX1, 0), (FX1, FT), (FX1 + SIDE, FT + BACK), (FX1 + SIDE, BACK)]), s.lin([(0, "#8a4a24"), (100, "#6e3a1c")]), stroke=wood[2], sw=1.2)
    # interior seen from above: inner back and left walls, straw
    top = [(FX0, FT), (FX1, FT), (FX1 + SIDE, FT + BACK), (FX0 + SIDE, FT + BACK)]
    s.path(pts_d(top), "#3a1e0e")
    s.path(pts_d([(FX0 + 4, FT - 2), (FX0 + SIDE + 2, FT + BACK + 2), (FX1 + SIDE - 3, FT + BACK + 2), (FX1 + SIDE - 4, FT + BACK + 8), (FX0 + SIDE + 5, FT + BACK + 8)]), "#8a5a2c")
    straw = ""
    for i in range(16):
        x = FX0 + 4 + i * 4.3
        straw += f"M{f(x)} {f(FT + 1)}L{f(x + 5 - (i % 3) * 4)} {f(FT - 9 - (i % 4) * 2)}"
    s.path(straw, stroke="#e8c870", sw=1.6)
    s.path(pts_d(top), "none", stroke=wood[2], sw=1.5)
    # front planks and battens
    s.rect(FX0, FT, FX1 - FX0, -FT, s.lin([(0, wood[0]), (100, wood[1])]), stroke=wood[2], sw=1.5)
    for i in range(1, 3):
        y = FT + (-FT) * i / 3
        s.path(f"M{FX0} {f(y)}H{FX1}", stroke=wood[2], sw=1.2)
    s.path(f"M{FX0 + 2} {FT + 2}L{FX1 - 2} -2", stroke="#7a431f", sw=6)
    for x in (FX0 + 4, FX1 - 4):
        s.rect(x - 4, FT, 8, -FT, "#8a4a24", stroke=wood[2], sw=1)
    for (x, y) in ((FX0 + 4, FT + 5), (FX1 - 4, FT + 5), (FX0 + 4, -5), (FX1 - 4, -5)):
        s.circle(x, y, 1.6, "#3a2a20")
    # a painted fish mark (the fish sellers' crate)
    s.path(f"M-12 -24q8 -8 16 0q-8 8 -16 0zM4 -24l6 -5v10z", "#f0d6a0", 0.8)


def crate_lid(s):
    # drawn with its pivot (front-left corner) at the origin
    top = [(0, 0), (FX1 - FX0, 0), (FX1 - FX0 + SIDE, BACK), (SIDE, BACK)]
    s.path(pts_d([(0, 0), (FX1 - FX0, 0), (FX1 - FX0 + SIDE, BACK), (FX1 - FX0 + SIDE, BACK + 4), (FX1 - FX0, 4), (0, 4)]), "#6e3a1c")
    s.path(pts_d(top), s.lin([(0, "#b8733e"), (100, "#d89858")]), stroke="#5e2e14", sw=1.4)
    d = ""
    for i in range(1, 3):
        t = i / 3
        d += f"M{f(SIDE * t)} {f(BACK * t)}L{f(FX1 - FX0 + SIDE * t)} {f(BACK * t)}"
    s.path(d, stroke="#7a431f", sw=1.2)
    for (x, y) in ((4, -3), (FX1 - FX0 - 3, -3), (SIDE + 4, BACK + 3), (FX1 - FX0 + SIDE - 5, BACK + 3), (36, -10)):
        s.circle(x, y, 1.8, "#4a3a30", stroke="#c8c0b0", sw=0.6)


def nail(s):
    s.path("M0 -5L0 5", stroke="#8a8a8a", sw=1.6)
    s.ellipse(0, -5, 3, 1.3, "#b0b0b0", stroke="#606060", sw=0.6)


def crowbar(s):
    # the claw tip at the origin, the bar going up to the right
    s.path("M0 0Q-6 -2 -4 -8Q-2 -12 4 -10L42 -46", stroke="#5a2a1a", sw=6)
    s.path("M0 0Q-6 -2 -4 -8Q-2 -12 4 -10L42 -46", stroke="#c8402a", sw=4)
    s.path("M2 -12L40 -47", stroke="#f08060", sw=1.2)
    s.path("M0 0L-6 2", stroke="#9a9a9a", sw=3)


def build_boxes(lib):
    lib.piece("pg1_crate", 104, 84, 48, 74, crate_open)
    lib.piece("pg1_crate_lid", 90, 30, 6, 24, crate_lid)
    lib.piece("pg1_nail", 10, 14, 5, 7, nail)
    lib.piece("pg1_crowbar", 64, 64, 12, 54, crowbar)
    lid = place(art="pg1_crate_lid", x=FX0, y=FT, keys=[
        key(4), key(7, ease="out", rotation=-14.0, y=FT - 4),
        key(9, ease="out", x=FX0 - 6, y=FT - 26, rotation=-40.0),
        key(12, ease="in", x=FX0 - 12, y=-4, rotation=-98.0),
        key(13, ease="out", x=FX0 - 13, y=-6, rotation=-93.0),
        key(14, rotation=-96.0, y=-4)])
    bar = place(art="pg1_crowbar", x=FX1 + 24, y=FT - 10, frm=2, to=14, alpha=0.0, rotation=-20.0, keys=[
        key(3, ease="out", alpha=1.0, x=FX1 + 8, y=FT - 2), key(4, x=FX1 + 3, y=FT + 1, rotation=-10.0),
        key(7, ease="inout", rotation=18.0, y=FT + 2), key(11, rotation=22.0, x=FX1 + 6, alpha=1.0),
        key(14, ease="in", alpha=0.0, y=FT + 8)])
    nails = []
    for i, (nx, ny, dx) in enumerate(((FX1 - 4, FT - 2, 18), (FX0 + 14, FT - 4, -14), (FX1 + 8, FT - 14, 26))):
        nails.append(place(art="pg1_nail", x=nx, y=ny, frm=5, to=11, alpha=0.0, keys=[
            key(6, alpha=1.0, y=ny - 8, x=nx + dx * 0.4, rotation=60.0 * (1 if dx > 0 else -1)),
            key(9, ease="out", y=ny - 22, x=nx + dx, rotation=200.0 * (1 if dx > 0 else -1)),
            key(11, ease="in", y=ny + 30, alpha=0.0)]))
    lib.symbol("pg1_boxes", 15, [
        ("crate", [place(art="pg1_crate")]),
        ("lid", [lid]),
        ("tools", [bar] + nails + [puff(11, FX0 - 30, -4, life=3)]),
        ("inside", [place(symbol="Pickup_35", name="p_35", x=-2, y=FT - 8, frm=15, to=15, scale=0.56, rotation=-12)]),
    ], cls="ReactionClip")


# ---------------------------------------------------------------- stars: the star door

DX = (sq.DOOR["x0"] + sq.DOOR["x1"]) / 2      # the door's centre on the stage
DY = (sq.DOOR["top"] + sq.GROUND) / 2
SLAB = (sq.DOOR["x0"] - 2, sq.DOOR["top"] + 3, sq.DOOR["x1"] + 2, sq.GROUND - 4)   # inside the pocket's height
SOCKET = (0, -6)


def slab(s):
    x0, y0, x1, y1 = SLAB
    w, h = x1 - x0, y1 - y0
    l, t = -w / 2, -h / 2
    s.rect(l, t, w, h, s.lin([(0, "#b8a888"), (45, "#9c8c70"), (100, "#7a6a52")]), stroke="#5e5040", sw=1.5)
    s.rect(l + 6, t + 6, w - 12, h - 12, "none", stroke="#6e5e48", sw=2)
    s.rect(l + 7, t + 7, w - 12, h - 12, "none", stroke="#cfc2a6", sw=1)
    cx, cy = SOCKET
    # carved sun around the socket
    d = ""
    for i in range(12):
        a = math.radians(i * 30 + 15)
        d += f"M{f(cx + math.cos(a) * 24)} {f(cy + math.sin(a) * 24)}L{f(cx + math.cos(a) * 34)} {f(cy + math.sin(a) * 34)}"
    s.path(d, stroke="#6e5e48", sw=3)
    s.path(d, stroke="#cfc2a6", sw=0.8)
    s.circle(cx, cy, 22, "#a89878", stroke="#6e5e48", sw=2)
    s.path(star_d(cx, cy, 17, 7.5), "#2e241a", stroke="#5e5040", sw=1.5)
    s.path(star_d(cx + 1, cy + 1.5, 13, 5.5), "#140e08", 0.7)
    # carved waves along the bottom, chips and cracks
    zigzag(s, l + 12, -l - 12, h / 2 - 16, 3, 8, "#6e5e48", 2)
    s.path(f"M{f(l + 10)} {f(t + 18)}l8 6l-3 9M{f(-l - 14)} {f(t + 30)}l-6 10l4 6", stroke="#6e5e48", sw=1)
    s.rect(l, t, w, 4, "#ffffff", op=0.2)


def gold_star(s):
    s.path(star_d(0, 0, 16, 7), s.lin([(0, "#fff2a0"), (60, "#f0b830"), (100, "#c07818")]), stroke="#8a5010", sw=1.4)
    s.path(star_d(-1, -1.5, 8, 3.5), "#fff8d0", 0.6)


def slab_glow(s):
    s.circle(0, 0, 46, s.rad([(0, "#fff6b0", 0.9), (40, "#ffd860", 0.55), (100, "#ffb030", 0)]))
    d = ""
    for i in range(12):
        a = math.radians(i * 30 + 15)
        d += f"M{f(math.cos(a) * 24)} {f(math.sin(a) * 24)}L{f(math.cos(a) * 34)} {f(math.sin(a) * 34)}"
    s.path(d, stroke="#fff0a0", sw=2.5)
    s.circle(0, 0, 22, "none", stroke="#ffe070", sw=2)


def sunbeam(s):
    # light spilling out of the doorway onto the square (drawn from the door's foot)
    hw = (sq.DOOR["x1"] - sq.DOOR["x0"]) / 2
    s.path(f"M{-hw} 0L{hw} 0L{hw + 50} 70L{-hw - 40} 70Z", s.lin([(0, "#fff4c0", 0.75), (100, "#fff4c0", 0)]))
    s.path(f"M{-hw + 10} 0L{hw - 10} 0L{hw + 10} 40L{-hw - 6} 40Z", "#ffffff", 0.25)


def build_stars(lib):
    x0, y0, x1, y1 = SLAB
    sw, shh = x1 - x0, y1 - y0
    lib.piece("pg1_door_slab", int(sw + 4), int(shh + 4), int(sw / 2 + 2), int(shh / 2 + 2), slab)
    lib.piece("pg1_door_star", 36, 36, 18, 18, gold_star)
    lib.piece("pg1_door_glow", 96, 96, 48, 48, slab_glow)
    lib.piece("pg1_door_beam", 190, 74, 92, 2, sunbeam)
    px, py, pw, ph = sq.POCKET
    lib.piece("pg1_door_pocket", pw, ph, 0, 0, sq.pocket_face, at=(px, py))
    scx, scy = (x0 + x1) / 2 - DX, (y0 + y1) / 2 - DY
    slide = [key(7), key(8, x=scx - 2), key(9, x=scx + 2), key(10, x=scx), key(14, ease="inout", x=scx + sw + 4)]

    def follow(x):
        return [key(7), key(8, x=x - 2), key(9, x=x + 2), key(10, x=x), key(14, ease="inout", x=x + sw + 4)]
    sx, sy = scx + SOCKET[0], scy + SOCKET[1]
    star = place(art="pg1_door_star", x=sx, y=sy, frm=2, alpha=0.0, scale=1.8, rotation=-40.0, keys=[
        key(4, ease="in", alpha=1.0, scale=1.0, rotation=0.0)] + follow(sx))
    glow = place(art="pg1_door_glow", x=sx, y=sy, frm=3, to=13, alpha=0.0, scale=0.6, keys=[
        key(5, ease="out", alpha=1.0, scale=1.1), key(7, alpha=0.8, scale=0.95)] + follow(sx)[1:4] + [
        key(13, alpha=0.0, x=sx + sw * 0.8)])
    beam_y = sq.GROUND - DY
    beam = place(art="pg1_door_beam", x=0, y=beam_y, frm=10, alpha=0.0, keys=[key(15, ease="out", alpha=1.0)])
    lib.symbol("pg1_stars", 15, [
        ("beam", [beam]),
        ("slab", [place(art="pg1_door_slab", x=scx, y=scy, keys=slide), star, glow]),
        ("pocket", [place(art="pg1_door_pocket", x=px - DX, y=py - DY)]),
        ("dust", [puff(8, sq.DOOR["x1"] - DX - 6, sq.GROUND - DY - 8, life=5, scale=0.7),
                  puff(10, -10, sq.GROUND - DY - 6, life=4, scale=0.8),
                  puff(8, sq.DOOR["x1"] - DX - 10, sq.DOOR["top"] - DY + 4, lift=14, life=5, scale=0.5)]),
        ("way", [place(symbol="NavUp", name="pg3", x=0, y=-8, frm=15, to=15)]),
    ], cls="ReactionClip")


# ---------------------------------------------------------------- stones1: the heap of stones

HEAP_STONES = [  # name, centre, radii, seed, where it tumbles to (x, y, rotation)
    ("a", (-40, -16), (21, 15), 3, (-74, -8, -120)),
    ("b", (42, -15), (20, 14), 5, (66, -7, 140)),
    ("c", (-18, -10), (19, 11), 7, (-44, 4, -80)),
    ("d", (20, -9), (18, 10), 8, (40, 6, 90)),
    ("e", (1, -7), (15, 8), 9, (14, 12, 60)),
]
BOULDER = (2, -40, 34, 26)


def heap_stone(name):
    (_, c, r, seed, _) = next(h for h in HEAP_STONES if h[0] == name)

    def draw(s):
        stone(s, 0, 0, r[0], r[1], seed)
    return draw


def boulder_half(side):
    bx, by, rx, ry = BOULDER

    def draw(s):
        # the half of the cap stone on one side of the crack, drawn around the boulder's centre
        pts = []
        crack = [(0, -ry - 1), (-4, -ry * 0.5), (3, -ry * 0.1), (-3, ry * 0.35), (1, ry + 1)]
        n = 14
        for i in range(n + 1):
            a = math.radians(-90 + 180 * i / n) if side > 0 else math.radians(90 + 180 * i / n)
            pts.append((math.cos(a) * rx * (1 + 0.05 * math.sin(i * 2.3)), math.sin(a) * ry))
        pts += crack[::-1] if side > 0 else crack
        g = s.lin([(0, "#cdbd9e"), (100, "#8e7d64")], user=(-rx * 0.5, -ry, rx * 0.4, ry))
        s.path(pts_d(pts), g, stroke=STONE[2], sw=2)
        # the fresh broken face along the crack
        face = [(x, y * 0.92) for x, y in crack]
        face += [(x + side * 7, y * 0.8) for x, y in crack[::-1]]
        s.path(pts_d(face), "#7d6c56", stroke="#5e5040", sw=1)
        s.path(f"M{f(-rx * 0.6 if side < 0 else rx * 0.1)} {f(-ry * 0.55)}q{f(rx * 0.25)} -6 {f(rx * 0.45)} 0", stroke="#f2ead6", sw=3)
        s.path(f"M{f(side * rx * 0.5)} {f(ry * 0.2)}q{f(side * 6)} 4 {f(side * 10)} 0", stroke=STONE[2], sw=1.2)
    return draw


def boulder(s):
    bx, by, rx, ry = BOULDER
    stone(s, 0, 0, rx, ry, 21)
    s.path(f"M{f(-rx * 0.5)} {f(ry * 0.3)}q8 5 16 2M{f(rx * 0.2)} {f(ry * 0.45)}q6 -4 12 0", stroke=STONE[2], sw=1.2)


def crack(s):
    bx, by, rx, ry = BOULDER
    pts = [(0, -ry - 1), (-4, -ry * 0.5), (3, -ry * 0.1), (-3, ry * 0.35), (1, ry + 1)]
    s.path(pts_d(pts, close=False), stroke="#3a2a1a", sw=2.6)
    s.path("M-4 -13l-9 -5M3 -3l10 -4M-3 9l-8 6", stroke="#3a2a1a", sw=1.5)


def hollow(s):
    s.ellipse(0, 0, 28, 8, "#5a3a1c", 0.6)
    s.ellipse(0, -1, 20, 5, "#3a2410", 0.6)
    for (x, y) in ((-22, 2), (18, 3), (-8, 5)):
        s.ellipse(x, y, 3, 2, "#a8967a")


def hammer(s):
    # the grip at the origin; the head at the far end, down-left
    s.path("M0 0L-30 26", stroke="#6e3a1c", sw=6)
    s.path("M0 0L-30 26", stroke="#b8733e", sw=3.5)
    s.path(pts_d([(-44, 16), (-30, 30), (-18, 44), (-32, 58)]), "none")
    s.path(pts_d([(-40, 12), (-22, 32), (-30, 40), (-48, 20)]), s.lin([(0, "#c0c0c0"), (100, "#707070")]), stroke="#404040", sw=1.4)
    s.path("M-2 2L-6 5", stroke="#3a2a1a", sw=5)


def build_stones(lib):
    bx, by, rx, ry = BOULDER
    for name, c, r, seed, _ in HEAP_STONES:
        lib.piece(f"pg1_heap_{name}", int(r[0] * 2 + 8), int(r[1] * 2 + 8), int(r[0] + 4), int(r[1] + 4), heap_stone(name))
    lib.piece("pg1_heap_left", int(rx + 8), int(ry * 2 + 8), int(rx + 6), int(ry + 4), boulder_half(-1))
    lib.piece("pg1_heap_right", int(rx + 8), int(ry * 2 + 8), 2, int(ry + 4), boulder_half(1))
    lib.piece("pg1_heap_boulder", int(rx * 2 + 8), int(ry * 2 + 8), int(rx + 4), int(ry + 4), boulder)
    lib.piece("pg1_heap_crack", 32, int(ry * 2 + 6), 16, int(ry + 3), crack)
    lib.piece("pg1_heap_hollow", 64, 20, 32, 10, hollow)
    lib.piece("pg1_hammer", 56, 64, 6, 4, hammer)
    stones = []
    for name, c, r, seed, (tx, ty, rot) in HEAP_STONES:
        jig = 1 if c[0] > 0 else -1
        stones.append(place(art=f"pg1_heap_{name}", x=c[0], y=c[1], keys=[
            key(6), key(7, x=c[0] + jig * 2, y=c[1] - 2),
            key(10, ease="out", x=(c[0] + tx) / 2, y=min(c[1], ty) - 8, rotation=rot * 0.5),
            key(13, ease="in", x=tx, y=ty, rotation=rot), key(14, ease="out", y=ty - 2), key(15, y=ty)]))
    whole = place(art="pg1_heap_boulder", x=bx, y=by, frm=1, to=6)
    left = place(art="pg1_heap_left", x=bx - 1, y=by, frm=7, keys=[
        key(9, ease="out", x=bx - 14, y=by - 6, rotation=-20.0),
        key(13, ease="in", x=bx - 30, y=-14, rotation=-32.0), key(14, ease="out", y=-17), key(15, y=-14)])
    right = place(art="pg1_heap_right", x=bx + 1, y=by, frm=7, keys=[
        key(9, ease="out", x=bx + 14, y=by - 6, rotation=20.0),
        key(13, ease="in", x=bx + 30, y=-12, rotation=34.0), key(14, ease="out", y=-15), key(15, y=-12)])
    crk = place(art="pg1_heap_crack", x=bx, y=by, frm=5, to=6, alpha=0.0, keys=[key(6, alpha=1.0)])
    ham = place(art="pg1_hammer", x=bx + 52, y=by - 64, frm=2, to=8, alpha=0.0, rotation=-70.0, keys=[
        key(3, alpha=1.0), key(5, ease="in", rotation=8.0), key(6, ease="out", rotation=-16.0, y=by - 70, alpha=1.0),
        key(8, alpha=0.0, rotation=-40.0, y=by - 80)])
    lib.symbol("pg1_stones1", 16, [
        ("hollow", [place(art="pg1_heap_hollow", x=0, y=-4)]),
        ("stones", stones[:2] + [whole, left, right] + stones[2:]),
        ("hit", [crk, ham, puff(5, bx + 8, by - 26, life=4, scale=0.7), puff(12, -50, -4, life=3, scale=0.9),
                 puff(12, 46, -2, life=3, scale=0.9)]),
        ("key", [place(symbol="Pickup_51", name="p_51", x=0, y=-12, frm=16, to=16, scale=0.62, rotation=-18)]),
    ], cls="ReactionClip")


# ---------------------------------------------------------------- faces: the totem

# ---------------------------------------------------------------- fishes: the drying rack and the cat


def build(lib):
    before = set(lib.art) - {"pg1_dust", "pg1_glow"}
    build_boxes(lib)
    build_stars(lib)
    build_stones(lib)
    build_faces(lib)
    build_fishes(lib)
    # the targets' pictures let the pointer through: they are dropped on (by their bounds), never
    # tapped, and must not catch taps meant for what they reveal or for hotspots beside them
    for name in set(lib.art) - before:
        lib.art[name]["hit"] = "none"
    return [
        place(symbol="pg1_stars", name="stars", x=DX, y=DY),
        place(symbol="pg1_stones1", name="stones1", x=sq.HEAP[0], y=sq.HEAP[1]),
        place(symbol="pg1_faces", name="faces", x=sq.TOTEM[0], y=sq.TOTEM[1], scale=0.8),
        place(symbol="pg1_fishes", name="fishes", x=sq.RACK[0], y=sq.RACK[1]),
        place(symbol="pg1_boxes", name="boxes", x=sq.CRATE[0], y=sq.CRATE[1]),
    ]
