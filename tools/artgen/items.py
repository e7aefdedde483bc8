"""Writes the 52 item pictures, the inventory column, the shared navigation controls and their
library file assets/library/items.json.

Run: python3 tools/artgen/items.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import items_pics1  # noqa: E402
import items_pics2  # noqa: E402
import items_pics3  # noqa: E402
import items_ui as ui  # noqa: E402
from items_base import Canvas  # noqa: E402
from kit.jsonfmt import dump  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, "assets", "art")
LIB = os.path.join(ROOT, "assets", "library", "items.json")
ITEMS = 52
SLOTS = 48
SLOT_W, SLOT_H, PITCH = 88, 68, 70
ITEM_AT = (44, 35)
CLUES = {3: "Clue1_Saw", 5: "Clue2_Saw", 10: "Clue3_Saw", 13: "Clue4_Saw"}
VIEWS = (1, 2, 3, 4, 5, 10, 11, 12, 13, 14)  # the items that open a close view in the bag

# small corrections so that every picture, glow included, stays inside its 60 x 60 box:
# item -> (dx, dy, scale around the centre)
FIT = {4: (0, 1, 0.92), 5: (1, 2, 0.95), 14: (0, 2, 1), 28: (0, 1.5, 0.95), 30: (-0.5, 0, 0.95),
       33: (0, 3, 1), 38: (0, 1.5, 0.95), 47: (-3, 2, 1), 50: (0, 0, 0.92), 22: (0, 1, 0.96),
       23: (0, 1, 0.96), 6: (0, 0, 0.97)}


def draw_item(n):
    s = Canvas(60, 60)
    dx, dy, k = FIT.get(n, (0, 0, 1))
    wrap = (dx, dy, k) != (0, 0, 1)
    if wrap:
        s.push(f"translate({30 + dx} {30 + dy}) scale({k}) translate(-30 -30)")
    for mod in (items_pics1, items_pics2, items_pics3):
        fn = getattr(mod, f"item_{n}", None)
        if fn:
            fn(s)
            break
    else:
        raise SystemExit(f"no picture for item {n}")
    if wrap:
        s.pop()
    return s


def main():
    art, symbols = {}, {}
    sizes = {}

    def save(name, canvas, ox=0, oy=0, hit=None):
        sizes[name] = canvas.save(os.path.join(ART, name + ".svg"))
        entry = {"file": f"art/{name}.svg", "w": canvas.w, "h": canvas.h}
        if ox or oy:
            entry.update(ox=ox, oy=oy)
        if hit:
            entry["hit"] = hit
        art[name] = entry

    def clip(name, art_name, cls="Clip"):
        symbols[name] = {"class": cls, "frames": 1,
                         "layers": [{"name": "art", "items": [{"art": art_name}]}]}

    def button(name, arts):
        symbols[name] = {"class": "Button", "frames": 3, "layers": [{"name": "art", "items": [
            {"art": a, "from": i + 1, "to": i + 1} for i, a in enumerate(arts)]}]}

    # ----- items -----
    save("pickup_reach", Canvas(60, 60), 30, 30)
    for n in range(1, ITEMS + 1):
        save(f"item_{n}", draw_item(n), 30, 30)
        clip(f"ItemArt_{n}", f"item_{n}")
        # `reach`, an empty picture under the item, is grown by the pick-up until a finger's
        # 44 x 44 stage pixels fit in it, so that a small thing is still easy to tap
        symbols[f"Pickup_{n}"] = {"class": "PickupItem", "frames": 1, "params": {"item": n},
                                  "layers": [{"name": "reach", "items": [{"name": "reach", "art": "pickup_reach"}]},
                                             {"name": "item", "items": [
                                      {"name": "obj", "symbol": f"ItemArt_{n}"}]}]}
    symbols["ItemFlight"] = {"class": "tweenMc", "frames": ITEMS, "layers": [{"name": "items", "items": [
        {"name": f"i{n}", "symbol": f"ItemArt_{n}", "from": n, "to": n} for n in range(1, ITEMS + 1)]}]}

    # ----- inventory column -----
    save("inv_bg", ui.inv_bg(), 6, 100)
    save("inv_slot", ui.inv_slot())
    save("inv_cover_top", ui.inv_cover_top(), 6, 100, hit="box")
    save("inv_cover_bottom", ui.inv_cover_bottom(), 6, 0, hit="box")
    for d in ("up", "down"):
        arts = []
        for st in ("up", "over", "down"):
            save(f"inv_{d}_{st}", ui.inv_arrow(d, st), 35, 25)
            arts.append(f"inv_{d}_{st}")
        button("InvUp" if d == "up" else "InvDown", arts)
    clip("InvSlot", "inv_slot")
    # every item that opens a close view wears an eye in the bag until it has been looked at:
    # the clue items until their clue flag is set, the others until their view has been opened
    for n in VIEWS:
        params = {"flag": CLUES[n]} if n in CLUES else {}
        symbols[f"BagClue_{n}"] = {"class": "ClueLook", "frames": 1, "params": params, "layers": [
            {"name": "item", "items": [{"symbol": f"ItemArt_{n}"}]},
            {"name": "look", "items": [{"name": "look", "art": "bag_look", "x": 21, "y": -19}]}]}
    boxes = [{"name": f"box{k}", "symbol": "InvSlot", "x": 0,
              "y": (k - 1) * PITCH} for k in range(1, SLOTS + 1)]
    symbols["Inventory"] = {"class": "Clip", "frames": 1, "layers": [
        {"name": "column", "items": [{"art": "inv_bg"}]},
        {"name": "boxes", "items": boxes},
        {"name": "items", "items": [{"name": f"i{n}", "symbol": f"BagClue_{n}" if n in VIEWS else f"ItemArt_{n}",
                                     "x": ITEM_AT[0], "y": ITEM_AT[1]}
                                    for n in range(1, ITEMS + 1)]},
    ]}
    # The caps stand above the column on the game screen, not inside it: an item once pressed
    # stays on top of the column's drawing order, and must still hide under the caps.
    symbols["InventoryCover"] = {"class": "Clip", "frames": 1, "layers": [
        {"name": "cover", "items": [{"art": "inv_cover_top"}, {"art": "inv_cover_bottom", "y": 280}]},
        # `inup` moves the column up and so brings later items into view: players look for that
        # under the column, as an arrow pointing down; `indown` brings earlier ones back from above.
        {"name": "buttons", "items": [{"name": "indown", "symbol": "InvUp", "x": 44, "y": -45},
                                      {"name": "inup", "symbol": "InvDown", "x": 44, "y": 325}]},
    ]}

    # ----- shared controls -----
    for d in ("left", "right", "up", "down"):
        arts = []
        for st in ("up", "over", "down"):
            c = ui.nav_arrow(d, st)
            save(f"nav_{d}_{st}", c, c.w // 2, c.h // 2)
            arts.append(f"nav_{d}_{st}")
        button("Nav" + d.capitalize(), arts)
    save("hitarea", ui.hitarea())
    clip("HitArea", "hitarea", "InvisibleHitArea")
    arts = []
    for st in ("up", "over", "down"):
        save(f"nav_map_{st}", ui.nav_map(st), 28, 28)
        arts.append(f"nav_map_{st}")
    button("MapButton", arts)

    with open(LIB, "w") as fh:
        fh.write(dump({"art": art, "symbols": symbols}) + "\n")
    big = {k: v for k, v in sizes.items() if v > 25000}
    print(f"{LIB}: {len(art)} art, {len(symbols)} symbols; {sum(sizes.values()) // 1024} KB of SVG"
          + (f"; over 25 KB: {big}" if big else ""))


if __name__ == "__main__":
    main()
