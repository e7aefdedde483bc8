"""The hall's gong (win2click) and torch (win3click), the torch shrine (pz2) and the gong chest
(pz3), all in the left bay of the hall of masks (pg3)."""
import math

from scene_pg234_kit import SVG, f, dots_d, ring, flame, art, sym, K, INK
from scene_pg234_puzzles import (BRONZE, CREAM, painted_numbers, rivets, sparkles, glow_art, clip, hotspot, trigger,
                                 dial_panel, see_through)

GONG_C, GONG_R, GONG_HANG = (85, 214), 36, (85, 176)
TORCH_X = 192


def stage_svg(x0, y0, w, h):
    """an SVG whose drawing uses stage coordinates for the box x0, y0, w, h"""
    s = SVG(w, h)
    s.group(f"translate({f(-x0)} {f(-y0)})")
    return s


def add_stage(lib, name, s, x0, y0, hit=None):
    s.end()
    return lib.add(name, s, -x0, -y0, hit=hit)


# ---------------------------------------------------------------- the gong (win2click)
def gong_parts(lib):
    # the frame on the wall: two posts, a carved cross beam and the cords
    x0, y0 = 26, 132
    s = stage_svg(x0, y0, 120, 152)
    for px in (38, 132):
        s.rect(px - 5 + 3, 146, 10, 130, "#0a0402", op=0.35)
        s.rect(px - 5, 146, 10, 128, s.lin([(0, "#5e3218"), (50, "#b0703a"), (100, "#4a2410")], 0, 0, 100, 0), rx=3)
        s.path(f"M{f(px - 7)} 272H{f(px + 7)}L{f(px + 4)} 281H{f(px - 4)}Z", "#4a2410")
        s.circle(px, 252, 3, BRONZE[1], stroke=INK, sw=0.8)
    s.path("M28 150Q26 138 34 136H136Q144 138 142 150L138 152Q85 146 32 152Z", "#0a0402", 0.3)
    s.path("M27 146Q25 134 33 132H137Q145 134 143 146L139 148Q85 142 31 148Z", s.lin([(0, "#c98446"), (100, "#6e3c1e")]), stroke=INK, sw=1.2)
    s.path("M40 139H130", stroke="#e8c25a", sw=1.6)
    s.path(dots_d(55, 139, 2) + dots_d(85, 139, 2.4) + dots_d(115, 139, 2), "#c2553a")
    for hx in (70, 100):
        s.path(f"M{f(hx)} 146L{f(85 + (hx - 85) * 0.4)} 180", stroke="#d8b878", sw=2)
    # the peg the mallet hangs on
    s.rect(126, 182, 14, 5, "#6b3a1c", rx=2)
    frame = add_stage(lib, "pg3_gong_frame", s, x0, y0)
    # the gong, registered where it hangs
    cx, cy = GONG_C
    r = GONG_R
    s = SVG(2 * r + 10, 2 * r + 14)
    ox, oy = r + 4, 5
    gx, gy = ox, oy + (cy - GONG_HANG[1])
    s.circle(gx + 3, gy + 5, r, "#0a0402", 0.35)
    s.circle(gx, gy, r, s.rad([(0, "#ffe8a0"), (45, "#e0a848"), (85, "#a8702a"), (100, "#6e4418")], 40, 35, 70), stroke=INK, sw=1.4)
    ring(s, gx, gy, r * 0.82, r * 0.82, "#7a5220", 1.6, 0.7)
    ring(s, gx, gy, r * 0.6, r * 0.6, "#fff0b0", 1.2, 0.5)
    d = ""
    for i in range(12):
        a = math.radians(i * 30)
        d += f"M{f(gx + math.cos(a) * r * 0.3)} {f(gy + math.sin(a) * r * 0.3)}L{f(gx + math.cos(a) * r * 0.52)} {f(gy + math.sin(a) * r * 0.52)}"
    s.path(d, stroke="#8a5a20", sw=1.6)
    s.circle(gx, gy, r * 0.22, s.rad([(0, "#fff6c8"), (100, "#c08a3a")], 40, 35, 70), stroke="#7a5220", sw=1)
    s.path(f"M{f(gx - r * 0.7)} {f(gy - r * 0.2)}Q{f(gx - r * 0.6)} {f(gy - r * 0.65)} {f(gx - r * 0.15)} {f(gy - r * 0.78)}",
           stroke="#ffffff", sw=2.4, extra=' stroke-opacity="0.45"')
    for hx in (-6, 6):
        s.circle(gx + hx, gy - r + 3, 2.2, "#3a2a20")
    disc = lib.add("pg3_gong_disc", s, ox, oy)
    # the mallet, registered at its grip, pointing down
    s = SVG(24, 62)
    s.path("M12 3V42", stroke=INK, sw=6)
    s.path("M12 3V42", stroke="#c48a52", sw=4)
    s.path("M12 6V12", stroke="#c2553a", sw=4)
    s.ellipse(12, 48, 10, 11, s.rad([(0, "#f6e4b8"), (100, "#b89060")], 40, 35, 70), stroke=INK, sw=1.2)
    s.path("M5 44Q12 40 19 44M4 50Q12 46 20 50", stroke="#8a6a3a", sw=1.1)
    mallet = lib.add("pg3_gong_mallet", s, 12, 3)
    # a ring of sound and the sheen left on the bronze
    s = SVG(100, 100)
    ring(s, 50, 50, 46, 46, "#fff3c0", 3, 0.9)
    ring(s, 50, 50, 40, 40, "#ffd070", 1.6, 0.6)
    wave = lib.add("pg3_gong_wave", s, 50, 50, hit="none")
    sheen = glow_art(lib, "pg3_gong_sheen", 2 * r + 40, 2 * r + 40, "#fff0a0", 0.85)
    return frame, disc, mallet, wave, sheen


def gong(lib, spark):
    n = 20
    frame, disc, mallet, wave, sheen = gong_parts(lib)
    hx, hy = GONG_HANG
    rest = (133, 184)
    m = clip(lib, "pg3_GongM", [art(frame), art(disc, hx, hy), art(mallet, *rest)])
    dkeys = [K(4, rotation=0.0), K(5, ease="out", rotation=-5.0), K(7, ease="inout", rotation=4.0), K(9, ease="inout", rotation=-3.0),
             K(11, ease="inout", rotation=2.0), K(14, ease="inout", rotation=-1.0), K(17, ease="inout", rotation=0.0)]
    mkeys = [K(2, x=float(rest[0]), y=float(rest[1]), rotation=0.0), K(3, ease="inout", x=158.0, y=252.0, rotation=158.0),
             K(4, ease="in", rotation=127.0), K(6, ease="out", rotation=150.0), K(10, ease="inout", x=float(rest[0]), y=float(rest[1]), rotation=0.0),
             K(12, ease="inout", rotation=-4.0), K(14, ease="inout", rotation=0.0)]
    waves = []
    for f0 in (4, 7, 10, 13):
        waves.append(art(wave, *GONG_C, frm=f0, to=min(n - 1, f0 + 6), alpha=0.9, scale=0.8,
                         keys=[K(min(n - 1, f0 + 6), ease="out", alpha=0.0, scale=1.9)]))
    cx, cy = GONG_C
    layers = [
        ("sheen", [art(sheen, cx, cy, frm=4, alpha=0.0, keys=[K(6, ease="out", alpha=1.0), K(12, ease="inout", alpha=0.55),
                                                             K(16, ease="inout", alpha=0.9), K(20, ease="inout", alpha=0.8)])]),
        ("gong", [sym(m, name="m", to=1), art(frame, frm=2), art(disc, hx, hy, frm=2, rotation=0.0, keys=dkeys)]),
        ("shine", [art(sheen, cx, cy, frm=4, alpha=0.0, scale=0.6, keys=[K(5, ease="out", alpha=0.7), K(10, ease="inout", alpha=0.25),
                                                                       K(15, ease="inout", alpha=0.55), K(20, ease="inout", alpha=0.45)])]),
        ("mallet", [art(mallet, *rest, frm=2, rotation=0.0, keys=mkeys)]),
        ("waves", waves),
        ("sparks", sparkles(spark, ((cx - 30, cy - 26, 5), (cx + 28, cy + 20, 8), (cx + 24, cy - 30, 12), (cx - 26, cy + 26, 15)), n, 0.7)),
    ]
    return trigger(lib, "pg3_Gong", "win2click", n, layers)


# ---------------------------------------------------------------- the torch (win3click)
def torch_parts(lib):
    x0, y0 = TORCH_X - 25, 176
    s = stage_svg(x0, y0, 50, 104)
    x = TORCH_X
    # the iron plate and ring on the wall
    s.rect(x - 10, 246, 20, 30, s.lin([(0, "#4a3a30"), (100, "#2a1e18")]), rx=4)
    s.path(dots_d(x, 252, 2) + dots_d(x, 270, 2), "#8a7a68")
    s.path(f"M{f(x - 11)} 258Q{f(x - 13)} 246 {f(x)} 248Q{f(x + 13)} 246 {f(x + 11)} 258", stroke="#3a2a20", sw=3.4)
    # the stick and its wrapped, sooty head
    s.path(f"M{f(x - 4)} 272L{f(x - 6)} 206L{f(x + 6)} 206L{f(x + 4)} 272Z", s.lin([(0, "#5e3218"), (50, "#a0612f"), (100, "#5e3218")], 0, 0, 100, 0))
    s.path(f"M{f(x - 11)} 208Q{f(x - 13)} 190 {f(x - 8)} 182Q{f(x)} 176 {f(x + 8)} 182Q{f(x + 13)} 190 {f(x + 11)} 208Z",
           s.lin([(0, "#6e5a44"), (100, "#3a2a20")]), stroke="#1a0c06", sw=1.2)
    s.path(f"M{f(x - 11)} 196Q{f(x)} 201 {f(x + 11)} 196M{f(x - 11)} 204Q{f(x)} 209 {f(x + 11)} 204M{f(x - 9)} 188Q{f(x)} 192 {f(x + 9)} 188",
           stroke="#c9b08a", sw=1.6, extra=' stroke-opacity="0.7"')
    s.path(f"M{f(x - 6)} 183Q{f(x)} 180 {f(x + 5)} 184", stroke="#1a0c06", sw=2)
    body = add_stage(lib, "pg3_torch", s, x0, y0)
    s = SVG(40, 50)
    flame(s, 20, 47, 42)
    fl = lib.add("pg3_torch_flame", s, 20, 47, hit="none")
    halo = glow_art(lib, "pg3_torch_glow", 220, 220, "#ffc870", 0.8, 0.55)
    return body, fl, halo


def torch(lib, spark):
    n = 14
    body, fl, halo = torch_parts(lib)
    m = clip(lib, "pg3_TorchM", [art(body)])
    fx, fy = TORCH_X, 186
    fkeys = [K(3, scaleX=0.2, scaleY=0.2), K(5, ease="out", scaleX=1.1, scaleY=1.2), K(7, ease="inout", scaleX=0.9, scaleY=0.92),
             K(9, ease="inout", scaleX=1.05, scaleY=1.08), K(11, ease="inout", scaleX=0.95, scaleY=0.96), K(14, ease="inout", scaleX=1.0, scaleY=1.0)]
    layers = [
        ("glow", [art(halo, fx, fy - 20, frm=3, alpha=0.0, scale=0.4,
                      keys=[K(6, ease="out", alpha=1.0, scale=1.0), K(9, alpha=0.8), K(11, alpha=0.95), K(14, ease="inout", alpha=0.9)])]),
        ("torch", [sym(m, name="m", to=1), art(body, frm=2)]),
        ("flame", [art(fl, fx, fy, frm=3, scaleX=0.2, scaleY=0.2, alpha=0.9, keys=fkeys)]),
        ("sparks", sparkles(spark, ((fx - 12, fy - 8, 2), (fx + 10, fy - 20, 3), (fx, fy - 44, 6)), n, 0.6)),
    ]
    return trigger(lib, "pg3_Torch", "win3click", n, layers)


# ---------------------------------------------------------------- the torch shrine (pz2)
SH = (162, 322, 74, 52)          # the stone body: x, y, w, h
SH_DOOR = (170, 330, 58, 42)     # the doorway


def shrine_parts(lib):
    x0, y0, w, h = SH
    s = stage_svg(150, 290, 100, 108)
    s.ellipse(199, 395, 50, 6, "#0a0402", 0.4)
    # plinth, with a band for the numbers
    s.rect(155, 372, 88, 22, s.lin([(0, "#b9a588"), (100, "#7d6c56")]), rx=4, stroke="#3a2c20", sw=1.2)
    s.rect(160, 376, 78, 14, "#5e5040", rx=3, op=0.55)
    # the stone body and the dark doorway
    s.rect(x0, y0, w, h, s.lin([(0, "#c9b89a"), (100, "#8f7d66")]), rx=3, stroke="#3a2c20", sw=1.2)
    s.path(f"M{f(x0 + 4)} {f(y0 + 18)}H{f(x0 + 8)}M{f(x0 + w - 8)} {f(y0 + 30)}H{f(x0 + w - 4)}", stroke="#6e5a44", sw=1.4)
    dx, dy, dw, dh = SH_DOOR
    s.rect(dx - 2, dy - 2, dw + 4, dh + 4, "#2a1a10", rx=3)
    # the roof: a carved wooden gable with a little mask
    s.path("M152 326L199 294L246 326L240 330L199 302L158 330Z", "#0a0402", 0.3)
    s.path("M150 322L199 292L248 322L242 327L199 299L156 327Z", s.lin([(0, "#c98446"), (100, "#6e3c1e")]), stroke=INK, sw=1.2)
    s.path("M160 322L199 300L238 322Z", s.lin([(0, "#8a4a24"), (100, "#5e3218")]))
    s.circle(199, 312, 6, "#e8c25a", stroke=INK, sw=1)
    s.circle(199, 312, 2.4, "#c2553a")
    body = add_stage(lib, "pg3_shrine", s, 150, 290)
    # the inside, lit
    s = SVG(dw, dh)
    s.rect(0, 0, dw, dh, s.lin([(0, "#3a2010"), (100, "#8a5a30")]), rx=2)
    s.ellipse(dw / 2, dh * 0.65, dw * 0.45, dh * 0.4, s.rad([(0, "#ffe8a0", 0.8), (100, "#ffd070", 0)]))
    s.rect(2, dh - 8, dw - 4, 6, "#6e5a44", rx=2)
    inside = lib.add("pg3_shrine_inside", s)
    # the two door leaves, each registered at its hinge
    leaves = []
    for side in (-1, 1):
        lw = dw / 2
        s = SVG(lw, dh)
        s.rect(0, 0, lw, dh, s.lin([(0, "#a0612f"), (100, "#5e3218")]), rx=2, stroke=INK, sw=1)
        s.rect(3, 4, lw - 6, dh - 8, "none", rx=2, stroke="#e8c25a", sw=1.1)
        edge = lw - 4 if side < 0 else 4
        s.circle(edge, dh / 2, 2.6, BRONZE[1], stroke=INK, sw=0.8)
        for i in range(2):
            s.circle(lw / 2 + (i - 0.5) * 8 * (1 if side < 0 else -1), dh * 0.25, 1.8, CREAM)
        leaves.append(lib.add(f"pg3_shrine_leaf{'l' if side < 0 else 'r'}", s, 0 if side < 0 else lw, 0))
    return body, inside, leaves


def shrine(lib, spark):
    n = 14
    body, inside, (left, right) = shrine_parts(lib)
    dx, dy, dw, dh = SH_DOOR
    hits = clip(lib, "pg3_ShrineHits", [art(body), art(left, dx, dy), art(right, dx + dw, dy)])
    cx = dx + dw / 2
    lk = [K(3, scaleX=1.0), K(4, ease="out", scaleX=1.04), K(9, ease="inout", scaleX=0.16), K(11, ease="inout", scaleX=0.24), K(13, ease="inout", scaleX=0.2)]
    layers = [
        ("glow", [art(glow_art(lib, "pg3_shrine_glow", 160, 120, "#ffd070", 0.8), cx, dy + dh / 2, frm=6, alpha=0.0,
                      keys=[K(10, ease="out", alpha=1.0), K(14, alpha=0.7)])]),
        ("body", [sym(hits, name="hits", to=1), art(body, frm=2)]),
        ("inside", [art(inside, dx, dy, frm=2)]),
        ("item", [sym("ItemArt_14", cx, dy + dh / 2 + 2, frm=2, to=n - 1, scale=0.62),
                  sym("Pickup_14", cx, dy + dh / 2 + 2, name="p_14", frm=n, to=n, scale=0.62)]),
        ("leaves", [art(left, dx, dy, frm=2, scaleX=1.0, keys=lk), art(right, dx + dw, dy, frm=2, scaleX=1.0, keys=lk)]),
        ("numbers", painted_numbers(["3", "10", "5", "7"], 199, 372, 18, "#fff0b8", 23, 9, n, fade=(9, 12))),
        ("sparks", sparkles(spark, ((cx - 34, dy, 8), (cx + 36, dy + 10, 9), (cx, dy - 18, 11)), n, 0.7)),
    ]
    return hotspot(lib, "pg3_Shrine", "clickNum6_Corrected", n, layers)


# ---------------------------------------------------------------- the gong chest (pz3)
GC = (30, 146, 306)      # left, right, the lid's back edge


def chest_parts(lib):
    x0, x1, yb = GC
    w = x1 - x0
    cx = (x0 + x1) / 2
    s = stage_svg(x0 - 8, 330, w + 16, 68)
    s.ellipse(cx, 392, w * 0.56, 6, "#0a0402", 0.4)
    s.rect(x0, 338, w, 52, s.lin([(0, "#7a4020"), (100, "#3a1e0e")]), rx=4, stroke=INK, sw=1.4)
    for bx in (x0 + 18, x1 - 18):
        s.rect(bx - 5, 338, 10, 52, s.lin([(0, BRONZE[1]), (100, BRONZE[2])], 0, 0, 100, 0))
    for i in range(6):
        kx = x0 + 32 + i * 10.4
        s.circle(kx, 362, 4, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), stroke=INK, sw=0.8)
    s.path(f"M{f(x0 + 30)} 374H{f(x1 - 30)}", stroke="#c2553a", sw=2)
    rivets(s, [(x0 + 7, 346), (x1 - 7, 346), (x0 + 7, 382), (x1 - 7, 382)], 2.4)
    body = add_stage(lib, "pg3_chest", s, x0 - 8, 330)
    s = SVG(w, 34)
    s.path(f"M6 2H{f(w - 6)}L{f(w)} 32H0Z", s.lin([(0, "#5e3218"), (100, "#3a1e0e")]))
    s.path(f"M11 5H{f(w - 11)}L{f(w - 6)} 30H6Z", s.lin([(0, "#0e0604"), (100, "#3a1e0e")]))
    inside = lib.add("pg3_chest_inside", s, w / 2, 2)
    # the lid shut: a curved top and its band, registered at the hinge
    s = SVG(w + 6, 40)
    s.path(f"M9 3Q{f(w / 2 + 3)} -2 {f(w - 3)} 3L{f(w + 3)} 26H3Z", s.lin([(0, "#a0612f"), (100, "#6e3c1e")]), stroke=INK, sw=1.2)
    s.path(f"M20 9Q{f(w / 2 + 3)} 4 {f(w - 14)} 9", stroke=BRONZE[1], sw=2.2)
    s.rect(3, 25, w, 12, s.lin([(0, BRONZE[1]), (100, BRONZE[2])]), rx=3, stroke=INK, sw=1.1)
    s.rect(w / 2 - 4, 26, 14, 13, s.lin([(0, BRONZE[0]), (100, BRONZE[2])]), rx=2, stroke=INK, sw=1)
    lid = lib.add("pg3_chest_lid", s, w / 2 + 3, 3)
    s = SVG(w + 6, 44)
    s.path(f"M3 42H{f(w + 3)}L{f(w - 2)} 3Q{f(w / 2 + 3)} -1 8 3Z", s.lin([(0, "#3a1e0e"), (100, "#7a4020")]), stroke=INK, sw=1.2)
    s.path(f"M10 38H{f(w - 4)}L{f(w - 8)} 8H14Z", s.lin([(0, "#a0612f"), (100, "#c98446")]))
    s.path(f"M18 30Q{f(w / 2 + 3)} 22 {f(w - 12)} 30", stroke="#e8c25a", sw=1.6)
    lid_open = lib.add("pg3_chest_lid_open", s, w / 2 + 3, 42)
    return body, inside, lid, lid_open


def chest(lib, spark):
    n = 15
    x0, x1, yb = GC
    cx = (x0 + x1) / 2
    body, inside, lid, lid_open = chest_parts(lib)
    hits = clip(lib, "pg3_ChestHits", [art(body), art(lid, cx, yb)])
    ix, iy = cx, 326
    layers = [
        ("glow", [art(glow_art(lib, "pg3_chest_glow", 200, 110, "#ffd070", 0.75), cx, 312, frm=7, alpha=0.0, keys=[K(11, ease="out", alpha=0.9), K(15, alpha=0.6)])]),
        ("lidopen", [art(lid_open, cx, yb + 2, frm=6, scaleY=0.0, keys=[K(9, ease="out", scaleY=1.1), K(11, ease="inout", scaleY=0.96), K(13, ease="inout", scaleY=1.0)])]),
        ("inside", [art(inside, cx, yb + 4, frm=2)]),
        ("item", [sym("ItemArt_20", ix, iy, frm=5, to=n - 1, scale=0.8, rotation=14),
                  sym("Pickup_20", ix, iy, name="p_20", frm=n, to=n, scale=0.8, rotation=14)]),
        ("body", [sym(hits, name="hits", to=1), art(see_through(lib, body), frm=2, x=0.0, keys=[K(2, x=0.0), K(3, x=-2.0), K(4, x=2.0), K(5, x=0.0)])]),
        ("lid", [art(lid, cx, yb, frm=2, to=6, scaleY=1.0, keys=[K(2, y=float(yb)), K(3, y=yb - 4.0), K(6, ease="in", scaleY=0.0, y=float(yb))])]),
        ("sparks", sparkles(spark, ((cx - 46, 296, 9), (cx + 48, 306, 10), (cx + 4, 280, 12)), n)),
    ]
    return hotspot(lib, "pg3_GongChest", "clickNum7_Corrected", n, layers)


# ---------------------------------------------------------------- the place
def pg3(lib):
    spark = "pg2_sparkle"
    scene = [
        sym(gong(lib, spark), name="win2"),
        sym(torch(lib, spark), name="win3"),
        sym(chest(lib, spark), name="pz3"),
        sym(shrine(lib, spark), name="pz2"),
    ]
    panels = [dial_panel(4, "pz20", "clickNum6_Corrected"), dial_panel(6, "pz30", "clickNum7_Corrected")]
    return scene, panels
