"""The village map (main): a hand-drawn map on parchment with the seven places of Tobrisen."""
import math
import random

from scene_pg1_lib import f, smooth, ell_d, star_d, drum_icon, place
from kit.strings import tr, longest

from kit.materials import INK  # noqa: E402
PAPER = ("#f8e8c4", "#e8cc98", "#c89a5c")

# the places on the map: picture centre, and the label under it
PLACES = {
    "square": ((330, 330), "Village square"),
    "hut": ((136, 352), "Drum-maker's hut"),
    "hall": ((330, 196), "Hall of masks"),
    "drums": ((140, 146), "Drum circle"),
    "pond": ((520, 230), "Tortoise pond"),
    "kitchen": ((560, 354), "Chilli kitchen"),
    "gate": ((580, 112), "Great gate"),
}
ROADS = [("hut", "square", 30), ("square", "hall", -12), ("hall", "drums", 20), ("hall", "pond", -16),
         ("pond", "kitchen", 24), ("pond", "gate", -20)]
CREDITS_SPOT = (560, 410, 124, 50)
RIB = (420, 31)          # the ribbon with the village's name (its text's top centre)


def parchment(s):
    # the table under the map
    s.rect(0, 0, 800, 480, s.lin([(0, "#6e3a1c"), (100, "#4a2410")]))
    d = ""
    for i in range(9):
        y = 30 + i * 52
        d += f"M0 {y}Q200 {y - 6} 400 {y + 4}T800 {y}"
    s.path(d, stroke="#3a1a0a", sw=1.5)
    # the sheet with wavy, worn edges
    pts = []
    rnd = random.Random(6)
    x0, y0, x1, y1 = 16, 14, 690, 466
    for i in range(12):
        pts.append((x0 + (x1 - x0) * i / 12, y0 + rnd.uniform(-4, 5)))
    for i in range(8):
        pts.append((x1 + rnd.uniform(-5, 4), y0 + (y1 - y0) * i / 8))
    for i in range(12):
        pts.append((x1 - (x1 - x0) * i / 12, y1 + rnd.uniform(-5, 4)))
    for i in range(8):
        pts.append((x0 + rnd.uniform(-4, 5), y1 - (y1 - y0) * i / 8))
    sheet = smooth(pts, closed=True)
    s.group("translate(6 8)")
    s.path(sheet, "#1a0c06", 0.4)
    s.end()
    s.path(sheet, s.rad([(0, PAPER[0]), (70, PAPER[1]), (100, PAPER[2])], 50, 45, 70), stroke="#a87a44", sw=2)
    # stains and fold lines
    for (cx, cy, r, op) in ((200, 120, 60, 0.12), (560, 400, 50, 0.1), (440, 300, 40, 0.08)):
        s.circle(cx, cy, r, "#b08040", op)
    s.path("M240 18V462M470 16V464M18 240H688", stroke="#c8a06a", sw=1.5)
    s.path("M241 18V462M471 16V464M18 241H688", stroke="#fff6dc", sw=1)


def terrain(s):
    # river from the top left down past the pond
    river = "M690 290C640 300 620 280 600 270C580 262 575 250 560 262C540 280 470 300 430 280C400 264 420 240 400 228"
    s.path(river, stroke="#7ab8c8", sw=14)
    s.path(river, stroke="#a8d8e0", sw=6)
    # mountains along the top edge
    d = ""
    for (mx, h, w) in ((70, 44, 60), (120, 56, 70), (180, 70, 80), (240, 48, 60), (660, 60, 70)):
        d += f"M{mx - w / 2} 64L{mx} {64 - h}L{mx + w / 2} 64"
    s.path(d, "#d8c8a0", stroke=INK, sw=2)
    for (mx, h, w) in ((180, 70, 80), (120, 56, 70), (660, 60, 70)):
        s.path(f"M{mx - 10} {64 - h + 14}L{mx} {64 - h}L{mx + 10} {64 - h + 14}L{mx + 4} {64 - h + 10}L{mx} {64 - h + 16}L{mx - 4} {64 - h + 10}Z", "#fff6dc")
    # jungle: little trees all around the edges
    rnd = random.Random(3)
    spots = []
    for i in range(60):
        x, y = rnd.uniform(34, 676), rnd.uniform(70, 450)
        if any(math.hypot(x - px, (y - py) * 1.3) < 78 for (px, py), _ in PLACES.values()):
            continue
        cx, cy, cw, ch = CREDITS_SPOT
        if cx - 10 < x < cx + cw + 10 and cy - 20 < y < cy + ch + 10:
            continue
        if 300 < x < 400 and y > 400 or RIB[0] - 110 < x < RIB[0] + 110 and y < 80 or math.hypot(x - 64, y - 250) < 50:
            continue
        if any(math.hypot(x - a, y - b) < 26 for a, b in spots):
            continue
        spots.append((x, y))
    trunks, crowns = "", ""
    for x, y in spots:
        if rnd.random() < 0.35:
            # a palm
            trunks += f"M{f(x)} {f(y)}Q{f(x + 3)} {f(y - 10)} {f(x + 2)} {f(y - 18)}"
            for a in (-150, -110, -70, -30):
                r = math.radians(a)
                crowns += f"M{f(x + 2)} {f(y - 18)}Q{f(x + 2 + math.cos(r) * 8)} {f(y - 24 + math.sin(r) * 6)} {f(x + 2 + math.cos(r) * 13)} {f(y - 15 + math.sin(r) * 8)}"
        else:
            trunks += f"M{f(x)} {f(y)}V{f(y - 8)}"
            crowns += ell_d(x, y - 14, 9, 8)
    s.path(crowns, "#8ab87a", stroke=INK, sw=1.3)
    s.path(trunks, stroke=INK, sw=1.6)


def roads(s):
    for a, b, bend in ROADS:
        (ax, ay), _ = PLACES[a]
        (bx, by), _ = PLACES[b]
        mx, my = (ax + bx) / 2, (ay + by) / 2
        nx, ny = -(by - ay), bx - ax
        l = math.hypot(nx, ny) or 1
        cx, cy = mx + nx / l * bend, my + ny / l * bend
        d = f"M{f(ax)} {f(ay)}Q{f(cx)} {f(cy)} {f(bx)} {f(by)}"
        s.path(d, stroke="#e8c890", sw=9)
        s.path(d, stroke="#8a5226", sw=2.5, extra=' stroke-dasharray="7 6"')


def pic_square(s, x, y):
    s.ellipse(x, y + 20, 52, 14, "#e8c890", stroke=INK, sw=1.5)
    # fountain
    s.ellipse(x - 12, y + 14, 22, 7, "#7ab8c8", stroke=INK, sw=1.5)
    s.path(f"M{x - 12} {y + 10}V{y - 6}M{x - 12} {y - 6}Q{x - 26} {y - 10} {x - 30} {y + 10}M{x - 12} {y - 6}Q{x + 2} {y - 10} {x + 6} {y + 10}", stroke="#4a98a8", sw=1.6)
    s.path(f"M{x - 16} {y - 4}q4 -12 8 0q-4 4 -8 0z", "#e8a050", stroke=INK, sw=1.2)
    # totem
    s.rect(x + 24, y - 30, 14, 46, "#c98446", rx=3, stroke=INK, sw=1.5)
    s.circle(x + 28, y - 22, 1.8, INK)
    s.circle(x + 34, y - 22, 1.8, INK)
    s.path(f"M{x + 27} {y - 14}h8M{x + 24} {y - 6}h14", stroke=INK, sw=1.2)
    s.path(f"M{x + 20} {y - 30}l-6 -8l10 4zM{x + 42} {y - 30}l6 -8l-10 4z", "#e8a050", stroke=INK, sw=1)
    # well
    s.ellipse(x - 42, y + 6, 10, 4, "#a89878", stroke=INK, sw=1.2)
    s.path(f"M{x - 52} {y + 6}V{y - 14}M{x - 32} {y + 6}V{y - 14}M{x - 56} {y - 12}L{x - 42} {y - 22}L{x - 28} {y - 12}Z", "#e8b060", stroke=INK, sw=1.3)


def pic_hut(s, x, y):
    s.rect(x - 26, y - 10, 52, 28, "#e0a060", rx=3, stroke=INK, sw=1.6)
    s.path(f"M{x - 38} {y - 6}Q{x - 20} {y - 40} {x} {y - 46}Q{x + 20} {y - 40} {x + 38} {y - 6}Z", "#f0c070", stroke=INK, sw=1.6)
    d = "".join(f"M{x - 24 + i * 8} {y - 8}L{x - 6 + i * 2} {y - 38}" for i in range(7))
    s.path(d, stroke="#b07a3a", sw=1)
    s.path(f"M{x - 6} {y + 18}V{y + 2}Q{x} {y - 4} {x + 6} {y + 2}V{y + 18}Z", "#6e3a1c", stroke=INK, sw=1.2)
    drum_icon(s, x + 36, y + 18, 14, 16, body="#b0402a", ink=INK)


def pic_hall(s, x, y):
    s.rect(x - 50, y - 20, 100, 44, "#d8c8a0", rx=2, stroke=INK, sw=1.8)
    s.path(f"M{x - 58} {y - 18}L{x} {y - 52}L{x + 58} {y - 18}Z", "#c8603a", stroke=INK, sw=1.8)
    for px in (x - 40, x - 20, x + 20, x + 40):
        s.rect(px - 4, y - 18, 8, 42, "#efe2c4", stroke=INK, sw=1.2)
    s.path(f"M{x - 10} {y + 24}V{y}H{x + 10}V{y + 24}", "#5a3a2a", stroke=INK, sw=1.4)
    # the mask over the door
    s.path(f"M{x} {y - 44}C{x + 12} {y - 44} {x + 11} {y - 28} {x} {y - 22}C{x - 11} {y - 28} {x - 12} {y - 44} {x} {y - 44}Z", "#e8a050", stroke=INK, sw=1.2)
    s.circle(x - 4, y - 36, 1.5, INK)
    s.circle(x + 4, y - 36, 1.5, INK)
    # the star door below it (the way from the square)
    s.path(star_d(x, y + 74, 6, 2.6), "#e8b830", stroke=INK, sw=1)


def pic_drums(s, x, y):
    s.ellipse(x, y + 14, 50, 16, "#e8c890", stroke=INK, sw=1.5)
    for i in range(6):
        a = math.radians(i * 60 + 90)
        dx, dy = x + math.cos(a) * 34, y + 8 + math.sin(a) * 10
        big = i % 2 == 0
        drum_icon(s, dx, dy + 6, 14 if big else 10, 18 if big else 11, body="#b0402a" if big else "#2f7f7a", ink=INK)
    drum_icon(s, x, y + 12, 24, 30, body="#c85a3a", ink=INK)


def pic_pond(s, x, y):
    s.ellipse(x, y + 6, 56, 22, "#7ab8c8", stroke=INK, sw=1.8)
    s.path(f"M{x - 40} {y + 2}q10 -4 20 0M{x + 10} {y + 16}q10 -4 20 0", stroke="#fff6dc", sw=1.5)
    # the tortoise on a stone
    s.ellipse(x + 8, y + 4, 20, 8, "#a89878", stroke=INK, sw=1.2)
    s.path(f"M{x - 6} {y + 2}Q{x + 8} {y - 22} {x + 22} {y + 2}Z", "#8a7a3a", stroke=INK, sw=1.4)
    s.path(f"M{x + 2} {y - 2}L{x + 8} {y - 10}L{x + 14} {y - 2}", stroke=INK, sw=1)
    s.ellipse(x + 27, y - 2, 6, 4, "#9cbc62", stroke=INK, sw=1.1)
    s.path(f"M{x - 34} {y + 10}l8 -2a8 4 0 1 1 -4 4z", "#6aa85a", stroke=INK, sw=1)


def pic_kitchen(s, x, y):
    s.rect(x - 30, y - 14, 60, 30, "#e0a060", rx=3, stroke=INK, sw=1.6)
    s.path(f"M{x - 40} {y - 10}L{x} {y - 42}L{x + 40} {y - 10}Z", "#f0c070", stroke=INK, sw=1.6)
    # pot on the fire, steam and chillies
    s.path(f"M{x + 26} {y + 14}q12 10 24 0z", "#e8603a", stroke=INK, sw=1)
    s.path(f"M{x + 24} {y + 6}Q{x + 38} {y + 24} {x + 52} {y + 6}Z", "#4a3a3a", stroke=INK, sw=1.3)
    s.path(f"M{x + 32} {y - 2}q-4 -6 0 -12M{x + 42} {y - 2}q4 -6 0 -12", stroke="#a89878", sw=1.5)
    for i in range(4):
        cx = x - 20 + i * 9
        s.path(f"M{cx} {y - 6}q3 8 -1 14q-3 -8 1 -14z", "#d83a2a", stroke=INK, sw=0.8)
    s.path(f"M{x - 24} {y - 7}H{x + 10}", stroke="#6a8a3a", sw=1.5)


def pic_gate(s, x, y):
    for px in (x - 34, x + 22):
        s.rect(px, y - 34, 12, 52, "#d8c8a0", stroke=INK, sw=1.6)
    s.rect(x - 22, y - 26, 44, 44, "#a0612f", stroke=INK, sw=1.6)
    s.path(f"M{x} {y - 26}V{y + 18}M{x - 22} {y - 8}H{x + 22}", stroke=INK, sw=1.3)
    s.path(f"M{x - 42} {y - 34}Q{x} {y - 52} {x + 42} {y - 34}L{x + 42} {y - 40}Q{x} {y - 60} {x - 42} {y - 40}Z", "#c07a3e", stroke=INK, sw=1.5)
    s.circle(x, y - 46, 4, "#e8c25a", stroke=INK, sw=1)
    # sun beyond the gate: the way home
    s.circle(x + 54, y - 44, 10, "#ffd860", stroke=INK, sw=1.2)


PICS = {"square": pic_square, "hut": pic_hut, "hall": pic_hall, "drums": pic_drums, "pond": pic_pond,
        "kitchen": pic_kitchen, "gate": pic_gate}


def compass(s, x, y, r):
    s.circle(x, y, r, "#f8e8c4", stroke=INK, sw=1.5)
    s.circle(x, y, r * 0.72, "none", stroke=INK, sw=1)
    for a, big in ((0, True), (90, False), (180, False), (270, False), (45, False), (135, False), (225, False), (315, False)):
        ln = r * (0.95 if big or a % 90 == 0 else 0.6)
        rr = math.radians(a - 90)
        tip = (x + math.cos(rr) * ln, y + math.sin(rr) * ln)
        side = math.radians(a)
        w = r * 0.14
        pts = [tip, (x + math.cos(side) * w, y + math.sin(side) * w), (x - math.cos(side) * w, y - math.sin(side) * w)]
        s.poly(pts, "#c8483a" if a == 0 else "#8a5226", stroke=INK, sw=0.8)
    s.circle(x, y, 2.5, INK)


def pill_width(place):
    """the band is drawn for the longest name the place has in any language"""
    return min(170, len(longest("map." + place)) * 7.2 + 18)


def map_bg(s):
    parchment(s)
    terrain(s)
    roads(s)
    for key_, ((x, y), label) in PLACES.items():
        s.ellipse(x, y + 8, 60, 36, "#fff6dc", 0.35)
        PICS[key_](s, x, y)
        # a pale band under the name written below the picture
        w = pill_width(key_)
        s.rect(x - w / 2, y + 41, w, 19, "#fbf0d4", rx=9, op=0.9)
        s.rect(x - w / 2, y + 41, w, 19, "none", rx=9, stroke="#c8a06a", sw=1)
    compass(s, 64, 250, 30)
    # a corner ribbon for the village's name
    s.path(f"M{RIB[0] - 92} 24H{RIB[0] + 92}L{RIB[0] + 80} 42L{RIB[0] + 92} 60H{RIB[0] - 92}L{RIB[0] - 80} 42Z", "#c8483a", stroke=INK, sw=1.6)
    s.path(f"M{RIB[0] - 80} 30H{RIB[0] + 80}", stroke="#f0a080", sw=1)
    # a little boat on the river and birds
    s.path("M640 300q10 8 24 0z", "#a0612f", stroke=INK, sw=1.2)
    s.path("M652 300V286l8 10z", "#fff6dc", stroke=INK, sw=1)
    for bx, by in ((420, 110), (436, 100), (610, 180)):
        s.path(f"M{bx - 6} {by}q3 -4 6 0q3 -4 6 0", stroke=INK, sw=1.2)


def build(lib):
    """draws the map; returns its frame fragment (frame, items)"""
    lib.piece("main_bg", 800, 480, 0, 0, map_bg)
    items = [place(art="main_bg")]
    items.append({"key": "map.title", "box": [150, 22], "size": 16, "color": "#fff3d6", "align": "center", "x": RIB[0], "y": RIB[1]})
    for key_, ((x, y), label) in PLACES.items():
        items.append({"key": "map." + key_, "box": [pill_width(key_) - 8, 19], "size": 13, "color": INK, "align": "center", "x": x, "y": y + 42})
    items.append(place(symbol="NavDown", name="pg1", x=350, y=445))
    return 15, items
