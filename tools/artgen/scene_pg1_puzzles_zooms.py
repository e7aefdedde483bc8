"""The puzzles of the square's close-ups, placed: the well winch lock (zoom1,
scene_pg1_well_winch.py), the pot tray on the potter's cart (zoom2, scene_pg1_pot_tray.py), the
fountain tiles and their lens view (zoom6, View_5, scene_pg1_fountain_tiles.py); the bench lock
(zoom5) is drawn here.

Hotspots stand at (0, 0) of the game screen; their parts are drawn and placed in stage
coordinates."""

from scene_pg1_lib import pts_d, place, key, plank_lines, carve_dots
import scene_pg1_zooms as zooms
from kit.strings import tr
from scene_pg1_puzzles_kit import (BRONZE, reveal_glow, rrect_d, painted, glow, sparkles, clip, hotspot,
                                   dial_panel)
from scene_pg1_puzzles_kit import dial_plate, pad
from scene_pg1_well_winch import build_winch
from scene_pg1_pot_tray import build_tray
from scene_pg1_fountain_tiles import build_fountain


# ---------------------------------------------------------------- zoom1: the well winch (pz1)

# ---------------------------------------------------------------- zoom2: the pot tray (pz3)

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


def build(lib):
    """returns {label: (scene objects, panels)}"""
    return {"zoom1": build_winch(lib), "zoom2": build_tray(lib), "zoom5": build_bench(lib), "zoom6": build_fountain(lib)}
