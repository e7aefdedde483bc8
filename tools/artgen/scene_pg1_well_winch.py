"""The well winch lock in the close-up of the old well (zoom1, pz1): crank, rope, bucket, chain and
the lock box."""
import math
from scene_pg1_lib import f, place, key
import scene_pg1_zooms as zooms
from scene_pg1_puzzles_kit import (BRONZE, reveal_glow, rrect_d, rivets, glow, sparkles, clip, hotspot,
                                   dial_panel, mk)
from scene_pg1_puzzles_kit import dial_plate, pad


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
