"""The puzzles of the square's close-ups: the well winch lock (zoom1), the pot tray on the potter's
cart (zoom2, with its close-up panel), the bench lock (zoom5), the fountain tiles (zoom6, with
its panel) and the lens view of the fountain tiles (View_5).

Hotspots stand at (0, 0) of the game screen; their parts are drawn and placed in stage
coordinates."""
import math

from scene_pg1_lib import f, pts_d, dots_d, place, key, pot, shadow, zigzag, plank_lines, carve_dots
import scene_pg1_zooms as zooms
from kit.strings import tr
from scene_pg1_puzzles_kit import (BRONZE, reveal_glow, rrect_d, painted, rivets, glow, sparkles, sym, clip,
                                   hotspot, swap_panel, dial_panel, board_frame, groove, tile_piece, bevel, mk)


def pad(x, y, w, h):
    """the shared transparent hit area over (x, y, w, h), for generous `hits`"""
    return place(symbol="HitArea", x=x, y=y, scaleX=round(w / 100, 3), scaleY=round(h / 100, 3))


def dial_plate(s, cx, cy, w, h, n=4, r=11, wood=("#a0612f", "#5e2e14")):
    """a carved lock plate with n small bronze dial wheels in a row"""
    s.path(rrect_d(cx - w / 2 + 3, cy - h / 2 + 5, w, h, 10), "#1a0c04", 0.35)
    s.path(rrect_d(cx - w / 2, cy - h / 2, w, h, 10), s.lin([(0, BRONZE[0]), (50, BRONZE[1]), (100, BRONZE[2])]), stroke="#3a1e0e", sw=1.6)
    s.path(rrect_d(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, 7), s.lin([(0, wood[0]), (100, wood[1])]), stroke="#3a1e0e", sw=1.2)
    step = (w - 36) / (n - 1) if n > 1 else 0
    for i in range(n):
        x = cx - (w - 36) / 2 + i * step
        s.circle(x, cy, r + 2.5, "#2a1408")
        s.circle(x, cy, r, s.rad([(0, BRONZE[0]), (70, BRONZE[1]), (100, BRONZE[2])], 40, 35, 70), stroke="#3a1e0e", sw=1)
        d = ""
        for k in range(10):
            a = math.radians(k * 36)
            d += f"M{f(x + math.cos(a) * r * 0.62)} {f(cy + math.sin(a) * r * 0.62)}L{f(x + math.cos(a) * r * 0.9)} {f(cy + math.sin(a) * r * 0.9)}"
        s.path(d, stroke="#5a3a14", sw=1)
        s.circle(x, cy, r * 0.34, "#5a3a14")
        s.path(f"M{f(x)} {f(cy - r - 4)}l-2.5 -4h5z", "#fff0b0")
    rivets(s, [(cx - w / 2 + 5, cy - h / 2 + 5), (cx + w / 2 - 5, cy - h / 2 + 5), (cx - w / 2 + 5, cy + h / 2 - 5),
               (cx + w / 2 - 5, cy + h / 2 - 5)], 2.2)


# ---------------------------------------------------------------- zoom1: the well winch (pz1)

CX = zooms.WELL_CX
ROPE_TOP = 182
CRANK_AXLE = (CX + 236, 160)
LOCK = (CX, 372, 160, 58)           # centre and size of the lock box on the ring
CHAIN = ((CX + 66, 340), (CX + 196, 326), (CX + 260, 212))   # from the shackle to the crank's handle
BUCKET_DOWN, BUCKET_UP = 314, 196   # the top of the bucket's handle, in the well and up at the drum


def crank(s):
    # from the end of the axle: the arm down, the handle out to the right
    s.path("M0 0V44H26", stroke="#4a2410", sw=9)
    s.path("M0 0V44H26", stroke="#8a5a2c", sw=5)
    s.path("M2 2V42", stroke="#c8904a", sw=1.4)
    s.circle(26, 44, 9, "#6e3a1c", stroke="#4a2410", sw=2)
    s.circle(24, 42, 3, "#a86a34")
    s.circle(0, 0, 5, "#5e2e14", stroke="#3a1a0a", sw=1.5)


def rope(s):
    s.path("M0 0V128", stroke="#c8a060", sw=4)
    s.path("M0 0V128", stroke="#8a6a3a", sw=1.2, extra=' stroke-dasharray="3 4"')


def bucket_back(s):
    # from the top of the handle: the handle, the inside and the back of the rim
    s.path("M-30 20Q-30 -2 0 -1Q30 -2 30 20", stroke="#4a4a4a", sw=3.2)
    s.path("M-30 20Q-30 -2 0 -1Q30 -2 30 20", stroke="#9a9a9a", sw=1.2)
    s.ellipse(0, 22, 30, 7, s.lin([(0, "#1a100a"), (100, "#4a3020")]), stroke="#3a1e0e", sw=1.5)
    s.ellipse(0, 24, 24, 4, "#2f5a6a", 0.8)


def bucket_front(s):
    g = s.lin([(0, "#7a431f"), (40, "#c98446"), (70, "#b8733e"), (100, "#6e3a1c")], 0, 0, 100, 0)
    s.path("M-30 22Q0 31 30 22L25 64Q0 71 -25 64Z", g, stroke="#3a1e0e", sw=1.5)
    d = ""
    for x in (-16, -5, 6, 17):
        d += f"M{x} {f(27 + abs(x) * -0.05)}L{f(x * 0.84)} 66"
    s.path(d, stroke="#6e3a1c", sw=1.1)
    for y, w in ((34, 28.6), (56, 26)):
        s.path(f"M{-w} {y}Q0 {y + 8} {w} {y}", stroke="#5a5a5a", sw=3.2)
        s.path(f"M{-w} {y - 1}Q0 {y + 7} {w} {y - 1}", stroke="#b0b0b0", sw=0.9)
    s.path("M-30 22Q0 31 30 22", stroke="#8a5226", sw=2.6)
    for sx in (-1, 1):
        s.circle(sx * 29, 21, 2.6, "#6a6a6a", stroke="#3a3a3a", sw=0.8)


def drop(s):
    s.path("M0 -5Q3 0 2.2 2Q1 4 0 4Q-1 4 -2.2 2Q-3 0 0 -5Z", "#bfeef4", stroke="#4a98a8", sw=0.6)


def chain_d(p0, p1, p2, n=18, t0=0.0, t1=1.0):
    """links along a quadratic curve, alternately seen flat and edge on"""
    flat, edge = "", ""
    for i in range(n):
        t = t0 + (t1 - t0) * (i + 0.5) / n
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
        dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
        a = math.degrees(math.atan2(dy, dx))
        if i % 2 == 0:
            flat += f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="7" ry="4" transform="rotate({f(a)} {f(x)} {f(y)})"/>'
        else:
            edge += f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="7" ry="1.6" transform="rotate({f(a)} {f(x)} {f(y)})"/>'
    return flat, edge


def chain(s, p0, p1, p2, n):
    flat, edge = chain_d(p0, p1, p2, n)
    s.add(f'<g fill="none" stroke="#3a3a3a" stroke-width="3.4">{flat}</g>')
    s.add(f'<g fill="none" stroke="#9a9a9a" stroke-width="1.6">{flat}</g>')
    s.add(f'<g fill="#5a5a5a" stroke="#2a2a2a" stroke-width="1">{edge}</g>')


def chain_taut(s):
    chain(s, *CHAIN, 22)


def chain_heap(s):
    # the chain fallen in a heap at the foot of the ring
    chain(s, (-40, 0), (-10, -16), (10, 2), 8)
    chain(s, (6, 0), (30, -12), (44, 4), 7)


def lock_box(opened):
    def draw(s):
        cx, cy, w, h = LOCK
        # the shackle the chain runs through
        sx, sy = CHAIN[0]
        lift = 8 if opened else 0
        s.path(f"M{sx - 9} {sy + 6 - lift}V{sy - 4 - lift}Q{sx - 9} {sy - 14 - lift} {sx} {sy - 14 - lift}Q{sx + 9} {sy - 14 - lift} {sx + 9} {sy - 4 - lift}V{sy + (2 if opened else 6)}",
               stroke="#3a3a3a", sw=6)
        s.path(f"M{sx - 9} {sy + 6 - lift}V{sy - 4 - lift}Q{sx - 9} {sy - 14 - lift} {sx} {sy - 14 - lift}Q{sx + 9} {sy - 14 - lift} {sx + 9} {sy - 4 - lift}V{sy + (2 if opened else 6)}",
               stroke="#a8a8a8", sw=2.4)
        s.path(rrect_d(cx - w / 2 + 4, cy - h / 2 + 6, w, h, 8), "#1a0c04", 0.35)
        s.path(rrect_d(cx - w / 2, cy - h / 2, w, h, 8), s.lin([(0, "#a0612f"), (100, "#5e2e14")]), stroke="#3a1a0a", sw=2)
        for x in (cx - w / 2 + 6, cx + w / 2 - 18):
            s.rect(x, cy - h / 2, 12, h, s.lin([(0, BRONZE[0]), (100, BRONZE[2])], 0, 0, 100, 0), stroke="#3a1e0e", sw=1)
        rivets(s, [(cx - w / 2 + 12, cy - h / 2 + 7), (cx - w / 2 + 12, cy + h / 2 - 7), (cx + w / 2 - 12, cy - h / 2 + 7),
                   (cx + w / 2 - 12, cy + h / 2 - 7)], 2.2)
        dial_plate(s, cx, cy + 2, w - 44, h - 16, r=10)
    return draw


def build_winch(lib):
    cx, cy, w, h = LOCK
    ax, ay = CRANK_AXLE
    lib.piece("zoom1_crank", 48, 70, 12, 12, crank, hit="none")
    lib.piece("zoom1_rope", 10, 132, 5, 2, rope, hit="none")
    lib.piece("zoom1_bucket_back", 72, 34, 36, 6, bucket_back, hit="none")
    lib.piece("zoom1_bucket_front", 72, 78, 36, 6, bucket_front, hit="none")
    lib.piece("zoom1_drop", 8, 12, 4, 6, drop, hit="none")
    top, bot, rx = zooms.WELL_RING
    lib.piece("zoom1_ring_front", 2 * rx + 8, bot - top + 48, rx + 4, 10, zooms.well_ring_front, at=(CX, top), hit="none")
    lib.piece("zoom1_chain", 220, 150, 0, 0, chain_taut, at=(CX + 50, 200), hit="none")
    lib.piece("zoom1_chain_heap", 100, 34, 50, 24, chain_heap, hit="none")
    lib.piece("zoom1_lock", w + 14, h + 40, 0, 0, lock_box(False), at=(cx - w / 2 - 4, cy - h / 2 - 30))
    lib.piece("zoom1_lock_open", w + 14, h + 40, 0, 0, lock_box(True), at=(cx - w / 2 - 4, cy - h / 2 - 30), hit="none")
    lx, ly = cx - w / 2 - 4, cy - h / 2 - 30
    clip(lib, "zoom1_lock_hits", [place(art="zoom1_lock", x=lx, y=ly), pad(200, 334, 260, 74)])
    last = 30
    up0, up1 = 10, 24
    rope_s = (BUCKET_DOWN - ROPE_TOP) / 128
    rope_e = (BUCKET_UP - ROPE_TOP) / 128
    turn = [key(up0, scaleY=1.0)]
    for i, fr in enumerate(range(up0 + 3, up1 + 1, 3)):
        turn.append(key(fr, scaleY=-1.0 if i % 2 == 0 else 1.0))
    if turn[-1]["scaleY"] != 1.0:
        turn.append(key(up1 + 1, scaleY=1.0))
    sway = [key(up1, rotation=0.0), key(up1 + 2, ease="out", rotation=5.0), key(up1 + 4, rotation=-3.0), key(up1 + 5, rotation=1.0), key(last, rotation=0.0)]
    rise = [key(up0, y=BUCKET_DOWN), key(up1, ease="inout", y=BUCKET_UP)]
    drops = []
    for i, f0 in enumerate((up1, up1 + 2)):
        x = CX + (-8 if i else 6)
        drops.append(place(art="zoom1_drop", x=x, y=BUCKET_UP + 66, frm=f0, to=f0 + 3, keys=[key(f0 + 3, ease="in", y=300.0)]))
    layers = [
        ("rope", [place(art="zoom1_rope", x=CX, y=ROPE_TOP, scaleY=round(rope_s, 3), keys=[
            key(up0, scaleY=round(rope_s, 3)), key(up1, ease="inout", scaleY=round(rope_e, 3))])]),
        ("shine", [reveal_glow(CX, BUCKET_UP + 30, up1, last, scaleX=1.3, scaleY=1.0)]),
        ("bucket", [place(art="zoom1_bucket_back", x=CX, y=BUCKET_DOWN, keys=mk(rise, sway)),
                    place(symbol="Pickup_32", name="p_32", x=CX + 3, y=BUCKET_UP + 4, frm=last, to=last, scale=0.7, rotation=-28),
                    place(art="zoom1_bucket_front", x=CX, y=BUCKET_DOWN, keys=mk(rise, sway))] + drops),
        ("ring", [place(art="zoom1_ring_front", x=CX, y=top)]),
        ("crank", [place(art="zoom1_crank", x=ax, y=ay, keys=turn)]),
        ("lock", [place(symbol="zoom1_lock_hits", name="hits", frm=1, to=1),
                  place(art="zoom1_lock", x=lx, y=ly, frm=2, to=5),
                  place(art="zoom1_lock_open", x=lx, y=ly, frm=6, to=last)]),
        ("chain", [place(art="zoom1_chain", x=CX + 50, y=200, to=8, keys=[
            key(6, y=200.0, alpha=1.0), key(8, ease="in", y=230.0, alpha=0.0)]),
            place(art="zoom1_chain_heap", x=CX + 118, y=446, frm=7, to=last, alpha=0.0, keys=[key(9, ease="out", alpha=1.0)])]),
        ("light", [glow(cx, cy + 2, 2, 7, 4, scaleX=1.4, scaleY=0.6, fade_from=5)]
         + sparkles([(cx - 44, cy, 2), (cx + 40, cy - 6, 3), (CX - 30, BUCKET_UP + 4, up1 + 1), (CX + 34, BUCKET_UP + 20, up1 + 2)], last, 0.7)),
    ]
    name = hotspot(lib, "zoom1_winch", "clickNum1_Corrected", last, layers)
    return [place(symbol=name, name="pz1")], [dial_panel(4, "pz10", "clickNum1_Corrected")]


# ---------------------------------------------------------------- zoom2: the pot tray (pz3)

C11, C15 = (230, 250), (460, 250)
FAN_R = 120
TRAY_HOLES = ([(C11[0] + FAN_R * math.cos(math.radians(a)), C11[1] - FAN_R * math.sin(math.radians(a))) for a in (100, 140, 180, 220, 260)]
              + [(C15[0] + FAN_R * math.cos(math.radians(a)), C15[1] - FAN_R * math.sin(math.radians(a))) for a in (80, 40, 0, -40, -80)]
              + [C11, (345, 165), (345, 250), (345, 335), C15])
TRAY_LINKS = [(k, 11) for k in range(1, 6)] + [(k, 15) for k in range(6, 11)] + [(11, 12), (11, 13), (11, 14), (12, 15), (13, 15), (14, 15)]
RED = ("#e0603a", "#8a2a18")
BLUE = ("#4a90d8", "#1e4a8a")
DRAWER = (360, 294, 140, 30)        # top middle, width, height of the tray's drawer front


def scene_xy(p):
    """where a hole of the close-up lies on the tray in the cart"""
    return 360 + (p[0] - 345) * 0.6, 226 + (p[1] - 250) * 0.36


def hole_colour(k):
    return RED[0] if k <= 5 else BLUE[0] if k <= 10 else "#e8b24a"


def pot_piece(cols, band):
    def draw(s):
        s.ellipse(0, 24, 19, 5, "#1a0c04", 0.35)
        pot(s, 0, 24, 44, 48, body=cols, band=band, neck=0.55)
    return draw


def tray_panel_board(s):
    ix, iy, iw, ih = board_frame(s, 45, 60, 600, 380, inner=("#c98446", "#8a4a24"))
    # red glaze under the left fan, blue under the right one
    s.circle(C11[0], C11[1], FAN_R + 44, s.rad([(0, RED[0], 0.0), (60, RED[0], 0.25), (100, RED[0], 0)]))
    s.circle(C15[0], C15[1], FAN_R + 44, s.rad([(0, BLUE[0], 0.0), (60, BLUE[0], 0.25), (100, BLUE[0], 0)]))
    plank_lines(s, ix, iy, ix + iw, iy + ih, 6, "#7a431f", 1.2, vertical=False)
    for a, b in TRAY_LINKS:
        groove(s, TRAY_HOLES[a - 1], TRAY_HOLES[b - 1], w=12)
    # a painted red pot and blue pot in the corners say which side is whose
    pot(s, ix + 36, iy + ih - 12, 30, 34, body=RED, band="#f6e0b0")
    pot(s, ix + iw - 36, iy + ih - 12, 30, 34, body=BLUE, band="#f6f0e0")


def tray_hole(k):
    def draw(s):
        s.circle(0, 0, 36, hole_colour(k), stroke="#3a1e0e", sw=2)
        s.circle(0, 0, 29, s.rad([(0, "#1a0c04"), (80, "#3a1e0e"), (100, "#5e2e14")]))
        s.path("M-26 -8Q-20 -26 0 -29", stroke="#ffffff", sw=2, extra=' stroke-opacity="0.35"')
    return draw


def tray_scene(s):
    """the tray on the cart (stage coordinates): its top with the fifteen holes, its front with
    the drawer's slot"""
    shadow(s, 360, 330, 184, 10, 0.3)
    top = [(206, 168), (514, 168), (530, 290), (190, 290)]
    s.path(pts_d(top), s.lin([(0, "#a8642e"), (100, "#d89858")]), stroke="#5e2e14", sw=2)
    s.path(pts_d([(214, 174), (506, 174), (520, 284), (200, 284)]), "none", stroke="#e8b070", sw=1.2)
    for a, b in TRAY_LINKS:
        (ax, ay), (bx, by) = scene_xy(TRAY_HOLES[a - 1]), scene_xy(TRAY_HOLES[b - 1])
        s.path(f"M{f(ax)} {f(ay)}L{f(bx)} {f(by)}", stroke="#5e2e14", sw=4.5)
    for k, p in enumerate(TRAY_HOLES, 1):
        x, y = scene_xy(p)
        s.ellipse(x, y, 14, 6, hole_colour(k), stroke="#3a1e0e", sw=1)
        s.ellipse(x, y + 0.5, 10.5, 4, "#2a1408")
    # the front with the drawer's slot
    s.path(pts_d([(190, 290), (530, 290), (530, 326), (190, 326)]), s.lin([(0, "#b8733e"), (100, "#6e3a1c")]), stroke="#5e2e14", sw=2)
    zigzag(s, 198, 280, 308, 4, 5, "#2f8f8a", 2)
    zigzag(s, 440, 522, 308, 4, 5, "#2f8f8a", 2)
    dx, dy, dw, dh = DRAWER
    s.rect(dx - dw / 2 - 2, dy - 1, dw + 4, dh + 3, "#1a0c04")


def drawer_front(s):
    dw, dh = DRAWER[2], DRAWER[3]
    s.path(rrect_d(-dw / 2, 0, dw, dh, 4), s.lin([(0, "#d89858"), (100, "#8a4a24")]), stroke="#4a2410", sw=1.6)
    s.path(rrect_d(-dw / 2 + 6, 5, dw - 12, dh - 10, 3), "none", stroke="#f0c070", sw=1.2)
    s.circle(0, dh / 2, 5, "#e8c25a", stroke="#5e2e14", sw=1.5)
    s.circle(-1.5, dh / 2 - 1.5, 1.5, "#fff6d0")


def drawer_box(s):
    # the open drawer seen from above: its floor between its side walls (it reaches back 32)
    dw = DRAWER[2]
    s.path(pts_d([(-dw / 2, 32), (-dw / 2 + 6, 0), (dw / 2 - 6, 0), (dw / 2, 32)]), s.lin([(0, "#5e2e14"), (100, "#b8733e")]), stroke="#3a1a0a", sw=1.2)
    s.path(pts_d([(-dw / 2 + 8, 32), (-dw / 2 + 12, 6), (dw / 2 - 12, 6), (dw / 2 - 8, 32)]), s.lin([(0, "#7a431f"), (100, "#d89858")]))
    s.path(f"M{-dw / 2 + 14} 14H{dw / 2 - 14}M{-dw / 2 + 12} 24H{dw / 2 - 12}", stroke="#8a5226", sw=1)


def build_tray(lib):
    lib.piece("zoom2_tray", 360, 176, 0, 0, tray_scene, at=(180, 160))
    lib.piece("zoom2_drawer_front", DRAWER[2] + 4, DRAWER[3] + 4, DRAWER[2] // 2 + 2, 2, drawer_front, hit="none")
    lib.piece("zoom2_drawer_box", DRAWER[2] + 4, 36, DRAWER[2] // 2 + 2, 2, drawer_box, hit="none")
    lib.piece("zoom2_pot_red", 50, 58, 25, 29, pot_piece(RED, "#f6e0b0"))
    lib.piece("zoom2_pot_blue", 50, 58, 25, 29, pot_piece(BLUE, "#f6f0e0"))
    lib.piece("zoom2_pot_red_s", 50, 58, 25, 29, pot_piece(RED, "#f6e0b0"), hit="none")
    lib.piece("zoom2_pot_blue_s", 50, 58, 25, 29, pot_piece(BLUE, "#f6f0e0"), hit="none")

    def pots(red_on):
        out = []
        for k in range(1, 11):
            x, y = scene_xy(TRAY_HOLES[k - 1])
            colour = "red" if k in red_on else "blue"
            out.append(place(art=f"zoom2_pot_{colour}_s", x=x, y=y - 8, scale=0.5))
        return out
    start = pots(range(6, 11))
    done = pots(range(1, 6))
    clip(lib, "zoom2_tray_hits", [place(art="zoom2_tray", x=180, y=160)] + start)
    dx, dy, dw, dh = DRAWER
    last = 20
    out0, out1 = 9, 15
    pull = 32
    layers = [
        ("tray", [place(symbol="zoom2_tray_hits", name="hits", frm=1, to=1),
                  place(art="zoom2_tray", x=180, y=160, frm=2, to=last)]),
        ("pots", [dict(p, **{"from": 2, "to": last}) for p in done]),
        ("drawer", [place(art="zoom2_drawer_box", x=dx, y=dy, scaleY=0.0, keys=[key(out0, scaleY=0.0), key(out1, ease="out", scaleY=1.0)]),
                    reveal_glow(dx, dy + 16, out1 - 1, last, scaleX=1.2, scaleY=0.4),
                    place(symbol="Pickup_44", name="p_44", x=dx, y=dy + 16, frm=last, to=last, scale=0.78, rotation=45),
                    place(art="zoom2_drawer_front", x=dx, y=dy, keys=[
                        key(6, x=dx), key(7, x=dx + 2.0), key(8, x=dx), key(out0, y=dy, scale=1.0), key(out1, ease="out", y=dy + pull, scale=1.05)])]),
        ("light", [glow(360, 228, 2, 8, 4, scaleX=3.2, scaleY=1.2, fade_from=6)]
         + sparkles([(240, 200, 2), (300, 260, 3), (420, 190, 3), (490, 250, 4), (dx - 40, dy + 20, out1), (dx + 44, dy + 10, out1 + 1)], last, 0.8)),
    ]
    name = hotspot(lib, "zoom2_tray_spot", "win14click", last, layers)

    # the close-up: ten pots in fifteen holes
    lib.piece("zoom2_tray_panel", 690, 480, 0, 0, tray_panel_board)
    for kind, k in (("red", 1), ("blue", 6), ("bare", 11)):
        lib.piece(f"zoom2_tray_hole_{kind}", 76, 76, 38, 38, tray_hole(k))
        clip(lib, f"zoom2_tray_holeclip_{kind}", [place(art=f"zoom2_tray_hole_{kind}")])
    holes = [place(symbol=f"zoom2_tray_holeclip_{'red' if k <= 5 else 'blue' if k <= 10 else 'bare'}", name=f"h{k}", x=x, y=y)
             for k, (x, y) in enumerate(TRAY_HOLES, 1)]
    clip(lib, "zoom2_tray_piece_red", [place(art="zoom2_pot_red")])
    clip(lib, "zoom2_tray_piece_blue", [place(art="zoom2_pot_blue")])
    pieces = []
    for k in range(1, 11):
        hole = k + 5 if k <= 5 else k - 5            # red pots start on the blue side and the other way round
        x, y = TRAY_HOLES[hole - 1]
        pieces.append(place(symbol="zoom2_tray_piece_red" if k <= 5 else "zoom2_tray_piece_blue", name=f"m{k}", x=x, y=y))
    sym(lib, "zoom2_tray_puzzle", 1, [("holes", holes), ("pieces", pieces)], cls="SwapPuzzle", params={"flag": "win14click"})
    swap_panel(lib, "zoom2_tray_zoom", "zoom2_tray_panel", "zoom2_tray_puzzle", "win14click", (618, 88))
    return [place(symbol=name, name="pz3")], [place(symbol="zoom2_tray_zoom", name="pz30")]


# ---------------------------------------------------------------- zoom5: the bench lock (pz1)

PLATE = (360, 338, 210, 62)
LID_X = (250, 470)            # the part of the seat that lifts
SEAT_BACK, SEAT_FRONT = 214, 296
LID_UP = 104                  # the lid's edge when it stands open


def seat_lid(s):
    """the seat's middle as the bench shows it, with its two seams; in stage coordinates"""
    zooms.bench_seat(s)
    x0, x1 = LID_X
    for x in (x0, x1):
        s.path(f"M{x} {SEAT_BACK + 1}V{SEAT_FRONT - 1}", stroke="#4a2410", sw=2.2)
        s.path(f"M{x + 1.5} {SEAT_BACK + 2}V{SEAT_FRONT - 2}", stroke="#e8b070", sw=0.8)


def seat_hollow(s):
    x0, x1 = LID_X
    s.rect(x0, SEAT_BACK, x1 - x0, SEAT_FRONT - SEAT_BACK, "#2a1408")
    s.path(pts_d([(x0 + 6, SEAT_BACK + 4), (x1 - 6, SEAT_BACK + 4), (x1 - 16, SEAT_BACK + 26), (x0 + 16, SEAT_BACK + 26)]), "#5e2e14")
    s.path(pts_d([(x0 + 16, SEAT_BACK + 26), (x1 - 16, SEAT_BACK + 26), (x1 - 6, SEAT_FRONT - 6), (x0 + 6, SEAT_FRONT - 6)]), s.lin([(0, "#3a1e0e"), (100, "#6e3a1c")]))
    s.path(f"M{x0 + 4} {SEAT_FRONT - 6}H{x1 - 4}", stroke="#8a4a24", sw=3)


def lid_underside(s):
    """the lid standing open: its underside with the carved plaque (the words are text)"""
    x0, x1 = LID_X
    top, bot = LID_UP, SEAT_BACK
    s.path(rrect_d(x0, top, x1 - x0, bot - top + 4, 6), s.lin([(0, "#d89858"), (100, "#8a4a24")]), stroke="#5e2e14", sw=2.5)
    plank_lines(s, x0 + 4, top + 4, x1 - 4, bot, 3, "#a86a34", 1.2, vertical=True)
    s.path(rrect_d(x0 + 14, top + 12, x1 - x0 - 28, bot - top - 22, 10), "#3a1e0e", 0.35)
    s.path(rrect_d(x0 + 12, top + 10, x1 - x0 - 28, bot - top - 22, 10), s.lin([(0, "#fff0c8"), (100, "#e8c880")]), stroke="#8a5a1c", sw=2)
    s.path(rrect_d(x0 + 18, top + 16, x1 - x0 - 40, bot - top - 34, 7), "none", stroke="#c8903a", sw=1.2)
    for sx in (x0 + 26, x1 - 30):
        s.circle(sx, bot - 20, 4, "#c8483a", stroke="#8a2a18", sw=1)
    carve_dots(s, x0 + 44, x1 - 48, bot - 20, 9, 1.8, "#2f8f8a")


def bolt(s):
    s.rect(-6, 0, 12, 26, s.lin([(0, BRONZE[0]), (100, BRONZE[2])], 0, 0, 100, 0), rx=3, stroke="#3a1e0e", sw=1.2)
    s.path("M-3 4V22", stroke="#fff6d0", sw=1.2)


def plate(s):
    cx, cy, w, h = PLATE
    dial_plate(s, cx, cy, w, h, r=15)


def build_bench(lib):
    cx, cy, w, h = PLATE
    x0, x1 = LID_X
    lib.piece("zoom5_plate", w + 10, h + 12, 0, 0, plate, at=(cx - w / 2 - 2, cy - h / 2 - 2))
    lib.piece("zoom5_plate_still", w + 10, h + 12, 0, 0, plate, at=(cx - w / 2 - 2, cy - h / 2 - 2), hit="none")
    lib.piece("zoom5_bolt", 16, 30, 8, 2, bolt, hit="none")
    lib.piece("zoom5_lid", x1 - x0 + 2, SEAT_FRONT - SEAT_BACK + 6, 1, 3, seat_lid, at=(x0, SEAT_BACK), hit="none")
    lib.piece("zoom5_hollow", x1 - x0, SEAT_FRONT - SEAT_BACK, 0, 0, seat_hollow, at=(x0, SEAT_BACK), hit="none")
    lib.piece("zoom5_underside", x1 - x0 + 4, SEAT_BACK - LID_UP + 8, 2, SEAT_BACK - LID_UP + 4, lid_underside, at=(x0, SEAT_BACK), hit="none")
    px, py = cx - w / 2 - 2, cy - h / 2 - 2
    clip(lib, "zoom5_lock_hits", [place(art="zoom5_plate", x=px, y=py), pad(250, 300, 220, 76)])
    last = 24
    lift0, flat, up = 9, 12, 15
    words = (painted(tr("plaque.line1"), 360, 128, 24, "#5a2e14", "#fff6dc", frm=up, to=last, alpha=0.0, keys=[key(up + 2, ease="out", alpha=1.0)], off=1.4, box=(220, 30))
             + painted(tr("plaque.line2"), 360, 158, 24, "#5a2e14", "#fff6dc", frm=up, to=last, alpha=0.0, keys=[key(up + 1, alpha=0.0), key(up + 3, ease="out", alpha=1.0)], off=1.4, box=(220, 30)))
    layers = [
        ("hollow", [place(art="zoom5_hollow", x=x0, y=SEAT_BACK, frm=lift0, to=last)]),
        ("lid", [place(art="zoom5_lid", x=x0, y=SEAT_BACK, to=flat, keys=[
            key(lift0 - 1, y=float(SEAT_BACK)), key(lift0, y=SEAT_BACK - 2.0, scaleY=1.0), key(flat, ease="in", scaleY=0.02)]),
            place(art="zoom5_underside", x=x0, y=SEAT_BACK, frm=flat, to=last, scaleY=0.02, keys=[
                key(up, ease="out", scaleY=1.05), key(up + 1, scaleY=1.0)])]),
        ("shine", [reveal_glow(360, 160, up, last, scaleX=2.4, scaleY=1.0)]),
        ("words", words),
        ("bolt", [place(art="zoom5_bolt", x=cx, y=cy - h / 2 - 16, keys=[key(4, y=cy - h / 2 - 16), key(7, ease="inout", y=cy - h / 2 + 4)])]),
        ("plate", [place(symbol="zoom5_lock_hits", name="hits", frm=1, to=1),
                   place(art="zoom5_plate_still", x=px, y=py, frm=2, to=last)]),
        ("light", [glow(cx, cy, 2, 7, 4, scaleX=2.0, scaleY=0.7, fade_from=5)]
         + sparkles([(cx - 70, cy, 2), (cx + 60, cy - 10, 3), (270, 120, up + 1), (452, 140, up + 2), (300, 196, up + 3), (430, 110, up + 4)], last, 0.8)),
    ]
    name = hotspot(lib, "zoom5_bench", "clickNum5_Corrected", last, layers)
    return [place(symbol=name, name="pz1")], [dial_panel(4, "pz10", "clickNum5_Corrected")]


# ---------------------------------------------------------------- zoom6: the fountain tiles (pz2)

FTILE = 96
FISH_HOLES = [(129 + i * 108, 262) for i in range(5)]
FISH_START = (3, 5, 1, 4, 2)
PIECE_SCALE = 0.9                    # the tiles in the close-up, smaller than the hole spacing         # tile k starts on hole FISH_START[k - 1]
SCENE_TILES = [(216 + i * 72, 334) for i in range(5)]
SCENE_TILE_SCALE = (64 / FTILE, 44 / FTILE)
FCX = zooms.FOUNTAIN_CX


def fish_picture(s):
    """a painted fish swimming left over five tiles: head, front, middle, back, tail"""
    W, H = 5 * FTILE, FTILE
    s.rect(0, 0, W, H, s.lin([(0, "#9fe0e6"), (100, "#2f8a9a")]))
    s.path(svglib_ridge(W, H), "#e8d49a")
    s.path("M0 86Q60 80 120 86T240 86T360 86T480 86", stroke="#c8b070", sw=2)
    bub = ""
    for x, y, r in ((30, 20, 4), (44, 10, 2.5), (250, 12, 3), (330, 16, 2.5), (420, 26, 3.5), (170, 84, 2), (460, 70, 2.5)):
        bub += dots_d(x, y, r)
    s.path(bub, "none", stroke="#ffffff", sw=1.4)
    # fins behind the body
    s.path("M130 24Q150 0 200 4Q260 8 300 30Z", s.lin([(0, "#f08a3a"), (100, "#c84a20")]), stroke="#7a2a10", sw=2)
    s.path("M150 14L160 30M190 8L196 28M230 10L232 30M268 18L266 32", stroke="#7a2a10", sw=1.6)
    s.path("M292 66Q320 94 356 88L344 60Z", s.lin([(0, "#f08a3a"), (100, "#c84a20")]), stroke="#7a2a10", sw=2)
    # the tail
    s.path("M392 48L470 8Q456 48 470 90Z", s.lin([(0, "#ffb050"), (100, "#d0501e")], 0, 0, 100, 0), stroke="#7a2a10", sw=2.4)
    s.path("M404 48L458 22M404 50L462 50M404 52L458 78", stroke="#a83a14", sw=1.6)
    # the body
    body = "M14 50C30 26 90 14 150 18C250 24 340 36 400 46C404 48 404 52 400 54C340 64 250 80 150 84C90 84 30 74 14 50Z"
    s.path(body, s.lin([(0, "#ffd070"), (55, "#f8943c"), (100, "#d8602a")]), stroke="#7a2a10", sw=2.4)
    # teal bands, scales, gill, eye, mouth
    for x, h in ((112, 30), (210, 28), (305, 20)):
        s.path(f"M{x - 8} {50 - h}Q{x + 6} 50 {x - 8} {50 + h}L{x + 6} {50 + h - 2}Q{x + 20} 50 {x + 6} {50 - h + 2}Z", "#2f8f8a", 0.85)
    sc = ""
    for r, (y, xs) in enumerate(((38, range(130, 390, 22)), (52, range(140, 380, 22)), (66, range(134, 360, 22)))):
        for x in xs:
            sc += f"M{x} {y}q6 6 12 0"
    s.path(sc, stroke="#b84a1c", sw=1.3)
    s.path("M84 24Q100 50 84 78", stroke="#7a2a10", sw=2.6)
    s.path("M92 58Q120 56 132 74Q112 78 96 66Z", "#f0a040", stroke="#7a2a10", sw=1.8)
    s.circle(50, 42, 10, "#ffffff", stroke="#3a1a0a", sw=2)
    s.circle(52, 42, 5, "#1a1a1a")
    s.circle(50, 40, 1.8, "#ffffff")
    s.path("M16 50Q24 56 34 54", stroke="#7a2a10", sw=2.4)
    s.path("M150 28Q220 30 300 42", stroke="#fff0b0", sw=3, extra=' stroke-opacity="0.5"')


def svglib_ridge(W, H):
    return f"M0 {H - 14}Q{W / 8} {H - 20} {W / 4} {H - 14}T{W / 2} {H - 14}T{W * 3 / 4} {H - 14}T{W} {H - 14}V{H}H0Z"


def fountain_board(s):
    """the close-up of the basin floor: wet stone round five sunken tile places, under a film of water"""
    x0, y0, w, h = 45, 140, 600, 250
    s.path(rrect_d(x0 + 6, y0 + 12, w, h, 40), "#120a06", 0.35)
    s.path(rrect_d(x0, y0, w, h, 40), s.lin([(0, "#e2d6bc"), (60, "#b8a888"), (100, "#8e7d64")]), stroke="#5e5040", sw=2.5)
    s.path(rrect_d(x0 + 10, y0 + 10, w - 20, h - 20, 32), "none", stroke="#f4ead2", sw=2)
    carve_dots(s, x0 + 60, x0 + w - 60, y0 + 24, 16, 4, "#8e7d64")
    carve_dots(s, x0 + 60, x0 + w - 60, y0 + h - 24, 16, 4, "#8e7d64")
    ix0, iy0, iw, ih = x0 + 22, y0 + 40, w - 44, h - 80
    s.path(rrect_d(ix0, iy0, iw, ih, 18), s.lin([(0, "#5aa8b4"), (100, "#2f7a88")]), stroke="#5e5040", sw=2)
    for a, b in zip(FISH_HOLES, FISH_HOLES[1:]):
        groove(s, a, b, w=14, col="#1e4a54", lip="#8fc8d0")
    # ripples and light on the water film
    s.path("M100 196Q140 186 180 196M420 330Q470 320 520 332M560 200Q590 194 610 202", stroke="#d8f6f6", sw=2.5, extra=' stroke-opacity="0.8"')
    s.path(rrect_d(ix0 + 6, iy0 + 6, iw - 12, 20, 10), "#ffffff", 0.12)


def fish_hole(s):
    h = FTILE * PIECE_SCALE + 8
    s.path(rrect_d(-h / 2, -h / 2, h, h, 10), "#163c44")
    s.path(rrect_d(-h / 2 + 4, -h / 2 + 4, h - 8, h - 8, 8), s.lin([(0, "#1e4a54"), (100, "#3a7a84")]))
    s.path(rrect_d(-h / 2, -h / 2, h, h, 10), stroke="#8fc8d0", sw=2)


def water(s):
    """the basin's water over its floor and tiles, in stage coordinates"""
    s.ellipse(FCX, 304, 312, 92, s.lin([(0, "#8fd8e0", 0.92), (45, "#4aa8b8", 0.62), (100, "#2f8a9a", 0.4)]))
    s.ellipse(FCX, 318, 270, 66, "#8fd8e0", 0.12)
    s.path(f"M{FCX - 250} 290Q{FCX - 200} 280 {FCX - 150} 292M{FCX + 200} 272Q{FCX + 240} 266 {FCX + 280} 276"
           f"M{FCX - 300} 360Q{FCX - 270} 354 {FCX - 240} 362M{FCX + 120} 378Q{FCX + 160} 372 {FCX + 200} 380", stroke="#d8f6f6", sw=3)
    s.ellipse(FCX, 250, 40, 10, "#2f8a9a", 0.6)
    for sx in (-1, 1):
        s.ellipse(FCX + sx * 170, 270, 24, 6, "#ffffff", 0.7)


def jets(s):
    for sx in (-1, 1):
        s.path(f"M{FCX} 54Q{FCX + sx * 110} -10 {FCX + sx * 170} 268", stroke="#bfeef4", sw=7)
        s.path(f"M{FCX} 54Q{FCX + sx * 110} -10 {FCX + sx * 170} 268", stroke="#ffffff", sw=2.5)


def lily(r, bloom):
    def draw(s):
        s.path(f"M0 0L{r} {-r * 0.2:.1f}A{r} {r * 0.45:.1f} 0 1 1 {r * 0.6:.1f} {r * 0.35:.1f}Z", "#4e9a48", stroke="#2f6b3a", sw=1.5)
        if bloom:
            from scene_pg1_lib import flower
            flower(s, 8, -8, 10, "#f2a0c0")
    return draw


def swirl(s):
    d = ""
    for i in range(3):
        a0 = i * 120
        pts = []
        for k in range(12):
            t = k / 11
            a = math.radians(a0 + t * 200)
            r = 26 - t * 20
            pts.append((math.cos(a) * r, math.sin(a) * r))
        d += pts_d(pts, close=False)
    s.path(d, stroke="#e8fafa", sw=3)
    s.circle(0, 0, 5, "#1e4a54", 0.8)


def build_fountain(lib):
    for k in range(1, 6):
        tile_piece(lib, f"zoom6_tile{k}", fish_picture, k, FTILE, FTILE, border=bevel(sw=4, r=8))
    lib.piece("zoom6_water", 640, 200, 320, 80, water, at=(FCX, 280), hit="none")
    lib.piece("zoom6_jets", 360, 250, 180, 30, jets, at=(FCX, 54), hit="none")
    lib.piece("zoom6_lily_a", 84, 56, 10, 30, lily(26, True), hit="none")
    lib.piece("zoom6_lily_b", 70, 40, 6, 20, lily(22, False), hit="none")
    lib.piece("zoom6_swirl", 60, 60, 30, 30, swirl, hit="none")
    spin = [key(fr, rotation=float(-45 * (fr - 1))) for fr in range(2, 9)]
    lib.symbol("zoom6_swirl_spin", 8, [("swirl", [place(art="zoom6_swirl", keys=spin)])])
    sxs, sys_ = SCENE_TILE_SCALE

    def row(order):
        return [place(art=f"zoom6_tile{k}", x=SCENE_TILES[i][0], y=SCENE_TILES[i][1], scaleX=round(sxs, 4), scaleY=round(sys_, 4))
                for i, k in enumerate(order)]
    shown = [0] * 5
    for k, hole in enumerate(FISH_START, 1):
        shown[hole - 1] = k
    clip(lib, "zoom6_tiles_hits", row(shown) + [pad(170, 300, 380, 84)])
    last = 28
    d0, d1 = 8, 22
    dx, dy = zooms.DRAIN
    layers = [
        ("tiles", [place(symbol="zoom6_tiles_hits", name="hits", frm=1, to=1)]
         + [dict(p, **{"from": 2, "to": last}) for p in row((1, 2, 3, 4, 5))]),
        ("mask", [reveal_glow(482, 264, d1 - 1, last, scaleX=1.0, scaleY=0.6),
                  place(symbol="Pickup_38", name="p_38", x=482, y=262, frm=last, to=last, scale=0.86, rotation=-10)]),
        ("water", [place(art="zoom6_water", x=dx, y=dy, to=d1, keys=[key(d0, alpha=1.0, scale=1.0), key(d1, ease="in", alpha=0.0, scale=0.05)]),
                   place(art="zoom6_lily_a", x=FCX - 240, y=330, keys=[key(d0, y=330.0, rotation=0.0), key(d1, ease="inout", y=338.0, rotation=-8.0)]),
                   place(art="zoom6_lily_b", x=FCX + 230, y=290, keys=[key(d0, y=290.0, rotation=0.0), key(d1, ease="inout", y=296.0, rotation=10.0)]),
                   place(symbol="zoom6_swirl_spin", x=dx, y=dy, frm=d0, to=d1 + 1, alpha=0.0, scaleY=0.36, keys=[
                       key(d0 + 2, alpha=1.0), key(d1 - 2, alpha=1.0), key(d1 + 1, alpha=0.0)])]),
        ("jets", [place(art="zoom6_jets", x=FCX, y=54, to=11, keys=[key(5, scaleY=1.0, alpha=1.0), key(11, ease="in", scaleY=0.2, alpha=0.0)])]),
        ("light", [glow(FCX, 334, 3, 11, 6, scaleX=4.0, scaleY=0.9, fade_from=8)]
         + sparkles([(216, 320, 4), (360, 344, 5), (504, 324, 6), (460, 250, d1 + 1), (505, 276, d1 + 2)], last, 0.8)),
    ]
    name = hotspot(lib, "zoom6_tiles", "clickNum13_Corrected", last, layers)

    lib.piece("zoom6_panel", 690, 480, 0, 0, fountain_board)
    lib.piece("zoom6_hole", 98, 98, 49, 49, fish_hole)
    clip(lib, "zoom6_holeclip", [place(art="zoom6_hole")])
    for k in range(1, 6):
        clip(lib, f"zoom6_piece{k}", [place(art=f"zoom6_tile{k}", scale=PIECE_SCALE)])
    holes = [place(symbol="zoom6_holeclip", name=f"h{i + 1}", x=x, y=y) for i, (x, y) in enumerate(FISH_HOLES)]
    pieces = [place(symbol=f"zoom6_piece{k}", name=f"m{k}", x=FISH_HOLES[h - 1][0], y=FISH_HOLES[h - 1][1])
              for k, h in enumerate(FISH_START, 1)]
    sym(lib, "zoom6_tiles_puzzle", 1, [("holes", holes), ("pieces", pieces)], cls="SwapPuzzle", params={"flag": "clickNum13_Corrected"})
    swap_panel(lib, "zoom6_tiles_zoom", "zoom6_panel", "zoom6_tiles_puzzle", "clickNum13_Corrected", (618, 152),
               sign_at=(106, 368))
    # what the lens shows: the five tiles in their right order
    build_view(lib)
    return [place(symbol=name, name="pz2")], [place(symbol="zoom6_tiles_zoom", name="pz20")]


LENS = (-24, -6, 168)      # centre and radius of the lens in the view


def lens_back(s):
    cx, cy, r = LENS
    s.circle(cx + 8, cy + 12, r + 14, "#120a06", 0.3)
    # the handle, out to the lower right
    a = math.radians(40)
    hx0, hy0 = cx + math.cos(a) * (r + 8), cy + math.sin(a) * (r + 8)
    hx1, hy1 = cx + math.cos(a) * (r + 120), cy + math.sin(a) * (r + 120)
    s.path(f"M{f(hx0)} {f(hy0)}L{f(hx1)} {f(hy1)}", stroke="#3a1e0e", sw=30)
    s.path(f"M{f(hx0)} {f(hy0)}L{f(hx1)} {f(hy1)}", stroke="#8a4a24", sw=24)
    s.path(f"M{f(hx0)} {f(hy0 - 6)}L{f(hx1)} {f(hy1 - 6)}", stroke="#c98446", sw=5)
    for t in (0.25, 0.55):
        x, y = hx0 + (hx1 - hx0) * t, hy0 + (hy1 - hy0) * t
        s.circle(x, y, 16, "none", stroke=BRONZE[1], sw=5)
    s.circle(cx, cy, r, s.rad([(0, "#e8fafc"), (70, "#bfe6f0"), (100, "#8fc8d8")], 40, 35, 70))
    s.circle(cx, cy, r - 20, "#5aa8b4", 0.35)


def lens_glass(s):
    cx, cy, r = LENS
    s.path(f"M{f(cx - r * 0.72)} {f(cy - r * 0.3)}Q{f(cx - r * 0.6)} {f(cy - r * 0.7)} {f(cx - r * 0.2)} {f(cy - r * 0.8)}", stroke="#ffffff", sw=10, extra=' stroke-opacity="0.55"')
    s.path(f"M{f(cx + r * 0.5)} {f(cy + r * 0.62)}Q{f(cx + r * 0.68)} {f(cy + r * 0.45)} {f(cx + r * 0.75)} {f(cy + r * 0.25)}", stroke="#ffffff", sw=5, extra=' stroke-opacity="0.4"')
    s.circle(cx, cy, r, "none", stroke="#3a1e0e", sw=24)
    s.circle(cx, cy, r, "none", stroke=BRONZE[1], sw=18)
    s.circle(cx, cy, r - 5, "none", stroke=BRONZE[0], sw=3)
    s.circle(cx, cy, r + 6, "none", stroke=BRONZE[2], sw=3)
    d = ""
    for i in range(12):
        a = math.radians(i * 30 + 15)
        d += dots_d(cx + math.cos(a) * r, cy + math.sin(a) * r, 2.6)
    s.path(d, "#fff0b0")


def build_view(lib):
    lib.piece("view_5_back", 560, 380, 280, 190, lens_back)
    lib.piece("view_5_glass", 560, 380, 280, 190, lens_glass)
    cx, cy, r = LENS
    size = 58
    tiles = [place(art=f"zoom6_tile{k}", x=cx + (k - 3) * (size + 4), y=cy, scale=round(size / FTILE, 4)) for k in range(1, 6)]
    lib.symbol("View_5", 1, [("view", [place(art="view_5_back")] + tiles + [place(art="view_5_glass")])])


def build(lib):
    """returns {label: (scene objects, panels)}"""
    return {"zoom1": build_winch(lib), "zoom2": build_tray(lib), "zoom5": build_bench(lib), "zoom6": build_fountain(lib)}
