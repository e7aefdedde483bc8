import sys; sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import *
OUT = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", "..")) + "/assets/art/"

def dusk_sky(s, w=800, h=480):
    s.rect(0, 0, w, h, s.lin([(0, "#2b2456"), (30, "#54316c"), (55, "#b0506e"), (72, "#ef8a5a"), (88, "#ffc474")]))

def totem(s, x, y, h, wood=("#b8733e", "#6e3a1c")):
    s.ellipse(x, y, 16, 4, "#000000", 0.25)
    s.rect(x - 7, y - h, 14, h, s.lin([(0, wood[1]), (50, wood[0]), (100, wood[1])], 0, 0, 100, 0), rx=5)
    mask(s, x, y - h + 8, 26, wood=("#d99a58", "#8a4a24"))
    mask(s, x, y - h + 44, 22, wood=("#c98446", "#7a3e1c"), accent="#c8483a")

def title_bg():
    s = SVG(800, 480)
    dusk_sky(s)
    stars(s, 40, 0, 0, 800, 150, seed=7)
    # sun glow behind the gate
    s.circle(400, 250, 260, s.rad([(0, "#ffe6a0", 0.9), (35, "#ffb870", 0.45), (100, "#ff8a5a", 0)]))
    s.circle(400, 246, 40, s.rad([(0, "#fff6d0"), (100, "#ffd98a")]))
    # soft clouds
    for cx, cy, w in ((140, 120, 150), (660, 100, 180), (560, 170, 110)):
        s.path(f"M{cx-w/2} {cy}Q{cx-w/2} {cy-16} {cx-w/4} {cy-14}Q{cx-w/8} {cy-34} {cx+w/8} {cy-22}Q{cx+w/3} {cy-30} {cx+w/2} {cy-6}Q{cx+w/2+8} {cy} {cx+w/2} {cy}Z", "#ffb8a0", 0.35)
    # far hills
    s.path(ridge(0, 800, 240, [(90, 214), (200, 232), (300, 222), (400, 236), (520, 218), (640, 236), (730, 212)], 480),
           s.lin([(0, "#9a5a82"), (100, "#7a4470")]))
    for px, h, lean in ((70, 60, 8), (120, 48, -6), (690, 64, -8), (740, 50, 6), (560, 44, 5)):
        palm(s, px, 232, h, lean, flat="#6e3f68", fronds=6, seed=px)
    s.path(ridge(0, 800, 275, [(110, 262), (250, 282), (330, 268), (400, 262), (470, 268), (560, 284), (690, 262)], 480),
           s.lin([(0, "#6e3e68"), (100, "#4f2f58")]))
    # great gate on the ridge with stairs down
    stairs(s, 400, 332, 120, 6, 10, taper=0.86, cols=("#b49a8e", "#7d6070", "#5e4658"))
    gate(s, 400, 272, 88, stone=("#b39aa0", "#7a6078"), wood=("#7a4a3a", "#4e2a28"))
    for px, h, lean in ((250, 70, 10), (300, 56, -6), (520, 74, -10), (585, 58, 8), (200, 52, 4)):
        palm(s, px, 280, h, lean, flat="#45294e", fronds=6, seed=px + 3)
    # village ground
    s.path(ridge(0, 800, 318, [(120, 308), (260, 322), (400, 330), (540, 322), (680, 306)], 480),
           s.lin([(0, "#5a5a3e"), (100, "#3a3a2e")]))
    # lantern string between huts
    s.path("M150 282Q215 305 285 286", stroke="#3a2418", sw=1.2)
    s.path("M515 286Q580 308 645 280", stroke="#3a2418", sw=1.2)
    for (x0, y0, x1, y1, cy) in ((150, 282, 285, 286, 305), (515, 286, 645, 280, 308)):
        for i in range(1, 6):
            t = i / 6
            x, y = qb((x0, y0), ((x0+x1)/2, cy), (x1, y1), t)
            s.circle(x, y + 3, 7, s.rad([(0, "#ffd27a", 0.8), (100, "#ffb347", 0)]))
            s.circle(x, y + 3, 2.6, "#ffe7a0")
    # huts
    hut(s, 285, 330, 70, roof=("#d0905a", "#8e5436", "#6a3a26"), wall=("#a8704a", "#7a4a32"))
    hut(s, 520, 328, 66, roof=("#d0905a", "#8e5436", "#6a3a26"), wall=("#a8704a", "#7a4a32"))
    hut(s, 140, 372, 124, roof=("#e0a060", "#9a5a34", "#6e3c22"), wall=("#b87a48", "#84502e"))
    hut(s, 660, 370, 132, roof=("#e0a060", "#9a5a34", "#6e3c22"), wall=("#b87a48", "#84502e"))
    # path up to the gate
    s.path("M300 480C330 440 360 420 372 392C384 366 380 348 392 334L408 334C420 350 426 366 438 392C452 422 490 448 520 480Z",
           s.lin([(0, "#b88260"), (100, "#d8a070")]))
    s.path("M330 480C352 448 370 428 384 396", stroke="#e8b888", sw=2, op=None)
    # pebbles along path
    for (x, y, r) in ((310, 462, 5), (514, 458, 6), (352, 412, 4), (452, 414, 4), (372, 372, 3), (430, 372, 3)):
        s.ellipse(x, y, r * 1.5, r, "#8c6a5a")
        s.ellipse(x - r*0.3, y - r*0.3, r * 0.7, r * 0.4, "#c8a08a")
    # drums by the huts
    drum(s, 236, 392, 30, 38, body=("#b4483a", "#6e2820"))
    drum(s, 264, 398, 22, 28, body=("#b4483a", "#6e2820"))
    drum(s, 570, 392, 32, 40, body=("#a8503a", "#662a20"))
    totem(s, 598, 430, 90)
    bush(s, 60, 420, 110, cols=("#27402e", "#3e6a40"), seed=3)
    bush(s, 760, 418, 120, cols=("#27402e", "#3e6a40"), seed=9)
    bush(s, 480, 340, 60, cols=("#34483a", "#4e6a48"), seed=4)
    bush(s, 330, 344, 50, cols=("#34483a", "#4e6a48"), seed=5)
    # foreground jungle framing
    palm(s, 20, 490, 430, 40, trunk=("#3e2a22", "#6a4630"), leaf=("#1c3a2a", "#2e5a3a"), rings="#2e1e18", size=1.3, seed=11)
    palm(s, 790, 490, 410, -46, trunk=("#3e2a22", "#6a4630"), leaf=("#1c3a2a", "#2e5a3a"), rings="#2e1e18", size=1.3, seed=12)
    for (x, y, l, a) in ((-10, 470, 170, -40), (10, 480, 150, -70), (40, 490, 130, -20), (810, 470, 170, 220), (790, 485, 150, 250), (760, 492, 120, 200)):
        leaf(s, x, y, l, a, col=("#1e4430", "#3a7a48"), vein="#163024", droop=0.12 if a < 90 else -0.12)
    # fireflies
    rnd = random.Random(4)
    for i in range(14):
        x, y = rnd.uniform(80, 720), rnd.uniform(300, 440)
        s.circle(x, y, 6, s.rad([(0, "#fff2a0", 0.7), (100, "#ffe070", 0)]))
        s.circle(x, y, 1.5, "#fffbe0")
    # gentle vignette at the bottom
    s.rect(0, 380, 800, 100, s.lin([(0, "#1a1020", 0), (100, "#1a1020", 0.45)]))
    return s.save(OUT + "title_bg.svg")

if __name__ == "__main__":
    print("title_bg", title_bg())
