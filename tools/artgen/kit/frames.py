"""The carved puzzle board: a frame of dark wood with bronze corners and rivets round a lighter
panel, the board every close-up puzzle of the square and the drum-maker's places stands on."""
from .materials import BRONZE
from .paths import dots_d, rrect_d

# The two carvers' hands: the square's boards cast a tighter shadow, have a narrower frame and
# brighter rivets; the boards of the hut and the hall stand a little prouder.
#   shadow: dx, dy, how much larger, how much rounder, opacity
#   inset: the frame's width; shade: the height and radius of the shadow under the frame's top
#   rim: the light groove's extra attributes; rivet: outline, shine offset x, y, size, colour
BOARD_LOOKS = {
    "square": {"shadow": (6, 12, 0, 2, 0.35), "inset": 24, "shade": (16, 8), "rim": "",
               "rivet": ("#4a2a10", 0.3, 0.35, 0.4, "#fff4c0")},
    "hut": {"shadow": (5, 12, 4, 4, 0.3), "inset": 26, "shade": (14, 7), "rim": ' stroke-opacity="0.6"',
            "rivet": ("#4a2410", 0.3, 0.3, 0.35, "#fff3c8")},
}
DARK_WOOD = ("#9a5a2c", "#6e3c1e", "#3a1e0e")


def bronze_rivets(s, pts, r, look):
    """bronze rivets at pts, drawn in two shared paths (the heads, then their shine)"""
    outline, dx, dy, k, shine = BOARD_LOOKS[look]["rivet"]
    s.path("".join(dots_d(x, y, r) for x, y in pts), BRONZE[1], stroke=outline, sw=0.8)
    s.path("".join(dots_d(x - r * dx, y - r * dy, r * k) for x, y in pts), shine, 0.8)


def board_frame(s, x0, y0, w, h, inner, r=26, wood=DARK_WOOD, look="square"):
    """the board at (x0, y0), w x h; returns the panel's box (x, y, w, h) inside the frame"""
    L = BOARD_LOOKS[look]
    sdx, sdy, grow, rgrow, sop = L["shadow"]
    s.path(rrect_d(x0 + sdx, y0 + sdy, w + grow, h + grow, r + rgrow), "#120a06", sop)
    s.path(rrect_d(x0, y0, w, h, r), s.lin([(0, wood[0]), (40, wood[1]), (100, wood[2])]), stroke="#2a1408", sw=2.4)
    s.path(rrect_d(x0 + 8, y0 + 8, w - 16, h - 16, r - 6), stroke="#c98446", sw=1.2, extra=L["rim"])
    i = L["inset"]
    ix0, iy0, iw, ih = x0 + i, y0 + i, w - 2 * i, h - 2 * i
    s.path(rrect_d(ix0 - 3, iy0 - 3, iw + 6, ih + 6, 16), "#2a1408")
    s.path(rrect_d(ix0, iy0, iw, ih, 14), s.lin([(0, inner[0]), (100, inner[1])]))
    s.path(rrect_d(ix0, iy0, iw, *L["shade"]), s.lin([(0, "#2a1408", 0.45), (100, "#2a1408", 0)]))
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx = x0 + w / 2 + sx * (w / 2 - 3)
            cy = y0 + h / 2 + sy * (h / 2 - 3)
            pts = [(cx, cy), (cx - sx * 40, cy), (cx - sx * 40, cy - sy * 11), (cx - sx * 13, cy - sy * 13),
                   (cx - sx * 11, cy - sy * 40), (cx, cy - sy * 40)]
            s.poly(pts, s.lin([(0, BRONZE[0]), (60, BRONZE[1]), (100, BRONZE[2])], 0, 0, 100, 100), stroke="#2a1408", sw=1.3)
    xs = [x0 + w * t for t in (0.2, 0.35, 0.5, 0.65, 0.8)]
    ys = [y0 + h * t for t in (0.3, 0.5, 0.7)]
    bronze_rivets(s, [(x, y0 + 13) for x in xs] + [(x, y0 + h - 13) for x in xs] + [(x0 + 13, y) for y in ys]
                  + [(x0 + w - 13, y) for y in ys], 3.2, look)
    return ix0, iy0, iw, ih
