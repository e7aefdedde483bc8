"""The drum circle (pg4): an evening clearing with a ring of drums round a fire."""
import math
import random

from scene_pg234_kit import (SVG, f, smooth, dots_d, palm, leaf, bush, drum, glow, shade, flame, rope_bind, hook, ring,
                             dashed, rrect_d, stars_sky, art, sym, K, INK)

GROUND = 290                   # the far edge of the clearing
FIRE = (372, 318)
GD = (200, 402, 136, 168)      # the great drum: centre x, bottom y, width, body height
POST = (622, 402, 84, 236)     # the carved post: centre x, bottom y, width, height
# places kept clear for the objects of a later round (x, y, w, h); the bell and the gourd hang
# from the two branches
PG4_SPOTS = {"drum pair (mc1 small, mc2 big)": (380, 340, 170, 100), "win5 bell": (506, 80, 60, 90),
             "win9 gourd": (128, 66, 55, 95), "pz1 drum chief's seat": (20, 330, 110, 100),
             "pz2 bell box": (560, 412, 120, 60)}


def tree(s, x, y, h, lean, branch, seed=1):
    """a dark jungle tree at the edge of the clearing, with one long branch (x_end, y_end)"""
    s.path(f"M{f(x - 16)} {f(y)}Q{f(x - 6 + lean * 0.4)} {f(y - h * 0.5)} {f(x - 8 + lean)} {f(y - h)}L{f(x + 10 + lean)} {f(y - h)}"
           f"Q{f(x + 12 + lean * 0.4)} {f(y - h * 0.5)} {f(x + 18)} {f(y)}Z", s.lin([(0, "#3a2018"), (60, "#5e3424"), (100, "#2a1410")], 0, 0, 100, 0))
    bx, by = branch
    sx, sy = x + lean * 0.7, y - h * 0.78
    s.path(f"M{f(sx)} {f(sy + 8)}Q{f((sx + bx) / 2)} {f(min(sy, by) - 26)} {f(bx)} {f(by)}", stroke="#3a2018", sw=9)
    s.path(f"M{f(sx)} {f(sy + 4)}Q{f((sx + bx) / 2)} {f(min(sy, by) - 30)} {f(bx)} {f(by - 3)}", stroke="#6e4030", sw=2.5)
    rnd = random.Random(seed)
    for i in range(9):
        t = i / 8
        px = sx + (bx - sx) * t
        py = sy + (by - sy) * t - math.sin(t * math.pi) * 22
        leaf(s, px, py, rnd.uniform(38, 60), rnd.uniform(-160, -20), col=("#1f4a30", "#2f6a40"), vein="#163a24", wid=0.26, slits=3)
    for i in range(7):
        a = -math.pi / 2 + (i - 3) * 0.45
        leaf(s, x + lean, y - h, rnd.uniform(60, 90), math.degrees(a) + rnd.uniform(-10, 10), col=("#1f4a30", "#30703f"), vein="#163a24", wid=0.26, slits=4)


def tongue(s, x, y, h, w, lean, fill, op=1.0):
    """one flame tongue rising from (x, y)"""
    tx = x + lean
    s.path(f"M{f(x - w)} {f(y)}C{f(x - w * 1.1)} {f(y - h * 0.45)} {f(tx - w * 0.2)} {f(y - h * 0.7)} {f(tx)} {f(y - h)}"
           f"C{f(tx + w * 0.3)} {f(y - h * 0.62)} {f(x + w * 1.1)} {f(y - h * 0.4)} {f(x + w)} {f(y)}Z", fill, op)


def campfire(s, x, y):
    """logs in a ring of stones, flames and sparks"""
    glow(s, x, y - 30, 120, "#ffd070", 0.55)
    s.ellipse(x, y + 6, 62, 15, "#2a140a", 0.55)
    for i in range(11):
        a = 2 * math.pi * i / 11
        sx, sy = x + math.cos(a) * 52, y + 4 + math.sin(a) * 12
        if sy < y:
            s.ellipse(sx, sy, 11, 7, "#8a7a68", stroke="#4a3a2a", sw=1)
    for (x0, y0, x1, y1) in ((-44, 8, 30, -22), (44, 8, -30, -22), (-20, 12, 6, -34), (24, 12, -4, -30)):
        s.path(f"M{f(x + x0)} {f(y + y0)}L{f(x + x1)} {f(y + y1)}", stroke="#3a1e0e", sw=11)
        s.path(f"M{f(x + x0)} {f(y + y0 - 3)}L{f(x + x1)} {f(y + y1 - 3)}", stroke="#7a4424", sw=3)
        s.circle(x + x0, y + y0, 5.5, "#c98446", stroke="#4a2410", sw=1.2)
    s.ellipse(x, y - 4, 36, 9, "#ff8a2a", 0.9)
    s.ellipse(x, y - 6, 24, 6, "#ffd24a", 0.9)
    outer = s.lin([(0, "#ffd24a"), (60, "#ff8a2a"), (100, "#e0502a")], 0, 100, 0, 0)
    for (dx, h, w, lean) in ((-26, 56, 13, -8), (24, 60, 13, 10), (-8, 92, 20, -4), (10, 78, 16, 8)):
        tongue(s, x + dx, y - 4, h, w, lean, outer, 0.95)
    inner = s.lin([(0, "#fff6c8"), (100, "#ffd24a")], 0, 100, 0, 0)
    for (dx, h, w, lean) in ((-12, 50, 10, -3), (8, 58, 11, 4), (-2, 34, 14, 0)):
        tongue(s, x + dx, y - 4, h, w, lean, inner)
    s.circle(x - 24, y + 6, 6, "#ff9a3c", 0.9)
    s.circle(x + 18, y + 8, 5, "#ffcf6a", 0.9)
    rnd = random.Random(12)
    d = ""
    for i in range(14):
        d += dots_d(x + rnd.uniform(-36, 40), y - rnd.uniform(90, 170), rnd.uniform(1, 2.2))
    s.path(d, "#ffd070", 0.9)


def pg4_bg(lib):
    s = SVG(800, 480)
    # evening sky
    s.rect(0, 0, 800, 300, s.lin([(0, "#3a2a5a"), (40, "#8a4a6a"), (75, "#f08a5a"), (100, "#ffc878")]))
    stars_sky(s, 40, 0, 0, 800, 110)
    s.circle(520, 230, 120, s.rad([(0, "#fff0b0", 0.8), (100, "#ffb060", 0)]))
    s.circle(520, 236, 34, "#ffe2a0", 0.95)
    # far hills and palms in silhouette
    s.path(f"M0 230Q120 190 260 222T520 212T800 226V300H0Z", "#7a4a6a", 0.85)
    for px, h, lean in ((60, 120, 16), (150, 96, -10), (430, 110, 14), (610, 130, -16), (700, 104, 10)):
        palm(s, px, 262, h, lean, flat="#5a3458", fronds=6, seed=px)
    s.path("M0 262Q160 238 330 256T640 246T800 258V300H0Z", "#4a2a44")
    bush(s, 110, 290, 200, cols=("#2a3a34", "#3a4a3a"), seed=4, n=7)
    bush(s, 640, 292, 220, cols=("#2a3a34", "#3a4a3a"), seed=7, n=7)
    # the clearing, lit by the fire
    s.rect(0, GROUND - 6, 800, 480 - GROUND + 6, s.lin([(0, "#7a4a34"), (40, "#a8683e"), (100, "#6e3c24")]))
    s.path(f"M0 {GROUND}Q400 {GROUND - 16} 800 {GROUND}", stroke="#5a3424", sw=4)
    glow(s, FIRE[0], FIRE[1] + 20, 300, "#ffb060", 0.5, rx=380, ry=150)
    # a ring of stones round the dancing ground
    rnd = random.Random(8)
    d = ""
    for i in range(28):
        a = 2 * math.pi * i / 28
        x, y = FIRE[0] + math.cos(a) * 250, FIRE[1] + 50 + math.sin(a) * 62
        if y > FIRE[1] + 30 and 300 < x < 420:
            continue
        d += f"M{f(x - 8)} {f(y)}q8 -7 16 0q-8 4 -16 0Z"
    s.path(d, "#c9a07a", stroke="#6e4a30", sw=1)
    # trampled paths and pebbles
    d = ""
    for _ in range(40):
        x, y = rnd.uniform(0, 700), rnd.uniform(GROUND + 20, 480)
        d += dots_d(x, y, rnd.uniform(1, 2.4))
    s.path(d, "#5e3420", 0.6)
    # trees at the edges: the left one holds the gourd, the right one the bell
    tree(s, 28, 310, 270, 10, (232, 72), seed=3)
    tree(s, 700, 312, 280, -12, (470, 88), seed=5)
    # a string of pennants between the trees
    pts = [(238, 76), (300, 112), (352, 124), (410, 116), (462, 92)]
    s.path(smooth(pts), stroke="#3a2018", sw=1.6)
    cols = ("#e8c25a", "#c2553a", "#2f8f8a", "#f0e2c0")
    for i in range(12):
        u = (i + 0.5) / 12
        seg = min(int(u * 4), 3)
        lu = u * 4 - seg
        (x0, y0), (x1, y1) = pts[seg], pts[seg + 1]
        px, py = x0 + (x1 - x0) * lu, y0 + (y1 - y0) * lu
        s.path(f"M{f(px - 6)} {f(py)}L{f(px + 6)} {f(py + 1)}L{f(px)} {f(py + 15)}Z", cols[i % 4])
    # fireflies
    d = ""
    for _ in range(16):
        d += dots_d(rnd.uniform(30, 680), rnd.uniform(150, 300), 1.6)
    glowd = d
    s.path(glowd, "#fff3a0", 0.9)
    # drums of the ring behind the fire
    drum(s, 100, 320, 40, 48, body=("#b8703a", "#7a3e20"))
    for (x, y, w, h, c) in ((300, 300, 40, 48, ("#c2553a", "#7e2e22")), (448, 298, 44, 54, ("#b8703a", "#7a3e20")),
                            (520, 312, 36, 42, ("#c2553a", "#7e2e22")), (240, 318, 34, 40, ("#a85a32", "#6e3220"))):
        drum(s, x, y, w, h, body=c)
    campfire(s, *FIRE)
    shade(s, 0, 400, 800, 480, op0=0.0, op1=0.45)
    shade(s, 0, 0, 140, 480, op0=0.35, op1=0.0, vertical=False)
    return lib.add("pg4_bg", s)


# ---------------------------------------------------------------- the great drum (drums)
def drum_parts(lib):
    cx, by, w, h = GD
    ew, eh = w / 2, w * 0.15
    # the body, registered at its foot
    s = SVG(w + 60, h + 40)
    ox, oy = s.w / 2, h + 24
    s.ellipse(ox, oy, w * 0.62, 16, "#1a0c06", 0.35)
    top = oy - h
    body = ("#c2553a", "#7e2e22")
    bg = s.lin([(0, body[1]), (30, body[0]), (60, "#d8704a"), (100, body[1])], 0, 0, 100, 0)
    s.path(f"M{f(ox - ew)} {f(top)}C{f(ox - ew * 0.85)} {f(top + h * 0.45)} {f(ox - ew * 0.7)} {f(top + h * 0.7)} {f(ox - ew * 0.8)} {f(oy)}"
           f"Q{f(ox)} {f(oy + eh * 1.2)} {f(ox + ew * 0.8)} {f(oy)}C{f(ox + ew * 0.7)} {f(top + h * 0.7)} {f(ox + ew * 0.85)} {f(top + h * 0.45)} {f(ox + ew)} {f(top)}Z", bg)
    zz = []
    for i in range(17):
        t = i / 16
        zz.append((ox - ew * 0.9 + t * ew * 1.8, top + eh * 0.9 if i % 2 == 0 else top + h * 0.55))
    s.path("M" + " ".join(f"{f(a)} {f(b)}" for a, b in zz), stroke="#e8cc98", sw=2.4)
    s.path(f"M{f(ox - ew * 0.8)} {f(top + h * 0.58)}Q{f(ox)} {f(top + h * 0.58 + eh * 1.4)} {f(ox + ew * 0.8)} {f(top + h * 0.58)}", stroke="#4a1a10", sw=10)
    for i in range(7):
        t = (i + 0.5) / 7
        x = ox - ew * 0.76 + t * ew * 1.52
        y = top + h * 0.58 + math.sin(t * math.pi) * eh * 0.7
        s.circle(x, y, 3.2, "#e8c25a")
    # carved feet
    for sx in (-1, 0, 1):
        s.path(f"M{f(ox + sx * ew * 0.5 - 8)} {f(oy - 6)}L{f(ox + sx * ew * 0.5 + 8)} {f(oy - 6)}L{f(ox + sx * ew * 0.55 + 6)} {f(oy + 6)}L{f(ox + sx * ew * 0.55 - 6)} {f(oy + 6)}Z", "#4a1a10")
    s.path(f"M{f(ox - ew * 0.72)} {f(top + h * 0.1)}Q{f(ox - ew * 0.8)} {f(top + h * 0.5)} {f(ox - ew * 0.6)} {f(oy - h * 0.1)}", stroke="#ffffff", sw=5, extra=' stroke-opacity="0.15"')
    # the hoop on the rim, and the empty stick rest: two forked pegs on the drum's side
    s.ellipse(ox, top, ew + 2, eh + 2, "#5a2418")
    for (px, py) in ((ox + ew * 0.7, top + h * 0.3), (ox + ew * 0.62, top + h * 0.78)):
        s.path(f"M{f(px)} {f(py)}h14l4 -8M{f(px + 14)} {f(py)}l4 6", stroke="#4a2410", sw=4)
    # the stick's outline on its rest, ball up, as every missing thing in the game is drawn
    (x0, y0), (x1, y1) = (ox + ew * 0.7 + 16, top + h * 0.1), (ox + ew * 0.62 + 18, top + h * 0.98)
    ux, uy = (x1 - x0) / math.hypot(x1 - x0, y1 - y0), (y1 - y0) / math.hypot(x1 - x0, y1 - y0)
    br, hw = 10, 3.6                       # the ball's radius, half the shaft's width
    bx, by = x0 - ux * br, y0 - uy * br    # the ball's centre, above the shaft's top
    ball = [(bx + br * math.cos(a * math.pi / 12), by + br * math.sin(a * math.pi / 12)) for a in range(25)]
    dashed(s, "M" + "L".join(f"{f(px)} {f(py)}" for px, py in ball), "#fff0c8", 2.4, 5, 4, 0.85)
    for side in (-1, 1):
        nx, ny = -uy * hw * side, ux * hw * side
        dashed(s, f"M{f(x0 + nx)} {f(y0 + ny)}L{f(x1 + nx)} {f(y1 + ny)}", "#fff0c8", 2.4, 6, 5, 0.85)
    bodyart = lib.add("pg4_drum_body", s, ox, oy)
    # the hollow under the skin
    s = SVG(w + 4, eh * 2 + 4)
    s.ellipse(s.w / 2, s.h / 2, ew, eh, "#5a2418")
    s.ellipse(s.w / 2, s.h / 2 + 1, ew * 0.9, eh * 0.8, s.lin([(0, "#0e0604"), (100, "#3a1a0e")]))
    hollow = lib.add("pg4_drum_hollow", s, s.w / 2, s.h / 2)
    # the skin, registered at its left edge (its hinge when it springs open)
    s = SVG(w + 4, eh * 2 + 8)
    sx0, sy0 = 2, s.h / 2
    s.ellipse(sx0 + ew, sy0 + 2, ew, eh, "#a87a48")
    s.ellipse(sx0 + ew, sy0, ew * 0.97, eh * 0.9, s.rad([(0, "#fff0c8"), (100, "#d8b070")], 42, 38, 70))
    s.ellipse(sx0 + ew, sy0, ew * 0.4, eh * 0.36, "#c2553a", 0.35)
    ring(s, sx0 + ew, sy0, ew * 0.62, eh * 0.56, "#a87a48", 1.5, 0.7)
    s.ellipse(sx0 + ew * 0.7, sy0 - eh * 0.35, ew * 0.3, eh * 0.22, "#ffffff", 0.35)
    skin = lib.add("pg4_drum_skin", s, sx0, sy0)
    # the drumstick (as the item shows it: a pale ball on a light shaft, red bands at the grip),
    # registered at its grip; it points along +x
    s = SVG(130, 32)
    s.path("M6 16L96 16", stroke=INK, sw=8.5)
    s.path("M6 16L96 16", stroke="#d89a5a", sw=6)
    s.path("M10 14L90 14", stroke="#f6d098", sw=1.5)
    s.path("M10 16h4M20 16h4", stroke="#c2352a", sw=6)
    s.circle(110, 16, 14, s.rad([(0, "#fffaf0"), (70, "#efe2c0"), (100, "#c8b088")], 38, 35, 70), stroke=INK, sw=1.4)
    s.circle(105, 11, 4, "#ffffff", 0.6)
    stick = lib.add("pg4_stick", s, 10, 16)
    # a ring of sound
    s = SVG(200, 70)
    ring(s, 100, 35, 96, 31, "#fff3c8", 3, 0.9)
    ring(s, 100, 35, 80, 24, "#ffd070", 2, 0.6)
    boom = lib.add("pg4_boom", s, 100, 35, hit="none")
    # the burst of light from inside the drum
    s = SVG(160, 160)
    s.circle(80, 80, 78, s.rad([(0, "#fff6c8", 0.9), (45, "#ffd070", 0.45), (100, "#ffb040", 0)]))
    d = ""
    for i in range(10):
        a = 2 * math.pi * i / 10
        d += f"M{f(80 + math.cos(a) * 20)} {f(80 + math.sin(a) * 20)}L{f(80 + math.cos(a + 0.1) * 74)} {f(80 + math.sin(a + 0.1) * 74)}L{f(80 + math.cos(a - 0.1) * 74)} {f(80 + math.sin(a - 0.1) * 74)}Z"
    s.path(d, "#fff3b0", 0.45)
    burst = lib.add("pg4_burst", s, 80, 80, hit="none")
    # the light welling up inside the opened drum
    s = SVG(w, eh * 2)
    s.ellipse(s.w / 2, s.h / 2 + 1, ew * 0.88, eh * 0.78, s.rad([(0, "#fff6c8", 0.95), (70, "#ffd070", 0.5), (100, "#ffb040", 0.1)]))
    shine = lib.add("pg4_drum_shine", s, s.w / 2, s.h / 2, hit="none")
    return bodyart, hollow, skin, stick, boom, burst, shine


def great_drum(lib):
    """the stick beats the drum four times, the drum shakes, its skin springs open: the bolt key"""
    body, hollow, skin, stick, boom, burst, shine = drum_parts(lib)
    cx, by, w, h = GD
    n = 56
    top = by - h
    ew = w / 2
    # the body squashes on each beat and rocks before the skin gives way; the skin's hinge and
    # the hollow ride on the rim, turning round the drum's foot with the body
    def rim(dx, a, squash=0.0):
        r = math.radians(a)
        dy = -h * (1 - squash)
        return cx + dx * math.cos(r) - dy * math.sin(r), by + dx * math.sin(r) + dy * math.cos(r)
    beats = (10, 16, 22, 28)
    bkeys = [K(beats[0] - 1, scaleX=1.0, scaleY=1.0, rotation=0.0)]
    skeys = [K(beats[0] - 1, x=cx - ew, y=float(top), rotation=0.0)]
    hkeys = [K(beats[0] - 1, x=float(cx), y=float(top), rotation=0.0)]
    for b in beats:
        bkeys += [K(b, ease="in", scaleX=1.04, scaleY=0.95), K(b + 3, ease="out", scaleX=1.0, scaleY=1.0)]
        skeys += [K(b, ease="in", y=top + h * 0.05), K(b + 3, ease="out", y=float(top))]
        hkeys += [K(b, ease="in", y=top + h * 0.05), K(b + 3, ease="out", y=float(top))]
    for fr, r in ((32, 3.0), (34, -3.5), (36, 4.0), (38, -4.5), (40, 3.0), (42, 0.0)):
        bkeys.append(K(fr, ease="inout", rotation=r))
        sx, sy = rim(-ew, r)
        skeys.append(K(fr, ease="inout", x=sx, y=sy, rotation=r))
        hx, hy = rim(0, r)
        hkeys.append(K(fr, ease="inout", x=hx, y=hy, rotation=r))
    # the skin springs open on its hinge
    skeys += [K(45, ease="out", rotation=-122.0), K(48, ease="inout", rotation=-98.0), K(51, ease="inout", rotation=-110.0),
              K(54, ease="inout", rotation=-106.0)]
    # the stick: appears in the air, beats four times, then leans on its rest
    gx, gy = cx + 92, top - 56
    down, up = 147.0, 178.0
    tk = [K(4, ease="out", alpha=1.0, scale=1.0), K(7, ease="inout", rotation=up)]
    for b in beats:
        tk += [K(b, ease="in", rotation=down), K(b + 3, ease="out", rotation=up)]
    tk += [K(33, ease="inout", x=cx + ew + 40.0, y=top - 30.0, rotation=235.0),
           K(38, ease="inout", x=cx + ew + 14.0, y=float(by - 8), rotation=263.0)]
    stick_p = art(stick, gx, gy, frm=2, alpha=0.0, scale=0.6, rotation=200.0, keys=tk)
    booms = []
    for i, b in enumerate(beats):
        booms.append(art(boom, cx, top + 4, frm=b, to=b + 6, alpha=0.9, scale=0.7,
                         keys=[K(b + 6, ease="out", alpha=0.0, scale=1.8)]))
    for i, fr in enumerate((33, 37, 41)):
        booms.append(art(boom, cx, top + 4, frm=fr, to=fr + 6, alpha=0.7, scale=0.6,
                         keys=[K(fr + 6, ease="out", alpha=0.0, scale=1.5)]))
    shine_p = art(shine, cx, top, frm=43, alpha=0.0, keys=[K(46, ease="out", alpha=1.0), K(56, alpha=0.8)])
    burst_p = art(burst, cx, top - 30, frm=43, alpha=0.0, scale=0.4,
                  keys=[K(46, ease="out", alpha=1.0, scale=1.2), K(52, ease="inout", alpha=0.5, scale=0.9), K(56, alpha=0.4, scale=0.85)])
    key = sym("Pickup_50", cx, top - 16, name="p_50", frm=n, to=n, scale=0.9, rotation=-30)
    layers = [
        ("burst", [burst_p]),
        ("body", [art(body, cx, by, scaleX=1.0, scaleY=1.0, rotation=0.0, keys=bkeys)]),
        ("hollow", [art(hollow, cx, top, rotation=0.0, keys=hkeys)]),
        ("shine", [shine_p]),
        ("key", [key]),
        ("skin", [art(skin, cx - ew, top, rotation=0.0, keys=skeys)]),
        ("stick", [stick_p]),
        ("booms", booms),
    ]
    return lib.symbol("pg4_Drums", n, layers, cls="ReactionClip")


# ---------------------------------------------------------------- the carved post (holes)
def post_parts(lib):
    cx, by, w, h = POST
    # the post: base, cylinder and the carved cap with a face
    s = SVG(w + 40, h + 30)
    ox, oy = s.w / 2, h + 16
    top = oy - h
    s.ellipse(ox, oy, w * 0.7, 12, "#1a0c06", 0.35)
    s.rect(ox - w / 2, top + 50, w, h - 74, s.lin([(0, "#5e3218"), (30, "#a8683a"), (55, "#c98446"), (100, "#5e3218")], 0, 0, 100, 0))
    s.rect(ox - w / 2 - 10, oy - 28, w + 20, 28, s.lin([(0, "#8a4a24"), (100, "#4a2410")]), rx=6)
    s.path(f"M{f(ox - w / 2 - 10)} {f(oy - 20)}H{f(ox + w / 2 + 10)}", stroke="#e8c25a", sw=2)
    # the cap: a carved face with a crest
    s.rect(ox - w / 2 - 8, top + 30, w + 16, 26, s.lin([(0, "#8a4a24"), (100, "#4a2410")]), rx=6)
    s.path(f"M{f(ox - w / 2)} {f(top + 34)}Q{f(ox - w / 2)} {f(top)} {f(ox)} {f(top - 6)}Q{f(ox + w / 2)} {f(top)} {f(ox + w / 2)} {f(top + 34)}Z",
           s.lin([(0, "#c98446"), (100, "#7a431f")]))
    for sx in (-1, 1):
        s.ellipse(ox + sx * 14, top + 14, 8, 5, "#2a140a")
        s.ellipse(ox + sx * 14, top + 14, 3, 2.2, "#e8c25a")
    s.path(f"M{f(ox - 10)} {f(top + 26)}Q{f(ox)} {f(top + 32)} {f(ox + 10)} {f(top + 26)}", stroke="#2a140a", sw=3)
    s.path(f"M{f(ox)} {f(top - 6)}L{f(ox - 10)} {f(top - 22)}M{f(ox)} {f(top - 6)}L{f(ox + 10)} {f(top - 22)}M{f(ox)} {f(top - 6)}V{f(top - 26)}",
           stroke="#c2553a", sw=4)
    d = ""
    for i in range(8):
        d += f"M{f(ox - w / 2 - 8 + i * (w + 16) / 7)} {f(top + 36)}v14"
    s.path(d, stroke="#e8c25a", sw=2)
    post_body = lib.add("pg4_post", s, ox, oy)
    ph = h - 90                       # height of the turning band
    band_top = by - 28 - ph
    # the front of the turning band: three peg holes, the middle one empty
    s = SVG(w - 8, ph)
    s.rect(0, 0, s.w, ph, s.lin([(0, "#b87a44"), (50, "#d89456"), (100, "#a8683a")], 0, 0, 100, 0), rx=4)
    d = ""
    for yy in range(10, int(ph), 18):
        d += f"M6 {yy}l{f(s.w / 2 - 6)} 6l{f(s.w / 2 - 6)} -6"
    s.path(d, stroke="#7a4424", sw=1.4, extra=' stroke-opacity="0.5"')
    holes = [ph * 0.22, ph * 0.5, ph * 0.78]
    for i, yy in enumerate(holes):
        s.circle(s.w / 2, yy, 15, "#6e3c1e")
        s.circle(s.w / 2, yy, 10, "#1a0c06")
        if i == 1:
            ring(s, s.w / 2, yy, 20, 20, "#fff0c8", 2.2, 0.9, dash=(5, 4))
    front = lib.add("pg4_post_front", s, s.w / 2, 0)
    # a peg as it sits in a hole
    s = SVG(34, 34)
    s.circle(17, 17, 12, s.lin([(0, "#e0b070"), (100, "#8a5a2a")]), stroke=INK, sw=1.3)
    s.circle(17, 17, 6, "#c48a52", stroke="#7a4a20", sw=1)
    s.circle(13, 13, 3, "#ffffff", 0.4)
    pegart = lib.add("pg4_peg", s, 17, 17)
    # the back of the band: the hatch and the hollow behind it
    s = SVG(w - 8, ph)
    s.rect(0, 0, s.w, ph, s.lin([(0, "#b87a44"), (50, "#d89456"), (100, "#a8683a")], 0, 0, 100, 0), rx=4)
    s.path(d, stroke="#7a4424", sw=1.4, extra=' stroke-opacity="0.5"')
    hx0, hy0, hw, hh = 5, ph * 0.32, s.w - 10, 64
    s.rect(hx0 - 3, hy0 - 3, hw + 6, hh + 6, "#5e3218", rx=6)
    s.rect(hx0, hy0, hw, hh, s.lin([(0, "#0e0604"), (100, "#3a1a0e")]), rx=4)
    back = lib.add("pg4_post_back", s, s.w / 2, 0)
    # the hatch, closed (registered at its bottom hinge) and fallen open (registered at its top hinge)
    s = SVG(hw, hh)
    s.rect(0, 0, hw, hh, s.lin([(0, "#a0612f"), (100, "#6b3a1c")]), rx=4, stroke=INK, sw=1.2)
    s.path(f"M{f(hw / 2)} 8V{f(hh - 8)}M8 {f(hh / 2)}H{f(hw - 8)}", stroke="#e8c25a", sw=2)
    s.circle(hw / 2, 12, 4, "#e8c25a", stroke=INK, sw=1)
    hatch = lib.add("pg4_hatch", s, hw / 2, hh)
    s = SVG(hw, hh * 0.7)
    s.rect(0, 0, hw, hh * 0.7, s.lin([(0, "#4a2410"), (100, "#7a4424")]), rx=4, stroke=INK, sw=1.2)
    s.path(f"M6 6H{f(hw - 6)}", stroke="#2a140a", sw=2)
    hatch_open = lib.add("pg4_hatch_open", s, hw / 2, 0)
    return post_body, front, pegart, back, hatch, hatch_open, band_top, ph, holes, (hy0, hh)


def carved_post(lib):
    """the peg goes in, the post's band turns round and its hatch drops open: the watering can"""
    body, front, pegart, back, hatch, hatch_open, band_top, ph, holes, (hy0, hh) = post_parts(lib)
    cx, by, w, h = POST
    n = 41
    half = (w - 8) / 2
    # the band turns: the front slides round to the right edge, the back comes round from the left
    fk = [K(11, x=float(cx), scaleX=1.0), K(16, ease="in", x=cx + half * 0.55, scaleX=0.55), K(19, ease="out", x=cx + half, scaleX=0.0)]
    bk = [K(20, ease="in", x=cx - half * 0.45, scaleX=0.55), K(25, ease="out", x=float(cx), scaleX=1.0)]
    pegs = []
    for i, yy in enumerate(holes):
        y = band_top + yy
        if i == 1:
            pk = [K(3, ease="out", alpha=1.0, x=cx + 40.0, scaleX=1.2, scaleY=1.2), K(7, ease="in", x=float(cx), scaleX=1.0, scaleY=1.0),
                  K(8, scaleX=0.9, scaleY=0.9), K(9, scaleX=1.0, scaleY=1.0)]
            pk += [K(11, x=float(cx), scaleX=1.0), K(16, ease="in", x=cx + half * 0.55, scaleX=0.55), K(19, ease="out", x=cx + half, scaleX=0.0)]
            pegs.append(art(pegart, cx + 70, y, frm=2, to=19, alpha=0.0, scaleX=1.4, scaleY=1.4, keys=pk))
        else:
            pegs.append(art(pegart, cx, y, to=19, scaleX=1.0, keys=[K(11, x=float(cx), scaleX=1.0), K(16, ease="in", x=cx + half * 0.55, scaleX=0.55),
                                                                   K(19, ease="out", x=cx + half, scaleX=0.0)]))
    hatch_y = band_top + hy0 + hh
    hatch_keys = [K(20, ease="in", x=cx - half * 0.45, scaleX=0.55), K(25, ease="out", x=float(cx), scaleX=1.0),
                  K(28, scaleY=1.0), K(32, ease="in", scaleY=0.0)]
    open_keys = [K(35, ease="out", scaleY=1.15), K(37, ease="inout", scaleY=0.9), K(39, ease="inout", scaleY=1.0)]
    shake = [K(26, rotation=0.0), K(27, rotation=1.5), K(28, rotation=-1.5), K(29, rotation=0.0)]
    can = sym("Pickup_41", cx, band_top + hy0 + hh / 2 + 2, name="p_41", frm=n, to=n, scale=0.82)
    dust = lib.art.get("pg2_sparkle") and "pg2_sparkle"
    sparks = []
    for i, (dx, dy, f0) in enumerate(((-36, 0, 33), (36, 10, 34), (0, 40, 35))):
        sparks.append(art(dust, cx + dx, hatch_y + dy, frm=f0, to=f0 + 5, alpha=0.0, scale=0.4,
                          keys=[K(f0 + 2, ease="out", alpha=1.0, scale=1.0), K(f0 + 5, ease="in", alpha=0.0, scale=0.3)]))
    layers = [
        ("post", [art(body, cx, by, rotation=0.0, keys=shake)]),
        ("band", [art(front, cx, band_top, to=19, scaleX=1.0, keys=fk), art(back, cx - half, band_top, frm=17, scaleX=0.0, keys=bk)]),
        ("pegs", pegs),
        ("can", [can]),
        ("hatch", [art(hatch, cx - half, hatch_y, frm=17, to=32, scaleX=0.0, scaleY=1.0, keys=hatch_keys),
                   art(hatch_open, cx, hatch_y, frm=32, scaleY=0.0, keys=open_keys)]),
        ("sparks", sparks),
    ]
    return lib.symbol("pg4_Holes", n, layers, cls="ReactionClip")


def pg4(lib):
    bg = pg4_bg(lib)
    items = [
        art(bg),
        sym(great_drum(lib), name="drums"),
        sym(carved_post(lib), name="holes"),
        sym("NavDown", 350, 445, name="pg3"),
    ]
    return {"frame": 11, "label": "pg4", "items": items}
