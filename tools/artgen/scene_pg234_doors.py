"""The two doors of the hall of masks: the double door (doors3) and the barred door (doors3ds)."""
import math

from scene_pg234_kit import (SVG, f, smooth, dots_d, glow, shade, palm, leaf, bush, drum, rrect_d, ring, dashed, sample_d, dash_d,
                             art, sym, K, INK)
from scene_pg234_hall_plan import FLOOR, DD, SOCKET_DX, SOCKET_Y, BD

BRONZE = ("#f0c870", "#c08a3a", "#7a5220")


def leaf_panel(s, x0, w, h, flip=False):
    """one carved wooden door leaf, drawn from x0 with width w and height h (top at 0)"""
    g = s.lin([(0, "#8a4a24"), (50, "#b0703a"), (100, "#7a4020")], 0, 0, 100, 0)
    s.rect(x0, 0, w, h, g, rx=3)
    # planks and two carved panels
    d = ""
    for i in range(1, 4):
        d += f"M{f(x0 + w * i / 4)} 6V{f(h - 6)}"
    s.path(d, stroke="#5e3218", sw=1.5, extra=' stroke-opacity="0.7"')
    for (py, ph) in ((16, h * 0.36), (h * 0.58, h * 0.34)):
        s.rect(x0 + 10, py, w - 20, ph, "none", stroke="#5e3218", sw=3)
        s.rect(x0 + 14, py + 4, w - 28, ph - 8, "#ffffff", op=0.06)
        cx, cy = x0 + w / 2, py + ph / 2
        s.path(f"M{f(cx)} {f(cy - ph * 0.3)}L{f(cx + w * 0.22)} {f(cy)}L{f(cx)} {f(cy + ph * 0.3)}L{f(cx - w * 0.22)} {f(cy)}Z",
               "none", stroke="#e8c25a", sw=2)
    for yy in (h * 0.12, h * 0.88):
        s.rect(x0, yy - 5, w, 10, s.lin([(0, BRONZE[1]), (100, BRONZE[2])]))
        for i in range(3):
            s.circle(x0 + w * (i + 0.5) / 3, yy, 2.6, BRONZE[0])
    # the edge where the leaves meet
    ex = x0 if flip else x0 + w
    s.path(f"M{f(ex)} 0V{f(h)}", stroke="#3a1e0e", sw=3)


def double_door_parts(lib):
    cx, ty, w = DD
    h = FLOOR - ty
    lw = w / 2
    # the leaves, registered at their hinges
    s = SVG(lw, h)
    leaf_panel(s, 0, lw, h)
    left = lib.add("pg3_dd_left", s, 0, 0)
    s = SVG(lw, h)
    leaf_panel(s, 0, lw, h, flip=True)
    right = lib.add("pg3_dd_right", s, lw, 0)
    # what lies beyond: a bright passage towards the pond
    s = SVG(w, h)
    s.rect(0, 0, w, h, s.lin([(0, "#9fd6e0"), (60, "#d8f0d0"), (100, "#8ab070")]))
    glow(s, w / 2, h * 0.3, w * 0.6, "#fff8e0", 0.9)
    palm(s, w * 0.2, h * 0.75, h * 0.55, 10, flat="#6aa672", fronds=6, seed=3)
    palm(s, w * 0.85, h * 0.8, h * 0.45, -8, flat="#5f9a6a", fronds=6, seed=5)
    s.path(f"M0 {f(h * 0.72)}Q{f(w / 2)} {f(h * 0.64)} {f(w)} {f(h * 0.72)}V{f(h)}H0Z", "#7ab070")
    s.ellipse(w / 2, h * 0.86, w * 0.32, h * 0.07, "#5ab0c8")
    s.ellipse(w / 2, h * 0.85, w * 0.26, h * 0.045, "#8fd8e8")
    for i in range(5):
        t = i / 5
        s.rect(w * 0.5 - w * (0.14 + t * 0.22), h * (0.9 + t * 0.02), w * (0.28 + t * 0.44), 3, "#c9b89a", op=0.8)
    s.rect(0, 0, w, h, s.lin([(0, "#1a0c06", 0.0), (100, "#1a0c06", 0.35)], 0, 0, 100, 0))
    beyond = lib.add("pg3_dd_beyond", s, 0, 0)
    s = SVG(w + 80, 140)
    s.ellipse(s.w / 2, 70, s.w / 2, 68, s.rad([(0, "#fff6d0", 0.75), (100, "#fff6d0", 0)]))
    spill = lib.add("pg3_dd_light", s, s.w / 2, 70, hit="none")
    # the sockets: carved recesses in the shape of each handle half
    s = SVG(w, 80)
    for k, sx in ((31, -1), (32, 1)):
        x = w / 2 + sx * SOCKET_DX
        s.ellipse(x, 40, 30, 30, "#1a0c06", 0.35)
        for d in HALF_SHAPES:
            pts = [half_point(px, py, k, x, 40) for px, py in sample_d(d)]
            s.path("M" + "L".join(f"{f(a)} {f(b)}" for a, b in pts) + "Z", "#2a140a", 0.55)
            s.path(dash_d(pts, 4, 3), stroke="#f0d6a0", sw=1.8, extra=' stroke-opacity="0.9"')
    sockets = lib.add("pg3_dd_sockets", s, w / 2, 40)
    return left, right, beyond, spill, sockets


# the outside of a handle half as the item shows it (a ring half and its plate, in a 60 x 60
# box); item 32 is the mirror image of item 31
HALF_SHAPES = ("M38 13C20 13 12 21 12 30C12 39 20 47 38 47L38 40C25 40 20 36 20 30C20 24 25 20 38 20Z",
               "M41 8L45 8Q49 8 49 12L49 48Q49 52 45 52L41 52Q37 52 37 48L37 12Q37 8 41 8Z")
SLOT_SCALE = 0.86


def half_point(px, py, k, x, y):
    if k == 32:
        px = 60 - px
    return x + (px - 30) * SLOT_SCALE, y + (py - 30) * SLOT_SCALE


def double_door(lib):
    """the double door: both handle halves in, the doors swing open onto the way to the pond"""
    left, right, beyond, spill, sockets = double_door_parts(lib)
    cx, ty, w = DD
    n = 15
    lw = w / 2
    halves_sym = {k: lib.symbol(f"pg3_Handle{k}", 1, [("handle", [sym(f"ItemArt_{k}", scale=SLOT_SCALE)])]) for k in (31, 32)}
    items_back = [art(beyond, cx - lw, ty)]
    open_s = 0.12

    def swing(base_x, hinge):
        # a point on a leaf at base_x follows its hinge as the leaf turns
        return hinge + (base_x - hinge) * open_s
    leaves = [
        art(left, cx - lw, ty, scaleX=1.0, keys=[K(5, scaleX=1.0), K(7, ease="in", scaleX=0.92), K(13, ease="out", scaleX=open_s)]),
        art(right, cx + lw, ty, scaleX=1.0, keys=[K(5, scaleX=1.0), K(7, ease="in", scaleX=0.92), K(13, ease="out", scaleX=open_s)]),
    ]
    sock = art(sockets, cx, SOCKET_Y, to=4)
    slots = []
    for k, sx in ((31, -1), (32, 1)):
        bx = cx + sx * SOCKET_DX
        hinge = cx + sx * lw
        slots.append(sym(halves_sym[k], bx, SOCKET_Y, name=f"obj{k}", rotation=0.0, scaleX=1.0,
                         keys=[K(2, rotation=0.0), K(4, ease="inout", rotation=sx * 35.0), K(5, ease="inout", rotation=0.0, x=bx, scaleX=1.0),
                               K(7, ease="in", x=hinge + (bx - hinge) * 0.92, scaleX=0.92),
                               K(13, ease="out", x=swing(bx, hinge), scaleX=open_s)]))
    light = art(spill, cx, FLOOR - 10, frm=6, alpha=0.0, scale=0.6,
                keys=[K(8, alpha=0.6, scale=0.85), K(13, ease="out", alpha=1.0, scale=1.0)])
    nav = sym("NavUp", cx, 300, name="pg5", frm=n, to=n)
    return lib.symbol("pg3_Doors", n, [("beyond", items_back), ("leaves", leaves), ("sockets", [sock]), ("slots", slots),
                                        ("light", [light]), ("nav", [nav])], cls="PlacementGroup")


# ---------------------------------------------------------------- the barred door (doors3ds)
BAR_Y = (248, 300, 352)
BAR_SLIDE = 112


def barred_parts(lib):
    cx, ty, w = BD
    h = FLOOR - ty
    # the door leaf, registered at its hinge on the left
    s = SVG(w, h)
    s.rect(0, 0, w, h, s.lin([(0, "#6e3a1c"), (50, "#9a5a2c"), (100, "#5e3218")], 0, 0, 100, 0), rx=3)
    d = ""
    for i in range(1, 5):
        d += f"M{f(w * i / 5)} 4V{f(h - 4)}"
    s.path(d, stroke="#3a1e0e", sw=2, extra=' stroke-opacity="0.7"')
    for yy in (18, h - 18):
        s.rect(0, yy - 6, w, 12, "#3a2a20")
        for i in range(4):
            s.circle(w * (i + 0.5) / 4, yy, 2.6, "#8a7a6a")
    s.circle(w * 0.78, h * 0.52, 6, "#3a2a20")
    leaf = lib.add("pg3_bd_leaf", s, 0, 0)
    # the dark way beyond, with the evening glow of the drum circle at its end
    s = SVG(w, h)
    s.rect(0, 0, w, h, s.lin([(0, "#1a0c08"), (100, "#2a140a")]))
    s.path(f"M{f(w * 0.25)} {f(h)}L{f(w * 0.42)} {f(h * 0.45)}H{f(w * 0.58)}L{f(w * 0.75)} {f(h)}Z", "#4a2a18")
    s.rect(w * 0.36, h * 0.18, w * 0.28, h * 0.28, s.lin([(0, "#f08a50"), (100, "#ffd080")]), rx=w * 0.1)
    glow(s, w / 2, h * 0.32, w * 0.5, "#ffb060", 0.6)
    s.path(f"M{f(w * 0.36)} {f(h * 0.46)}h{f(w * 0.28)}", stroke="#3a1e0e", sw=3)
    way = lib.add("pg3_bd_way", s, 0, 0)
    # one bronze bar, registered at its left end
    s = SVG(w + 24, 18)
    s.rect(0, 2, w + 24, 14, s.lin([(0, BRONZE[0]), (55, BRONZE[1]), (100, BRONZE[2])]), rx=5, stroke=INK, sw=1.2)
    s.path(f"M6 6H{f(w + 16)}", stroke="#fff6d0", sw=2, extra=' stroke-opacity="0.6"')
    for xx in (w * 0.3, w * 0.7):
        s.rect(xx - 3, 2, 6, 14, BRONZE[2])
    bar = lib.add("pg3_bd_bar", s, 0, 9)
    # the brackets and the lock on the left jamb, and the right jamb the bars slide into
    s = SVG(36, h)
    for yy in BAR_Y:
        y = yy - ty
        s.rect(8, y - 13, 26, 26, s.lin([(0, "#5a4a3a"), (100, "#2a2018")]), rx=4, stroke=INK, sw=1)
    s.rect(2, h * 0.5 - 48, 32, 40, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), rx=6, stroke=INK, sw=1.4)
    s.circle(18, h * 0.5 - 32, 5, "#1a0c06")
    s.path(f"M18 {f(h * 0.5 - 30)}V{f(h * 0.5 - 20)}", stroke="#1a0c06", sw=4)
    left_jamb = lib.add("pg3_bd_lock", s, 0, 0)
    s = SVG(30, h + 20)
    s.rect(0, 0, 30, h + 20, s.lin([(0, "#9c8a70"), (100, "#6e5a44")], 0, 0, 100, 0), rx=4)
    for yy in BAR_Y:
        y = yy - ty + 20
        s.rect(0, y - 9, 12, 18, "#1a0c06", op=0.8)
    d = ""
    for yy in range(30, int(h), 40):
        d += f"M2 {yy}H28"
    s.path(d, stroke="#5e5040", sw=1.5)
    right_jamb = lib.add("pg3_bd_jamb", s, 0, 20)
    # the key, registered where it enters the lock
    s = SVG(50, 24)
    copper = ("#f0b070", "#c87a3a", "#7a3e1a")
    s.path("M0 12H30", stroke=INK, sw=6)
    s.path("M0 12H30", stroke=copper[1], sw=4)
    s.rect(4, 12, 6, 8, copper[1], stroke=INK, sw=0.8)
    s.circle(38, 12, 10, s.lin([(0, copper[0]), (100, copper[2])]), stroke=INK, sw=1.2)
    s.circle(38, 12, 4.5, "#2a1a10")
    s.path(dots_d(33, 6, 1.3) + dots_d(44, 16, 1.2) + dots_d(20, 11, 1), "#4fb0a0")
    key = lib.add("pg3_bd_key", s, 2, 12)
    s = SVG(60, 60)
    s.circle(30, 30, 28, s.rad([(0, "#fff3b0", 0.9), (100, "#ffc060", 0)]))
    flash = lib.add("pg3_bd_flash", s, 30, 30, hit="none")
    return leaf, way, bar, left_jamb, right_jamb, key, flash


def barred_door(lib):
    """the bronze key turns, the bars slide into the wall, the door swings open"""
    leaf, way, bar, lock, jamb, key, flash = barred_parts(lib)
    cx, ty, w = BD
    n = 15
    x0 = cx - w / 2
    lock_x, lock_y = x0 - 18 + 18, ty + (FLOOR - ty) * 0.5 - 32
    bars = []
    for i, yy in enumerate(BAR_Y):
        f0 = 7 + i
        bars.append(art(bar, x0 - 10, yy, to=f0 + 4, alpha=1.0,
                        keys=[K(f0, x=x0 - 10.0, alpha=1.0), K(f0 + 2, ease="in", x=x0 - 10.0 + BAR_SLIDE * 0.45, alpha=1.0),
                              K(f0 + 4, x=x0 - 10.0 + BAR_SLIDE, alpha=0.0)]))
    items = [
        ("way", [art(way, x0, ty)]),
        ("leaf", [art(leaf, x0, ty, scaleX=1.0, keys=[K(11, scaleX=1.0), K(14, ease="inout", scaleX=0.16)])]),
        ("bars", bars),
        ("jambs", [art(lock, x0 - 18, ty), art(jamb, cx + w / 2 - 4, ty)]),
        ("key", [art(key, lock_x + 24, lock_y, frm=2, alpha=0.0, rotation=0.0,
                     keys=[K(3, ease="out", alpha=1.0, x=lock_x + 2.0), K(4, rotation=0.0), K(7, ease="inout", rotation=90.0)])]),
        ("flash", [art(flash, lock_x, lock_y, frm=6, to=10, alpha=0.0, scale=0.5,
                       keys=[K(7, ease="out", alpha=1.0, scale=1.2), K(10, ease="in", alpha=0.0, scale=1.6)])]),
        ("nav", [sym("NavRight", cx, 300, name="pg4", frm=n, to=n)]),
    ]
    return lib.symbol("pg3_DoorsBars", n, items, cls="ReactionClip")


def placements(lib):
    return [sym(double_door(lib), name="doors3"), sym(barred_door(lib), name="doors3ds")]
