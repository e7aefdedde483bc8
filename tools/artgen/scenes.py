import sys; sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import *
import overlay
OUT = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", "..")) + "/assets/art/"

def soft_hut(s, x, y, w, col_roof, col_wall):
    s.rect(x - w*0.4, y - w*0.5, w*0.8, w*0.5, col_wall, rx=w*0.08)
    s.path(f"M{x - w*0.62:.0f} {y - w*0.42:.0f}Q{x:.0f} {y - w*1.25:.0f} {x + w*0.62:.0f} {y - w*0.42:.0f}Q{x:.0f} {y - w*0.32:.0f} {x - w*0.62:.0f} {y - w*0.42:.0f}Z", col_roof)
    s.circle(x + w*0.2, y - w*0.3, w*0.12, "#ffe6a0", 0.6)

def inst_bg():
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, s.lin([(0, "#7cc4d8"), (45, "#bfe2d8"), (70, "#fce3b0"), (100, "#f6c68a")]))
    s.circle(620, 120, 200, s.rad([(0, "#fff6d0", 0.8), (100, "#fff6d0", 0)]))
    s.circle(620, 120, 46, "#fff4c8", 0.9)
    # soft far hills
    s.path(ridge(0, 800, 250, [(120, 220), (260, 240), (420, 210), (600, 236), (720, 214)], 480), "#8fbf9a", 0.8)
    s.path(ridge(0, 800, 300, [(100, 276), (250, 296), (420, 270), (580, 292), (720, 268)], 480), "#78ae7e", 0.9)
    for px, h, lean in ((60, 150, 20), (740, 170, -24), (250, 110, -10), (560, 120, 12)):
        palm(s, px, 300, h, lean, flat="#5f9a6a", fronds=6, seed=px)
    for (x, y, w) in ((170, 330, 110), (420, 318, 90), (640, 334, 120)):
        soft_hut(s, x, y, w, "#d9a86e", "#c8946a")
    s.path(ridge(0, 800, 350, [(160, 336), (400, 350), (640, 332)], 480), "#6aa06a")
    s.path(ridge(0, 800, 420, [(200, 404), (420, 414), (650, 400)], 480), s.lin([(0, "#7ab070"), (100, "#5a8a58")]))
    # haze that softens the village behind the board
    s.rect(0, 0, 800, 480, "#fff2dc", op=0.35)
    # posts
    for px in (100, 700):
        s.ellipse(px, 424, 26, 6, "#1a0c06", 0.25)
        s.rect(px - 11, 20, 22, 406, s.lin([(0, "#6e3a1c"), (50, "#b0703a"), (100, "#6e3a1c")], 0, 0, 100, 0), rx=8)
        s.circle(px, 18, 13, "#8a4a24")
        s.circle(px, 18, 9, "#c98446")
    # the board
    x0, y0, x1, y1 = 70, 18, 730, 362
    s.rect(x0 + 8, y0 + 12, x1 - x0, y1 - y0, "#1a0c06", rx=22, op=0.3)
    s.rect(x0, y0, x1 - x0, y1 - y0, "#5e2e14", rx=22)
    planks = 4
    ph = (y1 - y0 - 8) / planks
    for i in range(planks):
        py = y0 + 4 + i * ph
        c = ("#c98446", "#9a5a2c") if i % 2 == 0 else ("#bf7c40", "#925428")
        s.rect(x0 + 4, py + 1, x1 - x0 - 8, ph - 2, s.lin([(0, c[0]), (100, c[1])]), rx=16 if i in (0, planks - 1) else 4)
        s.path(f"M{x0+40} {py+ph*0.35:.0f}Q{x0+200} {py+ph*0.25:.0f} {x0+330} {py+ph*0.4:.0f}T{x1-60} {py+ph*0.3:.0f}", stroke="#7a431f", sw=1.2)
    # rope bindings at the posts
    for px in (100, 700):
        for yy in (54, 300):
            s.rect(px - 16, yy, 32, 30, s.lin([(0, "#e8cf94"), (100, "#b08a50")]), rx=6)
            s.path(f"M{px-16} {yy+6}L{px+16} {yy+14}M{px-16} {yy+16}L{px+16} {yy+24}", stroke="#8a6a3a", sw=2)
    # heading band
    s.path("M250 30Q400 18 550 30L540 84Q400 74 260 84Z", s.lin([(0, "#7a431f"), (100, "#5a2e14")]))
    s.path("M262 36Q400 26 538 36", stroke="#d08a4a", sw=1.5)
    for xx in (272, 528):
        s.circle(xx, 56, 5, "#e8c25a", stroke="#7a5a1c", sw=1)
    # medallions
    for i, k in enumerate(("tap", "drag", "look", "arrow", "time")):
        cx = overlay.BOARD_X0 + overlay.BOARD_STEP * i
        medallion(s, cx, overlay.BOARD_ICON_Y, 40)
        icon(s, k, cx, overlay.BOARD_ICON_Y, 33)
    # motto band
    s.path("M180 306Q400 296 620 306L612 348Q400 340 188 348Z", "#5a2e14", 0.85)
    # carved dots row
    d = ""
    for i in range(24):
        xx = 120 + i * 24
        d += dots_d(xx, 112, 2.6)
    s.path(d, "#5e2e14", 0.6)
    # foreground: drum and shells
    drum(s, 470, 470, 46, 58, body=("#c2553a", "#7e2e22"))
    drum(s, 422, 474, 30, 36, body=("#c2553a", "#7e2e22"))
    bush(s, 40, 468, 130, cols=("#3f7a44", "#62a25a"), seed=21)
    leaf(s, -10, 480, 150, -50, col=("#2f6b3a", "#58a050"), vein="#1f4f2c")
    leaf(s, 20, 486, 120, -20, col=("#2f6b3a", "#58a050"), vein="#1f4f2c")
    for (x, y) in ((240, 458), (282, 466), (540, 464)):
        s.ellipse(x, y, 9, 5, "#f4d9b8", stroke="#c8a07a", sw=1)
    return s.save(OUT + "inst_bg.svg")

if __name__ == "__main__":
    print("inst_bg", inst_bg())

def tortoise(s, x, y, w):
    s.ellipse(x, y + w*0.3, w*0.6, w*0.12, "#1a3a3a", 0.25)
    for dx, dy in ((-0.35, 0.22), (0.32, 0.24), (-0.2, 0.3), (0.18, 0.31)):
        s.ellipse(x + dx*w, y + dy*w, w*0.1, w*0.07, "#8fae5a", stroke="#4e6a2a", sw=1)
    s.ellipse(x + w*0.52, y + w*0.08, w*0.15, w*0.11, "#9cbc62", stroke="#4e6a2a", sw=1)
    s.circle(x + w*0.58, y + w*0.05, w*0.025, "#1a1a1a")
    s.path(f"M{x - w*0.45:.1f} {y + w*0.22:.1f}Q{x:.1f} {y - w*0.5:.1f} {x + w*0.45:.1f} {y + w*0.22:.1f}Z", s.lin([(0, "#a88a4a"), (100, "#6e5226")]), stroke="#4a3616", sw=1.5)
    d = f"M{x - w*0.2:.1f} {y + w*0.2:.1f}L{x - w*0.12:.1f} {y - w*0.05:.1f}L{x + w*0.12:.1f} {y - w*0.05:.1f}L{x + w*0.2:.1f} {y + w*0.2:.1f}"
    d += f"M{x - w*0.12:.1f} {y - w*0.05:.1f}L{x - w*0.3:.1f} {y + w*0.05:.1f}M{x + w*0.12:.1f} {y - w*0.05:.1f}L{x + w*0.3:.1f} {y + w*0.05:.1f}"
    s.path(d, stroke="#4a3616", sw=1.3)
    s.ellipse(x - w*0.1, y - w*0.08, w*0.12, w*0.05, "#ffffff", 0.25)

def flower(s, x, y, r, col="#e8483a"):
    d = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        d += dots_d(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.5)
    s.path(d, col)
    s.circle(x, y, r * 0.25, "#ffd84a")

def nav_arrow(s, x, y, direction):
    sx = 1 if direction == "right" else -1
    pts = [(x - sx*14, y - 22), (x + sx*12, y), (x - sx*14, y + 22), (x - sx*14, y + 10), (x - sx*2, y), (x - sx*14, y - 10)]
    s.poly([(px + sx*2, py + 3) for px, py in pts], "#1a2a1a", 0.3)
    s.poly(pts, "#fff6dc", 0.9, stroke="#6b3a1c", sw=2)

def game_scene():
    s = SVG(800, 400)
    s.rect(0, 0, 800, 400, s.lin([(0, "#63b8d8"), (55, "#bfe6e4"), (75, "#f4ecc4")]))
    s.circle(680, 70, 150, s.rad([(0, "#fff6d0", 0.8), (100, "#fff6d0", 0)]))
    s.circle(680, 70, 34, "#fff6cc")
    for cx, cy, w in ((160, 70, 170), (430, 50, 120)):
        s.path(f"M{cx-w/2} {cy}Q{cx-w/2} {cy-16} {cx-w/4} {cy-14}Q{cx-w/8} {cy-34} {cx+w/8} {cy-22}Q{cx+w/3} {cy-30} {cx+w/2} {cy-6}Q{cx+w/2+8} {cy} {cx+w/2} {cy}Z", "#ffffff", 0.8)
    s.path(ridge(0, 800, 190, [(100, 168), (260, 184), (400, 160), (560, 182), (700, 164)], 400), s.lin([(0, "#7fb894"), (100, "#5f9a78")]))
    for px, h, lean in ((60, 80, 8), (330, 70, -8), (470, 76, 6), (760, 84, -6)):
        palm(s, px, 186, h, lean, flat="#4f8a68", fronds=6, seed=px)
    # hill with stairs up to a carved arch
    s.path(ridge(300, 820, 300, [(420, 240), (500, 200), (600, 172), (720, 186), (790, 196)], 400), s.lin([(0, "#6aa860"), (100, "#4e8a4a")]))
    top, tw = stairs(s, 600, 300, 130, 8, 14, taper=0.9)
    # arch at the top of the stairs
    ax, ay = 600, top + 2
    s.rect(ax - 38, ay - 60, 12, 60, s.lin([(0, "#cdbd9e"), (100, "#8f7d66")], 0, 0, 100, 0), rx=3)
    s.rect(ax + 26, ay - 60, 12, 60, s.lin([(0, "#cdbd9e"), (100, "#8f7d66")], 0, 0, 100, 0), rx=3)
    s.path(f"M{ax-46} {ay-58}Q{ax} {ay-80} {ax+46} {ay-58}L{ax+46} {ay-66}Q{ax} {ay-90} {ax-46} {ay-66}Z", "#a0612f", stroke="#5e2e14", sw=1.5)
    mask(s, ax, ay - 74, 12)
    # village yard
    s.path(ridge(0, 800, 290, [(150, 280), (330, 296), (520, 290), (700, 282)], 400), s.lin([(0, "#e6c48e"), (100, "#d0a26a")]))
    # hut on the left
    hut(s, 180, 300, 200)
    drum(s, 322, 318, 40, 50)
    drum(s, 356, 324, 28, 34, body=("#d0803a", "#8a4a1c"))
    # mask pole
    s.ellipse(420, 336, 18, 5, "#000000", 0.2)
    s.rect(413, 230, 14, 106, s.lin([(0, "#6e3a1c"), (50, "#b8733e"), (100, "#6e3a1c")], 0, 0, 100, 0), rx=5)
    mask(s, 420, 240, 30)
    mask(s, 420, 284, 26, wood=("#c98446", "#7a3e1c"), accent="#c8483a")
    # tortoise pond
    px, py = 600, 350
    s.ellipse(px, py + 4, 150, 40, "#8a6a4a")
    s.ellipse(px, py, 146, 36, s.lin([(0, "#5ab8c8"), (100, "#2f8a9a")]))
    s.path(f"M{px-110} {py-4}Q{px-60} {py-10} {px-20} {py-4}M{px+20} {py+10}Q{px+70} {py+4} {px+110} {py+10}", stroke="#bff0f0", sw=2)
    for lx, ly, r in ((px - 90, py + 8, 14), (px + 80, py - 12, 12), (px - 30, py + 20, 10)):
        s.path(f"M{lx} {ly}L{lx + r} {ly - r*0.2:.1f}A{r} {r*0.45:.1f} 0 1 1 {lx + r*0.6:.1f} {ly + r*0.35:.1f}Z", "#4e9a48", stroke="#2f6b3a", sw=1)
    flower(s, px - 84, py + 4, 7, "#f2a0c0")
    # stones around the pond
    d = ""
    for i in range(14):
        a = math.radians(i * 360 / 14 + 8)
        d += dots_d(px + math.cos(a) * 150, py + 4 + math.sin(a) * 40, 7 + (i % 3) * 2)
    s.path(d, "#b3a58a", stroke="#7d6c56", sw=1)
    s.ellipse(px + 30, py - 6, 34, 14, "#9c8f7e", stroke="#6e6050", sw=1.2)
    tortoise(s, px + 30, py - 18, 48)
    # foreground greenery and flowers
    bush(s, 40, 390, 150, cols=("#2f6b3a", "#4f9a48"), seed=31)
    bush(s, 770, 396, 140, cols=("#2f6b3a", "#4f9a48"), seed=32)
    for fx, fy in ((20, 350), (70, 340), (110, 358), (740, 352), (790, 344)):
        flower(s, fx, fy, 10)
    leaf(s, -10, 400, 140, -45)
    leaf(s, 810, 400, 140, 225, droop=-0.15)
    nav_arrow(s, 770, 230, "right")
    nav_arrow(s, 30, 230, "left")
    return s.save(OUT + "game_scene.svg")

def game_inventory():
    s = SVG(800, 80)
    s.rect(0, 0, 800, 80, s.lin([(0, "#9a5a2c"), (100, "#6e3a1c")]))
    s.rect(0, 0, 800, 5, "#5e2e14")
    s.rect(0, 5, 800, 2, "#d08a4a", op=0.7)
    d = "M0 30Q200 24 400 32T800 28M0 62Q260 68 520 60T800 64"
    s.path(d, stroke="#5e2e14", sw=1)
    # bag
    bx, by = 52, 44
    s.ellipse(bx + 2, by + 26, 30, 5, "#1a0c06", 0.3)
    s.path(f"M{bx-26} {by+22}Q{bx-30} {by-6} {bx-14} {by-16}L{bx+14} {by-16}Q{bx+30} {by-6} {bx+26} {by+22}Z", s.lin([(0, "#e0c088"), (100, "#a8844a")]), stroke="#5e3a14", sw=2)
    s.path(f"M{bx-22} {by}H{bx+22}M{bx-24} {by+10}H{bx+24}", stroke="#8a6a3a", sw=1.5)
    s.path(f"M{bx-16} {by-16}Q{bx} {by-4} {bx+16} {by-16}", stroke="#5e3a14", sw=2.5)
    s.path(f"M{bx-10} {by-16}Q{bx} {by-36} {bx+10} {by-16}", stroke="#5e3a14", sw=3)
    # slots
    for i in range(9):
        x = 112 + i * 74
        s.rect(x, 10, 62, 62, "#3e1e0c", rx=12)
        s.rect(x + 2, 12, 58, 58, s.lin([(0, "#5e2e14"), (100, "#8a4a24")]), rx=10)
        s.rect(x + 2, 12, 58, 58, "none", rx=10, stroke="#c98446", sw=1)
    return s.save(OUT + "game_inventory.svg")

if __name__ == "__main__":
    print("game_scene", game_scene())
    print("game_inventory", game_inventory())

def player(s, x, y, h, shirt="#2f8f8a"):
    """happy player with arms raised, feet at (x, y), height h"""
    k = h / 100.0
    def P(a, b): return f"{x + a*k:.1f} {y + b*k:.1f}"
    s.ellipse(x, y, 26*k, 6*k, "#1a0c06", 0.25)
    ink = "#3a2010"
    # legs
    s.path(f"M{P(-8,-44)}L{P(-12,-4)}M{P(8,-44)}L{P(12,-4)}", stroke="#e0a878", sw=8*k)
    s.path(f"M{P(-20,-2)}Q{P(-12,-10)} {P(-6,-2)}Z M{P(6,-2)}Q{P(12,-10)} {P(20,-2)}Z", "#6b3a1c", stroke="#6b3a1c", sw=4*k)
    # shorts
    s.path(f"M{P(-15,-52)}L{P(15,-52)}L{P(17,-32)}L{P(2,-32)}L{P(0,-40)}L{P(-2,-32)}L{P(-17,-32)}Z", "#c8a062", stroke=ink, sw=1.2*k)
    # arms raised
    s.path(f"M{P(-12,-76)}Q{P(-26,-90)} {P(-30,-112)}M{P(12,-76)}Q{P(26,-90)} {P(30,-112)}", stroke="#e0a878", sw=7*k)
    s.circle(x - 30*k, y - 114*k, 5.5*k, "#e8b48a")
    s.circle(x + 30*k, y - 114*k, 5.5*k, "#e8b48a")
    # shirt
    s.path(f"M{P(-16,-80)}Q{P(0,-86)} {P(16,-80)}L{P(15,-50)}Q{P(0,-47)} {P(-15,-50)}Z", shirt, stroke=ink, sw=1.2*k)
    s.path(f"M{P(-16,-80)}L{P(-22,-88)}L{P(-12,-92)}Z M{P(16,-80)}L{P(22,-88)}L{P(12,-92)}Z", shirt)
    s.path(f"M{P(-6,-82)}L{P(0,-74)}L{P(6,-82)}", stroke="#ffffff", sw=1.5*k)
    # head
    s.circle(x, y - 98*k, 14*k, "#e8b48a", stroke=ink, sw=1*k)
    s.path(f"M{P(-14,-100)}Q{P(-14,-116)} {P(0,-116)}Q{P(14,-116)} {P(14,-100)}Q{P(6,-108)} {P(-4,-106)}Q{P(-10,-104)} {P(-14,-100)}Z", "#4a2a18")
    s.circle(x - 5*k, y - 98*k, 1.8*k, ink)
    s.circle(x + 5*k, y - 98*k, 1.8*k, ink)
    s.path(f"M{P(-6,-92)}Q{P(0,-86)} {P(6,-92)}Z", "#a8402a", stroke=ink, sw=1*k)
    s.circle(x - 9*k, y - 93*k, 2.6*k, "#f08a7a", 0.5)
    s.circle(x + 9*k, y - 93*k, 2.6*k, "#f08a7a", 0.5)

def palisade(s, x0, x1, ybot, h, cols=("#b8783e", "#7a4420")):
    g = s.lin([(0, cols[1]), (45, cols[0]), (100, cols[1])], 0, 0, 100, 0)
    n = int((x1 - x0) / 22)
    w = (x1 - x0) / n
    for i in range(n):
        lx = x0 + i * w
        hh = h + (i * 37 % 11) - 5
        s.path(f"M{lx+1:.0f} {ybot}L{lx+1:.0f} {ybot-hh:.0f}L{lx+w/2:.0f} {ybot-hh-12:.0f}L{lx+w-1:.0f} {ybot-hh:.0f}L{lx+w-1:.0f} {ybot}Z", g)
    s.rect(x0, ybot - h * 0.72, x1 - x0, 6, "#5e2e14", rx=3)
    s.rect(x0, ybot - h * 0.3, x1 - x0, 6, "#5e2e14", rx=3)

def bird(s, x, y, w, col="#6a4a5a"):
    s.path(f"M{x-w:.0f} {y:.0f}Q{x-w/2:.0f} {y-w*0.6:.0f} {x:.0f} {y:.0f}Q{x+w/2:.0f} {y-w*0.6:.0f} {x+w:.0f} {y:.0f}", stroke=col, sw=2)

def score_bg():
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, s.lin([(0, "#3f8cc8"), (35, "#aad6e4"), (55, "#ffe2a8"), (70, "#ffc07a")]))
    # sun rays
    cx, cy = 400, 250
    d = ""
    for i in range(12):
        a0 = math.radians(-180 + i * 15 + 2)
        a1 = a0 + math.radians(7)
        d += f"M{cx} {cy}L{cx + math.cos(a0)*700:.0f} {cy + math.sin(a0)*700:.0f}L{cx + math.cos(a1)*700:.0f} {cy + math.sin(a1)*700:.0f}Z"
    s.path(d, "#fff6d0", 0.28)
    s.circle(cx, cy, 230, s.rad([(0, "#fff8d8", 1), (30, "#ffe6a0", 0.6), (100, "#ffd080", 0)]))
    s.circle(cx, cy - 4, 50, s.rad([(0, "#ffffff"), (60, "#fff4c0"), (100, "#ffe08a")]))
    for bx, by, bw in ((150, 140, 10), (180, 120, 8), (640, 110, 9), (670, 135, 7)):
        bird(s, bx, by, bw)
    # hills behind the wall
    s.path(ridge(0, 800, 240, [(120, 220), (280, 236), (520, 236), (680, 214)], 480), s.lin([(0, "#9cc48e"), (100, "#78a874")]))
    for px, h, lean in ((40, 90, 10), (130, 70, -8), (690, 84, -10), (770, 70, 8)):
        palm(s, px, 236, h, lean, flat="#6a9a6a", fronds=6, seed=px + 7)
    # village wall with the open gate
    palisade(s, -10, 318, 300, 70)
    palisade(s, 482, 810, 300, 70)
    gate(s, 400, 300, 170, open_=1.0, wood=("#b07038", "#7a4420"))
    # light pouring out of the gate onto the path
    s.path("M342 300L458 300L560 480L240 480Z", s.lin([(0, "#fff2c0", 0.8), (100, "#fff2c0", 0)]))
    # ground
    s.path(ridge(0, 800, 300, [(200, 296), (400, 300), (600, 294)], 480), s.lin([(0, "#7ab870"), (100, "#4e8a4a")]))
    s.path("M350 300C340 340 300 390 230 480L570 480C500 390 460 340 450 300Z", s.lin([(0, "#f6dca8"), (100, "#e0b478")]))
    s.path("M350 300L450 300L500 350L300 350Z", "#fff6d8", 0.35)
    # flowers and bushes
    bush(s, 80, 340, 160, cols=("#3f7a44", "#62a25a"), seed=41)
    bush(s, 730, 344, 170, cols=("#3f7a44", "#62a25a"), seed=42)
    for fx, fy, c in ((40, 318, "#e8483a"), (96, 310, "#f2a0c0"), (140, 326, "#e8483a"), (690, 312, "#f2a0c0"), (740, 320, "#e8483a"), (780, 306, "#ffd84a")):
        flower(s, fx, fy, 9, c)
    # the player, free
    player(s, 170, 440, 100)
    # drum left behind by the path
    drum(s, 640, 440, 44, 54)
    drum(s, 690, 448, 30, 36, body=("#d0803a", "#8a4a1c"))
    leaf(s, -10, 480, 150, -35, col=("#2f6b3a", "#58a050"), vein="#1f4f2c")
    leaf(s, 810, 480, 150, 215, col=("#2f6b3a", "#58a050"), vein="#1f4f2c", droop=-0.15)
    return s.save(OUT + "score_bg.svg")

if __name__ == "__main__":
    print("score_bg", score_bg())
