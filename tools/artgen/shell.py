import sys, json; sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit.jsonfmt import dump
from kit.strings import tr, words

art = {}
def A(name, w, h, ox=0, oy=0, hit=None, file=None):
    e = {"file": f"art/{file or name}.svg", "w": w, "h": h}
    if ox or oy: e["ox"] = ox; e["oy"] = oy
    if hit: e["hit"] = hit
    art[name] = e

A("backdrop", 800, 480)
A("title_bg", 800, 480)
A("inst_bg", 800, 480)
A("score_bg", 800, 480)
A("dim", 800, 480)
A("btn_up", 212, 72, 106, 34)
A("btn_over", 212, 72, 106, 34)
A("btn_down", 212, 72, 106, 34)
A("inst_card", 600, 400, 300, 200)
A("dialog_panel", 300, 220, 150, 110)
A("loading_card", 200, 130, 100, 62)
A("digit_tile", 48, 60, 24, 30)
A("score_plank", 300, 92, 150, 46)
A("game_scene", 800, 400)
A("game_inventory", 800, 80)

SHADOW = "#4a2410"
def label(text, size, y, color="#fff3d6", shadow=SHADOW, x=0, dx=1, dy=2, frm=None, to=None, width=None, scale=None, box=None):
    out = []
    for t, c, ox, oy in ((text, shadow, dx, dy), (text, color, 0, 0)):
        p = {**words(t, box), "size": size, "color": c, "align": "center", "x": x + ox, "y": y + oy}
        if width: p["width"] = width
        if scale: p["scale"] = scale
        if frm: p["from"] = frm
        if to: p["to"] = to
        out.append(p)
    return out

BTN_BOX = (166, 30)   # the words on a plank button

def button(text):
    size = 22
    ty = -13
    return {
        "class": "Button", "frames": 3,
        "layers": [
            {"name": "plank", "items": [
                {"art": "btn_up", "from": 1, "to": 1},
                {"art": "btn_over", "from": 2, "to": 2, "scale": 1.04},
                {"art": "btn_down", "from": 3, "to": 3, "scale": 0.97}]},
            {"name": "label", "items":
                label(text, size, ty, frm=1, to=1, box=BTN_BOX)
                + label(text, size, round(ty * 1.04, 1), color="#fffbea", frm=2, to=2, scale=1.04, box=BTN_BOX)
                + label(text, size, round(ty * 0.97 + 2, 1), color="#f4e2c0", frm=3, to=3, scale=0.97, box=BTN_BOX)},
        ]}

symbols = {}
symbols["ContinueButton"] = button(tr("button.continue"))
symbols["NewGameButton"] = button(tr("button.new_game"))
symbols["PlayButton"] = button(tr("button.play"))
symbols["OkButton"] = button(tr("button.got_it"))

# ---- digits and score ----
symbols["Digit"] = {
    "frames": 10,
    "layers": [
        {"name": "tile", "items": [{"art": "digit_tile"}]},
        {"name": "digit", "items": sum((label(str(d), 34, -18, color="#ffe6a8", shadow="#3a1a08", frm=d + 1, to=d + 1, dx=1, dy=2) for d in range(10)), [])},
    ]}
symbols["ScoreDisplay"] = {
    "layers": [
        {"name": "plank", "items": [{"art": "score_plank"}]},
        {"name": "digits", "items": [{"name": f"L{i+1}", "symbol": "Digit", "x": -100 + 50 * i, "y": 0} for i in range(5)]},
    ]}

# ---- continue-or-new dialog ----
symbols["Imgs"] = {
    "class": "Imgs",
    "layers": [
        {"name": "panel", "items": [{"art": "dialog_panel"}]},
        {"name": "question", "items": label(tr("dialog.continue"), 19, -80, color="#5a2e14", shadow="#e8c890", dx=0, dy=1.5, box=(250, 26))},
        {"name": "buttons", "items": [
            {"name": "continuebtn", "symbol": "ContinueButton", "x": 0, "y": -14, "scale": 0.9},
            {"name": "Playgame1", "symbol": "NewGameButton", "x": 0, "y": 50, "scale": 0.9}]},
    ]}

# ---- loading card ----
symbols["AdLoadingOverlay"] = {
    "frames": 2,
    "layers": [
        {"name": "card", "items": [{"art": "loading_card", "from": 1, "to": 1}]},
        {"name": "text", "items": [{"key": "loading", "box": [170, 22], "size": 16, "color": "#5a2e14", "align": "center", "x": -2, "y": 18, "from": 1, "to": 1}]},
    ]}

# ---- game page placeholder ----
symbols["GameScreenPlaceholder"] = {
    "layers": [
        {"name": "scene", "items": [{"art": "game_scene"}]},
        {"name": "inventory", "items": [{"art": "game_inventory", "x": 0, "y": 400}]},
    ]}

import intro, overlay
intro.build(symbols, A, label)
overlay.build(symbols, A, label)

# ---- root ----
symbols["AppRoot"] = {
    "class": "AppRoot", "frames": 31,
    "labels": {"start": 9, "inst": 16, "gamepage": 24, "cong": 31},
    "layers": [
        {"name": "backdrop", "items": [{"art": "backdrop", "from": 1, "to": 1}]},
        {"name": "intro", "items": [{"name": "intro", "symbol": "IntroClip", "from": 2, "to": 8}]},
        {"name": "backgrounds", "items": [
            {"art": "title_bg", "from": 9, "to": 15},
            {"art": "inst_bg", "from": 16, "to": 23},
            {"art": "score_bg", "from": 31, "to": 31}]},
        {"name": "game", "items": [{"name": "gameMc", "symbol": "GameScreen", "from": 24, "to": 30}]},
        {"name": "titles", "items":
            label(tr("title.name"), 84, 34, color="#ffd36a", shadow="#3a1634", x=400, dx=4, dy=5, frm=9, to=15, box=(760, 100))
            + label(tr("title.tagline"), 20, 130, color="#ffe8cc", shadow="#3a1634", x=400, dx=0, dy=2, frm=9, to=15, box=(720, 28))
            + label(tr("inst.heading"), 30, 42, color="#fff0c8", shadow="#4a2410", x=400, dx=2, dy=3, frm=16, to=23, box=(228, 40))
            + overlay.board_captions(label)
            # below the advertising banner, which stands at the top left (320 x 50) on this screen too
            + label(tr("score.heading"), 50, 52, color="#ffd36a", shadow="#6a2e14", x=400, dx=3, dy=4, frm=31, to=31, box=(720, 64))
            + label(tr("score.label"), 26, 318, color="#fff3d6", shadow="#4a2410", x=400, dx=2, dy=2, frm=31, to=31, box=(280, 34))},
        {"name": "buttons", "items": [
            {"name": "continuebtn", "symbol": "ContinueButton", "from": 9, "to": 15, "x": 400, "y": 336},
            {"name": "Playgame1", "symbol": "NewGameButton", "from": 9, "to": 15, "x": 400, "y": 402},
            {"name": "Playgame2", "symbol": "PlayButton", "from": 16, "to": 23, "x": 686, "y": 436}]},
        {"name": "score", "items": [{"name": "scoremc", "symbol": "ScoreDisplay", "from": 31, "to": 31, "x": 400, "y": 398}]},
        {"name": "links", "items": [
            {"name": "moreGames", "symbol": "MoreGamesPanel", "from": 9, "to": 15, "x": 10, "y": 352, "scale": 0.29},
            {"name": "devbtn", "symbol": "DeveloperPageButton", "from": 9, "to": 15, "x": 650, "y": 416},
            {"name": "walkbtn", "symbol": "WalkthroughButton", "from": 9, "to": 15, "x": 742, "y": 416},
            {"name": "fullbtn", "symbol": "FullScreenButton", "from": 9, "to": 15, "x": 558, "y": 416},
            {"name": "moreGames", "symbol": "MoreGamesPanel", "from": 31, "to": 31, "x": 10, "y": 96, "scale": 0.29},
            {"name": "devbtn", "symbol": "DeveloperPageButton", "from": 31, "to": 31, "x": 650, "y": 150},
            {"name": "walkbtn", "symbol": "WalkthroughButton", "from": 31, "to": 31, "x": 742, "y": 150}]},
        {"name": "instructions", "items": [{"name": "conshet", "symbol": "InstructionOverlay", "from": 16, "to": 23}]},
        {"name": "loading", "items": [{"name": "gameMc1", "symbol": "AdLoadingOverlay", "from": 24, "to": 31, "x": 430, "y": 240, "visible": False}]},
    ]}

order = ["AppRoot", "IntroClip", "ContinueButton", "NewGameButton", "PlayButton", "OkButton", "Imgs",
         "InstructionOverlay", "InstructionCard", "GameScreenPlaceholder", "AdLoadingOverlay", "ScoreDisplay", "Digit"]
syms = {k: symbols[k] for k in order}
for k in symbols:
    if k not in syms: syms[k] = symbols[k]
lib = {
    "fonts": {"main": "fonts/Comfortaa-Bold.ttf"},
    "sounds": {"arrowsnd": "sounds/arrow.wav", "change": "sounds/change.wav",
               "itemcollect": "sounds/itemcollect.wav", "click": "sounds/click.wav"},
    "art": art,
    "symbols": syms,
}
LIBFILE = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", "..")) + "/assets/library/shell.json"
open(LIBFILE, "w").write(dump(lib) + "\n")
json.load(open(LIBFILE))
print("ok", len(open(LIBFILE).read()))
