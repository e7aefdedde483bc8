import math, random

def f(v):
    s = f"{v:.0f}" if abs(v) >= 10 else f"{v:.1f}"
    if s.endswith(".0"): s = s[:-2]
    if s == "-0": s = "0"
    return s

class SVG:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0
        self.cache = {}
    def gid(self):
        self.n += 1
        return f"g{self.n}"
    def lin(self, stops, x1=0, y1=0, x2=0, y2=100, user=None):
        """stops: list of (offset%, colour[, opacity]). user=(x1,y1,x2,y2) for userSpaceOnUse"""
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        if key in self.cache: return self.cache[key]
        i = self.gid()
        if user:
            a = f'x1="{f(user[0])}" y1="{f(user[1])}" x2="{f(user[2])}" y2="{f(user[3])}" gradientUnits="userSpaceOnUse"'
        else:
            a = f'x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%"'
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<linearGradient id="{i}" {a}>{st}</linearGradient>')
        self.cache[key] = f"url(#{i})"
        return f"url(#{i})"
    def rad(self, stops, cx=50, cy=50, r=50, user=None):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, user)
        if key in self.cache: return self.cache[key]
        i = self.gid()
        if user:
            a = f'cx="{f(user[0])}" cy="{f(user[1])}" r="{f(user[2])}" fx="{f(user[0])}" fy="{f(user[1])}" gradientUnits="userSpaceOnUse"'
        else:
            a = f'cx="{cx}%" cy="{cy}%" r="{r}%"'
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<radialGradient id="{i}" {a}>{st}</radialGradient>')
        self.cache[key] = f"url(#{i})"
        return f"url(#{i})"
    def _stop(self, s):
        o = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
        return f'<stop offset="{s[0]}%" stop-color="{s[1]}"{o}/>'
    def add(self, s):
        self.body.append(s)
    def path(self, d, fill="none", op=None, stroke=None, sw=None, extra=""):
        a = f'<path d="{d}" fill="{fill}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + extra + "/>")
    def rect(self, x, y, w, h, fill, rx=0, op=None, stroke=None, sw=None):
        a = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{fill}"'
        if rx: a += f' rx="{f(rx)}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + "/>")
    def circle(self, cx, cy, r, fill, op=None, stroke=None, sw=None):
        a = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + "/>")
    def ellipse(self, cx, cy, rx, ry, fill, op=None, stroke=None, sw=None):
        a = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
        if op is not None and op < 1: a += f' fill-opacity="{op}"'
        if stroke: a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}"'
        self.add(a + "/>")
    def poly(self, pts, fill, op=None, stroke=None, sw=None):
        self.path("M" + " ".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z", fill, op, stroke, sw)
    def group(self, transform=None, op=None):
        a = "<g"
        if transform: a += f' transform="{transform}"'
        if op is not None: a += f' opacity="{op}"'
        self.add(a + ">")
    def end(self):
        self.add("</g>")
    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                + ("<defs>" + "".join(self.defs) + "</defs>" if self.defs else "")
                + '<g stroke-linecap="round" stroke-linejoin="round">' + "".join(self.body) + "</g></svg>\n")
    def save(self, fn):
        t = self.text()
        open(fn, "w").write(t)
        return len(t)

# ---------- geometry helpers ----------
def smooth(pts, closed=False):
    """Catmull-Rom through pts -> cubic path"""
    if closed:
        P = [pts[-1]] + pts + [pts[0], pts[1]]
    else:
        P = [pts[0]] + pts + [pts[-1]]
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    n = len(pts) if closed else len(pts) - 1
    for i in range(1, n + 1):
        p0, p1, p2, p3 = P[i - 1], P[i], P[i + 1], P[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + ("Z" if closed else "")

def ridge(x0, x1, ybase, pts, bottom):
    """filled hill: pts=[(x,y)...] smooth top; closed down to bottom"""
    d = smooth([(x0, ybase)] + pts + [(x1, ybase)])
    return d + f"L{f(x1)} {f(bottom)}L{f(x0)} {f(bottom)}Z"

def qb(p0, p1, p2, t):
    return ((1-t)**2*p0[0] + 2*(1-t)*t*p1[0] + t*t*p2[0], (1-t)**2*p0[1] + 2*(1-t)*t*p1[1] + t*t*p2[1])

def tapered(p0, p1, p2, w0, w1, n=10):
    """a tapered curved band along quadratic bezier"""
    L, Rr = [], []
    for i in range(n + 1):
        t = i / n
        x, y = qb(p0, p1, p2, t)
        dx = 2*(1-t)*(p1[0]-p0[0]) + 2*t*(p2[0]-p1[0])
        dy = 2*(1-t)*(p1[1]-p0[1]) + 2*t*(p2[1]-p1[1])
        l = math.hypot(dx, dy) or 1
        nx, ny = -dy / l, dx / l
        w = (w0 + (w1 - w0) * t) / 2
        L.append((x + nx*w, y + ny*w)); Rr.append((x - nx*w, y - ny*w))
    pts = L + Rr[::-1]
    return "M" + " ".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"

# ---------- props ----------
def palm(s, x, y, h, lean=20, trunk=("#8a5a36", "#c48a52"), leaf=("#2f7a3e", "#5fae4e"), rings="#6b4226",
         fronds=7, size=1.0, coconuts=True, flat=None, seed=1):
    """palm tree with base at (x,y). flat=colour draws a silhouette."""
    rnd = random.Random(seed)
    top = (x + lean, y - h)
    ctrl = (x + lean * 0.1 - h * 0.12 * (1 if lean >= 0 else -1), y - h * 0.55)
    tw = max(4, h * 0.075) * size ** 0.3
    tfill = flat or s.lin([(0, trunk[0]), (55, trunk[1]), (100, trunk[0])], 0, 0, 100, 0)
    s.path(tapered((x, y), ctrl, top, tw, tw * 0.55, 5 if flat else 9), tfill)
    if not flat:
        d = ""
        for i in range(1, 9):
            t = i / 9.5
            px, py = qb((x, y), ctrl, top, t)
            w = (tw + (tw*0.55 - tw) * t) / 2
            d += f"M{f(px-w)} {f(py)}Q{f(px)} {f(py+3*size)} {f(px+w)} {f(py)}"
        s.path(d, stroke=rings, sw=1.4*size)
    L = h * 0.5 * size
    cols = [flat or leaf[0], flat or leaf[1]]
    angles_back = [-160, -120, -60, -20, 200, 10]
    angles_front = [-150, -100, -75, -30, 170, 20, 190][:fronds]
    for layer, angs in enumerate((angles_back, angles_front)):
        fd, rd = "", ""
        for a in angs:
            a = a + rnd.uniform(-8, 8)
            ln = L * (0.8 + 0.3 * rnd.random()) * (0.85 if layer == 0 else 1)
            r = math.radians(a)
            tip = (top[0] + math.cos(r) * ln, top[1] + math.sin(r) * ln * 0.55 + ln * 0.42)
            mid = (top[0] + math.cos(r) * ln * 0.55, top[1] + math.sin(r) * ln * 0.55 - ln * 0.12)
            # leaf outline: two quadratic curves with width
            dx, dy = tip[0] - top[0], tip[1] - top[1]
            l = math.hypot(dx, dy) or 1
            nx, ny = -dy / l, dx / l
            wd = ln * 0.16
            c1 = (mid[0] + nx * wd, mid[1] + ny * wd)
            c2 = (mid[0] - nx * wd, mid[1] - ny * wd)
            fd += f"M{f(top[0])} {f(top[1])}Q{f(c1[0])} {f(c1[1])} {f(tip[0])} {f(tip[1])}Q{f(c2[0])} {f(c2[1])} {f(top[0])} {f(top[1])}Z"
            rd += f"M{f(top[0])} {f(top[1])}Q{f(mid[0])} {f(mid[1])} {f(tip[0])} {f(tip[1])}"
        s.path(fd, cols[layer])
        if not flat:
            s.path(rd, stroke=leaf[0] if layer else "#1f5a2e", sw=1.2 * size)
    if coconuts and not flat:
        for dx, dy in ((-4, 3), (3, 4), (0, 7)):
            s.circle(top[0] + dx * size, top[1] + dy * size, 3.6 * size, "#6b4226")
    return top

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

def leaf(s, x, y, ln, ang, col=("#2c6b3a", "#4f9a48"), vein="#1f4f2c", wid=0.28, slits=5, droop=0.15):
    """big banana-like leaf from stem (x,y), length ln, angle deg"""
    r = math.radians(ang)
    ux, uy = math.cos(r), math.sin(r)
    nx, ny = -uy, ux
    tip = (x + ux*ln + nx*ln*droop, y + uy*ln + ny*ln*droop)
    mid = (x + ux*ln*0.5 + nx*ln*droop*0.6, y + uy*ln*0.5 + ny*ln*droop*0.6)
    w = ln * wid
    a1 = (mid[0] + nx*w, mid[1] + ny*w)
    a2 = (mid[0] - nx*w, mid[1] - ny*w)
    g = s.lin([(0, col[0]), (100, col[1])], 0, 0, 100, 100)
    s.path(f"M{f(x)} {f(y)}Q{f(a1[0])} {f(a1[1])} {f(tip[0])} {f(tip[1])}Q{f(a2[0])} {f(a2[1])} {f(x)} {f(y)}Z", g)
    s.path(f"M{f(x)} {f(y)}Q{f(mid[0])} {f(mid[1])} {f(tip[0])} {f(tip[1])}", stroke=vein, sw=max(1, ln*0.02))
    d = ""
    for i in range(1, slits + 1):
        t = i / (slits + 1)
        px, py = qb((x, y), mid, tip, t)
        for sd in (1, -1):
            ww = w * 0.9 * (1 - abs(t - 0.45) * 1.2)
            d += f"M{f(px)} {f(py)}L{f(px + sd*nx*ww + ux*ww*0.35)} {f(py + sd*ny*ww + uy*ww*0.35)}"
    if d: s.path(d, stroke=vein, sw=max(0.8, ln*0.008))

def bush(s, x, y, w, cols=("#2f6b3a", "#4f9a48"), seed=3, n=6):
    rnd = random.Random(seed)
    s.ellipse(x, y, w*0.55, w*0.08, "#000000", 0.2)
    g = s.lin([(0, cols[1]), (100, cols[0])])
    for i in range(n):
        t = i / (n - 1)
        bx = x - w*0.4 + t*w*0.8
        by = y - w*0.12 - math.sin(t*math.pi)*w*0.12
        s.circle(bx, by, w*(0.16 + 0.06*rnd.random()), g)

def torch(s, x, y, h, flame=True):
    s.path(f"M{f(x-3)} {f(y)}L{f(x-2)} {f(y-h)}L{f(x+2)} {f(y-h)}L{f(x+3)} {f(y)}Z", "#6b4226")
    s.rect(x-5, y-h-6, 10, 7, "#8a5a36", rx=2)
    if flame:
        s.circle(x, y-h-12, h*0.7, s.rad([(0, "#ffcf6a", 0.55), (100, "#ff9a3c", 0)]))
        s.path(f"M{f(x)} {f(y-h-24)}Q{f(x+9)} {f(y-h-10)} {f(x)} {f(y-h-5)}Q{f(x-9)} {f(y-h-10)} {f(x)} {f(y-h-24)}Z", s.lin([(0, "#fff3a0"), (100, "#ff8a2a")]))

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

def stars(s, n, x0, y0, x1, y1, seed=5, col="#fff6d8"):
    rnd = random.Random(seed)
    groups = {}
    for i in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.choice((0.8, 1, 1.2, 1.6))
        op = rnd.choice((0.5, 0.75, 1))
        groups.setdefault(op, []).append(dots_d(x, y, r))
    for op, ds in groups.items():
        s.path("".join(ds), col, op)

def dots_d(x, y, r):
    return f"M{x-r:.0f} {y:.0f}a{r:.1f} {r:.1f} 0 1 0 {2*r:.1f} 0a{r:.1f} {r:.1f} 0 1 0 {-2*r:.1f} 0Z"

# ---------- pictograms (drawn in a circle of radius r around cx, cy) ----------
def medallion(s, cx, cy, r, ring=("#c98446", "#7a431f"), face=("#fff3d6", "#f0d6a0")):
    s.circle(cx + r*0.06, cy + r*0.1, r, "#3a1e0e", 0.3)
    s.circle(cx, cy, r, s.lin([(0, ring[0]), (100, ring[1])]))
    s.circle(cx, cy, r*0.84, s.rad([(0, face[0]), (100, face[1])], 45, 40, 60))
    s.circle(cx, cy, r*0.84, "none", stroke="#8a5226", sw=max(1, r*0.04))

def icon(s, kind, cx, cy, r):
    k = r / 30.0  # drawn on a 30-radius design grid
    def P(x, y): return f"{cx + x*k:.1f} {cy + y*k:.1f}"
    ink = "#5a2e14"
    if kind == "tap":
        # coconut being tapped
        s.circle(cx + 9*k, cy + 10*k, 9*k, s.lin([(0, "#a8683a"), (100, "#6e3c1e")]))
        s.circle(cx + 6*k, cy + 7*k, 2.6*k, "#c88a5a", 0.7)
        # hand with pointing finger (from upper left)
        s.group(f"translate({cx - 4*k:.1f} {cy - 3*k:.1f}) rotate(40) scale({0.8*k:.3f})")
        s.rect(-30, -8, 9, 18, "#2f8f8a", rx=2, stroke=ink, sw=1.4)
        s.rect(-22, -8, 17, 18, "#f2c08a", rx=7, stroke=ink, sw=1.4)
        s.rect(-9, -7.5, 20, 7, "#f2c08a", rx=3.5, stroke=ink, sw=1.4)
        s.path("M-14 -8Q-10 -14 -5 -10", "#f2c08a", stroke=ink, sw=1.4)
        s.path("M-12 0H-6M-12 5H-6", stroke=ink, sw=1.1)
        s.end()
        s.path(f"M{P(10,-12)}L{P(13,-17)}M{P(16,-6)}L{P(22,-9)}M{P(18,3)}L{P(24,3)}", stroke="#e07a2a", sw=2.2*k)
    elif kind == "drag":
        # satchel
        s.path(f"M{P(-22,-2)}Q{P(-22,-12)} {P(-12,-12)}L{P(-2,-12)}Q{P(8,-12)} {P(8,-2)}L{P(8,14)}Q{P(8,20)} {P(2,20)}L{P(-16,20)}Q{P(-22,20)} {P(-22,14)}Z", s.lin([(0, "#c07a3e"), (100, "#8a4a22")]), stroke=ink, sw=1.5*k)
        s.path(f"M{P(-22,-2)}Q{P(-7,8)} {P(8,-2)}", stroke=ink, sw=1.5*k)
        s.path(f"M{P(-16,-12)}Q{P(-7,-24)} {P(2,-12)}", stroke=ink, sw=2*k)
        s.circle(cx - 7*k, cy + 4*k, 2.4*k, "#e8c25a")
        # dashed arrow to the right
        s.path(f"M{P(2,4)}Q{P(14,-20)} {P(22,-6)}", stroke="#2f8f8a", sw=2.4*k, extra=f' stroke-dasharray="{3*k:.1f} {3*k:.1f}"')
        s.path(f"M{P(16,-7)}L{P(23,-3)}L{P(25,-12)}", stroke="#2f8f8a", sw=2.6*k)
    elif kind == "look":
        s.path(f"M{P(-8,-14)}L{P(-4,-6)}L{P(4,-6)}L{P(-2,0)}L{P(1,8)}L{P(-8,3)}L{P(-17,8)}L{P(-14,0)}L{P(-20,-6)}L{P(-12,-6)}Z", "#f0a850", stroke=ink, sw=1.2*k)
        s.circle(cx - 6*k, cy - 3*k, 14*k, "#bfe6f0", 0.45)
        s.circle(cx - 6*k, cy - 3*k, 14*k, "none", stroke="#6b3a1c", sw=3.5*k)
        s.path(f"M{P(4,7)}L{P(18,21)}", stroke="#6b3a1c", sw=6*k)
        s.path(f"M{P(-14,-10)}Q{P(-10,-14)} {P(-4,-13)}", stroke="#ffffff", sw=2*k)
    elif kind == "arrow":
        s.rect(cx - 2.5*k, cy - 6*k, 5*k, 28*k, "#7a431f", rx=2*k)
        s.path(f"M{P(-20,-18)}L{P(10,-18)}L{P(22,-8)}L{P(10,2)}L{P(-20,2)}Q{P(-23,-8)} {P(-20,-18)}Z", s.lin([(0, "#e8a858"), (100, "#b0662e")]), stroke=ink, sw=1.5*k)
        s.path(f"M{P(-14,-8)}L{P(8,-8)}M{P(3,-13)}L{P(8,-8)}L{P(3,-3)}", stroke="#fff3d6", sw=2.4*k)
        s.ellipse(cx, cy + 22*k, 12*k, 3*k, "#3a1e0e", 0.25)
    elif kind == "time":
        s.path(f"M{P(-14,-22)}L{P(14,-22)}M{P(-14,22)}L{P(14,22)}", stroke="#7a431f", sw=4*k)
        s.path(f"M{P(-11,-20)}Q{P(-11,-4)} {P(-2,0)}Q{P(-11,4)} {P(-11,20)}L{P(11,20)}Q{P(11,4)} {P(2,0)}Q{P(11,-4)} {P(11,-20)}Z", "#d8f0f4", 0.8, stroke=ink, sw=1.5*k)
        s.path(f"M{P(-7,-12)}Q{P(0,-8)} {P(7,-12)}Q{P(4,-4)} {P(0,-1)}Q{P(-4,-4)} {P(-7,-12)}Z", "#e8b050")
        s.path(f"M{P(-9,19)}Q{P(0,8)} {P(9,19)}Z", "#e8b050")
        s.path(f"M{P(0,0)}L{P(0,14)}", stroke="#e8b050", sw=1.2*k)

# The carved wooden ring of a round button in its state (up, over, down): its drop shadow, the
# gold glow of the over state and the ring itself, `dy` lower when pressed.
RING_WOOD = {"up": ("#c98446", "#7a431f"), "over": ("#e0a060", "#8e5436"), "down": ("#a86a36", "#6a3a1a")}
def button_ring(s, c, state, ring_r, glow_r, shadow_r=None):
    dy = 1.5 if state == "down" else 0
    s.circle(c + 1.5, c + 3, ring_r if shadow_r is None else shadow_r, "#1a0c06", 0.4)
    if state == "over":
        s.circle(c, c, glow_r, "#ffc850", 0.45)
    ring = RING_WOOD[state]
    s.circle(c, c + dy, ring_r, s.lin([(0, ring[0]), (100, ring[1])]))
    return dy

# A wooden board of w x h with its drop shadow and bevelled edge (cards, panels); `wood` is the
# light, dark and edge colour.
def wood_board(s, w, h, rx, wood):
    s.rect(8, 12, w - 12, h - 14, "#1a0c06", rx=rx, op=0.4)
    s.rect(0, 0, w - 8, h - 10, wood[2], rx=rx)
    s.rect(3, 3, w - 14, h - 16, s.lin([(0, wood[0]), (100, wood[1])]), rx=rx - 3)
