"""The square's triggers, puzzle hotspots, puzzle panels and clue view, and the map's credits
control: adds them to the frame fragments of pg1, its close-ups and the map.

Scene objects go above the targets and hit areas and under the way buttons; in the close-ups
they go just above the background, under the pick-ups. The panels go above everything."""
from scene_pg1_lib import place
from scene_pg1_puzzles_kit import make_shared, rrect_d, text, tr
import scene_pg1_puzzles_square as square
import scene_pg1_puzzles_zooms as zoomp
import scene_pg1_map as worldmap

NAV = ("NavLeft", "NavRight", "NavUp", "NavDown", "MapButton")


def credits_art(state):
    def draw(s):
        # a rolled parchment with a red seal bearing an "i"; drawn round its middle
        dy = 1.5 if state == "down" else 0
        s.path(rrect_d(-58, -18 + dy + 3, 116, 38, 8), "#1a0c04", 0.3 if state != "down" else 0.15)
        paper = ("#fffaf0", "#f0d8a8") if state == "over" else ("#f8e8c4", "#e2c48e")
        s.path(rrect_d(-52, -18 + dy, 104, 36, 4), s.lin([(0, paper[0]), (100, paper[1])]), stroke="#a87a44", sw=1.4)
        for x in (-54, 54):
            s.rect(x - 5, -21 + dy, 10, 42, s.lin([(0, "#c89a5c"), (50, "#fff0d0"), (100, "#a87a44")], 0, 0, 100, 0), rx=5, stroke="#8a5a2c", sw=1.2)
            s.ellipse(x, -21 + dy, 5, 2, "#8a5a2c")
        cx = -34
        s.circle(cx, dy, 13, s.rad([(0, "#e8604a"), (100, "#a8302a")], 40, 35, 70), stroke="#7a2018", sw=1.4)
        s.circle(cx, dy, 10, "none", stroke="#f08a6a", sw=1)
        s.circle(cx, -6 + dy, 2.4, "#fff3d6")
        s.rect(cx - 2, -2 + dy, 4, 10, "#fff3d6", rx=1.5)
        if state == "over":
            s.path(rrect_d(-52, -18, 104, 36, 4), "none", stroke="#ffe08a", sw=2)
    return draw


def build_credits(lib):
    for state in ("up", "over", "down"):
        lib.piece(f"main_credits_{state}", 128, 52, 64, 24, credits_art(state))
    items = []
    for fr, state in enumerate(("up", "over", "down"), 1):
        dy = 1.5 if state == "down" else 0
        items.append(place(art=f"main_credits_{state}", frm=fr, to=fr))
        items.append(text(tr("credits.button"), 14, -9 + dy, 15, "#5a2e14", frm=fr, to=fr, box=(72, 20)))
    lib.symbol("main_credits", 3, [("art", [i for i in items if "art" in i]), ("words", [i for i in items if "art" not in i])], cls="Button")
    cx, cy, w, h = worldmap.CREDITS_SPOT
    return place(symbol="main_credits", name="credits", x=cx + w / 2, y=cy + h / 2)


def extend(lib, frags):
    """adds this round's objects to the fragments {label: (frame, items)}"""
    make_shared(lib)
    scene, panels = square.build(lib)
    items = frags["pg1"][1]
    at = next(i for i, it in enumerate(items) if it.get("symbol") in NAV)
    frags["pg1"] = (frags["pg1"][0], items[:at] + scene + items[at:] + panels)
    for label, (scene, panels) in zoomp.build(lib).items():
        frame, items = frags[label]
        frags[label] = (frame, items[:1] + scene + items[1:] + panels)
    frame, items = frags["main"]
    at = next(i for i, it in enumerate(items) if it.get("symbol") in NAV)
    frags["main"] = (frame, items[:at] + [build_credits(lib)] + items[at:])
