import sys; sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import *
OUT = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", "..")) + "/assets/art/"

def button(name, state):
    W, H = 212, 72
    s = SVG(W, H)
    cx, cy = 106, 34
    bw, bh = 190, 52
    x0, y0 = cx - bw/2, cy - bh/2
    dy = 2 if state == "down" else 0
    # shadow
    s.rect(x0 + 4, y0 + 8 - dy, bw - 8, bh, "#2a140a", rx=26, op=0.35 if state != "down" else 0.25)
    if state == "over":
        s.rect(x0 - 4, y0 - 4, bw + 8, bh + 8, "#ffc850", rx=30, op=0.55)
        s.rect(x0 - 7, y0 - 7, bw + 14, bh + 14, "#ffc850", rx=33, op=0.25)
    top, mid, bot = {"up": ("#f0b66a", "#cf8442", "#9a5526"),
                     "over": ("#ffd08a", "#e49a52", "#b0662e"),
                     "down": ("#d09050", "#b06a34", "#84461e")}[state]
    y0 += dy
    # edge
    s.rect(x0, y0, bw, bh, "#6b3a1c", rx=26)
    s.rect(x0 + 2, y0 + 2, bw - 4, bh - 5, s.lin([(0, top), (55, mid), (100, bot)]), rx=24)
    # grain
    s.path(f"M{x0+34} {y0+14}Q{cx-20} {y0+10} {cx+30} {y0+15}T{x0+bw-40} {y0+13}"
           f"M{x0+30} {y0+bh-14}Q{cx} {y0+bh-19} {x0+bw-34} {y0+bh-13}", stroke=bot, sw=1.1)
    # carved inner groove
    s.rect(x0 + 9, y0 + 8, bw - 18, bh - 17, "none", rx=18, stroke="#7a4220", sw=1.6)
    s.rect(x0 + 10, y0 + 9.5, bw - 20, bh - 19, "none", rx=17, stroke="#ffe0a8", sw=0.8)
    # top highlight
    s.rect(x0 + 28, y0 + 3.5, bw - 56, 3.5, "#ffffff", rx=1.7, op=0.28 if state != "down" else 0.12)
    # rope bindings near the ends
    for bx in (x0 + 17, x0 + bw - 17):
        s.rect(bx - 5, y0 + 1, 10, bh - 3, s.lin([(0, "#e8cf94"), (100, "#b08a50")], 0, 0, 100, 0), rx=3)
        d = ""
        for k in range(5):
            yy = y0 + 6 + k * (bh - 12) / 4.5
            d += f"M{bx-5:.1f} {yy:.1f}L{bx+5:.1f} {yy+6:.1f}"
        s.path(d, stroke="#8a6a3a", sw=1.2)
    return s.save(OUT + f"btn_{state}.svg")

def small_tile():
    pass

if __name__ == "__main__":
    for st in ("up", "over", "down"):
        print(st, button("btn", st))
