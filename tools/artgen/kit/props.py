"""Things that stand about the village: drums, carved masks, torches."""
from .svg import f

def drum(s, x, y, w, h, body=("#c2553a", "#7e2e22"), skin=("#f6e4b8", "#d9b77a"), shadow=True):
    """standing drum, centre x, bottom y"""
    if shadow:
        s.ellipse(x, y, w * 0.62, w * 0.14, "#000000", 0.25)
    top = y - h
    ew = w / 2
    eh = w * 0.16
    bg = s.lin([(0, body[1]), (35, body[0]), (60, body[0]), (100, body[1])], 0, 0, 100, 0)
    # body: slightly waisted
    d = (f"M{f(x-ew)} {f(top)}C{f(x-ew*0.8)} {f(top+h*0.45)} {f(x-ew*0.7)} {f(top+h*0.7)} {f(x-ew*0.8)} {f(y)}"
         f"Q{f(x)} {f(y+eh*1.2)} {f(x+ew*0.8)} {f(y)}C{f(x+ew*0.7)} {f(top+h*0.7)} {f(x+ew*0.8)} {f(top+h*0.45)} {f(x+ew)} {f(top)}Z")
    s.path(d, bg)
    # cords zigzag
    zz = []
    n = 6
    for i in range(n * 2 + 1):
        t = i / (n * 2)
        xx = x - ew * 0.86 + t * ew * 1.72
        yy = top + eh * 0.8 if i % 2 == 0 else top + h * 0.62
        zz.append((xx, yy))
    s.path("M" + " ".join(f"{f(a)} {f(b)}" for a, b in zz), stroke=skin[1], sw=max(1, w * 0.035))
    # band
    s.path(f"M{f(x-ew*0.76)} {f(top+h*0.65)}Q{f(x)} {f(top+h*0.65+eh*1.3)} {f(x+ew*0.76)} {f(top+h*0.65)}", stroke="#5a2418", sw=max(1.5, w * 0.07))
    # skin
    s.ellipse(x, top, ew, eh, skin[1])
    s.ellipse(x, top - eh * 0.12, ew * 0.93, eh * 0.82, s.rad([(0, skin[0]), (100, skin[1])], 40, 40, 70))
    s.ellipse(x - ew * 0.25, top - eh * 0.25, ew * 0.3, eh * 0.25, "#ffffff", 0.35)

def mask(s, x, y, w, wood=("#d08a4a", "#8a4a24"), accent="#2f8f8a", accent2="#e8c25a"):
    """carved tribal mask centred at x,y"""
    h = w * 1.35
    g = s.lin([(0, wood[0]), (100, wood[1])], 0, 0, 100, 100)
    s.ellipse(x + w*0.04, y + h*0.04, w/2, h/2, "#000000", 0.2)
    s.path(f"M{f(x)} {f(y-h/2)}C{f(x+w*0.62)} {f(y-h/2)} {f(x+w*0.55)} {f(y+h*0.25)} {f(x)} {f(y+h/2)}C{f(x-w*0.55)} {f(y+h*0.25)} {f(x-w*0.62)} {f(y-h/2)} {f(x)} {f(y-h/2)}Z", g)
    # brow
    s.path(f"M{f(x-w*0.36)} {f(y-h*0.12)}Q{f(x-w*0.18)} {f(y-h*0.24)} {f(x)} {f(y-h*0.12)}Q{f(x+w*0.18)} {f(y-h*0.24)} {f(x+w*0.36)} {f(y-h*0.12)}", stroke=wood[1], sw=w*0.06)
    # eyes
    for sx in (-1, 1):
        s.ellipse(x + sx*w*0.18, y - h*0.04, w*0.12, w*0.07, "#2a160c")
        s.ellipse(x + sx*w*0.18, y - h*0.04, w*0.05, w*0.035, accent2)
    # nose
    s.path(f"M{f(x)} {f(y-h*0.08)}L{f(x-w*0.07)} {f(y+h*0.1)}L{f(x+w*0.07)} {f(y+h*0.1)}Z", wood[1])
    # mouth
    s.path(f"M{f(x-w*0.16)} {f(y+h*0.2)}Q{f(x)} {f(y+h*0.3)} {f(x+w*0.16)} {f(y+h*0.2)}Q{f(x)} {f(y+h*0.24)} {f(x-w*0.16)} {f(y+h*0.2)}Z", "#2a160c")
    # paint stripes
    for sx in (-1, 1):
        s.path(f"M{f(x+sx*w*0.3)} {f(y+h*0.05)}L{f(x+sx*w*0.26)} {f(y+h*0.16)}", stroke=accent, sw=w*0.05)
        s.path(f"M{f(x+sx*w*0.37)} {f(y-h*0.02)}L{f(x+sx*w*0.34)} {f(y+h*0.09)}", stroke=accent2, sw=w*0.04)
    s.path(f"M{f(x)} {f(y-h*0.46)}L{f(x)} {f(y-h*0.28)}", stroke=accent, sw=w*0.06)
    s.ellipse(x - w*0.15, y - h*0.3, w*0.1, h*0.06, "#ffffff", 0.18)

def torch(s, x, y, h, flame=True):
    s.path(f"M{f(x-3)} {f(y)}L{f(x-2)} {f(y-h)}L{f(x+2)} {f(y-h)}L{f(x+3)} {f(y)}Z", "#6b4226")
    s.rect(x-5, y-h-6, 10, 7, "#8a5a36", rx=2)
    if flame:
        s.circle(x, y-h-12, h*0.7, s.rad([(0, "#ffcf6a", 0.55), (100, "#ff9a3c", 0)]))
        s.path(f"M{f(x)} {f(y-h-24)}Q{f(x+9)} {f(y-h-10)} {f(x)} {f(y-h-5)}Q{f(x-9)} {f(y-h-10)} {f(x)} {f(y-h-24)}Z", s.lin([(0, "#fff3a0"), (100, "#ff8a2a")]))
