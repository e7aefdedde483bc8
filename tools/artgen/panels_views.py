"""The inspect views drawn with the inspection window: the folded note (View_1), the pond keeper's
card (View_2), the knotted cord (View_4), the bead string (View_11) and the shell charm (View_14).
Each is a one-frame clip, its picture centred on (0, 0) within 560 x 380."""
import math
import random

from panels_common import (SVG, f, smooth, qb, INK, DARK, GOLD, TEAL, RED, place, rrect_d, circ_d, glow,
                           sparkle, wobble, ring_pts, zigzag_band)

VW, VH = 560, 380
SEPIA = "#8a4a24"


def shadow_of(s, d, dx=5, dy=8, op=0.28):
    s.group(f"translate({dx} {dy})")
    s.path(d, "#3a1e0e", op)
    s.end()


# ---------------------------------------------------------------- View_1: the folded note
def crayon(s, pts, col, sw, seed, closed=False, amp=1.6, op=None):
    extra = f' stroke-opacity="{op}"' if op else ""
    s.path(wobble(pts, amp, seed, closed), stroke=col, sw=sw, extra=extra)


def crayon_fill(s, pts, col, seed, op=0.55, amp=3):
    s.path(wobble(pts, amp, seed, True), col, op)


def note(s):
    s.group("rotate(-2.5)")
    x0, y0, x1, y1 = -215, -170, 215, 170
    sheet = f"M{x0} {y0}H{x1 - 34}L{x1} {y0 + 34}V{y1}H{x0}Z"
    shadow_of(s, sheet)
    s.path(sheet, s.lin([(0, "#fff8e0"), (100, "#efd9a4")], 0, 0, 100, 100), stroke="#8a5a2a", sw=1.6)
    # the folds: the middle third a little darker, two creases
    s.rect(x0 + 1, -57, x1 - x0 - 2, 114, "#e6cf98", op=0.45)
    s.path(f"M{x0} -57H{x1}M{x0} 57H{x1}", stroke="#c4a46a", sw=1.6)
    s.path(f"M{x0} -55H{x1}M{x0} 59H{x1}", stroke="#ffffff", sw=1, extra=' stroke-opacity="0.6"')
    # the dog-ear
    s.path(f"M{x1 - 34} {y0}V{y0 + 34}H{x1}Z", "#e2c68a", stroke="#8a5a2a", sw=1.2)
    # the drawing: a fountain basin with the fish standing in it and water from its mouth
    crayon(s, [(-170, -120), (-150, -128), (-128, -122)], "#f0b030", 3, 1)
    s.circle(-150, -128, 16, "#ffd050", 0.6)
    for i in range(8):
        a = math.radians(i * 45)
        crayon(s, [(-150 + math.cos(a) * 21, -128 + math.sin(a) * 21), (-150 + math.cos(a) * 30, -128 + math.sin(a) * 30)],
               "#f0a020", 3, 10 + i, amp=0.8)
    # water jets
    for sx in (-1, 1):
        crayon(s, [(sx * 8, -92), (sx * 50, -128), (sx * 92, -98), (sx * 112, -22)], "#3a9ad0", 4, 20 + sx, amp=2)
        for k in range(3):
            s.circle(sx * (112 + k * 6), -10 + k * 9, 3.2, "#3a9ad0", 0.8)
    # the basin
    crayon_fill(s, ring_pts(0, 52, 150, 34, 16), "#6cc0e8", 30, 0.6)
    s.path("M-146 60L-128 116Q0 128 128 116L146 60Q0 96 -146 60Z", "#b8b0a0", 0.7)
    crayon(s, ring_pts(0, 52, 150, 34, 16), "#6a6a78", 3.4, 32, closed=True)
    crayon(s, [(-150, 56), (-132, 100), (-126, 118), (0, 124), (126, 118), (132, 100), (150, 56)], "#6a6a78", 3.4, 33)
    crayon(s, [(-40, 120), (-48, 150), (48, 150), (40, 120)], "#6a6a78", 3, 34)
    crayon_fill(s, [(-40, 122), (-48, 148), (48, 148), (40, 122)], "#b8b0a0", 35, 0.6)
    # the fish on its tail
    body = [(0, -96), (22, -76), (30, -40), (24, -4), (10, 22), (0, 30), (-10, 22), (-24, -4), (-30, -40), (-22, -76)]
    crayon_fill(s, body, "#f08a30", 40, 0.75, 2)
    crayon(s, body, "#c0501a", 3.4, 41, closed=True)
    crayon(s, [(0, 30), (-24, 58), (0, 50), (24, 58), (0, 30)], "#c0501a", 3.4, 42)
    crayon_fill(s, [(0, 30), (-24, 58), (0, 50), (24, 58)], "#f0a040", 43, 0.7, 1.5)
    for yy in (-40, -18, 4):
        for xx in (-12, 2, 16):
            if abs(xx) + abs(yy + 18) < 40:
                crayon(s, [(xx - 7, yy - 2), (xx - 2, yy + 4), (xx + 4, yy - 2)], "#c0501a", 2.2, 50 + xx + yy, amp=0.6)
    s.circle(-9, -70, 6, "#ffffff")
    s.circle(-9, -70, 3, "#2a1a10")
    crayon(s, [(-6, -90), (0, -86), (6, -90)], "#c0501a", 2.6, 44, amp=0.5)
    for sx in (-1, 1):
        crayon(s, [(sx * 28, -46), (sx * 46, -58), (sx * 40, -30)], "#c0501a", 3, 45 + sx, amp=1)
    # the lens in the basin, shining, with a child's ring round it
    lx, ly = 84, 56
    glow(s, lx, ly, 40, "#fff4b0", 0.9)
    s.circle(lx, ly, 15, "#d8f4ff", stroke="#e0a020", sw=4.5)
    s.path(f"M{lx - 9} {ly - 4}Q{lx - 6} {ly - 11} {lx + 1} {ly - 12}", stroke="#ffffff", sw=2.4)
    for i in range(8):
        a = math.radians(i * 45 + 20)
        crayon(s, [(lx + math.cos(a) * 22, ly + math.sin(a) * 16), (lx + math.cos(a) * 33, ly + math.sin(a) * 24)],
               "#f0b020", 3, 60 + i, amp=0.6)
    crayon(s, ring_pts(lx, ly, 44, 32, 12, 10) + [(lx + 46, ly - 8)], "#d03a2a", 2.6, 70, amp=2.4)
    sparkle(s, lx + 30, ly - 26, 9, "#fffbe0")
    # a few scribbled words and the red seal
    crayon(s, [(60, -140), (80, -146), (100, -138), (120, -146), (140, -140)], "#b08a5a", 2.4, 80, amp=1.5)
    crayon(s, [(60, -122), (84, -128), (104, -120), (124, -126)], "#b08a5a", 2.4, 81, amp=1.5)
    s.circle(170, 128, 22, "#c2412e", stroke="#7a1e12", sw=2)
    s.circle(170, 128, 13, "none", stroke="#f08a6a", sw=2.4)
    s.path("M158 116Q164 110 172 110", stroke="#ffffff", sw=2, extra=' stroke-opacity="0.5"')
    s.end()


# ---------------------------------------------------------------- View_2: the pond keeper's card
def tortoise(s, x, y, k):
    def P(px, py):
        return f"{f(x + px * k)} {f(y + py * k)}"
    leg = "#6aa84a"
    for lx, ly in ((-46, 16), (-18, 22), (22, 22), (48, 16)):
        s.path(rrect_d(x + (lx - 9) * k, y + (ly - 6) * k, 18 * k, 26 * k, 8 * k), leg, stroke="#2f5a2a", sw=2)
    s.path(f"M{P(-62, 6)}Q{P(-76, 8)} {P(-78, 16)}Q{P(-68, 16)} {P(-58, 12)}Z", leg, stroke="#2f5a2a", sw=2)
    # head
    s.path(f"M{P(50, 0)}Q{P(66, -22)} {P(86, -16)}Q{P(100, -8)} {P(94, 6)}Q{P(84, 14)} {P(56, 12)}Z", leg, stroke="#2f5a2a", sw=2)
    s.circle(x + 84 * k, y - 6 * k, 3.4 * k, "#2a1a10")
    s.circle(x + 85 * k, y - 7 * k, 1.2 * k, "#ffffff")
    s.path(f"M{P(86, 4)}Q{P(92, 6)} {P(96, 2)}", stroke="#2f5a2a", sw=1.6)
    # shell
    shell = f"M{P(-66, 12)}Q{P(-66, -52)} {P(0, -56)}Q{P(66, -52)} {P(66, 12)}Z"
    s.path(shell, s.lin([(0, "#8ac060"), (100, "#3f7a34")]), stroke="#2f5a2a", sw=2.4)
    s.path(f"M{P(-68, 12)}L{P(68, 12)}", stroke="#2f5a2a", sw=3)
    s.path(rrect_d(x - 70 * k, y + 6 * k, 140 * k, 12 * k, 6 * k), "#c8a050", stroke="#6b4a1a", sw=1.6)
    d = ""
    for cx, cy, r in ((0, -28, 16), (-36, -12, 13), (36, -12, 13), (-18, 2, 8), (18, 2, 8)):
        pts = [(x + (cx + math.cos(math.radians(a)) * r) * k, y + (cy + math.sin(math.radians(a)) * r * 0.8) * k) for a in range(0, 360, 60)]
        d += "M" + "L".join(f"{f(px)} {f(py)}" for px, py in pts) + "Z"
    s.path(d, "#a8d070", 0.6, stroke="#2f5a2a", sw=1.8)
    s.path(f"M{P(-40, -36)}Q{P(-20, -50)} {P(6, -50)}", stroke="#ffffff", sw=3, extra=' stroke-opacity="0.45"')


def chilli(s, x, y, k, rot):
    s.group(f"translate({f(x)} {f(y)}) rotate({rot}) scale({k})")
    body = "M-8 -54C10 -56 22 -40 20 -12C18 22 4 50 -22 66C-14 40 -12 14 -18 -14C-22 -34 -22 -50 -8 -54Z"
    shadow_of(s, body, 3, 4, 0.2)
    s.path(body, s.lin([(0, "#ff5a3a"), (60, "#d8281a"), (100, "#9a1a10")], 0, 0, 100, 100), stroke="#6a1208", sw=2.2)
    s.path("M-2 -44C8 -42 12 -28 10 -12", stroke="#ffffff", sw=4, extra=' stroke-opacity="0.5"')
    s.path("M-16 -52Q-4 -64 8 -56Q2 -50 -8 -50Z", "#4a9a3a", stroke="#2f5a2a", sw=2)
    s.path("M-4 -58Q-2 -74 -14 -84", stroke="#3f7a34", sw=5)
    s.end()


def card(s):
    s.group("rotate(2.5)")
    outer = rrect_d(-228, -150, 456, 300, 26)
    shadow_of(s, outer)
    s.path(outer, s.lin([(0, "#3aa7a0"), (100, "#1f6f6a")], 0, 0, 100, 100), stroke="#154a46", sw=2)
    s.path(rrect_d(-226, -148, 452, 20, 10), "#ffffff", 0.2)
    label = rrect_d(-206, -128, 412, 256, 14)
    s.path(label, s.lin([(0, "#fff8e2"), (100, "#f0dcaa")]), stroke="#1f6f6a", sw=2)
    s.path(rrect_d(-194, -116, 388, 232, 10), stroke="#c9a86a", sw=1.6, extra=' stroke-dasharray="6 5"')
    # the banner at the top, as on a printed label, with a line of scribbled writing
    s.path("M-120 -104H120L108 -86L120 -68H-120L-108 -86Z", s.lin([(0, "#e0583a"), (100, "#a8301c")]), stroke="#6a1a0c", sw=1.6)
    s.path(smooth([(-80, -86), (-56, -90), (-30, -83), (0, -90), (28, -83), (56, -90), (80, -86)]),
           stroke="#fff3d6", sw=3)
    # the punched hole with its string
    s.circle(-188, -106, 8, "#1f6f6a")
    s.circle(-188, -106, 4.6, "#fff8e2")
    s.path("M-188 -106Q-212 -150 -196 -180", stroke="#d9b77a", sw=3)
    # a line under the pictures and the two pictures, big and clear
    s.path("M-170 96H170", stroke="#c9a86a", sw=2)
    s.path(smooth([(-120, 110), (-80, 106), (-40, 111), (0, 106), (40, 111), (80, 106), (120, 110)]), stroke="#b08a5a", sw=2.2)
    tortoise(s, -70, 34, 1.2)
    chilli(s, 120, 4, 1.15, 22)
    for cx, cy in ((-180, 108), (180, 108), (180, -110)):
        s.circle(cx, cy, 5, TEAL, 0.7)
    s.end()


# ---------------------------------------------------------------- View_4: the knotted cord
def groups_along(groups, span, step, x0):
    """x positions of knots or beads grouped as `groups`, spread over `span` from x0: `step` apart
    within a group, the gaps between groups taking the rest"""
    inner = sum(g - 1 for g in groups) * step
    gap = (span - inner) / (len(groups) - 1)
    xs, out = x0, []
    for g in groups:
        grp = []
        for i in range(g):
            grp.append(xs)
            xs += step
        xs += gap - step
        out.append(grp)
    return out


def sag(x, x0, x1, ya, depth):
    t = (x - x0) / (x1 - x0)
    return ya + depth * 4 * t * (1 - t)


def rope(s, pts, col=("#e2c48a", "#a88450"), sw=10):
    d = smooth(pts)
    s.path(d, stroke="#3a1e0e", sw=sw + 3, extra=' stroke-opacity="0.25"')
    s.path(d, stroke=INK, sw=sw + 2.4)
    s.path(d, stroke=col[0], sw=sw)
    s.path(d, stroke=col[1], sw=sw * 0.5, extra=f' stroke-dasharray="{f(sw * 0.45)} {f(sw * 0.65)}"')


def frayed(s, x, y, sx):
    d = ""
    for a in (-30, -10, 10, 28):
        r = math.radians(a)
        d += f"M{f(x)} {f(y)}l{f(sx * math.cos(r) * 20)} {f(math.sin(r) * 20)}"
    s.path(d, stroke="#b08a50", sw=2.4)


def cord(s):
    X0, X1, YA, DEPTH = -276, 276, -56, 64
    pts = [(X0 + (X1 - X0) * i / 12, sag(X0 + (X1 - X0) * i / 12, X0, X1, YA, DEPTH)) for i in range(13)]
    rope(s, pts, sw=12)
    frayed(s, X0, YA, -1)
    frayed(s, X1, YA, 1)
    groups = groups_along([2, 1, 2, 1, 2, 2], 470, 33, -235)
    for gi, grp in enumerate(groups):
        for x in grp:
            y = sag(x, X0, X1, YA, DEPTH)
            s.circle(x + 2, y + 4, 16.5, "#3a1e0e", 0.3)
            s.circle(x, y, 16.5, s.rad([(0, "#f0b068"), (70, "#c07a3a"), (100, "#8a4a22")], 35, 30, 70), stroke=INK, sw=2.4)
            s.path(f"M{f(x - 12)} {f(y - 9)}Q{f(x)} {f(y + 7)} {f(x + 12)} {f(y - 9)}M{f(x - 13)} {f(y + 3)}Q{f(x)} {f(y + 17)} {f(x + 13)} {f(y + 3)}",
                   stroke="#6b3a1c", sw=2.4)
            s.circle(x - 6, y - 8, 3.6, "#ffffff", 0.55)
        # the counting marks under the group: a bracket and one stroke per knot
        xa, xb = grp[0] - 16, grp[-1] + 16
        yb = max(sag(x, X0, X1, YA, DEPTH) for x in grp) + 40
        s.path(f"M{f(xa)} {f(yb - 6)}Q{f(xa)} {f(yb)} {f(xa + 8)} {f(yb)}H{f(xb - 8)}Q{f(xb)} {f(yb)} {f(xb)} {f(yb - 6)}",
               stroke=SEPIA, sw=2.2)
        cx = (grp[0] + grp[-1]) / 2
        n = len(grp)
        d = "".join(f"M{f(cx + (i - (n - 1) / 2) * 13)} {f(yb + 14)}V{f(yb + 42)}" for i in range(n))
        s.path(d, stroke=SEPIA, sw=4.2)


# ---------------------------------------------------------------- View_11: the bead string
BEADS = [(3, ("#ff7a5a", "#e8583a", "#9a2418")), (2, ("#fff0a0", "#ffd050", "#c08a1a")),
         (6, ("#8ae0e0", "#3aa8a8", "#1f6f6a")), (5, ("#ffc080", "#f09a4a", "#a0501a"))]


def along(pts, dists):
    """the points at the given distances along a polyline"""
    out, acc, i = [], 0.0, 0
    for dd in dists:
        while i < len(pts) - 2 and acc + math.dist(pts[i], pts[i + 1]) < dd:
            acc += math.dist(pts[i], pts[i + 1])
            i += 1
        seg = math.dist(pts[i], pts[i + 1]) or 1
        t = (dd - acc) / seg
        out.append((pts[i][0] + (pts[i + 1][0] - pts[i][0]) * t, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * t))
    return out


def beads(s):
    X0, X1, YA, DEPTH = -236, 262, -96, 170
    curve = [(X0 + (X1 - X0) * i / 200, sag(X0 + (X1 - X0) * i / 200, X0, X1, YA, DEPTH)) for i in range(201)]
    d = smooth(curve[::20] + [curve[-1]])
    s.path(d, stroke=INK, sw=5)
    s.path(d, stroke="#d9b77a", sw=3)
    # the knot and red tassel at the string's start (left), a loop at its end (right)
    s.circle(X1 + 10, YA - 4, 11, "none", stroke=INK, sw=5)
    s.circle(X1 + 10, YA - 4, 11, "none", stroke="#d9b77a", sw=3)
    tx, ty = X0, YA
    s.path(f"M{tx - 8} {ty + 6}L{tx - 22} {ty + 92}Q{tx} {ty + 102} {tx + 22} {ty + 92}L{tx + 8} {ty + 6}Z",
           s.lin([(0, "#e8583a"), (100, "#9a2418")]), stroke=INK, sw=2)
    s.path("".join(f"M{tx + dx} {ty + 24}V{ty + 92}" for dx in (-10, -4, 2, 8)), stroke="#ffb08a", sw=1.6)
    s.path(rrect_d(tx - 11, ty + 14, 22, 9, 3), GOLD[1], stroke=INK, sw=1.6)
    s.circle(tx, ty, 12, "#c2553a", stroke=INK, sw=2)
    s.circle(tx - 4, ty - 4, 3.4, "#ffffff", 0.5)
    # the beads by their distance along the string: touching within a group, a clear gap between
    step, gap, dist = 31, 58, 52.0
    for gi, (n, col) in enumerate(BEADS):
        ds = [dist + i * step for i in range(n)]
        dist = ds[-1] + gap
        for x, y in along(curve, ds):
            s.circle(x + 2, y + 4, 15, "#3a1e0e", 0.3)
            s.circle(x, y, 15, s.rad([(0, col[0]), (55, col[1]), (100, col[2])], 35, 30, 75), stroke=INK, sw=2)
            s.circle(x - 5, y - 5.6, 4, "#ffffff", 0.75)
        if gi < len(BEADS) - 1:
            # a small knot in the string between two groups
            (x, y), = along(curve, [ds[-1] + gap / 2])
            s.circle(x, y, 6, "#c9a060", stroke=INK, sw=1.8)


# ---------------------------------------------------------------- View_14: the shell charm
def cowrie(s, x, y, k=1.0, rot=0):
    s.group(f"translate({f(x)} {f(y)}) rotate({rot}) scale({k})")
    body = "M0 -18C10 -18 16 -9 16 1C16 11 9 18 0 18C-9 18 -16 11 -16 1C-16 -9 -10 -18 0 -18Z"
    shadow_of(s, body, 2, 3, 0.25)
    s.path(body, s.rad([(0, "#fffaf0"), (55, "#f8dcc4"), (100, "#dc9c8a")], 38, 32, 72), stroke="#7a3a2a", sw=1.8)
    s.path("M0 -12C-2.6 -5 -2.6 5 0 12C2.6 5 2.6 -5 0 -12Z", "#8a4a3a", stroke="#7a3a2a", sw=1.2)
    s.path("M-2 -7H-5.5M-2.6 -2H-6.5M-2.6 3H-6.5M-2 8H-5.5M2 -7H5.5M2.6 -2H6.5M2.6 3H6.5M2 8H5.5", stroke="#a85a4a", sw=1.4)
    s.path("M-10 -9Q-7 -15 -1 -15.5", stroke="#ffffff", sw=2.6, extra=' stroke-opacity="0.8"')
    s.circle(8, 7, 2, "#ffffff", 0.45)
    s.end()


def shell_charm(s):
    cx, top = 0, -104
    # the hanging loop
    s.path(f"M{cx} {top - 14}C{cx - 34} {top - 30} {cx - 26} {top - 74} {cx} {top - 74}C{cx + 26} {top - 74} {cx + 34} {top - 30} {cx} {top - 14}",
           stroke=INK, sw=6)
    s.path(f"M{cx} {top - 14}C{cx - 34} {top - 30} {cx - 26} {top - 74} {cx} {top - 74}C{cx + 26} {top - 74} {cx + 34} {top - 30} {cx} {top - 14}",
           stroke="#d9b77a", sw=3.6)
    strands = [(-120, 2), (-42, 1), (42, 3), (120, 2)]
    step = 56
    for sx, n in strands:
        x_end = sx * 1.2
        y0 = top + 80
        y1 = y0 + 26 + n * step
        s.path(f"M{f(sx * 0.55)} {f(y0)}L{f(x_end)} {f(y1)}", stroke=INK, sw=4.6)
        s.path(f"M{f(sx * 0.55)} {f(y0)}L{f(x_end)} {f(y1)}", stroke="#d9b77a", sw=2.6)
        s.circle(x_end, y1 + 4, 5, "#c9a060", stroke=INK, sw=1.6)
        for i in range(n):
            t = (26 + (i + 0.5) * step) / (y1 - y0)
            x = sx * 0.55 + (x_end - sx * 0.55) * t
            y = y0 + (y1 - y0) * t
            cowrie(s, x, y, 1.35, math.degrees(math.atan2(x_end - sx * 0.55, y1 - y0)) * -1)
    # the scallop
    k = 4.2
    d = (f"M0 {f(top + 96)}C{f(-8 * k)} {f(top + 96)} {f(-17 * k)} {f(top + 96 - 5 * k)} {f(-17 * k)} {f(top + 96 - 14 * k)}"
         f"C{f(-17 * k)} {f(top + 96 - 20 * k)} {f(-10 * k)} {f(top + 96 - 24 * k)} 0 {f(top + 96 - 24 * k)}"
         f"C{f(10 * k)} {f(top + 96 - 24 * k)} {f(17 * k)} {f(top + 96 - 20 * k)} {f(17 * k)} {f(top + 96 - 14 * k)}"
         f"C{f(17 * k)} {f(top + 96 - 5 * k)} {f(8 * k)} {f(top + 96)} 0 {f(top + 96)}Z")
    shadow_of(s, d, 4, 6, 0.3)
    s.path(d, s.rad([(0, "#fff0e0"), (70, "#f4b89a"), (100, "#d07a6a")], 50, 90, 90), stroke="#7a3a2a", sw=2.4)
    ribs = ""
    for i in range(7):
        a = math.radians(-160 + i * 23.3)
        ribs += f"M0 {f(top + 98)}L{f(math.cos(a) * 17 * k)} {f(top + 96 - 1 * k + math.sin(a) * 21 * k)}"
    s.path(ribs, stroke="#b85a4a", sw=2.6)
    s.path(f"M{f(-5 * k)} {f(top + 94)}H{f(5 * k)}L{f(3 * k)} {f(top + 94 + 4 * k)}H{f(-3 * k)}Z", "#e89a80", stroke="#7a3a2a", sw=2)
    s.path(f"M{f(-13 * k)} {f(top + 96 - 16 * k)}Q{f(-10 * k)} {f(top + 96 - 22 * k)} {f(-1 * k)} {f(top + 96 - 22.5 * k)}",
           stroke="#ffffff", sw=4, extra=' stroke-opacity="0.55"')


VIEWS = {"View_1": ("view_1", note), "View_2": ("view_2", card), "View_4": ("view_4", cord),
         "View_11": ("view_11", beads), "View_14": ("view_14", shell_charm)}


def build(lib):
    for sym, (art, draw) in VIEWS.items():
        lib.piece(art, VW, VH, VW // 2, VH // 2, draw)
        lib.symbol(sym, 1, [("view", [place(art=art)])], cls="Clip")
