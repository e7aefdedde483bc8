"""Item pictures 1..14: notes, clues and papers."""
import math

from items_base import INK, P, circ, ell, rrect, lin, rad, f, arc_len_points, qb

PAPER = ("#fff3d2", "#e6cc92")
SEPIA = "#8a4a24"


def paper_fill(s):
    return lin(s, PAPER[0], PAPER[1])


def item_1(s):
    """folded note with a red seal and a sketch of the fountain"""
    s.push("rotate(-8 30 30)")
    body = P((12, 9), (42, 9), (48, 15), (48, 51), (12, 51))
    s.shape(body, paper_fill(s))
    # the folded panels
    s.path(P((13, 23), (47, 23), (47, 37), (13, 37)), "#e9d3a0", 0.55)
    s.line("M13 23H47M13 37H47", "#c4a46a", 1)
    # dog-ear
    s.shape(P((42, 9), (42, 15), (48, 15)), "#e2c68a", sw=1, sil=False)
    # sketch: basin, fish and the lens circle
    s.line("M18 33Q26 36 33 33", SEPIA, 1.3)
    s.line("M20 33L22 29H30L31 33", SEPIA, 1.1)
    s.path("M22 18Q26 14 31 18Q26 21 22 18ZM31 18L34 15.5V20.5Z", SEPIA, 0.85)
    s.circle(38, 29, 3.6, "#bfe6f0", 0.7, stroke=SEPIA, sw=1.1)
    s.line("M40.5 31.5L43 34", SEPIA, 1.3)
    s.line("M18 44H34M18 47H28", "#b08a5a", 1.1)
    # seal
    s.circle(40, 46, 4.4, lin(s, "#e8583a", "#9a2418"), stroke=INK, sw=1)
    s.circle(40, 46, 2.2, "none", stroke="#ffb08a", sw=0.8)
    s.pop()


def tortoise_icon(s, x, y, k, shell=("#8fb45a", "#4e7a2a")):
    s.path(ell(x - 7 * k, y + 4 * k, 2.6 * k, 2 * k), "#9cc062", None, INK, 0.8)
    s.path(ell(x + 6 * k, y + 4 * k, 2.6 * k, 2 * k), "#9cc062", None, INK, 0.8)
    s.path(ell(x + 10 * k, y - 0.5 * k, 3.4 * k, 2.6 * k), "#9cc062", None, INK, 0.8)
    s.path(f"M{f(x - 10 * k)} {f(y + 3 * k)}Q{f(x)} {f(y - 11 * k)} {f(x + 9 * k)} {f(y + 3 * k)}Z",
           lin(s, shell[0], shell[1]), None, INK, 1)
    s.path(f"M{f(x - 4 * k)} {f(y + 2.5 * k)}L{f(x - 2 * k)} {f(y - 3 * k)}L{f(x + 3 * k)} {f(y - 3 * k)}L{f(x + 4.5 * k)} {f(y + 2.5 * k)}",
           "none", None, "#3e5a1c", 0.8)
    s.circle(x + 11.3 * k, y - 1.2 * k, 0.7 * k, "#1a1a1a")


def chilli_icon(s, x, y, k, ang=0):
    s.group(f"translate({f(x)} {f(y)}) rotate({ang}) scale({k:.3f})")
    s.path("M-2 -8C6 -8 6 0 3 6C1 10 -3 12 -6 13C-3 8 -5 2 -5 -3C-5 -6 -4 -8 -2 -8Z",
           lin(s, "#f0503a", "#a21c14"), None, INK, 1)
    s.path("M-3 -8Q-2 -12 1 -13M-5 -7Q-2 -10 2 -7", "#5a9a3a", None, "#3a6a2a", 1.2)
    s.path("M-3 -4Q-3 2 -4 6", "none", None, "#ffffff", 1)
    s.end()


def item_2(s):
    """the pond keeper's card: a tortoise and a chilli"""
    s.push("rotate(7 30 30)")
    s.shape(rrect(7, 14, 46, 33, 5), lin(s, "#3aa7a0", "#1f6f6a"))
    s.path(rrect(10, 17, 40, 27, 3), lin(s, "#fff6da", "#f0dcaa"), None, "#1f6f6a", 0.8)
    s.path("M12 40H48", "none", None, "#c9a86a", 0.8)
    tortoise_icon(s, 22, 31, 0.95)
    chilli_icon(s, 41, 29, 0.85, 20)
    s.circle(13, 20, 1.4, "#1f6f6a")
    s.shine(rrect(12, 15, 30, 1.6, 0.8), 0.4)
    s.pop()


def item_3(s):
    """carved wooden tablet with the ten drum skins of the rack carved in rows of 3, 4 and 3"""
    d = "M13 52V19Q13 7 30 7Q47 7 47 19V52Q30 55 13 52Z"
    s.shape(d, lin(s, "#d89a5a", "#7a431f", 0, 0, 100, 100))
    s.path("M17 48V20Q17 11 30 11Q43 11 43 20V48Q30 50.5 17 48Z", lin(s, "#9a5a2c", "#c98446"), None, "#6b3a1c", 1)
    rows = [3, 4, 3]
    for r, n in enumerate(rows):
        for i in range(n):
            x = 30 + (i - (n - 1) / 2) * 6.4
            y = 20 + r * 9.5
            s.circle(x + 0.4, y + 0.6, 2.9, "#4a2410", 0.5)
            s.circle(x, y, 2.7, rad(s, "#fff3d6", "#d9b77a", 40, 40, 70), stroke="#6b3a1c", sw=0.7)
    s.path("M16 50Q30 52.5 44 50", "none", None, "#5e2e14", 1.2)
    s.shine("M15.5 20Q16 9 28 8.6Q19 11 17.5 20Z", 0.35)


def item_4(s):
    """knotted cord: knots in groups 2 1 2 1 2 2"""
    p0, p1, p2 = (5, 9), (30, 75), (55, 9)
    path = f"M{f(p0[0])} {f(p0[1])}Q{f(p1[0])} {f(p1[1])} {f(p2[0])} {f(p2[1])}"
    s.corded(path, "#e2c48a", 3.6)
    # twist marks along the cord
    marks = ""
    for i in range(1, 24):
        x, y = qb(p0, p1, p2, i / 24)
        marks += f"M{f(x - 1.2)} {f(y - 1.2)}L{f(x + 1.2)} {f(y + 1.2)}"
    s.path(marks, "none", None, "#a88450", 0.8)
    groups = [2, 1, 2, 1, 2, 2]
    dists, d = [], 9.0
    for g in groups:
        for k in range(g):
            dists.append(d)
            d += 5.6
        d += 11.0
    _, total = arc_len_points(p0, p1, p2, [0])
    scale = (total - 16) / (dists[-1] - dists[0])
    pts, _ = arc_len_points(p0, p1, p2, [8 + (x - dists[0]) * scale for x in dists])
    for x, y in pts:
        s.sil(circ(x, y, 3.1))
        s.circle(x, y, 3.1, rad(s, "#e8a25a", "#9a5226", 35, 30, 70), stroke=INK, sw=1)
        s.path(f"M{f(x - 2)} {f(y - 1.4)}Q{f(x)} {f(y + 1.2)} {f(x + 2)} {f(y - 1.4)}", "none", None, "#6b3a1c", 0.8)
        s.circle(x - 1.1, y - 1.3, 0.9, "#ffffff", 0.55)
    # frayed ends
    for (x, y), sx in ((p0, -1), (p2, 1)):
        s.path(f"M{f(x)} {f(y)}l{f(sx * 2)} -3M{f(x)} {f(y)}l{f(sx * 3)} -1M{f(x)} {f(y)}l0 -3.4", "none", None, "#b08a50", 1)


def item_5(s):
    """lens: a magnifying glass with a carved wooden handle"""
    s.corded("M36 36L50 50", "#a86a36", 6)
    s.path("M39.6 39.6L41.6 41.6", "none", None, "#e8c25a", 6.4)
    s.path("M37.6 37.6L38.6 38.6", "none", None, INK, 7)
    s.sil(circ(25, 25, 17.5))
    s.circle(25, 25, 17.5, lin(s, "#f0c05a", "#8a5a1a"), stroke=INK, sw=1.3)
    s.circle(25, 25, 13.6, s.rad([(0, "#effcff"), (60, "#a8dcec"), (100, "#6cb4cc")], 38, 35, 70), stroke="#7a4a1a", sw=1.2)
    s.path("M15 21Q17 14 24 12.5", "none", None, "#ffffff", 2.4)
    s.circle(32, 31, 2, "#ffffff", 0.5)
    s.shine("M13 16Q18 9 27 8.6Q18 11 14 18Z", 0.4)


# ---------- the four papers: quarters of one drawing torn apart ----------
def _torn(x0, y0, x1, y1, seed, n=12, amp=2.2):
    """a torn line in n steps; its ends and its middle lie exactly on the straight line"""
    import random
    rnd = random.Random(seed)
    pts = []
    for i in range(n + 1):
        t = i / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        j = 0 if i in (0, n, n // 2) else rnd.uniform(-amp, amp)
        if x0 == x1:
            x += j
        else:
            y += j
        pts.append((x, y))
    return pts


def item_6(s):
    _paper(s, 0, -8)


def item_7(s):
    _paper(s, 1, 6)


def item_8(s):
    _paper(s, 2, 5)


def item_9(s):
    _paper(s, 3, -6)


def quarter_outline(q):
    """the outline of quarter q of the 80 x 80 sheet: outer edges straight, inner edges torn
    exactly as on the paper items; also the two torn edge lines"""
    vert = _torn(40, 0, 40, 80, 11)
    hori = _torn(0, 40, 80, 40, 12)
    up, dn = vert[:7], vert[6:]
    lf, rt = hori[:7], hori[6:]
    if q == 0:
        pts = [(0, 0)] + up + list(reversed(lf))[1:]
    elif q == 1:
        pts = [(80, 0)] + list(reversed(rt)) + list(reversed(up))[1:]
    elif q == 2:
        pts = lf + dn[1:] + [(0, 80)]
    else:
        pts = rt + [(80, 80)] + list(reversed(dn))[:-1]
    qx, qy = q % 2, q // 2
    return pts, ((up if qy == 0 else dn), (lf if qx == 0 else rt))


def _paper(s, q, rot):
    """quarter q (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) of an 80 x 80 sheet,
    outer edges straight, inner edges torn"""
    qx, qy = q % 2, q // 2
    pts, torn_edges = quarter_outline(q)
    k = 1.12
    tr = f"translate(30 30) rotate({rot}) scale({k}) translate({-(qx * 40 + 20)} {-(qy * 40 + 20)})"
    s.push(tr)
    d = P(*pts)
    s.sil(d)
    s.path(d, lin(s, PAPER[0], PAPER[1], 0, 0, 100, 100), None, INK, 1.2)
    children_drawing(s, q)
    # the torn edges show the paper's white core
    for line in torn_edges:
        s.path("M" + "L".join(f"{f(x)} {f(y)}" for x, y in line), "none", None, "#fffdf4", 3.2)
    s.path(d, "none", None, INK, 1.2)
    s.pop()


def children_drawing(s, q, circle=circ):
    """quarter q of the children's drawing (a sun over a zigzag band, a mark in each corner): the
    paper items and the papers board of the inspection window both show it; `circle` gives the
    path of the dots"""
    c = 40
    qx, qy = q % 2, q // 2
    a0 = {0: 180, 1: 270, 3: 0, 2: 90}[q]

    def pt(a, r):
        return c + math.cos(math.radians(a)) * r, c + math.sin(math.radians(a)) * r

    def arc(r, trim):
        t = math.degrees(trim / r)
        (x0, y0), (x1, y1) = pt(a0 + t, r), pt(a0 + 90 - t, r)
        return f"M{f(x0)} {f(y0)}A{r} {r} 0 0 1 {f(x1)} {f(y1)}"
    (x0, y0), (x1, y1) = pt(a0 + 8, 15), pt(a0 + 82, 15)
    s.path(f"M{f(c + (x0 + x1 - 2 * c) * 0.12)} {f(c + (y0 + y1 - 2 * c) * 0.12)}L{f(x0)} {f(y0)}"
           f"A15 15 0 0 1 {f(x1)} {f(y1)}Z", "#f0b850", 0.65)
    s.path(arc(15, 2.5), "none", None, SEPIA, 1.6)
    s.path(arc(22, 2.8), "none", None, SEPIA, 2.4)
    d = ""
    for i in range(4):
        a = a0 + 11.25 + i * 22.5
        long_ = (i % 2 == 0) == (q in (0, 3))
        (xa, ya), (xb, yb) = pt(a, 26), pt(a, 34 if long_ else 30)
        d += f"M{f(xa)} {f(ya)}L{f(xb)} {f(yb)}"
    s.path(d, "none", None, SEPIA, 1.8)
    # the zigzag band across the middle: each piece keeps its half of it
    xs = list(range(8 if qx == 0 else 40, (40 if qx == 0 else 72) + 1, 8))
    zz = ""
    for x in xs[:-1]:
        ya = 34 if (x // 8) % 2 else 46
        yb = 46 if ya == 34 else 34
        cut = 37.5 if qy == 0 else 42.5
        xc = x + 8 * (cut - ya) / (yb - ya)
        keep_start = (ya < 40) == (qy == 0)
        zz += f"M{x} {ya}L{f(xc)} {cut}" if keep_start else f"M{f(xc)} {cut}L{x + 8} {yb}"
    s.path(zz, "none", None, "#b0402a", 2)
    # a corner mark per quarter
    if q == 0:
        s.path("M7 17Q12 6 22 7Q19 16 7 17ZM8 16L18 10", "#5a9a3a", 0.9, "#3a6a2a", 1.1)
    elif q == 1:
        s.path(circle(63, 11, 2.2) + circle(70, 15, 2.2) + circle(73, 8, 2.2), SEPIA, 0.9)
    elif q == 2:
        s.path("M6 68Q10 62 14 68T22 68T30 68", "none", None, "#2f8f8a", 2)
    else:
        s.path("M66 66m-5 0a5 5 0 1 0 5 -5a3 3 0 1 0 2 4", "none", None, SEPIA, 1.6)


def item_10(s):
    """woven mat with fringes and a diamond in its weave"""
    s.push("rotate(-6 30 30)")
    x0, y0, w, h = 11, 13, 38, 34
    s.shape(rrect(x0, y0, w, h, 2.5), lin(s, "#e8c88a", "#b08a50"))
    # weave: alternating strips
    d1, d2 = "", ""
    n = 8
    for i in range(n):
        for j in range(7):
            x = x0 + 1.5 + i * (w - 3) / n
            y = y0 + 1.5 + j * (h - 3) / 7
            cw, ch = (w - 3) / n - 0.6, (h - 3) / 7 - 0.6
            if (i + j) % 2 == 0:
                d1 += rrect(x, y, cw, ch, 0.8)
            else:
                d2 += rrect(x, y, cw, ch, 0.8)
    s.path(d1, "#f4dca4")
    s.path(d2, "#c49a5a")
    # diamond motif and border stripes
    cx, cy = x0 + w / 2, y0 + h / 2
    s.path(P((cx, cy - 11), (cx + 11, cy), (cx, cy + 11), (cx - 11, cy)), "none", None, "#c2553a", 2.6)
    s.path(P((cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)), "#2f8f8a", None, "#1f6f6a", 1)
    s.path(f"M{x0 + 1} {y0 + 4}H{x0 + w - 1}M{x0 + 1} {y0 + h - 4}H{x0 + w - 1}", "none", None, "#2f8f8a", 1.8)
    s.path(rrect(x0, y0, w, h, 2.5), "none", None, INK, 1.3)
    # fringes
    fr = ""
    for i in range(8):
        y = y0 + 3 + i * (h - 6) / 7
        fr += f"M{x0} {f(y)}l-4 0.6M{x0 + w} {f(y)}l4 0.6"
    s.line(fr, "#d0b078", 1.4, sil=True)
    s.pop()


def item_11(s):
    """a string of beads in groups 3 2 6 5 with a tassel"""
    cx, cy, r = 30, 31, 19
    s.corded(f"M{cx - r} {cy}A{r} {r} 0 1 0 {cx + r} {cy}A{r} {r} 0 1 0 {cx - r} {cy}", "#d9b77a", 1.2)
    groups = [(3, ("#e8583a", "#9a2418")), (2, ("#ffe07a", "#c08a1a")),
              (6, ("#5ac0c0", "#1f6f6a")), (5, ("#f09a4a", "#a0501a"))]
    step = 16.5   # degrees between beads in a group
    gap = (360 - 16 * step - 30) / 3 + step
    a = -90 + 15 + step / 2
    for gi, (n, col) in enumerate(groups):
        for k in range(n):
            x, y = cx + math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r
            s.sil(circ(x, y, 2.9))
            s.circle(x, y, 2.9, rad(s, col[0], col[1], 35, 30, 75), stroke=INK, sw=0.9)
            s.circle(x - 0.9, y - 1, 0.8, "#ffffff", 0.7)
            a += step
        a += gap - step
    # the knot and tassel at the top
    s.shape(circ(cx, cy - r, 3), "#c2553a", sw=1)
    s.shape(f"M{cx - 2} {cy - r + 2}L{cx - 4} {cy - r + 11}Q{cx} {cy - r + 13} {cx + 4} {cy - r + 11}L{cx + 2} {cy - r + 2}Z",
            lin(s, "#e8583a", "#9a2418"), sw=1)
    s.path(f"M{cx - 1.5} {cy - r + 5}V{cy - r + 11}M{cx + 1.5} {cy - r + 5}V{cy - r + 11}", "none", None, "#ffb08a", 0.7)


def item_12(s):
    """a picture of the pond board: white and black stones in holes on blue slate"""
    s.push("rotate(-5 30 30)")
    s.shape(rrect(7, 11, 46, 38, 4), lin(s, "#f4e4b8", "#d8bc80"))
    s.path(rrect(10, 14, 40, 32, 3), lin(s, "#5ab8c8", "#2a7a8a"), None, "#1f5a6a", 1)
    s.path("M13 22Q22 19 30 22T47 22", "none", None, "#bff0f0", 0.8, " stroke-opacity=\"0.6\"")
    rows = [(18.5, 6), (25, 6), (31.5, 6), (38, 5)]
    n = 0
    empty = {9, 16}
    blacks = {1, 4, 7, 11, 13, 18, 20, 22}
    for y, cnt in rows:
        for i in range(cnt):
            x = 30 + (i - (cnt - 1) / 2) * 6
            s.circle(x, y + 0.4, 2.3, "#1f4a5a", 0.7)
            if n not in empty:
                colr = "#2a2420" if n in blacks else "#fffaf0"
                s.circle(x, y, 2.1, colr, stroke="#1f3a40", sw=0.6)
                if n not in blacks:
                    s.circle(x - 0.6, y - 0.7, 0.7, "#ffffff")
                else:
                    s.circle(x - 0.6, y - 0.7, 0.6, "#8a8a8a")
            n += 1
    # pin
    s.circle(30, 12, 2.2, "#c2553a", stroke=INK, sw=0.8)
    s.pop()


def item_13(s):
    """a picture of the sliding box: six numbered tiles round an empty centre"""
    import math
    s.push("rotate(4 30 30)")
    s.shape(rrect(8, 9, 44, 42, 3), lin(s, PAPER[0], PAPER[1]))
    s.path("M8 12Q30 9 52 12", "none", None, "#e0c48a", 1)
    cx, cy, r = 30, 30, 11.5
    s.path(rrect(cx - 3.8, cy - 3.8, 7.6, 7.6, 1.5), "none", None, SEPIA, 1, ' stroke-dasharray="1.6 1.4"')
    for k in range(6):
        a = math.radians(-90 + 60 * k)
        x, y = cx + r * math.cos(a) - 3.8, cy + r * math.sin(a) - 3.8
        s.path(rrect(x + 0.5, y + 0.8, 7.6, 7.6, 1.5), "#6b3a1c", 0.5)
        s.path(rrect(x, y, 7.6, 7.6, 1.5), lin(s, "#f4a850", "#c0662a"), None, "#6b3a1c", 0.9)
        for q in range(k + 1):
            s.circle(x + 1.9 + (q % 3) * 1.9, y + 2.2 + (q // 3) * 2.8, 0.7, "#5a2e14")
    s.path("M14 47H36", "none", None, "#b08a5a", 1)
    s.pop()


def item_14(s):
    """shell charm: a scallop on a cord with bead strands of 2 1 3 2"""
    s.corded("M30 14C22 10 24 2 30 2C36 2 38 10 30 14", "#d9b77a", 1.4)
    strands = [(20.5, 2), (26.5, 1), (33.5, 3), (39.5, 2)]
    for x, n in strands:
        s.corded(f"M{x} 34L{x + (x - 30) * 0.15} {38 + n * 4.6}", "#d9b77a", 0.9)
        for k in range(n):
            y = 39.5 + k * 4.6
            bx = x + (x - 30) * 0.15 * (y - 34) / (4 + n * 4.6)
            s.sil(circ(bx, y, 2.3))
            s.circle(bx, y, 2.3, rad(s, "#5ac0c0", "#1f6f6a", 35, 30, 75), stroke=INK, sw=0.8)
            s.circle(bx - 0.7, y - 0.8, 0.6, "#ffffff", 0.7)
    # the scallop
    d = "M30 36C22 36 13 31 13 22C13 16 20 12 30 12C40 12 47 16 47 22C47 31 38 36 30 36Z"
    s.shape(d, s.rad([(0, "#fff0e0"), (70, "#f4b89a"), (100, "#d07a6a")], 50, 90, 90))
    ribs = ""
    for i in range(7):
        a = math.radians(-160 + i * 23.3)
        ribs += f"M30 38L{f(30 + math.cos(a) * 17)} {f(35 + math.sin(a) * 21)}"
    s.path(ribs, "none", None, "#b85a4a", 1)
    s.shape("M25 36H35L33 40H27Z", "#e89a80", sw=1)
    s.shine("M17 20Q20 14 29 13.5Q21 17 18 22Z", 0.5)
