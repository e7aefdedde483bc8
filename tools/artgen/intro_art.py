import sys; sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import *
from title import dusk_sky
OUT = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", "..")) + "/assets/art/"

def intro_sky():
    s = SVG(800, 480); dusk_sky(s)
    s.circle(400, 300, 300, s.rad([(0, "#ffe6a0", 0.7), (40, "#ffb870", 0.35), (100, "#ff8a5a", 0)]))
    return s.save(OUT + "intro_sky.svg")

def intro_night():
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, s.lin([(0, "#070a22", 0.95), (60, "#111438", 0.88), (100, "#1c1640", 0.8)]))
    return s.save(OUT + "intro_night.svg")

def intro_stars(seed, name):
    s = SVG(800, 300)
    stars(s, 55, 0, 0, 800, 300, seed=seed)
    rnd = random.Random(seed + 1)
    for i in range(5):  # a few bright twinkles
        x, y = rnd.uniform(40, 760), rnd.uniform(10, 220)
        s.circle(x, y, 6, s.rad([(0, "#fff6d8", 0.8), (100, "#fff6d8", 0)]))
        s.path(f"M{x-7:.0f} {y:.0f}L{x+7:.0f} {y:.0f}M{x:.0f} {y-7:.0f}L{x:.0f} {y+7:.0f}", stroke="#fffbe8", sw=1)
    return s.save(OUT + name + ".svg")

def intro_sun():
    s = SVG(260, 260)
    s.circle(130, 130, 130, s.rad([(0, "#fff4c0", 0.9), (35, "#ffd27a", 0.5), (100, "#ffb060", 0)]))
    s.circle(130, 130, 52, s.rad([(0, "#ffffff"), (55, "#fff4c4"), (100, "#ffd98a")]))
    return s.save(OUT + "intro_sun.svg")

def intro_rays():
    s = SVG(900, 900)
    d = ""
    c = 450
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = a0 + math.radians(9)
        d += f"M{c} {c}L{c + math.cos(a0)*450:.0f} {c + math.sin(a0)*450:.0f}L{c + math.cos(a1)*450:.0f} {c + math.sin(a1)*450:.0f}Z"
    s.path(d, s.rad([(0, "#fff2c0", 0.55), (100, "#fff2c0", 0)], user=(450, 450, 450)))
    return s.save(OUT + "intro_rays.svg")

def intro_hills_far():
    s = SVG(800, 280)
    s.group("translate(0 60)")
    s.path(ridge(0, 800, 40, [(90, 14), (200, 32), (300, 22), (400, 30), (520, 12), (640, 34), (730, 10)], 220), s.lin([(0, "#9a5a82"), (100, "#7a4470")]))
    for px, h, lean in ((70, 60, 8), (130, 46, -6), (690, 64, -8), (745, 48, 6), (560, 44, 5), (250, 40, -4)):
        palm(s, px, 32, h, lean, flat="#6e3f68", fronds=6, seed=px)
    s.path(ridge(0, 800, 80, [(110, 66), (250, 86), (330, 72), (400, 66), (470, 72), (560, 88), (690, 64)], 220), s.lin([(0, "#6e3e68"), (100, "#4f2f58")]))
    # the great gate far away, a small silhouette with torch light
    gx, gy, gw = 400, 68, 40
    s.rect(gx - gw/2, gy - 34, 8, 34, "#3e2448")
    s.rect(gx + gw/2 - 8, gy - 34, 8, 34, "#3e2448")
    s.path(f"M{gx-gw/2-4} {gy-32}Q{gx} {gy-42} {gx+gw/2+4} {gy-32}L{gx+gw/2+4} {gy-37}Q{gx} {gy-48} {gx-gw/2-4} {gy-37}Z", "#3e2448")
    s.rect(gx - gw/2 + 8, gy - 28, gw - 16, 28, "#4a2a40")
    for tx in (gx - gw/2 - 8, gx + gw/2 + 8):
        s.circle(tx, gy - 20, 7, s.rad([(0, "#ffd27a", 0.9), (100, "#ffb347", 0)]))
    for px, h, lean in ((210, 66, 8), (300, 52, -6), (520, 70, -10), (600, 56, 8)):
        palm(s, px, 84, h, lean, flat="#45294e", fronds=6, seed=px + 3)
    s.end()
    return s.save(OUT + "intro_hills_far.svg")

def roof_silhouette(s, x, y, w, col):
    s.rect(x - w*0.4, y - w*0.45, w*0.8, w*0.45, col)
    s.path(f"M{x - w*0.62:.0f} {y - w*0.4:.0f}L{x:.0f} {y - w*1.1:.0f}L{x + w*0.62:.0f} {y - w*0.4:.0f}Q{x:.0f} {y - w*0.3:.0f} {x - w*0.62:.0f} {y - w*0.4:.0f}Z", col)
    s.path(f"M{x:.0f} {y - w*1.1:.0f}V{y - w*1.25:.0f}", stroke=col, sw=max(2, w*0.03))

def intro_hills_near():
    s = SVG(800, 230)
    s.group("translate(0 60)")
    col = "#2e2038"
    s.path(ridge(0, 800, 40, [(120, 28), (260, 44), (400, 50), (540, 42), (680, 26)], 170), s.lin([(0, "#3a2a44"), (100, "#22182c")]))
    for (x, y, w) in ((120, 50, 90), (230, 56, 60), (580, 56, 64), (690, 50, 96)):
        roof_silhouette(s, x, y, w, col)
        for wx in (-0.22, 0.14):
            s.circle(x + wx*w + w*0.04, y - w*0.22, w*0.12, s.rad([(0, "#ffd27a", 0.8), (100, "#ffb347", 0)]))
            s.rect(x + wx*w, y - w*0.28, w*0.08, w*0.11, "#ffc860", rx=w*0.02)
    s.path(ridge(0, 800, 90, [(200, 80), (400, 96), (600, 82)], 170), "#1e1628")
    s.end()
    return s.save(OUT + "intro_hills_near.svg")

def intro_trunk(name, mirror):
    s = SVG(160, 480)
    if not mirror:
        base, ctrl, top = (30, 490), (110, 300), (70, 70)
    else:
        base, ctrl, top = (130, 490), (50, 300), (90, 70)
    s.path(tapered(base, ctrl, top, 34, 18, 10), s.lin([(0, "#3e2a22"), (55, "#6a4630"), (100, "#3e2a22")], 0, 0, 100, 0))
    d = ""
    for i in range(1, 12):
        t = i / 12.5
        px, py = qb(base, ctrl, top, t)
        w = (34 + (18 - 34) * t) / 2
        d += f"M{px-w:.0f} {py:.0f}Q{px:.0f} {py+4:.0f} {px+w:.0f} {py:.0f}"
    s.path(d, stroke="#2e1e18", sw=1.8)
    for dx, dy in ((-7, 6), (6, 8), (0, 13)):
        s.circle(top[0] + dx, top[1] + dy, 7, "#4a3020")
    return s.save(OUT + name + ".svg")

def intro_frond(name, mirror):
    """palm frond from its stem at (10, 40) pointing right (or left when mirrored), drooping"""
    W, H = 240, 110
    s = SVG(W, H)
    sx = -1 if mirror else 1
    ox = W - 10 if mirror else 10
    oy = 34
    def X(v): return ox + sx * v
    p0, p1, p2 = (0, 0), (120, -18), (225, 40)
    d = ""
    n = 15
    for i in range(1, n + 1):
        t = i / (n + 1)
        px, py = qb(p0, p1, p2, t)
        dx = 2*(1-t)*(p1[0]-p0[0]) + 2*t*(p2[0]-p1[0]); dy = 2*(1-t)*(p1[1]-p0[1]) + 2*t*(p2[1]-p1[1])
        l = math.hypot(dx, dy); ux, uy = dx/l, dy/l
        ln = 40 * math.sin(math.pi * (0.12 + 0.88 * t)) + 10
        for side, (kn, ku, kg) in ((-1, (0.55, 0.75, 0.1)), (1, (0.6, 0.55, 0.55))):
            nx, ny = -uy * side, ux * side
            tip = (px + nx*ln*kn + ux*ln*ku, py + ny*ln*kn + uy*ln*ku + ln*kg)
            c = (px + nx*ln*kn*0.55, py + ny*ln*kn*0.55 + ln*kg*0.2)
            d += f"M{X(px):.0f} {oy+py:.0f}Q{X(c[0]):.0f} {oy+c[1]:.0f} {X(tip[0]):.0f} {oy+tip[1]:.0f}Q{X(c[0]+ux*9):.0f} {oy+c[1]+uy*9:.0f} {X(px+ux*8):.0f} {oy+py+uy*8:.0f}Z"
    s.path(d, s.lin([(0, "#1c3a2a"), (100, "#3a6a44")]))
    s.path(f"M{X(0)} {oy}Q{X(120)} {oy-18} {X(225)} {oy+40}", stroke="#16301f", sw=3)
    return s.save(OUT + name + ".svg")

def intro_drum():
    s = SVG(90, 110)
    drum(s, 45, 100, 70, 86)
    return s.save(OUT + "intro_drum.svg")

def intro_drum_small():
    s = SVG(70, 80)
    drum(s, 35, 72, 50, 58, body=("#d0803a", "#8a4a1c"))
    return s.save(OUT + "intro_drum_small.svg")

def intro_burst():
    s = SVG(80, 50)
    d = ""
    for a in (-150, -120, -90, -60, -30):
        r = math.radians(a)
        d += f"M{40 + math.cos(r)*18:.1f} {46 + math.sin(r)*18:.1f}L{40 + math.cos(r)*34:.1f} {46 + math.sin(r)*34:.1f}"
    s.path(d, stroke="#fff2b0", sw=3.5)
    return s.save(OUT + "intro_burst.svg")

def intro_logo():
    s = SVG(180, 180)
    c = 90
    s.circle(c + 4, c + 7, 80, "#1a0c06", 0.35)
    # sun-shaped carved rim
    d = ""
    for i in range(24):
        a0 = math.radians(i * 15); a1 = math.radians(i * 15 + 7.5)
        r0, r1 = 84 if i % 2 == 0 else 80, 78
        d += f"{'M' if i == 0 else 'L'}{c + math.cos(a0)*86:.1f} {c + math.sin(a0)*86:.1f}L{c + math.cos(a1)*76:.1f} {c + math.sin(a1)*76:.1f}"
    s.path(d + "Z", s.lin([(0, "#ffd27a"), (100, "#e08a3a")]))
    s.circle(c, c, 72, s.lin([(0, "#c98446"), (100, "#7a431f")]))
    s.circle(c, c, 62, s.rad([(0, "#2f8f8a"), (100, "#1f5f5e")], 40, 35, 70))
    s.circle(c, c, 62, "none", stroke="#e8c25a", sw=2)
    mask(s, c, c + 2, 64, wood=("#f0b060", "#a8602c"), accent="#c8483a", accent2="#ffe08a")
    # drum sticks crossed behind the chin
    return s.save(OUT + "intro_logo.svg")

def intro_leaf():
    s = SVG(60, 30)
    leaf(s, 4, 15, 52, 0, col=("#3f8a48", "#7ac060"), vein="#2a5a30", wid=0.3, slits=3, droop=0.05)
    return s.save(OUT + "intro_leaf.svg")

def intro_flower():
    s = SVG(30, 30)
    d = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        d += dots_d(15 + math.cos(a) * 6.5, 15 + math.sin(a) * 6.5, 6)
    s.path(d, "#f06a5a")
    s.circle(15, 15, 3.5, "#ffd84a")
    return s.save(OUT + "intro_flower.svg")

if __name__ == "__main__":
    for fn, args in ((intro_sky, ()), (intro_night, ()), (intro_stars, (31, "intro_stars_a")), (intro_stars, (77, "intro_stars_b")),
                     (intro_sun, ()), (intro_rays, ()), (intro_hills_far, ()), (intro_hills_near, ()),
                     (intro_trunk, ("intro_trunk_l", False)), (intro_trunk, ("intro_trunk_r", True)),
                     (intro_frond, ("intro_frond_r", False)), (intro_frond, ("intro_frond_l", True)),
                     (intro_drum, ()), (intro_drum_small, ()), (intro_burst, ()), (intro_logo, ()), (intro_leaf, ()), (intro_flower, ())):
        print(fn.__name__, args[1:] if args else "", fn(*args))
