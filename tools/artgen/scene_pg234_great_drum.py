"""The great drum of the drum circle (drums): its body, skin and the parts that move when it is played."""
import math
from scene_pg234_kit import SVG, f, ring, dashed, art, sym, K, INK


GD = (200, 402, 136, 168)      # the great drum: centre x, bottom y, width, body height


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
