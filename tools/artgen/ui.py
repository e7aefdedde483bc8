import sys; sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import *
import overlay
OUT = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", "..")) + "/assets/art/"

def backdrop():
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, s.lin([(0, "#141a2e"), (100, "#1f1a30")]))
    return s.save(OUT + "backdrop.svg")

def dim():
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, "#140c18", op=0.62)
    return s.save(OUT + "dim.svg")

def carved_frame(s, x, y, w, h, r=22, wood=("#c98446", "#8a4a24", "#5e2e14"), inset=16):
    s.rect(x + 6, y + 10, w, h, "#1a0c06", rx=r, op=0.35)
    s.rect(x, y, w, h, wood[2], rx=r)
    s.rect(x + 3, y + 3, w - 6, h - 6, s.lin([(0, wood[0]), (100, wood[1])]), rx=r - 3)
    # grain lines
    d = ""
    for i, yy in enumerate((0.3, 0.55, 0.8)):
        d += f"M{x+8:.0f} {y+h*yy:.0f}Q{x+12:.0f} {y+h*yy+20:.0f} {x+9:.0f} {y+h*yy+40:.0f}"
        d += f"M{x+w-9:.0f} {y+h*yy-30:.0f}Q{x+w-13:.0f} {y+h*yy-10:.0f} {x+w-9:.0f} {y+h*yy+10:.0f}"
    s.path(d, stroke=wood[2], sw=1)
    # corner studs
    for cx, cy in ((x + inset, y + inset), (x + w - inset, y + inset), (x + inset, y + h - inset), (x + w - inset, y + h - inset)):
        s.circle(cx, cy, 5, "#e8c25a", stroke="#7a5a1c", sw=1)
        s.circle(cx - 1.5, cy - 1.5, 1.6, "#fff6c8")

def parchment(s, x, y, w, h, r=14, bands=(0, 1)):
    s.rect(x, y, w, h, s.rad([(0, "#fff8e4"), (70, "#f6e4bc"), (100, "#e8cc96")], 50, 45, 75), rx=r)
    s.rect(x + 6, y + 6, w - 12, h - 12, "none", rx=r - 4, stroke="#d4ad72", sw=1.5)
    # tribal band top and bottom
    for b in bands:
        yy = (y + 14, y + h - 14)[b]
        d = ""
        n = int((w - 60) / 16)
        x0 = x + (w - n * 16) / 2
        for i in range(n):
            xx = x0 + i * 16
            d += f"M{xx:.0f} {yy+4:.0f}L{xx+8:.0f} {yy-4:.0f}L{xx+16:.0f} {yy+4:.0f}"
        s.path(d, stroke="#c8483a", sw=1.8)

def inst_card():
    W, H = 600, 400
    s = SVG(W, H)
    carved_frame(s, 4, 2, W - 12, H - 12, r=26)
    parchment(s, 20, 18, W - 44, H - 44, r=16, bands=(0,))
    # heading plaque
    s.path("M200 26Q300 14 400 26L392 60Q300 52 208 60Z", s.lin([(0, "#d08a4a"), (100, "#8a4a24")]), stroke="#5e2e14", sw=2)
    for xx in (214, 386):
        s.circle(xx, 43, 3.5, "#e8c25a")
    # icons for the five lines
    for i, k in enumerate(("tap", "drag", "look", "arrow", "time")):
        cy = 200 + overlay.ROW0 + overlay.ROWSTEP * i
        medallion(s, 64, cy, 21)
        icon(s, k, 64, cy, 17)
    return s.save(OUT + "inst_card.svg")

def dialog_panel():
    W, H = 300, 220
    s = SVG(W, H)
    carved_frame(s, 4, 4, W - 14, H - 16, r=24)
    parchment(s, 18, 18, W - 42, H - 44, r=14, bands=())
    # ornament under the question
    d = ""
    for i in range(8):
        xx = 86 + i * 16
        d += f"M{xx} {62}L{xx+8} {56}L{xx+16} {62}"
    s.path(d, stroke="#c8483a", sw=1.8)
    for xx in (74, 226):
        s.circle(xx, 59, 3, "#c8483a")
    return s.save(OUT + "dialog_panel.svg")

def loading_card():
    W, H = 200, 130
    s = SVG(W, H)
    carved_frame(s, 4, 4, W - 14, H - 16, r=20, inset=9)
    parchment(s, 16, 16, W - 38, H - 40, r=12, bands=())
    cx, cy = 100, 52
    for i in range(8):
        a = math.radians(i * 45 - 90)
        op = round(0.2 + 0.8 * i / 7, 2)
        s.circle(cx + math.cos(a) * 17, cy + math.sin(a) * 17, 3 + i * 0.35, "#c8483a" if i == 7 else "#8a4a24", op)
    s.circle(cx, cy, 6, "#e8c25a")
    return s.save(OUT + "loading_card.svg")

def digit_tile():
    W, H = 48, 60
    s = SVG(W, H)
    s.rect(4, 6, 42, 52, "#1a0c06", rx=9, op=0.35)
    s.rect(2, 2, 42, 52, "#5e2e14", rx=9)
    s.rect(4, 4, 38, 48, s.lin([(0, "#e0a462"), (100, "#a0602e")]), rx=7)
    s.rect(8, 8, 30, 40, s.lin([(0, "#7a431f"), (100, "#a0602e")]), rx=5)
    s.rect(9, 9, 28, 38, "none", rx=4, stroke="#4a2410", sw=1)
    s.rect(10, 5, 26, 2, "#ffffff", rx=1, op=0.35)
    return s.save(OUT + "digit_tile.svg")

def score_plank():
    W, H = 300, 92
    s = SVG(W, H)
    s.rect(8, 12, 286, 76, "#1a0c06", rx=20, op=0.35)
    s.rect(4, 4, 288, 78, "#5e2e14", rx=20)
    s.rect(7, 7, 282, 72, s.lin([(0, "#d8964e"), (100, "#8a4a24")]), rx=17)
    s.path("M30 20Q150 14 270 22M28 66Q150 72 268 64", stroke="#6e3a1c", sw=1.2)
    for cx in (22, 274):
        s.circle(cx, 43, 5, "#e8c25a", stroke="#7a5a1c", sw=1)
    return s.save(OUT + "score_plank.svg")

if __name__ == "__main__":
    for fn in (backdrop, dim, inst_card, dialog_panel, loading_card, digit_tile, score_plank):
        print(fn.__name__, fn())
