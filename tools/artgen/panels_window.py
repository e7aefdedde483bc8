"""The inspection window: a carved frame round a parchment sheet, drawn around (0, 0) (the game
screen places it at the scene's middle); its views, the papers board with the four torn pieces
of the children's drawing (they show the chest code 4 3 6 2), and the credits."""
import math
import re

from panels_common import (f, smooth, DARK, DARKWOOD, GOLD, TEAL, place, text, rrect_d, circ_d, rivet_row,
                           grain, zigzag_band, wobble)
from kit.strings import tr
import kit
from items_pics1 import _torn, quarter_outline, children_drawing  # the board's pieces match the paper items

FRAMES = 13
WIN_W, WIN_H = 660, 440
CLOSE_AT = (298, -190)
# Frames of the window and the view each shows; frame 7 is the papers board, 13 the credits.
VIEWS = {2: "View_1", 3: "View_2", 4: "View_3", 5: "View_4", 6: "View_5",
         8: "View_10", 9: "View_11", 10: "View_12", 11: "View_13", 12: "View_14"}


# ---------------------------------------------------------------- the window
def frame_art(s):
    x0, y0, w, h = -WIN_W / 2, -WIN_H / 2, WIN_W, WIN_H
    s.path(rrect_d(x0 + 2, y0 + 12, w + 4, h, 28), "#120a06", 0.25)
    s.path(rrect_d(x0 + 1, y0 + 6, w + 2, h, 26), "#120a06", 0.35)
    s.path(rrect_d(x0, y0, w, h, 24), s.lin([(0, "#9a5a2c"), (35, DARKWOOD[0]), (100, DARKWOOD[2])]), stroke=DARK, sw=2.5)
    grain(s, x0 + 24, y0 + 4, x0 + w - 24, y0 + 20, 2, DARK, 1.2, 0.4, seed=11)
    grain(s, x0 + 24, y0 + h - 20, x0 + w - 24, y0 + h - 4, 2, DARK, 1.2, 0.4, seed=12)
    grain(s, x0 + 4, y0 + 30, x0 + 20, y0 + h - 30, 2, DARK, 1.2, 0.4, seed=13, vertical=True)
    grain(s, x0 + w - 20, y0 + 30, x0 + w - 4, y0 + h - 30, 2, DARK, 1.2, 0.4, seed=14, vertical=True)
    s.path(rrect_d(x0 + 7, y0 + 7, w - 14, h - 14, 18), stroke="#d08a4a", sw=1.2, extra=' stroke-opacity="0.6"')
    # the parchment
    px0, py0, pw, ph = x0 + 24, y0 + 24, w - 48, h - 48
    s.path(rrect_d(px0 - 3, py0 - 3, pw + 6, ph + 6, 14), DARK)
    s.path(rrect_d(px0, py0, pw, ph, 12), s.rad([(0, "#fffaea"), (60, "#f8e8c0"), (100, "#e4c488")], 50, 45, 75))
    s.path(rrect_d(px0, py0, pw, 18, 9), s.lin([(0, "#5a3018", 0.35), (100, "#5a3018", 0)]))
    s.path(rrect_d(px0 + 6, py0 + 6, pw - 12, ph - 12, 8), stroke="#b8894a", sw=1.2, extra=' stroke-opacity="0.5"')
    # faint fibres in the parchment
    d = ""
    for i, (yy, a) in enumerate(((-120, 3), (-40, -2), (30, 2.5), (110, -3), (160, 2))):
        xa = -250 + (i * 67) % 120
        d += smooth([(xa, yy), (xa + 60, yy + a), (xa + 130, yy - a), (xa + 190, yy + a * 0.5)])
    s.path(d, stroke="#c8a060", sw=1, extra=' stroke-opacity="0.3"')
    # bronze corners and rivets
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * (w / 2 - 3), sy * (h / 2 - 3)
            pts = [(cx, cy), (cx - sx * 52, cy), (cx - sx * 52, cy - sy * 11), (cx - sx * 13, cy - sy * 13),
                   (cx - sx * 11, cy - sy * 52), (cx, cy - sy * 52)]
            s.path("M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z",
                   s.lin([(0, GOLD[0]), (60, GOLD[1]), (100, GOLD[2])], 0, 0, 100, 100), stroke=DARK, sw=1.4)
    pts = [(sx * (w / 2 - 12), sy * (h / 2 - 12)) for sx in (-1, 1) for sy in (-1, 1)]
    pts += [(x, y0 + 12) for x in (-210, -140, -70, 70, 140, 210)]
    pts += [(x, y0 + h - 12) for x in (-210, -140, -70, 0, 70, 140, 210)]
    pts += [(sx * (w / 2 - 12), y) for sx in (-1, 1) for y in (-120, -40, 40, 120)]
    rivet_row(s, pts, 3.3)
    # a carved clasp at the top
    s.path("M-44 -222Q0 -236 44 -222L36 -206Q0 -216 -36 -206Z", DARK, 0.35)
    s.path("M-44 -226Q0 -240 44 -226L36 -210Q0 -220 -36 -210Z", s.lin([(0, "#d08a4a"), (100, "#6b3a1c")]), stroke=DARK, sw=1.3)
    zigzag_band(s, -30, 30, -226, 8, (TEAL, GOLD[1]), step=10)
    s.circle(0, -218, 7, s.rad([(0, GOLD[0]), (60, GOLD[1]), (100, GOLD[2])], 35, 30, 75), stroke=DARK, sw=1)


# ---------------------------------------------------------------- the papers board
K = 3.3                 # the board's pieces are the paper items' quarters, enlarged
SHEET = (0, 8)          # where the middle of the assembled sheet lies on the board
MARGIN = 3              # sheet units round a quarter in its piece's art
INKP = "#5a2e14"
SEPIA = "#8a4a24"
NUMBER = ("#1d5f66", "#fff3d2")   # the painted numbers and the paper-coloured rim round them


def tear_y(x):
    """y of the horizontal tear at sheet x"""
    hori = _torn(0, 40, 80, 40, 12)
    for (xa, ya), (xb, yb) in zip(hori, hori[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / (xb - xa)
    return 40


def poly_d(pts):
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"


# The painted numbers, as brush strokes in a 10 x 16 box.
GLYPHS = {
    "4": "M7.2 15.4L7.2 0.8L0.8 10.8L9.6 10.8",
    "3": "M1.2 2.6C3 0.2 8.8 0.2 8.8 4C8.8 6.6 6.6 7.5 4.2 7.6C7.2 7.6 9.4 8.8 9.4 11.4C9.4 15.9 3 16.1 0.8 13.2",
    "6": "M8 1.4C3.4 0 0.9 4 0.9 10.2C0.9 13.6 2.7 15.3 5 15.3C7.5 15.3 9.2 13.5 9.2 10.8C9.2 8.2 7.5 6.5 5.2 6.5C3 6.5 1.4 7.9 0.9 9.6",
    "2": "M1 4.4C1 1.4 3 0.6 5 0.6C7.5 0.6 9 2.1 9 4.4C9 8 3.5 10.8 0.9 15.3L9.6 15.3",
}
NUMBERS = [("4", 10.2), ("3", 28.6), ("6", 51.4), ("2", 69.8)]  # digit, centre x on the sheet
NUM_H, NUM_Y = 19, 40.5   # height and centre y of the numbers (sheet units)
BRUSH = 2.3               # half the width of the painted stroke


def glyph_points(ch, cx, cy, h, step=0.35):
    """sample points along the strokes of digit ch, box centred on (cx, cy), height h"""
    k = h / 16
    ox, oy = cx - 5 * k, cy - 8 * k
    toks = re.findall(r"[MLC]|-?\d+(?:\.\d+)?", GLYPHS[ch])
    strokes, cur, i, cmd = [], [], 0, None
    pos = (0, 0)

    def P(a, b):
        return (ox + float(a) * k, oy + float(b) * k)
    while i < len(toks):
        t = toks[i]
        if t in "MLC":
            cmd = t
            i += 1
            continue
        if cmd == "M":
            if cur:
                strokes.append(cur)
            pos = P(toks[i], toks[i + 1])
            cur = [pos]
            i += 2
        elif cmd == "L":
            q = P(toks[i], toks[i + 1])
            n = max(2, int(math.dist(pos, q) / step))
            cur += [(pos[0] + (q[0] - pos[0]) * j / n, pos[1] + (q[1] - pos[1]) * j / n) for j in range(1, n + 1)]
            pos = q
            i += 2
        else:
            c1, c2, q = P(toks[i], toks[i + 1]), P(toks[i + 2], toks[i + 3]), P(toks[i + 4], toks[i + 5])
            n = max(4, int((math.dist(pos, c1) + math.dist(c1, c2) + math.dist(c2, q)) / step))
            for j in range(1, n + 1):
                t_ = j / n
                a, b, c, d = (1 - t_) ** 3, 3 * (1 - t_) ** 2 * t_, 3 * (1 - t_) * t_ ** 2, t_ ** 3
                cur.append((a * pos[0] + b * c1[0] + c * c2[0] + d * q[0], a * pos[1] + b * c1[1] + c * c2[1] + d * q[1]))
            pos = q
            i += 6
    if cur:
        strokes.append(cur)
    return strokes


def clip_below(poly, yline, keep_top):
    """a convex polygon clipped by the horizontal line y = yline (keep the part above or below)"""
    out = []
    inside = (lambda p: p[1] <= yline) if keep_top else (lambda p: p[1] >= yline)
    for a, b in zip(poly, poly[1:] + poly[:1]):
        ia, ib = inside(a), inside(b)
        if ia:
            out.append(a)
        if ia != ib:
            t = (yline - a[1]) / (b[1] - a[1])
            out.append((a[0] + (b[0] - a[0]) * t, yline))
    return out


def painted_numbers(s, top, r, col):
    """the part of the painted numbers that lies on the top (or bottom) half of the sheet: strokes
    away from the tear are drawn as round strokes, dabs near it are cut along the tear"""
    runs, dabs = [], []
    for ch, cx in NUMBERS:
        for pts in glyph_points(ch, cx, NUM_Y, NUM_H):
            run = []
            for (x, y) in pts:
                d = y - tear_y(x)
                mine = d < -r if top else d > r
                if mine:
                    run.append((x, y))
                else:
                    if len(run) > 1:
                        runs.append(run)
                    run = []
                if abs(d) <= r + 0.2:
                    circle = [(x + math.cos(a * math.pi / 6) * r, y + math.sin(a * math.pi / 6) * r) for a in range(12)]
                    c = clip_below(circle, tear_y(x), top)
                    if len(c) >= 3:
                        dabs.append(c)
            if len(run) > 1:
                runs.append(run)
    d = "".join("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in run[::3] + ([run[-1]] if (len(run) - 1) % 3 else [])) for run in runs)
    if d:
        s.path(d, stroke=col, sw=2 * r)
    if dabs:
        s.path("".join(poly_d(c) for c in dabs), col)


def piece_box(q):
    """art size and registration (the sheet's middle) of quarter q's piece"""
    qx, qy = q % 2, q // 2
    u0, v0 = qx * 40 - MARGIN, qy * 40 - MARGIN
    size = round((40 + 2 * MARGIN) * K)
    return size, round((40 - u0) * K, 1), round((40 - v0) * K, 1)


def piece(q):
    def draw(s):
        pts, torn = quarter_outline(q)
        s.group(f"scale({K}) translate(-40 -40)")
        d = poly_d(pts)
        s.group("translate(0.5 0.8)")
        s.path(d, "#3a1e0e", 0.3)
        s.end()
        s.path(d, s.lin([(0, "#fff3d2"), (100, "#e6cc92")], 0, 0, 100, 100))
        children_drawing(s, q, circ_d)
        for line in torn:
            s.path("M" + "L".join(f"{f(x)} {f(y)}" for x, y in line), stroke="#fffdf4", sw=3.2, extra=' stroke-linecap="butt"')
        painted_numbers(s, q < 2, BRUSH + 0.8, NUMBER[1])
        painted_numbers(s, q < 2, BRUSH, NUMBER[0])
        s.path(d, stroke=INKP, sw=1.0)
        s.end()
    return draw


def papers_board(s):
    """the board the torn pieces are laid on: a woven palm mat in a bamboo frame, with the faint
    outline of every piece's place"""
    x0, y0, w, h = -250, -176, 500, 362
    s.path(rrect_d(x0 + 3, y0 + 6, w, h, 14), "#3a1e0e", 0.3)
    s.path(rrect_d(x0, y0, w, h, 14), s.lin([(0, "#e8c886"), (100, "#c89a58")]), stroke="#7a4a22", sw=2)
    # the weave
    d = ""
    for i in range(1, 24):
        y = y0 + i * h / 24
        d += f"M{f(x0 + 12)} {f(y)}H{f(x0 + w - 12)}"
    s.path(d, stroke="#b0844a", sw=1.2, extra=' stroke-opacity="0.55"')
    d = ""
    for i in range(1, 34):
        x = x0 + i * w / 34
        for j in range(24):
            if (i + j) % 2 == 0:
                ya = y0 + j * h / 24
                d += f"M{f(x)} {f(max(ya, y0 + 10))}V{f(min(ya + h / 24, y0 + h - 10))}"
    s.path(d, stroke="#f4dca0", sw=3.4, extra=' stroke-opacity="0.35"')
    # the bamboo frame
    for yy in (y0 + 4, y0 + h - 4):
        s.path(rrect_d(x0 - 6, yy - 7, w + 12, 14, 7), s.lin([(0, "#e8d48a"), (100, "#a88a3a")]), stroke="#6b5a1c", sw=1.3)
        s.path("".join(f"M{f(x)} {f(yy - 6)}V{f(yy + 6)}" for x in (x0 + 60, x0 + 190, x0 + 320, x0 + 450)),
               stroke="#6b5a1c", sw=1.6)
    for xx in (x0 + 4, x0 + w - 4):
        s.path(rrect_d(xx - 7, y0 - 6, 14, h + 12, 7), s.lin([(0, "#e8d48a"), (100, "#a88a3a")], 0, 0, 100, 0), stroke="#6b5a1c", sw=1.3)
        s.path("".join(f"M{f(xx - 6)} {f(y)}H{f(xx + 6)}" for y in (y0 + 70, y0 + 190, y0 + 300)), stroke="#6b5a1c", sw=1.6)
    # the places of the four pieces: a paler shade and a dashed torn outline
    sx, sy = SHEET
    s.group(f"translate({f(sx)} {f(sy)}) scale({K}) translate(-40 -40)")
    s.path(rrect_d(-3, -3, 86, 86, 3), "#5a3018", 0.12)
    for q in range(4):
        pts, _ = quarter_outline(q)
        s.path(poly_d(pts), "#fff6dc", 0.4, stroke="#7a4a22", sw=0.7,
               extra=' stroke-dasharray="2.4 1.6" stroke-opacity="0.8"')
    s.end()
    # a pin and its twine in every corner of the mat
    for px, py in ((x0 + 26, y0 + 26), (x0 + w - 26, y0 + 26), (x0 + 26, y0 + h - 26), (x0 + w - 26, y0 + h - 26)):
        s.circle(px + 1.5, py + 2.5, 7, "#3a1e0e", 0.35)
        s.circle(px, py, 7, s.rad([(0, "#f08a6a"), (100, "#a02a1a")], 35, 30, 70), stroke="#5a1a0c", sw=1)
        s.circle(px - 2, py - 2.4, 2, "#ffffff", 0.7)


# ---------------------------------------------------------------- the credits
def credits_art(s):
    """the credits page: a sun rising behind the title, palm leaves in the top corners and a pair
    of drums at the foot"""
    s.ellipse(0, -128, 230, 70, s.rad([(0, "#ffe8a0", 0.7), (100, "#ffd070", 0)]))
    d = ""
    for i in range(11):
        a = math.radians(200 + i * 14)
        d += f"M{f(math.cos(a) * 70)} {f(-110 + math.sin(a) * 40)}L{f(math.cos(a) * 150)} {f(-110 + math.sin(a) * 80)}"
    s.path(d, stroke="#f0b850", sw=4, extra=' stroke-opacity="0.45"')
    for sx in (-1, 1):
        kit.leaf(s, sx * 300, -190, 100, 90 + sx * 58, wid=0.26, slits=5, droop=-0.12 * sx)
        kit.leaf(s, sx * 300, -190, 74, 90 + sx * 28, col=("#3a7a3e", "#6fb85a"), wid=0.26, slits=4, droop=0.1 * sx)
    zigzag_band(s, -150, 150, -52, 10, (TEAL, GOLD[1]), step=14)
    s.path("M-150 -41H150", stroke="#7a2a18", sw=2)
    kit.drum(s, -238, 178, 62, 78)
    kit.drum(s, -186, 180, 40, 50, body=("#2f8f8a", "#1f5a56"))
    kit.drum(s, 238, 178, 62, 78, body=("#d89a3a", "#8a5a1a"))
    kit.drum(s, 186, 180, 40, 50)
    s.path(wobble([(-110, 150), (-55, 160), (0, 154), (55, 160), (110, 150)], 1.5, 5), stroke="#b8894a", sw=2,
           extra=' stroke-opacity="0.7"')


CREDITS = [(tr("credits.name"), 50, -146, "#7a3a18"), (tr("credits.by"), 22, -18, "#5a2e14"),
           (tr("credits.made"), 19, 26, "#5a2e14"),
           (tr("credits.font"), 17, 62, "#6b4226"),
           (tr("credits.thanks"), 24, 104, "#2f6f6a")]


def build(lib):
    lib.piece("iner_frame", 680, 470, 340, 240, frame_art)
    lib.piece("iner_papers", 520, 384, 260, 186, papers_board)
    lib.piece("iner_credits", 640, 420, 320, 210, credits_art)
    sx, sy = SHEET
    slots = []
    for q in range(4):
        n = 6 + q
        size, ox, oy = piece_box(q)
        art = lib.piece(f"iner_paper{n}", size, size, ox, oy, piece(q))
        lib.symbol(f"Iner_Paper{n}", 1, [("piece", [place(art=art)])], cls="Clip")
        slots.append(place(name=f"obj{n}", symbol=f"Iner_Paper{n}", x=sx, y=sy))
    lib.symbol("PapersBoard", 1, [("board", [place(art="iner_papers")]), ("pieces", slots)], cls="PapersBoard")
    views = [place(symbol=v, **{"from": fr, "to": fr}) for fr, v in VIEWS.items()]
    views.append(place(name="papers", symbol="PapersBoard", **{"from": 7, "to": 7}))
    credits = [place(art="iner_credits", **{"from": 13, "to": 13})]
    for t, size, y, col in CREDITS:
        credits += text(t, size, y, color=col, shadow="#fffaf0" if size < 40 else "#f0c878", frm=13, to=13, box=(600, size * 1.3),
                        dx=0, dy=1.5 if size < 40 else 3)
    lib.symbol("InspectionWindow", FRAMES, [
        ("frame", [place(art="iner_frame", **{"from": 2, "to": FRAMES})]),
        ("views", views),
        ("credits", credits),
        ("close", [place(name="closeBtn", symbol="ExitButton", **{"from": 2, "to": FRAMES}, x=CLOSE_AT[0], y=CLOSE_AT[1])]),
    ], cls="InspectionWindow", labels={"end": FRAMES})
