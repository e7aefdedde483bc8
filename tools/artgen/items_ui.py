"""The inventory column (background, slot, caps, scroll buttons) and the shared controls
(navigation arrows, the hit area and the map button)."""
import math

from items_base import Canvas, INK, P, ell, rrect, lin, f

WOOD_D = "#5e2e14"
WOOD = ("#d08a4a", "#a8642e", "#7a431f")
ROPE = ("#e8cf94", "#b08a50", "#8a6a3a")
from kit.materials import GOLD  # noqa: E402

# the column in its own art units: x 0..100 is panel x -6..94, y 0..480 is panel y -100..380
WIN_TOP, WIN_BOT = 100, 380


def _studs(s, xs, y, r=2.4):
    for x in xs:
        s.circle(x + 0.6, y + 0.8, r, "#2a140a", 0.4)
        s.circle(x, y, r, GOLD, stroke="#7a5a1c", sw=0.8)
        s.circle(x - 0.7, y - 0.7, r * 0.35, "#ffffff", 0.7)


def _rope(s, x, y, w, h):
    s.rect(x, y, w, h, lin(s, ROPE[0], ROPE[1], 0, 0, 100, 0), rx=2.5)
    d = ""
    n = int(h / 4)
    for k in range(n):
        yy = y + 2 + k * (h - 4) / max(1, n - 1) - 1.5
        d += f"M{f(x)} {f(yy)}L{f(x + w)} {f(yy + 3)}"
    s.path(d, "none", None, ROPE[2], 1)


def inv_bg():
    """the carved wooden column with a woven strip behind the four-slot window"""
    s = Canvas(100, 480)
    s.rect(0, 0, 100, 480, lin(s, "#7a431f", "#5a2e14", 0, 0, 100, 0))
    # woven strip in the window recess (seen between the slots)
    s.rect(4, WIN_TOP - 2, 92, WIN_BOT - WIN_TOP + 4, "#3a1c0c")
    d1 = ""
    for k in range(-10, 40):
        y0 = WIN_TOP - 2 + k * 10
        d1 += f"M4 {y0}L96 {y0 + 46}"
    s.path(d1, "none", None, "#8a6a3a", 1.6, ' stroke-opacity="0.45"')
    d2 = ""
    for k in range(-10, 40):
        y0 = WIN_TOP - 2 + k * 10
        d2 += f"M96 {y0}L4 {y0 + 46}"
    s.path(d2, "none", None, "#a8844a", 1.2, ' stroke-opacity="0.35"')
    # the window's inner shadow
    s.rect(4, WIN_TOP - 2, 92, 6, "#000000", op=0.35)
    # side posts framing the window
    for x in (0, 94):
        s.rect(x, 0, 6, 480, lin(s, "#e0a060", "#7a431f", 0, 0, 100, 0, "#b0703a"))
    s.path("M0.6 0V480", "none", None, "#2a140a", 1.2)
    s.path("M6 0V480M94 0V480", "none", None, "#3a1c0c", 1)
    s.path("M1.8 0V480M95.8 0V480", "none", None, "#ffe0a8", 0.6, ' stroke-opacity="0.6"')
    # rope bindings on the posts along the window
    for y in (150, 240, 330):
        for x in (-0.5, 93.5):
            _rope(s, x, y - 8, 7, 16)
    return s


def inv_slot():
    """a recessed carved slot, 88 x 68"""
    s = Canvas(88, 68)
    # rim
    s.path(rrect(0, 0, 88, 68, 11), lin(s, "#d89a5a", "#8a4a22", 0, 0, 30, 100, "#b0703a"))
    s.path(rrect(0.6, 0.6, 86.8, 66.8, 10.5), "none", None, "#5e2e14", 1.2)
    s.path("M12 2.2H76", "none", None, "#ffe0a8", 1.2, ' stroke-opacity="0.7"')
    # recess: darker at the top where the rim casts its shadow
    s.path(rrect(5, 5, 78, 58, 8), lin(s, "#3a1c0c", "#6e3a1c", 0, 0, 0, 100, "#552a12"))
    s.path(rrect(5, 5, 78, 58, 8), "none", None, "#2a140a", 1.4)
    # faint palm weave in the recess
    d = ""
    for k in range(-6, 12):
        x0 = 5 + k * 8
        d += f"M{x0} 6L{x0 + 40} 62"
    s.path(d, "none", None, "#8a5a30", 0.9, ' stroke-opacity="0.35"')
    d = ""
    for k in range(-6, 12):
        x0 = 83 - k * 8
        d += f"M{x0} 6L{x0 - 40} 62"
    s.path(d, "none", None, "#8a5a30", 0.9, ' stroke-opacity="0.25"')
    # inner light at the bottom edge of the recess, soft shadow at its top
    s.path("M10 61.5H78", "none", None, "#d08a4a", 1.2, ' stroke-opacity="0.7"')
    s.path(rrect(6, 6, 76, 7, 6), "#000000", 0.25)
    # corner pegs
    for x, y in ((5.5, 5.5), (82.5, 5.5), (5.5, 62.5), (82.5, 62.5)):
        s.circle(x, y, 1.6, GOLD, stroke="#6b3a1c", sw=0.6)
    return s


def _cap_body(s, top):
    """shared look of the two caps: carved planks, a woven band and a carved lintel at the window"""
    s.rect(0, 0, 100, 100, lin(s, "#7a431f", "#5a2e14", 0, 0, 100, 0))
    s.rect(3, 3 if top else 0, 94, 97 if top else 97, lin(s, WOOD[0], WOOD[2], 0, 0, 0, 100, WOOD[1]), rx=6)
    s.path("M10 40Q40 34 60 42T92 38M8 62Q40 68 70 60T94 64", "none", None, "#7a431f", 1)
    # woven band (zigzag) away from the window
    by = 8 if top else 78
    s.rect(3, by, 94, 14, "#5e2e14")
    s.rect(3, by + 1.5, 94, 11, "#c2553a")
    zz = f"M3 {by + 11}" + "".join(f"L{3 + i * 5.875} {by + (3 if i % 2 else 11)}" for i in range(1, 17))
    s.path(zz, "none", None, "#fff3d6", 1.8)
    s.path(f"M3 {by + 1.5}H97M3 {by + 12.5}H97", "none", None, "#e8cf94", 1)
    # the lintel that frames the window
    ly = 86 if top else 0
    s.rect(0, ly, 100, 14, lin(s, "#b0703a", "#5e2e14", 0, 0, 0, 100))
    s.path(f"M0 {ly + (13.4 if top else 0.6)}H100", "none", None, "#2a140a", 1.4)
    s.path(f"M4 {ly + (3 if top else 11)}H96", "none", None, "#ffe0a8", 0.8, ' stroke-opacity="0.6"')
    _studs(s, (12, 31, 50, 69, 88), ly + 7, 2.2)
    # the posts' tops carry on through the caps
    for x in (0, 94):
        s.rect(x, 0, 6, 100, lin(s, "#e0a060", "#7a431f", 0, 0, 100, 0, "#b0703a"))
    s.path("M0.6 0V100", "none", None, "#2a140a", 1.2)
    s.path("M6 0V100M94 0V100", "none", None, "#3a1c0c", 1)
    for x in (-0.5, 93.5):
        _rope(s, x, ly - 2, 7, 18)
    if not top:
        s.rect(0, 97, 100, 3, "#2a140a", op=0.6)
    else:
        s.rect(0, 0, 100, 3, "#2a140a", op=0.6)


def inv_cover_top():
    s = Canvas(100, 100)
    _cap_body(s, True)
    return s


def inv_cover_bottom():
    s = Canvas(100, 100)
    _cap_body(s, False)
    return s


# ---------- scroll buttons ----------
def inv_arrow(direction, state):
    """a carved wooden plaque with a cream arrow, 70 x 50, centre at (35, 25)"""
    s = Canvas(70, 50)
    dy = 1.5 if state == "down" else 0
    sc = 0.94 if state == "down" else 1
    if state == "over":
        s.path(rrect(1, 1, 68, 48, 22), "#ffd070", 0.35)
        s.path(rrect(3, 3, 64, 44, 20), "#ffd070", 0.45)
    s.group(f"translate(35 {25 + dy}) scale({sc}) translate(-35 -25)")
    s.path(rrect(6, 8, 58, 38, 17), "#1a0c06", 0.45 if state != "down" else 0.3)
    tops = {"up": ("#e8a860", "#b0703a", "#7a431f"), "over": ("#ffcc88", "#d0904a", "#9a5a2c"),
            "down": ("#c98446", "#9a5a2c", "#6b3a1c")}[state]
    s.path(rrect(5, 5, 60, 38, 17), "#4a2410")
    s.path(rrect(6.5, 6.5, 57, 35, 15.5), lin(s, tops[0], tops[2], 0, 0, 0, 100, tops[1]))
    s.path(rrect(10, 9.5, 50, 29, 12), "none", None, "#6b3a1c", 1.2)
    s.path("M18 8.5H52", "none", None, "#ffffff", 1.4, f' stroke-opacity="{0.45 if state != "down" else 0.2}"')
    # the arrow
    up = direction == "up"
    cy = 24
    if up:
        pts = [(35, cy - 11), (50, cy + 5), (42, cy + 5), (35, cy - 2), (28, cy + 5), (20, cy + 5)]
    else:
        pts = [(35, cy + 11), (50, cy - 5), (42, cy - 5), (35, cy + 2), (28, cy - 5), (20, cy - 5)]
    s.poly([(x + 1, y + 1.6) for x, y in pts], "#1a0c06", 0.4)
    fill = "#ffffff" if state == "over" else "#fff3d6" if state == "up" else "#f0dcb0"
    s.poly(pts, fill, stroke="#5e2e14", sw=1.6)
    s.end()
    return s


# ---------- navigation arrows ----------
def nav_arrow(direction, state):
    """a cream chevron with a soft dark outline and a faint glow; 50 x 60 (left, right) or 60 x 50"""
    horiz = direction in ("left", "right")
    W, H = (50, 60) if horiz else (60, 50)
    s = Canvas(W, H)
    cx, cy = W / 2, H / 2
    sc = 0.86 if state == "down" else 1.0
    # chevron drawn pointing right around the origin, then turned
    base = [(-11, -22), (13, 0), (-11, 22), (-11, 11), (0.5, 0), (-11, -11)]
    rot = {"right": 0, "left": 180, "up": -90, "down": 90}[direction]

    def place(pts, dx=0.0, dy=0.0, k=1.0):
        out = []
        a = math.radians(rot)
        for x, y in pts:
            x, y = x * k * sc, y * k * sc
            out.append((cx + x * math.cos(a) - y * math.sin(a) + dx, cy + x * math.sin(a) + y * math.cos(a) + dy))
        return out
    glow = {"up": 0.35, "over": 0.7, "down": 0.3}[state]
    r = min(W, H) / 2
    s.circle(cx, cy, r, s.rad([(0, "#fff6d0", glow), (60, "#fff6d0", glow * 0.4), (100, "#fff6d0", 0)]))
    pts = place(base)
    d = P(*pts)
    # soft dark outline
    s.path(P(*place(base, 2, 3)), "#1a2a1a", 0.3)
    s.path(d, "none", None, "#2a140a", 5.5, ' stroke-opacity="0.18"')
    s.path(d, "none", None, "#2a140a", 3.6, ' stroke-opacity="0.3"')
    fill = {"up": "#fff6dc", "over": "#ffffff", "down": "#f4e2b8"}[state]
    s.path(d, fill, None, "#6b3a1c", 2)
    # a soft shade along the inner edge
    inner = place([(-11, 11), (0.5, 0), (-11, -11), (-8, -11), (4, 0), (-8, 11)])
    s.path(P(*inner), "#e8c88a", 0.55)
    if state == "over":
        s.path(d, "none", None, "#ffc850", 1, ' stroke-opacity="0.9"')
    return s


def hitarea():
    s = Canvas(100, 100)
    s.rect(0, 0, 100, 100, "#fff6dc", op=0.5)
    return s


def nav_map(state):
    """the village map button: a half-unrolled map with a dotted trail, 56 x 56"""
    s = Canvas(56, 56)
    sc = 0.9 if state == "down" else 1.0
    glow = {"up": 0.35, "over": 0.7, "down": 0.3}[state]
    s.circle(28, 28, 28, s.rad([(0, "#fff6d0", glow), (65, "#fff6d0", glow * 0.5), (100, "#fff6d0", 0)]))
    s.push(f"translate(28 28) scale({sc}) rotate(-8) translate(-28 -28)")
    s.path("M9 13Q28 8 48 13V46Q28 41 9 46Z", "#1a0c06", 0.35)
    paper = lin(s, "#fff3d2", "#e0c48a") if state != "over" else lin(s, "#fffaf0", "#f0d8a0")
    s.shape("M8 11Q28 6 48 11V43Q28 38 8 43Z", paper, sw=1.4)
    # the map: land, the river, the trail from the hut to the gate's cross
    s.path("M12 22Q13 13 24 14Q36 11 42 17Q47 24 43 32Q36 38 25 36Q12 36 12 22Z", "#a8d88a", None, "#4e8a4a", 1.1)
    s.path("M30 11.5Q27 20 33 26T40 40", "none", None, "#5ab8c8", 2.2)
    s.path("M17 31Q21 22 27 24T37 18", "none", None, "#8a4a24", 1.8, ' stroke-dasharray="2.2 2"')
    s.path("M14.5 33L17 29.5L19.5 33Z", "#c98446", None, "#6b3a1c", 0.9)
    s.path("M35 15L40 20M40 15L35 20", "none", None, "#c2553a", 2.4)
    s.path("M20 17Q21 14 24 15M21 15V19", "none", None, "#2f6b3a", 1.3)
    # rolled ends
    for x, y0 in ((8, 9), (48, 9)):
        s.shape(rrect(x - 4, y0, 8, 36, 4), lin(s, "#f0d8a0", "#a8844a", 0, 0, 100, 0), sw=1.3)
        s.path(ell(x, y0 + 2, 3.6, 1.9), "#c8a060", None, INK, 0.9)
    # a red tie
    s.path("M48 27Q53 30 53 37M48 27Q53 24 55 28", "none", None, "#c2553a", 1.8)
    s.pop()
    return s
