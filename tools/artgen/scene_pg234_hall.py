"""The hall of masks (pg3): a tall hall of carved pillars, torchlight and masks."""
import math
import random

from scene_pg234_kit import (SVG, f, smooth, dots_d, glow, shade, stone_wall, stone_floor, beam, post, rope_bind, hook,
                             peg, jar, mask, mask_face, mask_silhouette, mask_outline, mask_eyes, wall_torch, flame,
                             rrect_d, ring, dashed, art, sym, K, INK)

from scene_pg234_hall_plan import (FLOOR, FRIEZE, MASK_Y, MASK_X, MASK_K, NUM_Y, NUMBERS, DD, SOCKET_DX,  # noqa: F401
                                    SOCKET_Y, BD, PG3_SPOTS)
import scene_pg234_doors as doors


def pillar(s, x, w, top=0, bottom=FLOOR + 6, seed=1):
    """a tall carved wooden pillar with a face near the top and rope bindings"""
    s.rect(x - w / 2 + 6, top, w, bottom - top, "#0a0402", op=0.35)
    s.rect(x - w / 2, top, w, bottom - top, s.lin([(0, "#4a2410"), (40, "#a0612f"), (70, "#b87a44"), (100, "#5e3218")], 0, 0, 100, 0), rx=6)
    d = ""
    for yy in range(int(top + 30), int(bottom - 20), 22):
        d += f"M{f(x - w / 2 + 3)} {f(yy)}L{f(x)} {f(yy + 9)}L{f(x + w / 2 - 3)} {f(yy)}"
    s.path(d, stroke="#5e3218", sw=1.6, extra=' stroke-opacity="0.55"')
    s.rect(x - w / 2 - 5, bottom - 16, w + 10, 16, s.lin([(0, "#8a4a24"), (100, "#4a2410")]), rx=3)
    for yy in (top + 190, bottom - 40):
        rope_bind(s, x, yy, w + 2, 14)


def floor_runner(s, cx, y0, y1, w0, w1):
    """a woven runner on the floor leading to the double door"""
    s.path(f"M{f(cx - w0 / 2)} {f(y0)}L{f(cx + w0 / 2)} {f(y0)}L{f(cx + w1 / 2)} {f(y1)}L{f(cx - w1 / 2)} {f(y1)}Z",
           s.lin([(0, "#8a3020"), (100, "#b8452c")]))
    d = ""
    for u in (0.12, 0.88):
        d += f"M{f(cx - w0 / 2 + w0 * u)} {f(y0)}L{f(cx - w1 / 2 + w1 * u)} {f(y1)}"
    s.path(d, stroke="#e8c25a", sw=3)
    zz = []
    for i in range(9):
        t = i / 8
        y = y0 + (y1 - y0) * t
        w = w0 + (w1 - w0) * t
        zz.append((cx + (w * 0.22 if i % 2 else -w * 0.22), y))
    s.path("M" + " ".join(f"{f(a)} {f(b)}" for a, b in zz), stroke="#f0d6a0", sw=2.2)


def pg3_bg(lib):
    s = SVG(800, 480)
    # the tall dark upper hall and its stone walls
    s.rect(0, 0, 800, 480, "#2a1a14")
    stone_wall(s, 0, 0, 800, FLOOR, bw=70, bh=38, cols=("#8e6e52", "#7a5c44", "#684c38"), mortar="#2e1e14", seed=17)
    shade(s, 0, 0, 800, 220, op0=0.8, op1=0.1)
    shade(s, 0, 220, 800, FLOOR, op0=0.1, op1=0.3)
    # high rafters in the dark
    for x0, x1 in ((-40, 300), (500, 840)):
        s.path(f"M{f(x0)} 0L{f((x0 + x1) / 2)} 40L{f(x1)} 0", stroke="#1a0c06", sw=10)
    beam(s, 0, 20, 800, 12, cols=("#5e3218", "#3a1e0e"))
    # torchlight pools on the walls
    for (x, y, r) in ((262, 250, 150), (511, 250, 150)):
        glow(s, x, y, r, "#ffb060", 0.38)
    # the floor
    stone_floor(s, FLOOR, 480, vx=380, vy=-150, cols=("#a08a70", "#7e6a55", "#4e4030"))
    s.rect(0, FLOOR - 4, 800, 8, "#3a2c20")
    glow(s, 380, FLOOR + 40, 260, "#ffb060", 0.25, rx=300, ry=60)
    floor_runner(s, DD[0], FLOOR, 480, 150, 260)
    # the double door's carved stone frame and lintel
    cx, ty, w = DD
    s.rect(cx - w / 2 - 22, ty - 22, w + 44, FLOOR - ty + 22, s.lin([(0, "#b9a588"), (100, "#8a7560")]), rx=6)
    s.rect(cx - w / 2 - 4, ty - 4, w + 8, FLOOR - ty + 4, "#2a1a10")
    for sx in (-1, 1):
        d = ""
        for yy in range(int(ty + 10), FLOOR - 10, 26):
            d += f"M{f(cx + sx * (w / 2 + 13))} {f(yy)}l{f(sx * 5)} 8l{f(-sx * 5)} 8"
        s.path(d, stroke="#6e5a44", sw=2)
    # the barred door's frame
    bx, bty, bw = BD
    s.rect(bx - bw / 2 - 18, bty - 20, bw + 36, FLOOR - bty + 20, s.lin([(0, "#b9a588"), (100, "#8a7560")]), rx=6)
    s.rect(bx - bw / 2 - 3, bty - 3, bw + 6, FLOOR - bty + 3, "#2a1a10")
    s.path(f"M{f(bx - bw / 2 - 22)} {f(bty - 24)}Q{f(bx)} {f(bty - 44)} {f(bx + bw / 2 + 22)} {f(bty - 24)}L{f(bx + bw / 2 + 22)} {f(bty - 12)}"
           f"Q{f(bx)} {f(bty - 30)} {f(bx - bw / 2 - 22)} {f(bty - 12)}Z", s.lin([(0, "#c07a3e"), (100, "#7a431f")]))
    # the frieze: a painted beam resting on the pillars
    x0, y0, x1, y1 = FRIEZE
    s.rect(x0 + 6, y0 + 8, x1 - x0, y1 - y0, "#0a0402", op=0.4)
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lin([(0, "#b0703a"), (100, "#6e3c1e")]), rx=6)
    s.rect(x0 + 10, y0 + 10, x1 - x0 - 20, y1 - y0 - 20, s.lin([(0, "#d8b888"), (100, "#b89468")]), rx=4)
    tri = ""
    for i in range(int((x1 - x0) / 14)):
        xx = x0 + 7 + i * 14
        tri += f"M{f(xx)} {f(y0 + 2)}l7 7l7 -7Z" if xx + 14 < x1 else ""
        tri += f"M{f(xx)} {f(y1 - 2)}l7 -7l7 7Z" if xx + 14 < x1 else ""
    s.path(tri, "#e8c25a", 0.8)
    # decorative masks: above the barred door and in the left bay
    mask(s, 605, 138, 44, wood=("#c98446", "#7a431f"))
    mask(s, 88, 96, 40, wood=("#d8a060", "#8a5228"), accent="#c2553a")
    mask(s, 640, 70, 30, wood=("#b87a4a", "#6e3a1c"))
    # the pillars, in front of the frieze ends, with lit torches
    pillar(s, 262, 34, top=0)
    pillar(s, 511, 34, top=0)
    pillar(s, 8, 30, top=0)
    for x in (262, 511):
        mask(s, x, 205, 26, wood=("#d08a4a", "#7a3e1c"))
        wall_torch(s, x, 262, 44)
    # peg on the right pillar for the bead string
    peg(s, 506, 318)
    shade(s, 0, 430, 800, 480, op0=0.0, op1=0.4)
    return lib.add("pg3_bg", s)


# ---------------------------------------------------------------- the masks (masskss)
def mask_slot_art(lib, k):
    s = SVG(70, 80)
    mask_face(s, k, 35, 40, MASK_K)
    return lib.add(f"pg3_mask{k}", s, 35, 40)


def mask_wall_art(lib):
    """the painted silhouettes and the blank plaques under them"""
    x0, y0, x1, y1 = FRIEZE
    s = SVG(x1 - x0, y1 - y0)
    for k, mx in MASK_X.items():
        cx, cy = mx - x0, MASK_Y - y0
        s.ellipse(cx, cy + 2, 36, 40, "#6e4a2a", 0.25)
        mask_silhouette(s, k, cx, cy, MASK_K)
        s.rect(cx - 15, NUM_Y - y0 - 1, 30, 28, "#5e3a1c", rx=5)
        s.rect(cx - 12, NUM_Y - y0 + 2, 24, 22, "#3a2010", rx=4)
    return lib.add("pg3_maskwall", s)


def eye_glow_art(lib, k):
    s = SVG(70, 80)
    (ex0, ey), (ex1, _), er = mask_eyes(k)
    for ex in (ex0, ex1):
        x, y = 35 + ex * MASK_K, 40 + ey * MASK_K
        s.circle(x, y, er * 3.2, s.rad([(0, "#fff3b0", 0.9), (100, "#ffb040", 0)]))
        s.ellipse(x, y, er * MASK_K, er * 0.62 * MASK_K, "#fff8d0")
    return lib.add(f"pg3_eyes{k}", s, 35, 40, hit="none")


def number_glow_art(lib):
    s = SVG(40, 40)
    s.circle(20, 20, 19, s.rad([(0, "#ffd060", 0.85), (100, "#ff9a30", 0)]))
    return lib.add("pg3_numglow", s, 20, 20, hit="none")


def masks(lib):
    wall = mask_wall_art(lib)
    nglow = number_glow_art(lib)
    n = 24
    x0, y0 = FRIEZE[0], FRIEZE[1]
    slots, eyes, glows, nums = [], [], [], []
    for i, (k, mx) in enumerate(MASK_X.items()):
        a = mask_slot_art(lib, k)
        slot = lib.symbol(f"pg3_Mask{k}", 1, [("mask", [art(a)])])
        f0 = 3 + i * 3
        # each mask nods once as its eyes light
        slots.append(sym(slot, mx, MASK_Y, name=f"obj{k}", rotation=0.0,
                         keys=[K(f0, rotation=0.0), K(f0 + 1, ease="out", rotation=-5.0), K(f0 + 3, ease="inout", rotation=3.0),
                               K(f0 + 5, ease="inout", rotation=0.0)]))
        eyes.append(art(eye_glow_art(lib, k), mx, MASK_Y, frm=2, alpha=0.0, rotation=0.0,
                        keys=[K(f0, alpha=0.0, rotation=0.0), K(f0 + 1, ease="out", alpha=1.0, rotation=-5.0),
                              K(f0 + 3, ease="inout", rotation=3.0), K(f0 + 5, ease="inout", rotation=0.0)]))
        g0 = 12 + i * 2
        glows.append(art(nglow, mx, NUM_Y + 13, frm=2, alpha=0.0, scale=0.4,
                         keys=[K(g0, alpha=0.0, scale=0.4), K(g0 + 3, ease="out", alpha=1.0, scale=1.3), K(g0 + 6, ease="inout", scale=1.0, alpha=0.8)]))
        nums.append({"text": NUMBERS[k], "x": mx, "y": NUM_Y, "size": 24, "color": "#fff0b8", "align": "center",
                     "from": 2, "alpha": 0.0, "keys": [K(g0, alpha=0.0), K(g0 + 3, ease="out", alpha=1.0)]})
    return lib.symbol("pg3_Masks", n, [("wall", [art(wall, x0, y0)]), ("slots", slots), ("eyes", eyes),
                                        ("numglow", glows), ("numbers", nums)], cls="PlacementGroup")


def pg3(lib):
    bg = pg3_bg(lib)
    items = [art(bg), sym(masks(lib), name="masskss")]
    items += doors.placements(lib)
    items += [
        sym("Pickup_11", 511, 336, name="p_11", scale=0.85, rotation=4),
        sym("Pickup_4", 92, 440, name="p_4", scale=0.85, rotation=-12),
        sym("Pickup_45", 640, 446, name="p_45", scale=0.8, rotation=24),
        sym("NavDown", 350, 445, name="pg1"),
    ]
    return {"frame": 10, "label": "pg3", "items": items}
