"""The props of the village square: the lantern posts, the old well, the fish fountain, the carved
bench and the potter's cart."""
import math
from scene_pg1_lib import f, shadow, wood_grad, flower, pot, plank_lines, carve_dots, zigzag
from scene_pg1_square_plan import BENCH, CART, FOUNTAIN, POST_TOP, WELL


def lantern_post(s, x, y):
    s.ellipse(x, y + 2, 16, 4, "#2a160a", 0.25)
    s.rect(x - 5, POST_TOP, 10, y - POST_TOP + 2, wood_grad(s), rx=4)
    s.rect(x - 8, y - 16, 16, 14, "#6e3a1c", rx=3)
    # carved rings and the empty bracket at the top
    for yy in (POST_TOP + 20, POST_TOP + 60):
        s.rect(x - 7, yy, 14, 5, "#8a4a24", rx=2)
    s.rect(x - 12, POST_TOP - 4, 24, 6, "#6e3a1c", rx=3)
    s.path(f"M{x - 10} {POST_TOP - 4}L{x - 12} {POST_TOP - 10}M{x + 10} {POST_TOP - 4}L{x + 12} {POST_TOP - 10}", stroke="#6e3a1c", sw=2.5)


def well(s):
    x, y = WELL
    shadow(s, x + 6, y + 2, 70, 10)
    # roof posts
    for px in (x - 46, x + 46):
        s.rect(px - 4, y - 118, 8, 100, wood_grad(s), rx=3)
    # winch beam and crank
    s.rect(x - 50, y - 96, 100, 7, "#7a431f", rx=3)
    s.ellipse(x, y - 92, 16, 9, "#8a5a2c", stroke="#5e2e14", sw=1.5)
    d = ""
    for i in range(5):
        d += f"M{x - 12 + i * 6} {y - 100}V{y - 84}"
    s.path(d, stroke="#c8a060", sw=1.5)
    s.path(f"M{x + 50} {y - 92}H{x + 60}V{y - 78}H{x + 70}", stroke="#5e2e14", sw=3.5)
    s.circle(x + 70, y - 78, 3.5, "#8a5a2c")
    s.path(f"M{x} {y - 84}V{y - 58}", stroke="#b08a50", sw=2)
    # the bucket up at the rim
    s.path(f"M{x - 10} {y - 58}L{x + 10} {y - 58}L{x + 8} {y - 44}L{x - 8} {y - 44}Z", s.lin([(0, "#a0612f"), (100, "#6e3a1c")]), stroke="#4a2410", sw=1)
    s.path(f"M{x - 10} {y - 58}Q{x} {y - 68} {x + 10} {y - 58}", stroke="#4a2410", sw=1.3)
    # roof
    s.path(f"M{x - 64} {y - 112}L{x} {y - 142}L{x + 64} {y - 112}Q{x} {y - 104} {x - 64} {y - 112}Z", s.lin([(0, "#f0b860"), (100, "#a86a34")]))
    s.path(f"M{x - 40} {y - 122}L{x - 48} {y - 110}M{x - 16} {y - 132}L{x - 20} {y - 108}M{x + 16} {y - 132}L{x + 20} {y - 108}M{x + 40} {y - 122}L{x + 48} {y - 110}", stroke="#9a5a2c", sw=1.3)
    s.path(f"M{x - 64} {y - 112}Q{x} {y - 104} {x + 64} {y - 112}", stroke="#8a4a22", sw=2.5)
    # stone ring
    s.ellipse(x, y - 46, 58, 14, "#3a2a1e")
    s.path(f"M{x - 58} {y - 46}V{y - 6}Q{x} {y + 12} {x + 58} {y - 6}V{y - 46}Q{x} {y - 30} {x - 58} {y - 46}Z",
           s.lin([(0, "#8e7d64"), (30, "#d6c7a8"), (65, "#c8b898"), (100, "#7d6c56")], 0, 0, 100, 0))
    rows = ""
    for r in range(3):
        yy = y - 34 + r * 12
        rows += f"M{x - 58} {yy}Q{x} {yy + 16} {x + 58} {yy}"
        for i in range(6):
            t = (i + (0.5 if r % 2 else 0)) / 6
            xx = x - 54 + t * 108
            sag = 16 * (1 - ((xx - x) / 58) ** 2) * 0.5
            rows += f"M{f(xx)} {f(yy + sag - 12)}V{f(yy + sag)}"
    s.path(rows, stroke="#7d6c56", sw=1.2)
    s.path(f"M{x - 58} {y - 46}Q{x} {y - 30} {x + 58} {y - 46}Q{x} {y - 64} {x - 58} {y - 46}Z", "none", stroke="#e2d6bc", sw=4)
    s.ellipse(x, y - 46, 50, 10, "#1e1410")
    s.ellipse(x + 8, y - 44, 30, 5, "#3a6a7a", 0.6)


def stone_fish(s, fx, fy, h, body=("#e8a050", "#b0602a"), ink="#7a3a14"):
    """a carved fish standing on its tail, mouth up at (fx, fy)"""
    w = h * 0.42
    d = (f"M{f(fx)} {f(fy)}C{f(fx + w * 0.9)} {f(fy + h * 0.08)} {f(fx + w * 0.8)} {f(fy + h * 0.6)} {f(fx + w * 0.12)} {f(fy + h * 0.78)}"
         f"L{f(fx + w * 0.7)} {f(fy + h)}L{f(fx)} {f(fy + h * 0.9)}L{f(fx - w * 0.7)} {f(fy + h)}L{f(fx - w * 0.12)} {f(fy + h * 0.78)}"
         f"C{f(fx - w * 0.8)} {f(fy + h * 0.6)} {f(fx - w * 0.9)} {f(fy + h * 0.08)} {f(fx)} {f(fy)}Z")
    s.path(d, s.lin([(0, body[0]), (100, body[1])], 0, 0, 100, 0), stroke=ink, sw=max(1, h * 0.025))
    # fins, gills, scales and eyes
    s.path(f"M{f(fx + w * 0.5)} {f(fy + h * 0.4)}Q{f(fx + w * 1.1)} {f(fy + h * 0.42)} {f(fx + w * 0.95)} {f(fy + h * 0.62)}Q{f(fx + w * 0.7)} {f(fy + h * 0.52)} {f(fx + w * 0.45)} {f(fy + h * 0.55)}Z", body[1], stroke=ink, sw=max(1, h * 0.02))
    s.path(f"M{f(fx - w * 0.5)} {f(fy + h * 0.4)}Q{f(fx - w * 1.1)} {f(fy + h * 0.42)} {f(fx - w * 0.95)} {f(fy + h * 0.62)}Q{f(fx - w * 0.7)} {f(fy + h * 0.52)} {f(fx - w * 0.45)} {f(fy + h * 0.55)}Z", body[1], stroke=ink, sw=max(1, h * 0.02))
    s.path(f"M{f(fx - w * 0.55)} {f(fy + h * 0.26)}Q{f(fx)} {f(fy + h * 0.36)} {f(fx + w * 0.55)} {f(fy + h * 0.26)}", stroke=ink, sw=max(1, h * 0.025))
    sc = ""
    for r in range(3):
        yy = fy + h * (0.42 + r * 0.1)
        for i in range(-1, 2):
            xx = fx + i * w * 0.28 + (r % 2) * w * 0.14
            sc += f"M{f(xx - w * 0.12)} {f(yy)}Q{f(xx)} {f(yy + h * 0.06)} {f(xx + w * 0.12)} {f(yy)}"
    s.path(sc, stroke=ink, sw=max(0.8, h * 0.015))
    for sx in (-1, 1):
        s.circle(fx + sx * w * 0.36, fy + h * 0.14, h * 0.045, "#fff3d6", stroke=ink, sw=1)
        s.circle(fx + sx * w * 0.36, fy + h * 0.14, h * 0.022, "#2a160a")
    s.ellipse(fx, fy + h * 0.02, w * 0.2, h * 0.035, "#3a1a0a")
    s.ellipse(fx - w * 0.3, fy + h * 0.3, w * 0.12, h * 0.14, "#ffffff", 0.25)


def fountain(s):
    x, y = FOUNTAIN
    shadow(s, x + 6, y + 8, 86, 14)
    # basin
    s.path(f"M{x - 80} {y - 30}V{y - 4}Q{x} {y + 24} {x + 80} {y - 4}V{y - 30}Z",
           s.lin([(0, "#8e7d64"), (30, "#e2d6bc"), (70, "#c8b898"), (100, "#7d6c56")], 0, 0, 100, 0))
    carve_dots(s, x - 66, x + 66, y - 8, 9, 2.4, "#7d6c56", 0.8)
    s.path(f"M{x - 80} {y - 18}Q{x} {y + 6} {x + 80} {y - 18}", stroke="#a8967a", sw=1.5)
    s.ellipse(x, y - 30, 80, 18, "#e8dcc0", stroke="#a8967a", sw=1.5)
    # the basin drained: damp stone and a puddle; the water and the jets are the fountain's own
    # clip (fountain_water), full until the fountain's tiles are solved
    s.ellipse(x, y - 30, 70, 13, s.lin([(0, "#8e8068"), (100, "#5e523f")]))
    s.ellipse(x + 6, y - 26, 40, 6, "#4e8a90", 0.55)
    fountain_pedestal(s, x, y)
    stone_fish(s, x, y - 98, 54)


def fountain_pedestal(s, x, y):
    s.path(f"M{x - 12} {y - 28}L{x - 8} {y - 46}L{x + 8} {y - 46}L{x + 12} {y - 28}Z", s.lin([(0, "#a8967a"), (100, "#e2d6bc")], 0, 0, 100, 0))
    s.ellipse(x, y - 46, 14, 4, "#c8b898")


def fountain_water(s):
    """the basin's water round the pedestal and the jets from the fish's mouth (stage coordinates)"""
    x, y = FOUNTAIN
    s.ellipse(x, y - 30, 70, 13, s.lin([(0, "#6ac4d0"), (100, "#2f8a9a")]))
    s.path(f"M{x - 50} {y - 32}Q{x - 30} {y - 36} {x - 10} {y - 32}M{x + 14} {y - 26}Q{x + 34} {y - 30} {x + 54} {y - 26}", stroke="#cff4f4", sw=1.5)
    fountain_pedestal(s, x, y)
    s.ellipse(x, y - 29, 16, 4, "#2f8a9a", 0.6)
    fy = y - 98
    for sx in (-1, 1):
        s.path(f"M{x} {fy}Q{x + sx * 30} {fy - 30} {x + sx * 50} {y - 32}", stroke="#bfeef4", sw=3)
        s.path(f"M{x} {fy}Q{x + sx * 30} {fy - 30} {x + sx * 50} {y - 32}", stroke="#ffffff", sw=1)
        s.ellipse(x + sx * 50, y - 31, 8, 2.5, "#ffffff", 0.7)
    s.path(f"M{x} {fy}V{fy - 14}", stroke="#bfeef4", sw=3)
    s.circle(x, fy - 15, 3, "#ffffff", 0.8)
    # lily pad and flower, afloat
    s.path(f"M{x + 40} {y - 28}l12 -2a12 5 0 1 1 -6 5z", "#4e9a48", stroke="#2f6b3a", sw=1)
    flower(s, x + 44, y - 30, 5, "#f2a0c0")


def bench(s):
    x, y = BENCH
    shadow(s, x, y + 2, 76, 8)
    wg = s.lin([(0, "#b8733e"), (100, "#7a431f")])
    # legs: carved blocks
    for lx in (x - 54, x + 54):
        s.path(f"M{lx - 12} {y}L{lx - 9} {y - 30}L{lx + 9} {y - 30}L{lx + 12} {y}Z", s.lin([(0, "#8a4a24"), (100, "#5e2e14")]))
        s.circle(lx, y - 16, 4.5, "#e8c25a", stroke="#5e2e14", sw=1)
    # seat
    s.path(f"M{x - 74} {y - 44}L{x + 74} {y - 44}L{x + 70} {y - 30}L{x - 70} {y - 30}Z", wg, stroke="#5e2e14", sw=1.5)
    s.path(f"M{x - 74} {y - 44}L{x - 66} {y - 52}L{x + 66} {y - 52}L{x + 74} {y - 44}Z", "#d89858", stroke="#5e2e14", sw=1.2)
    zigzag(s, x - 62, x + 62, y - 37, 3, 12, "#f0c070", 1.4)
    # the seat's lock: a bronze plate of four small dials in the front edge, as its close-up shows
    s.rect(x - 24, y - 45, 48, 15, "#1a0c04", rx=3, op=0.35)
    s.rect(x - 25, y - 47, 48, 15, s.lin([(0, "#f6d27a"), (50, "#c08a3a"), (100, "#7a5220")]), rx=3, stroke="#3a1e0e", sw=1)
    for i in range(4):
        dx = x - 16 + i * 10.6
        s.circle(dx, y - 39.5, 4, "#2a1408")
        s.circle(dx, y - 39.5, 3, s.rad([(0, "#f6d27a"), (70, "#c08a3a"), (100, "#7a5220")], 40, 35, 70), stroke="#3a1e0e", sw=0.6)
        s.circle(dx, y - 39.5, 1, "#5a3a14")
    # backrest with carved rosettes
    s.rect(x - 64, y - 84, 128, 24, wg, rx=8, stroke="#5e2e14", sw=1.5)
    for px in (x - 58, x + 58):
        s.rect(px - 4, y - 84, 8, 34, "#7a431f", rx=3)
    for i in range(7):
        cx = x - 51 + i * 17
        s.circle(cx, y - 72, 6, "#8a4a24")
        s.circle(cx, y - 72, 2.4, "#e8c25a")
    s.path(f"M{x - 58} {y - 82}H{x + 58}", stroke="#e0a060", sw=1.2)


def cart(s):
    x, y = CART
    shadow(s, x, y - 2, 80, 8)
    # handles (to the left)
    s.path(f"M{x - 58} {y - 40}L{x - 96} {y - 26}", stroke="#7a431f", sw=5)
    s.path(f"M{x - 58} {y - 34}L{x - 96} {y - 20}", stroke="#6e3a1c", sw=4)
    # bed
    s.path(f"M{x - 62} {y - 54}L{x + 70} {y - 54}L{x + 66} {y - 28}L{x - 58} {y - 28}Z", s.lin([(0, "#c98446"), (100, "#8a4a24")]), stroke="#5e2e14", sw=1.5)
    plank_lines(s, x - 62, y - 54, x + 70, y - 28, 3, "#6e3a1c", 1.2, vertical=False)
    zigzag(s, x - 52, x + 60, y - 41, 3, 10, "#2f8f8a", 1.4)
    # pots on the bed
    pot(s, x - 38, y - 54, 28, 28, body=("#e0a050", "#9a5a24"), neck=0.5)
    pot(s, x - 8, y - 54, 34, 36, body=("#c85a3a", "#7a2e1c"), band="#f0d6a0")
    pot(s, x + 24, y - 54, 24, 24, body=("#3f8f8a", "#1e5a58"), band="#f0d6a0")
    pot(s, x + 50, y - 54, 26, 30, body=("#d0703a", "#8a3a1c"))
    # wheel
    wx, wy = x + 26, y - 22
    s.circle(wx, wy, 22, "#5e2e14")
    s.circle(wx, wy, 18, "#b8733e")
    d = ""
    for i in range(6):
        a = math.radians(i * 30)
        d += f"M{f(wx - math.cos(a) * 17)} {f(wy - math.sin(a) * 17)}L{f(wx + math.cos(a) * 17)} {f(wy + math.sin(a) * 17)}"
    s.path(d, stroke="#5e2e14", sw=2.5)
    s.circle(wx, wy, 5, "#e8c25a", stroke="#5e2e14", sw=1.5)
    s.rect(x - 50, y - 30, 6, 28, "#6e3a1c", rx=2)
