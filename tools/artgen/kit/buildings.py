"""Village buildings: the thatched hut, the great gate with its torches, stone stairs."""
from .props import mask, torch
from .svg import f

def hut(s, x, y, w, lit=True, dusk=False, seed=2, roof=("#f0b860", "#b5743a", "#8a5226"), wall=("#c98b52", "#9a6236")):
    """stilt hut, centre x, ground y, width w"""
    hgt = w * 0.95
    st = w * 0.16  # stilt height
    # shadow
    s.ellipse(x, y, w * 0.62, w * 0.07, "#000000", 0.22)
    # stilts
    for px in (-0.38, -0.13, 0.13, 0.38):
        s.rect(x + px * w - w * 0.025, y - st - 2, w * 0.05, st + 2, wall[1], rx=w * 0.01)
    # platform
    s.rect(x - w * 0.52, y - st - w * 0.06, w * 1.04, w * 0.07, wall[1], rx=w * 0.03)
    wy0 = y - st - w * 0.06 - w * 0.42
    wallg = s.lin([(0, wall[0]), (100, wall[1])])
    s.rect(x - w * 0.42, wy0, w * 0.84, w * 0.44, wallg, rx=w * 0.03)
    # planks
    d = ""
    for i in range(1, 7):
        px = x - w * 0.42 + i * w * 0.84 / 7
        d += f"M{f(px)} {f(wy0 + 4)}V{f(wy0 + w*0.42)}"
    s.path(d, stroke=wall[1], sw=max(1, w * 0.008))
    # door
    s.rect(x - w * 0.09, wy0 + w * 0.12, w * 0.18, w * 0.32, "#5a3520", rx=w * 0.08)
    # windows
    for wx in (-0.3, 0.2):
        cx = x + wx * w
        if lit:
            s.circle(cx + w * 0.05, wy0 + w * 0.2, w * 0.2, s.rad([(0, "#ffd27a", 0.7), (100, "#ffb347", 0)]))
            s.rect(cx, wy0 + w * 0.12, w * 0.1, w * 0.13, s.lin([(0, "#fff0b0"), (100, "#ffab45")]), rx=w * 0.03)
        else:
            s.rect(cx, wy0 + w * 0.12, w * 0.1, w * 0.13, "#4a2c1a", rx=w * 0.03)
        s.path(f"M{f(cx + w*0.05)} {f(wy0 + w*0.12)}L{f(cx + w*0.05)} {f(wy0 + w*0.25)}", stroke="#7a4a2a", sw=max(1, w * 0.012))
    # roof
    ry = wy0 + w * 0.06
    apex = (x, wy0 - hgt * 0.5)
    rg = s.lin([(0, roof[0]), (100, roof[1])])
    edge = []
    n = 7
    for i in range(n + 1):
        edge.append((x - w * 0.62 + i * w * 1.24 / n, ry))
    d = f"M{f(apex[0])} {f(apex[1])}L{f(x + w*0.64)} {f(ry - 4)}"
    for i in range(n, 0, -1):
        a, b = edge[i], edge[i - 1]
        d += f"Q{f((a[0]+b[0])/2)} {f(ry + w*0.07)} {f(b[0])} {f(b[1])}"
    d += f"L{f(x - w*0.64)} {f(ry - 4)}Z"
    s.path(d, rg)
    # thatch lines
    d = ""
    for i in range(1, 8):
        t = i / 8
        bx = x - w * 0.6 + t * w * 1.2
        d += f"M{f(apex[0] + (bx-apex[0])*0.25)} {f(apex[1] + (ry-apex[1])*0.25)}L{f(bx)} {f(ry + w*0.03)}"
    s.path(d, stroke=roof[2], sw=max(1, w*0.01))
    # roof ridge bands
    s.path(f"M{f(x - w*0.45)} {f(ry - (ry-apex[1])*0.28)}Q{f(x)} {f(ry - (ry-apex[1])*0.22)} {f(x + w*0.45)} {f(ry - (ry-apex[1])*0.28)}", stroke=roof[2], sw=max(1.5, w*0.02))
    s.circle(apex[0], apex[1] + 2, w * 0.035, roof[2])
    s.path(f"M{f(apex[0])} {f(apex[1])}L{f(apex[0])} {f(apex[1] - w*0.1)}", stroke=roof[2], sw=max(1.5, w*0.02))

def gate(s, x, y, w, open_=0.0, stone=("#c9b89a", "#8f7d66"), wood=("#a0612f", "#6b3a1c"), torches=True):
    """great gate centred at x, ground y, total width w. open_ 0..1"""
    h = w * 0.9
    pw = w * 0.18
    sg = s.lin([(0, stone[0]), (100, stone[1])], 0, 0, 100, 0)
    # back: what is through the gate
    if open_ < 0.5:
        s.rect(x - w/2 + pw, y - h*0.78, w - 2*pw, h*0.78, "#2a1c18")
    # doors
    dw = (w - 2*pw) / 2
    for side in (-1, 1):
        inner = x + side * 0  # hinge at pillar
        hinge = x + side * (w/2 - pw)
        vis = dw * (1 - open_ * 0.85)
        x0, x1 = sorted((hinge, hinge - side * vis))
        dg = s.lin([(0, wood[0]), (100, wood[1])], 0, 0, 100, 0) if side < 0 else s.lin([(0, wood[1]), (100, wood[0])], 0, 0, 100, 0)
        s.rect(x0, y - h*0.78, x1 - x0, h*0.78, dg)
        nb = 4
        d = ""
        for i in range(1, nb):
            px = x0 + (x1 - x0) * i / nb
            d += f"M{f(px)} {f(y - h*0.76)}V{f(y)}"
        s.path(d, stroke=wood[1], sw=max(1, w*0.008))
        for yy in (0.6, 0.25):
            s.rect(x0, y - h*yy - w*0.02, x1 - x0, w*0.04, "#4a2a14")
            for i in range(3):
                s.circle(x0 + (x1-x0)*(i+0.5)/3, y - h*yy, w*0.01, "#e8c25a")
    # pillars
    for side in (-1, 1):
        px = x + side * (w/2 - pw/2)
        s.rect(px - pw/2, y - h, pw, h, sg, rx=pw*0.08)
        d = ""
        for i in range(1, 6):
            yy = y - h * i / 6
            ox = (i % 2) * pw * 0.4 - pw * 0.2
            d += f"M{f(px-pw/2+2)} {f(yy)}H{f(px+pw/2-2)}M{f(px+ox)} {f(yy)}V{f(yy + h/6)}"
        s.path(d, stroke=stone[1], sw=max(1, w*0.006))
        s.rect(px - pw*0.62, y - h - w*0.03, pw*1.24, w*0.05, stone[0], rx=w*0.01)
    # lintel
    lg = s.lin([(0, "#c07a3e"), (100, "#7a431f")])
    s.path(f"M{f(x - w*0.58)} {f(y - h - w*0.02)}Q{f(x)} {f(y - h - w*0.12)} {f(x + w*0.58)} {f(y - h - w*0.02)}L{f(x + w*0.6)} {f(y - h - w*0.12)}Q{f(x)} {f(y - h - w*0.24)} {f(x - w*0.6)} {f(y - h - w*0.12)}Z", lg)
    # carved face on lintel
    mask(s, x, y - h - w*0.11, w*0.12)
    for side in (-1, 1):
        for i in range(3):
            s.circle(x + side * w * (0.18 + i * 0.12), y - h - w*0.1 + abs(i-1)*0, w*0.018, "#e8c25a")
    if torches:
        for side in (-1, 1):
            torch(s, x + side * w * 0.62, y, h * 0.28)

def stairs(s, x, y, w, steps, sh, taper=0.82, cols=("#cdbd9e", "#9c8a70", "#7d6c56")):
    """stone stairs going up from bottom (x centre, y bottom)"""
    cw = w
    cy = y
    for i in range(steps):
        nw = cw * taper
        top = cy - sh
        s.path(f"M{f(x-cw/2)} {f(cy)}L{f(x+cw/2)} {f(cy)}L{f(x+nw/2)} {f(top + sh*0.35)}L{f(x-nw/2)} {f(top + sh*0.35)}Z", cols[1])
        s.path(f"M{f(x-nw/2)} {f(top+sh*0.35)}L{f(x+nw/2)} {f(top+sh*0.35)}L{f(x+nw/2*0.98)} {f(top)}L{f(x-nw/2*0.98)} {f(top)}Z", cols[0])
        cy = top
        cw = nw
    return cy, cw
