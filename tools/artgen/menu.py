"""Art and library symbols for the player's controls around the game: the menu button on the game
screen (`menubtn`) and the menu panel that pauses the game (`GameMenu`, over a dimmed screen).
The captions of the menu's buttons are set by the game from the string tables, since they tell a
setting's state; the art leaves room for them.
Writes assets/art/menu_*.svg and assets/library/menu.json. Run: python3 tools/artgen/menu.py"""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from kit import *
from kit.library import three_states, write_library

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ROOT, "art") + "/"

from kit.materials import WOOD, GOLD  # noqa: E402

art = {}


def A(name, w, h, ox=0, oy=0):
    e = {"file": f"art/{name}.svg", "w": w, "h": h}
    if ox or oy: e["ox"] = ox; e["oy"] = oy
    art[name] = e


# ---------------- the menu button: a round wooden medallion with the pause bars ----------------
MB = 52  # drawn size; the medallion is 46 across, the whole art takes the pointer


def menu_button(state):
    s = SVG(MB, MB)
    c = MB / 2
    dy = button_ring(s, c, state, 23, 25.5, shadow_r=22)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        s.circle(c + math.cos(a) * 20, c + dy + math.sin(a) * 20, 1.5, GOLD)
    s.circle(c, c + dy, 16.5, s.rad([(0, "#fff3d6"), (100, "#f0d6a0")], 45, 40, 60))
    s.circle(c, c + dy, 16.5, "none", stroke="#8a5226", sw=1.2)
    for bx in (c - 5.5, c + 5.5):
        s.rect(bx - 2.6, c + dy - 8, 5.2, 16, "#6a2e14", rx=2)
        s.rect(bx - 1.6, c + dy - 7, 1.6, 14, "#ffffff", rx=0.8, op=0.25)
    return s.save(OUT + f"menu_button_{state}.svg")

# ---------------- the menu panel ----------------
PW, PH = 380, 460


def menu_dim():
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, "#140c18", op=0.62)
    return s.save(OUT + "menu_dim.svg")


def menu_panel():
    s = SVG(PW, PH)
    wood_board(s, PW, PH, 28, WOOD)
    d = ""
    for yy in (0.2, 0.55, 0.88):
        d += f"M34 {PH*yy:.0f}Q{PW*0.4:.0f} {PH*yy-10:.0f} {PW-44:.0f} {PH*yy+5:.0f}"
    s.path(d, stroke=WOOD[2], sw=1.6)
    for cx, cy in ((20, 20), (PW - 28, 20), (20, PH - 30), (PW - 28, PH - 30)):
        s.circle(cx, cy, 5.5, GOLD, stroke="#7a5a1c", sw=1)
        s.circle(cx - 1.6, cy - 1.6, 1.8, "#fff6c8")
    # the heading plaque
    s.rect(PW / 2 - 110, 14, 212, 46, "#5e2e14", rx=23)
    s.rect(PW / 2 - 107, 17, 206, 40, s.lin([(0, "#f0b66a"), (55, "#cf8442"), (100, "#9a5526")]), rx=20)
    s.rect(PW / 2 - 88, 20, 168, 4, "#ffffff", rx=2, op=0.3)
    # the parchment the buttons stand on
    s.rect(24, 72, PW - 56, PH - 100, s.rad([(0, "#fff8e4"), (70, "#f6e4bc"), (100, "#e8cc96")], 50, 45, 75), rx=14)
    s.rect(29, 77, PW - 66, PH - 110, "none", rx=10, stroke="#d4ad72", sw=1.4)
    return s.save(OUT + "menu_panel.svg")

BW, BH = 272, 46


def menu_plank(state):
    W, H = BW + 12, BH + 12
    s = SVG(W, H)
    x0, y0 = 6, 4
    dy = 1.5 if state == "down" else 0
    s.rect(x0 + 3, y0 + 6 - dy, BW - 6, BH, "#2a140a", rx=BH / 2, op=0.3)
    if state == "over":
        s.rect(x0 - 4, y0 - 3, BW + 8, BH + 7, "#ffc850", rx=BH / 2 + 4, op=0.5)
    top, mid, bot = {"up": ("#f0b66a", "#cf8442", "#9a5526"),
                     "over": ("#ffd08a", "#e49a52", "#b0662e"),
                     "down": ("#d09050", "#b06a34", "#84461e")}[state]
    y0 += dy
    s.rect(x0, y0, BW, BH, "#6b3a1c", rx=BH / 2)
    s.rect(x0 + 2, y0 + 2, BW - 4, BH - 5, s.lin([(0, top), (55, mid), (100, bot)]), rx=BH / 2 - 2)
    s.rect(x0 + 8, y0 + 7, BW - 16, BH - 15, "none", rx=BH / 2 - 7, stroke="#7a4220", sw=1.4)
    s.rect(x0 + 26, y0 + 3.5, BW - 52, 3, "#ffffff", rx=1.5, op=0.28 if state != "down" else 0.12)
    return s.save(OUT + f"menu_plank_{state}.svg")


def build_art():
    for st in ("up", "over", "down"):
        menu_button(st); A(f"menu_button_{st}", MB, MB, MB // 2, MB // 2)
        menu_plank(st); A(f"menu_plank_{st}", BW + 12, BH + 12, (BW + 12) // 2, (BH + 12) // 2)
    menu_dim(); A("menu_dim", 800, 480)
    menu_panel(); A("menu_panel", PW, PH, PW // 2, PH // 2)

# The rows of the menu, top to bottom: instance names. `fullbtn` shows only where there is a
# screen to fill, `hintbtn` only where a hint card exists; the others always.
ROWS = ["resumebtn", "soundbtn", "langbtn", "shapebtn", "fullbtn", "hintbtn", "titlebtn"]
ROW0, ROWSTEP = -126, 50   # row centres relative to the panel centre
# Every caption a row may show (the game sets them), so the fit check measures each in the
# caption's box; the language row's {lang} is the language's own name.
ROW_KEYS = ["menu.resume", "menu.sound.*", "menu.lang", "menu.shape.*", "link.fullscreen", "menu.hint", "menu.title"]
CX, CY = 400, 240          # the panel's centre on the stage


def build_symbols():
    sy = {}
    sy["MenuButton"] = {"class": "Button", "frames": 3, "layers": [{"name": "art", "items": three_states("menu_button", 1.06, 0.95)}]}
    # A caption placed over all three frames keeps its text while the button changes frame.
    sy["MenuRowButton"] = {"class": "Button", "frames": 3, "layers": [
        {"name": "plank", "items": three_states("menu_plank", 1.03, 0.98)},
        {"name": "caption", "items": [
            {"name": "captionShadow", "text": "", "box": [BW - 24, 26], "size": 19, "color": "#4a2410", "align": "center", "x": 1, "y": -12, "from": 1, "to": 3},
            {"name": "caption", "text": "", "box": [BW - 24, 26], "size": 19, "color": "#fff3d6", "align": "center", "x": 0, "y": -13.5, "from": 1, "to": 3,
             "shows": ROW_KEYS}]},
    ]}
    rows = [{"name": n, "symbol": "MenuRowButton", "x": CX, "y": CY + ROW0 + ROWSTEP * i} for i, n in enumerate(ROWS)]
    sy["GameMenu"] = {"class": "GameMenu", "layers": [
        {"name": "dim", "items": [{"art": "menu_dim"}]},
        {"name": "panel", "items": [{"art": "menu_panel", "x": CX, "y": CY}]},
        {"name": "heading", "items": [
            {"name": "headingShadow", "text": "", "box": [190, 30], "size": 24, "color": "#4a2410", "align": "center", "x": CX + 1, "y": CY - PH / 2 + 24},
            {"name": "heading", "text": "", "box": [190, 30], "size": 24, "color": "#fff3d6", "align": "center", "x": CX, "y": CY - PH / 2 + 22,
             "shows": ["menu.heading"]}]},
        {"name": "rows", "items": rows},
    ]}
    return sy

if __name__ == "__main__":
    build_art()
    write_library(os.path.join(ROOT, "library", "menu.json"), art, build_symbols())
