"""The drop targets of the village square: the nailed crate, the star door, the heap of stones,
the totem and the fish drying rack (with the cat). Each is drawn in its own coordinates around
the point where it stands in the square."""
import math

from scene_pg1_lib import f, pts_d, stone, shadow, wood_grad, star_d, zigzag, place, key, STONE
import scene_pg1_square as sq
import kit


# ---------------------------------------------------------------- shared bits

def dust(s):
    for (x, y, r, op) in ((-16, 4, 12, 0.55), (0, -4, 15, 0.6), (16, 4, 11, 0.5), (4, 8, 12, 0.45)):
        s.circle(x, y, r, s.rad([(0, "#f4e6c8", op), (100, "#e8d4a8", 0)]))


def make_shared(lib):
    lib.piece("pg1_dust", 64, 40, 32, 20, dust)
    lib.piece("pg1_glow", 64, 64, 32, 32, lambda s: s.circle(0, 0, 32, s.rad([(0, "#fff6b0", 0.95), (35, "#ffd860", 0.6), (100, "#ffb030", 0)])))


def puff(frame0, x, y, lift=-8, grow=1.6, life=5, scale=0.6, to=None):
    """a dust puff that swells and fades"""
    return place(art="pg1_dust", x=x, y=y, frm=frame0, to=to or frame0 + life, scale=scale, alpha=0.0,
                 keys=[key(frame0 + 1, alpha=1.0), key(frame0 + life, ease="out", alpha=0.0, y=y + lift, scale=scale * grow)])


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

TW = 36                  # half width of the totem pole
EYE_L, EYE_R = (-16, -168), (16, -168)
MOUTH = (0, -124, 27, 13)     # centre x, y, half width, half height of the mouth cavity
JAW_DROP = 22


def totem(s):
    wood = ("#d08a4a", "#8a4a24", "#5e2e14")
    g = s.lin([(0, wood[1]), (40, wood[0]), (70, wood[0]), (100, wood[1])], 0, 0, 100, 0)
    shadow(s, 8, 0, 50, 8, 0.28)
    # foot
    s.path(f"M-44 0L-34 -14L34 -14L44 0Z", s.lin([(0, "#8a4a24"), (100, "#5e2e14")]))
    # pole
    s.rect(-TW + 6, -212, 2 * TW - 12, 200, g)
    # lower face: a small grinning face with painted cheeks
    s.rect(-TW, -84, 2 * TW, 70, g, rx=10, stroke=wood[2], sw=1.5)
    for sx in (-1, 1):
        s.ellipse(sx * 14, -62, 9, 6, "#3a1a0a")
        s.circle(sx * 14, -62, 3, "#e8c25a")
        s.path(f"M{sx * 30} -50l-4 10", stroke="#2f8f8a", sw=3)
    s.path("M-18 -38Q0 -24 18 -38Q0 -30 -18 -38Z", "#3a1a0a")
    s.path("M-4 -58L0 -46L4 -58", stroke=wood[2], sw=2)
    zigzag(s, -TW + 4, TW - 4, -90, 3, 8, "#e8c25a", 2)
    # main face
    s.rect(-TW, -200, 2 * TW, 104, g, rx=14, stroke=wood[2], sw=1.5)
    # brow
    s.path(f"M-30 -182Q-16 -196 0 -182Q16 -196 30 -182", stroke=wood[2], sw=5)
    s.path(f"M-30 -183Q-16 -196 0 -183Q16 -196 30 -183", stroke="#e0a060", sw=1.5)
    # eye on the left, carved; empty socket on the right
    totem_eye(s, *EYE_L)
    ex, ey = EYE_R
    s.ellipse(ex, ey, 11, 8, "#2a140a", stroke=wood[2], sw=2)
    s.ellipse(ex + 1, ey + 1.5, 7, 4.5, "#120804")
    # nose
    s.path("M0 -174L-9 -146Q0 -140 9 -146Z", s.lin([(0, "#e0a060"), (100, "#8a4a24")]), stroke=wood[2], sw=1.3)
    # mouth cavity (the jaw covers its lower part until it opens)
    mx, my, mw, mh = MOUTH
    s.path(f"M{mx - mw} {my - mh}Q{mx} {my - mh - 5} {mx + mw} {my - mh}L{mx + mw - 3} {my + mh + JAW_DROP}L{mx - mw + 3} {my + mh + JAW_DROP}Z", "#1e0c04")
    s.ellipse(mx, my + 5, mw * 0.7, 6, "#a83a2a")
    # teeth
    d = ""
    for i in range(6):
        x = mx - mw + 4 + i * (2 * mw - 8) / 5
        d += f"M{f(x - 3)} {my - mh}L{f(x)} {my - mh + 6}L{f(x + 3)} {my - mh}Z"
    s.path(d, "#f6ecd0")
    s.path(f"M{mx - mw - 2} {my - mh}Q{mx} {my - mh - 7} {mx + mw + 2} {my - mh}", stroke=wood[2], sw=3)
    # paint stripes
    for sx in (-1, 1):
        s.path(f"M{sx * 32} -160l-2 14M{sx * 27} -160l-2 14", stroke="#2f8f8a", sw=2.5)
    # crest: a carved sun with wings
    s.path("M-34 -204Q-60 -226 -56 -244Q-40 -232 -20 -214Z", s.lin([(0, "#e8a050"), (100, "#9a5a2c")]), stroke=wood[2], sw=1.3)
    s.path("M34 -204Q60 -226 56 -244Q40 -232 20 -214Z", s.lin([(0, "#e8a050"), (100, "#9a5a2c")]), stroke=wood[2], sw=1.3)
    s.path("M-52 -236L-36 -218M-46 -240L-28 -214M52 -236L36 -218M46 -240L28 -214", stroke="#2f8f8a", sw=1.6)
    s.path("M-30 -200Q0 -236 30 -200Z", s.lin([(0, "#f0b860"), (100, "#a8642e")]), stroke=wood[2], sw=1.5)
    for i in range(5):
        a = math.radians(-160 + i * 35)
        s.path(f"M{f(math.cos(a) * 20)} {f(-206 + math.sin(a) * 18)}L{f(math.cos(a) * 30)} {f(-206 + math.sin(a) * 28)}", stroke="#e8c25a", sw=3)
    s.circle(0, -212, 6, "#e8c25a", stroke=wood[2], sw=1.2)
    s.rect(-TW + 8, -196, 10, 90, "#ffffff", op=0.12)


def totem_eye(s, x=0, y=0):
    s.ellipse(x, y, 11, 8, "#f6ecd0", stroke="#5e2e14", sw=2)
    s.circle(x, y, 5.5, "#2f8f8a", stroke="#1e4a48", sw=1)
    s.circle(x, y, 2.6, "#120804")
    s.circle(x - 2, y - 2, 1.3, "#ffffff")


def jaw(s):
    # lower lip and chin, drawn from the middle of the mouth's bottom edge
    mx, my, mw, mh = MOUTH
    g = s.lin([(0, "#d08a4a"), (100, "#9a5a2c")])
    s.path(f"M{-mw - 4} -{mh * 2}Q0 {-mh * 2 + 8} {mw + 4} -{mh * 2}L{mw + 2} {JAW_DROP - 2}Q0 {JAW_DROP + 4} {-mw - 2} {JAW_DROP - 2}Z", g, stroke="#5e2e14", sw=1.5)
    s.path(f"M{-mw} -{mh * 2 - 1}Q0 {-mh * 2 + 8} {mw} -{mh * 2 - 1}", stroke="#3a1a0a", sw=2.5)
    d = ""
    for i in range(5):
        x = -mw + 6 + i * (2 * mw - 12) / 4
        d += f"M{f(x - 3)} -{mh * 2 - 1}L{f(x)} -{mh * 2 + 5}L{f(x + 3)} -{mh * 2 - 1}Z"
    s.path(d, "#f6ecd0")
    s.path(f"M-10 {JAW_DROP - 8}Q0 {JAW_DROP - 2} 10 {JAW_DROP - 8}", stroke="#5e2e14", sw=1.5)


def build_faces(lib):
    lib.piece("pg1_totem", 124, 264, 62, 254, totem)
    lib.piece("pg1_totem_eye", 26, 20, 13, 10, totem_eye)
    mx, my, mw, mh = MOUTH
    lib.piece("pg1_totem_jaw", 2 * mw + 14, 2 * mh + JAW_DROP + 8, mw + 7, 2 * mh + 3, jaw)
    jy = my + mh
    jaw_p = place(art="pg1_totem_jaw", x=mx, y=jy, keys=[
        key(8), key(9, y=jy - 2), key(13, ease="out", y=jy + JAW_DROP), key(14, y=jy + JAW_DROP - 3), key(15, y=jy + JAW_DROP)])
    eye = place(art="pg1_totem_eye", x=EYE_R[0], y=EYE_R[1], frm=2, alpha=0.0, scale=1.8, keys=[
        key(4, ease="in", alpha=1.0, scale=1.0)])
    glows = [place(art="pg1_glow", x=ex, y=ey, frm=4, alpha=0.0, scale=0.3, keys=[
        key(7, ease="out", alpha=1.0, scale=0.85), key(10, alpha=0.7, scale=0.6), key(16, alpha=0.55, scale=0.55)])
        for ex, ey in (EYE_L, EYE_R)]
    mouth_glow = place(art="pg1_glow", x=mx, y=my + 8, frm=10, alpha=0.0, scale=0.5, keys=[
        key(13, alpha=0.8, scale=0.9), key(16, alpha=0.35, scale=0.8)])
    lib.symbol("pg1_faces", 16, [
        ("pole", [place(art="pg1_totem")]),
        ("mouth", [mouth_glow]),
        ("jaw", [jaw_p]),
        ("eyes", [eye] + glows),
        ("hammer", [place(symbol="Pickup_47", name="p_47", x=mx, y=my - 1, frm=16, to=16, scale=0.5, rotation=-30)]),
    ], cls="ReactionClip")


# ---------------------------------------------------------------- fishes: the drying rack and the cat

RP = 60          # posts at +-RP
BAR = -112       # the bar the hooks hang from
HOOKS = {29: -28, 30: 28}
HOOK_Y = BAR + 14
FISH_D = "M0 4C12 6 14 30 6 46L16 60L0 54L-16 60L-6 46C-14 30 -12 6 0 4Z"   # a fish hung by its mouth


def rack(s):
    shadow(s, 0, 2, 80, 8, 0.22)
    for x in (-RP, RP):
        s.rect(x - 4, BAR - 10, 8, -BAR + 10, wood_grad(s), rx=3)
        s.path(f"M{x - 9} 0L{x} -14L{x + 9} 0Z", "#6e3a1c")
    s.rect(-RP - 10, BAR - 4, 2 * RP + 20, 8, "#8a4a24", rx=4, stroke="#5e2e14", sw=1)
    s.rect(-RP, -30, 2 * RP, 5, "#7a431f", rx=2)
    # little thatch roof
    s.path(f"M{-RP - 18} {BAR - 8}L0 {BAR - 34}L{RP + 18} {BAR - 8}Q0 {BAR - 2} {-RP - 18} {BAR - 8}Z", s.lin([(0, "#f0b860"), (100, "#a86a34")]))
    s.path(f"M{-RP + 4} {BAR - 14}L-20 {BAR - 26}M{RP - 4} {BAR - 14}L20 {BAR - 26}M0 {BAR - 32}V{BAR - 6}", stroke="#9a5a2c", sw=1.2)
    # hooks
    for hx in HOOKS.values():
        s.path(f"M{hx} {BAR + 2}V{HOOK_Y - 4}Q{hx} {HOOK_Y + 4} {hx + 5} {HOOK_Y + 1}", stroke="#5a5a5a", sw=2.2)
    # strings of drying leaves on the lower rail
    for i in range(5):
        x = -RP + 14 + i * 23
        kit.leaf(s, x, -26, 14, 100 + (i % 2) * 20, col=("#6a8a3a", "#9ab85a"), vein="#4a6a2a", wid=0.3, slits=0)


def rack_marks(s):
    # painted fish outlines under the empty hooks: where the fish go
    for hx in HOOKS.values():
        s.group(f"translate({hx} {HOOK_Y})")
        s.path(FISH_D, "#fff3d6", 0.35, stroke="#fff3d6", sw=1.6, extra=' stroke-dasharray="4 3"')
        s.end()


def hanging_fish(body, belly, fin):
    def draw(s):
        # hung by the mouth on the hook at the origin; the fish hangs down
        s.path("M0 0V6", stroke="#5a5a5a", sw=2)
        s.path(FISH_D, s.lin([(0, body), (100, belly)], 0, 0, 100, 0), stroke="#2a3a4a", sw=1.4)
        s.path("M7 20Q16 26 12 34Q8 28 5 30Z", fin)
        s.path("M-7 20Q-16 26 -12 34Q-8 28 -5 30Z", fin)
        s.path("M-8 16Q0 22 8 16", stroke="#2a3a4a", sw=1.3)
        sc = "M-5 28q5 4 10 0M-4 36q4 4 8 0"
        s.path(sc, stroke="#2a3a4a", sw=1)
        for sx in (-1, 1):
            s.circle(sx * 5, 10, 2.2, "#ffffff", stroke="#2a3a4a", sw=0.8)
            s.circle(sx * 5, 10, 1, "#1a1a1a")
        s.ellipse(-4, 24, 2, 8, "#ffffff", 0.35)
    return draw


def cat_body(s, pose):
    fur, dark, light = "#e8904a", "#a85a24", "#fbd8a8"
    ink = "#4a2410"
    if pose == "leap":
        # stretched out flying to the left, paws forward
        s.path("M-30 -2Q-16 -14 6 -12Q24 -12 32 -4Q24 4 6 6Q-14 8 -30 -2Z", fur, stroke=ink, sw=1.4)
        s.path("M30 -4Q46 -10 56 -22", stroke=fur, sw=6)
        s.path("M30 -4Q46 -10 56 -22", stroke=ink, sw=0.8)
        s.path("M-24 2L-40 8M-20 4L-38 14M24 2L38 12M20 4L32 16", stroke=fur, sw=5)
        head = (-34, -8)
    elif pose == "sit":
        # sitting on the bar, leaning down to the left
        s.path("M-14 0Q-20 -22 -4 -30Q14 -34 20 -16Q22 -4 16 0Z", fur, stroke=ink, sw=1.4)
        s.path("M16 -2Q34 4 30 26Q28 36 36 40", stroke=fur, sw=5)
        s.path("M-10 0l-2 6M8 0l2 6", stroke=fur, sw=5)
        head = (-14, -28)
    else:
        # running to the left with two fish in its mouth
        s.path("M-26 -4Q-10 -16 10 -12Q26 -10 30 -2Q24 6 8 6Q-12 8 -26 -4Z", fur, stroke=ink, sw=1.4)
        s.path("M28 -4Q42 -16 40 -30", stroke=fur, sw=6)
        s.path("M-20 2L-30 14M-14 4L-12 16M18 2L30 14M12 4L14 16", stroke=fur, sw=5)
        head = (-30, -10)
    hx, hy = head
    s.circle(hx, hy, 11, fur, stroke=ink, sw=1.4)
    s.path(f"M{hx - 9} {hy - 6}L{hx - 8} {hy - 18}L{hx - 1} {hy - 10}ZM{hx + 9} {hy - 6}L{hx + 8} {hy - 18}L{hx + 1} {hy - 10}Z", fur, stroke=ink, sw=1.2)
    s.path(f"M{hx - 7} {hy - 8}L{hx - 7} {hy - 14}L{hx - 3} {hy - 10}Z", "#f4a0a0")
    s.ellipse(hx, hy + 4, 6, 4, light)
    for sx in (-1, 1):
        s.ellipse(hx + sx * 4.5, hy - 2, 2, 2.6, "#2a160a")
    s.path(f"M{hx - 1.5} {hy + 2}h3l-1.5 2z", "#d0606a")
    s.path(f"M{hx - 6} {hy + 3}h-8M{hx - 6} {hy + 5}l-7 3M{hx + 6} {hy + 3}h8M{hx + 6} {hy + 5}l7 3", stroke=ink, sw=0.7)
    d = ""
    for i in range(3):
        d += f"M{-8 + i * 8} -10q2 5 0 10"
    s.path(d, stroke=dark, sw=2)
    if pose == "run":
        for dx, col in ((-4, "#e8905a"), (4, "#8fb8d0")):
            s.path(f"M{hx + dx - 2} {hy + 6}C{hx + dx + 6} {hy + 12} {hx + dx + 4} {hy + 28} {hx + dx} {hy + 34}L{hx + dx + 6} {hy + 42}L{hx + dx - 4} {hy + 38}"
                   f"L{hx + dx - 10} {hy + 42}L{hx + dx - 6} {hy + 34}C{hx + dx - 10} {hy + 24} {hx + dx - 8} {hy + 12} {hx + dx - 2} {hy + 6}Z", col, stroke="#2a3a4a", sw=1)


def paper_fall(s):
    s.path("M-9 -7L9 -9L10 7L-8 9Z", "#f8f0dc", stroke="#a89070", sw=1)
    s.path("M-5 -3H5M-5 1H6M-5 5H3", stroke="#a89070", sw=0.8)


def build_fishes(lib):
    lib.piece("pg1_rack", 2 * RP + 44, -BAR + 50, RP + 22, -BAR + 40, rack)
    lib.piece("pg1_rack_marks", 2 * RP, 80, RP, 10, lambda s: (s.group(f"translate(0 {-HOOK_Y})"), rack_marks(s), s.end()))
    # the colours of the two fish as the items show them: 29 orange, 30 blue
    lib.piece("pg1_fish_29", 52, 64, 26, 2, hanging_fish("#f0a060", "#c85a2a", "#a8401c"))
    lib.piece("pg1_fish_30", 52, 64, 26, 2, hanging_fish("#9cc8d8", "#5a8aa8", "#4a7a98"))
    for pose in ("leap", "sit", "run"):
        lib.piece(f"pg1_cat_{pose}", 100, 80, 50, 44, lambda s, p=pose: cat_body(s, p))
    lib.piece("pg1_paper_fall", 24, 24, 12, 12, paper_fall)
    slots = []
    # Each hook reaches over both hooks (an empty picture that only gives it bounds): a fish let go
    # anywhere on the rack overlaps both free hooks and so hangs on its own, in its own colour.
    reach = HOOKS[30] - HOOKS[29] + 52
    lib.piece("pg1_fish_reach", reach, 64, reach / 2, 2, lambda s: None)
    for k, hx in HOOKS.items():
        lib.symbol(f"pg1_fish{k}", 1, [("fish", [place(art=f"pg1_fish_{k}"), place(art="pg1_fish_reach", x=-hx)])])
        slots.append(place(symbol=f"pg1_fish{k}", name=f"obj{k}", x=hx, y=HOOK_Y, frm=1, to=24, keys=[
            key(9), key(11, ease="in", x=-6 + hx * 0.1, y=BAR - 22, rotation=20.0 if hx < 0 else -20.0, alpha=1.0),
            key(12, alpha=0.0)]))
    sit_y = BAR - 4
    leap = place(art="pg1_cat_leap", x=170, y=-20, frm=2, to=7, keys=[
        key(4, ease="out", x=90, y=BAR - 60), key(7, ease="in", x=22, y=sit_y - 10)])
    sit = place(art="pg1_cat_sit", x=16, y=sit_y, frm=8, to=11, keys=[key(10, x=10, y=sit_y + 2), key(11, x=8)])
    # off over the wall top to the left, and away over the hut's roof
    wall_top = sq.WALL_TOP - 6 - sq.RACK[1]
    run = place(art="pg1_cat_run", x=0, y=sit_y, frm=12, to=22, keys=[
        key(14, ease="out", x=-50, y=wall_top - 30), key(15, ease="in", x=-90, y=wall_top),
        key(20, x=-300, y=wall_top, alpha=1.0), key(22, ease="in", alpha=0.0, x=-360, y=wall_top - 40)])
    paper = place(art="pg1_paper_fall", x=0, y=BAR + 4, frm=13, to=23, keys=[
        key(15, x=14, y=BAR + 30, rotation=40.0), key(17, x=-8, y=BAR + 62, rotation=-30.0),
        key(20, x=10, y=-40, rotation=30.0), key(23, ease="out", x=2, y=-10, rotation=0.0)])
    lib.symbol("pg1_fishes", 24, [
        ("rack", [place(art="pg1_rack"), place(art="pg1_rack_marks", x=0, y=HOOK_Y, frm=1, to=1)]),
        ("fish", slots),
        ("cat", [leap, sit, run]),
        ("paper", [paper, place(symbol="Pickup_8", name="p_8", x=2, y=-12, frm=24, to=24, scale=0.6, rotation=-8)]),
    ], cls="PlacementGroup")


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
