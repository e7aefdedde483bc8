"""Art and library symbols for the hints: the hint button (`hintbtn`, a carved medallion with a
lit lantern at the top right of every place) and the hint card (`hintcard`): a carved board with
a parchment, the goal, three steps that light up one by one, "Another hint" and a close button.
The card's words are set by the game from the string tables (keys "hint.*" and "place.*"); each
text says which keys it `shows`, so the fit check measures every one of them in its box.
Writes assets/art/hint_*.svg and assets/library/hints.json. Run: python3 tools/artgen/hints.py"""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from kit import *
from kit.library import three_states, write_library

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ROOT, "art") + "/"

from kit.materials import INK, WOOD, GOLD  # noqa: E402

# The hint button: top right of the place, clear of the bag column (x from 706) and the banner.
BTN = 52
BTN_X, BTN_Y = 676, 30
# The card, centred over the place (the scene area is 0..700 wide).
CW, CH = 452, 330
CX, CY = 350 - CW // 2, 240 - CH // 2 - 6
ROWS = (110, 160, 210)  # the tops of the three steps, card coordinates (two lines each)
# The boxes the words must fit in every language: the goal one line above the zigzag, each step
# two lines above the next, the caption right of the button's lantern.
GOAL_W, GOAL_H = CW - 140, 30
STEP_W, STEP_H = CW - 124, 42
MORE_W = 150
STEP_KEYS = (["hint.where", "hint.where.bag"], ["hint.*.what"], ["hint.*.how"])

art = {}


def A(name, w, h, ox=0, oy=0):
    e = {"file": f"art/{name}.svg", "w": w, "h": h}
    if ox or oy: e["ox"] = ox; e["oy"] = oy
    art[name] = e


def lantern(s, c, cy, k=1.0, lit=True):
    """A small clay-and-brass oil lantern: the game's sign for a hint."""
    if lit:
        s.circle(c, cy + 2 * k, 13 * k, s.rad([(0, "#fff3b0", 0.9), (60, "#ffc850", 0.35), (100, "#ffb040", 0)]))
    s.path(f"M{c-5*k:.1f} {cy-9*k:.1f}Q{c:.1f} {cy-15*k:.1f} {c+5*k:.1f} {cy-9*k:.1f}", stroke="#7a5a1c", sw=1.8 * k)
    s.rect(c - 7 * k, cy - 9 * k, 14 * k, 4 * k, GOLD, rx=1.5 * k, stroke="#7a5a1c", sw=0.8 * k)
    glass = s.rad([(0, "#fffbe0"), (55, "#ffd870"), (100, "#e89a38")]) if lit else "#6a4a3a"
    s.path(f"M{c-6*k:.1f} {cy-5*k:.1f}L{c+6*k:.1f} {cy-5*k:.1f}L{c+7.5*k:.1f} {cy+6*k:.1f}L{c-7.5*k:.1f} {cy+6*k:.1f}Z", glass,
           stroke="#7a5a1c", sw=1.1 * k)
    if lit:
        s.path(f"M{c:.1f} {cy+3*k:.1f}Q{c-3*k:.1f} {cy-0.5*k:.1f} {c:.1f} {cy-4*k:.1f}Q{c+3*k:.1f} {cy-0.5*k:.1f} {c:.1f} {cy+3*k:.1f}Z", "#fff6d0")
    s.rect(c - 8.5 * k, cy + 6 * k, 17 * k, 4 * k, WOOD[1], rx=1.5 * k, stroke=WOOD[2], sw=0.8 * k)


def hint_button(state):
    s = SVG(BTN, BTN)
    c = BTN / 2
    dy = button_ring(s, c, state, 23, 25.5)
    s.circle(c, c + dy, 23, "none", stroke=WOOD[2], sw=1.4)
    for a in range(0, 360, 45):  # brass studs round the carved ring
        x, y = c + 19.5 * math.cos(math.radians(a + 22.5)), c + dy + 19.5 * math.sin(math.radians(a + 22.5))
        s.circle(x, y, 1.6, GOLD, stroke="#7a5a1c", sw=0.5)
    s.circle(c, c + dy, 16, s.rad([(0, "#5a3424"), (100, "#2e1810")], 45, 40, 65))
    s.circle(c, c + dy, 16, "none", stroke="#e8c25a", sw=1.3)
    lantern(s, c, c + dy + 1, 1.05)
    return s.save(OUT + f"hint_button_{state}.svg")


def hint_shade():
    s = SVG(820, 500)
    # darker towards the edges, so the card stands in a pool of light
    s.rect(0, 0, 820, 500, s.rad([(0, "#2a1a24", 0.45), (70, "#140c18", 0.62), (100, "#0c060e", 0.75)], 44, 50, 70))
    return s.save(OUT + "hint_shade.svg")


def hint_board():
    s = SVG(CW, CH)
    studded_board(s, CW, CH, WOOD, GOLD)
    # the parchment that holds the words
    px, py, pw, ph = 22, 22, CW - 52, CH - 76
    s.rect(px, py, pw, ph, s.rad([(0, "#fff8e4"), (70, "#f6e4bc"), (100, "#e8cc96")], 50, 45, 75), rx=14)
    s.rect(px + 5, py + 5, pw - 10, ph - 10, "none", rx=10, stroke="#d4ad72", sw=1.4)
    zigzag(s, px + 40, px + pw - 40, py + 76)
    # a lantern in each top corner of the parchment
    lantern(s, px + 26, py + 28, 1.2)
    lantern(s, px + pw - 26, py + 28, 1.2)
    return s.save(OUT + "hint_board.svg")


def step_mark(lit):
    """The socket before a step: dark until the step is asked for, then lit."""
    W = 34
    s = SVG(W, W)
    c = W / 2
    s.circle(c + 1, c + 2, 14, "#1a0c06", 0.3)
    s.circle(c, c, 14, s.lin([(0, "#c98446"), (100, "#7a431f")]))
    s.circle(c, c, 14, "none", stroke=WOOD[2], sw=1.2)
    face = s.rad([(0, "#fff3b0"), (60, "#ffd060"), (100, "#e08a30")]) if lit else s.rad([(0, "#d8c0a0"), (100, "#a88a68")])
    s.circle(c, c, 10, face)
    s.circle(c, c, 10, "none", stroke="#7a5a1c", sw=1)
    return s.save(OUT + f"hint_mark_{'lit' if lit else 'dark'}.svg")


def more_button(state):
    W, H = 212, 40
    s = SVG(W, H)
    dy = 1.5 if state == "down" else 0
    s.rect(3, 5, W - 6, H - 6, "#1a0c06", rx=17, op=0.35)
    if state == "over":
        s.rect(0, 0, W, H - 2, "#ffc850", rx=19, op=0.45)
    top = {"up": "#ffd08a", "over": "#ffe0a8", "down": "#e8b070"}[state]
    s.rect(2, 2 + dy, W - 4, H - 8, "#5e2e14", rx=16)
    s.rect(4, 4 + dy, W - 8, H - 12, s.lin([(0, top), (55, "#e49a52"), (100, "#b0662e")]), rx=14)
    s.rect(22, 6 + dy, W - 44, 3, "#ffffff", rx=1.5, op=0.35)
    lantern(s, 24, H / 2 - 2 + dy, 0.8)
    return s.save(OUT + f"hint_more_{state}.svg")


def build_art():
    for st in ("up", "over", "down"):
        hint_button(st); A(f"hint_button_{st}", BTN, BTN, BTN // 2, BTN // 2)
        more_button(st); A(f"hint_more_{st}", 212, 40, 106, 20)
    hint_shade(); A("hint_shade", 820, 500, 10, 10)
    hint_board(); A("hint_board", CW, CH)
    for lit in (False, True):
        step_mark(lit); A(f"hint_mark_{'lit' if lit else 'dark'}", 34, 34, 17, 17)


def text(name, size, x, y, color=INK, align="left", width=0, box=None, shows=None):
    t = {"name": name, "text": "", "size": size, "color": color, "align": align, "x": x, "y": y}
    if width: t["width"] = width
    if box: t["box"] = list(box)
    if shows: t["shows"] = list(shows)
    return t


def build_symbols():
    sy = {}
    sy["HintButton"] = {"class": "HintButton", "frames": 3, "layers": [{"name": "art", "items": three_states("hint_button", 1.06, 0.94)}]}
    sy["HintMoreButton"] = {"class": "Button", "frames": 3, "layers": [
        {"name": "art", "items": three_states("hint_more")},
        {"name": "caption", "items": [text("caption", 17, 12, -11, color="#4a2410", align="center",
                                           box=(MORE_W, 24), shows=["hint.more"])]},
    ]}
    sy["HintStepMark"] = {"frames": 2, "layers": [
        {"name": "art", "items": [{"art": "hint_mark_dark", "from": 1, "to": 1}, {"art": "hint_mark_lit", "from": 2, "to": 2}]},
        {"name": "number", "items": [text("number", 15, 0, -10, color="#4a2410", align="center")]},
    ]}
    rows = []
    for k, top in enumerate(ROWS, 1):
        rows.append({"name": f"mark{k}", "symbol": "HintStepMark", "x": CX + 52, "y": CY + top + 13})
        rows.append(text(f"step{k}", 15, CX + 78, CY + top + 4, width=STEP_W, box=(STEP_W, STEP_H), shows=STEP_KEYS[k - 1]))
    sy["HintCard"] = {"class": "HintCard", "layers": [
        {"name": "shade", "items": [{"name": "hintshade", "art": "hint_shade"}]},
        {"name": "board", "items": [{"name": "board", "art": "hint_board", "x": CX, "y": CY}]},
        {"name": "words", "items": [text("title", 26, 350 - 4, CY + 28, color="#6a2e14", align="center",
                                         box=(CW - 160, 34), shows=["hint.title"]),
                                    text("goal", 19, 350 - 4, CY + 64, color="#7a4a2a", align="center", width=GOAL_W,
                                         box=(GOAL_W, GOAL_H), shows=["hint.*.goal", "hint.none"])]},
        {"name": "steps", "items": rows},
        {"name": "buttons", "items": [
            {"name": "hintmore", "symbol": "HintMoreButton", "x": 350 - 4, "y": CY + CH - 30},
            {"name": "hintclose", "symbol": "HouseCloseButton", "x": CX + CW - 26, "y": CY + 12}]},
    ]}
    return sy

if __name__ == "__main__":
    build_art()
    write_library(os.path.join(ROOT, "library", "hints.json"), art, build_symbols())
