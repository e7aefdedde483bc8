"""Composes the game screen symbol (GameScreen) from the frame fragments in frames/*.json.

Each fragment holds the placements of one frame of the game screen (a place or a close-up),
bottom first. The inventory column and the inspection window live on every frame, above the
places. Writes assets/library/game_screen.json. Run: python3 tools/artgen/game_screen.py
"""
import glob
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FRAMES = 15
MENU_X, MENU_Y = 352, 28  # the menu button's centre

# The game screen's frames and labels (docs/level.md).
LABELS = {2: "pg1", 3: "zoom1", 4: "zoom2", 5: "zoom3", 6: "zoom4", 7: "zoom5", 8: "zoom6",
          9: "pg2", 10: "pg3", 11: "pg4", 12: "pg5", 13: "pg6", 14: "pg7", 15: "main"}


def main():
    layers = []
    seen = set()
    for path in sorted(glob.glob(os.path.join(HERE, "frames", "*.json"))):
        frag = json.load(open(path))
        frame, label = frag["frame"], frag["label"]
        if LABELS.get(frame) != label:
            raise SystemExit(f"{path}: frame {frame} is '{LABELS.get(frame)}', not '{label}'")
        if frame in seen:
            raise SystemExit(f"{path}: frame {frame} given twice")
        seen.add(frame)
        items = []
        for item in frag["items"]:
            item = dict(item)
            item["from"] = item["to"] = frame
            items.append(item)
        layers.append({"name": label, "items": items})
    layers.append({"name": "inspection", "items": [
        {"name": "iner", "symbol": "InspectionWindow", "x": 345, "y": 240, "from": 1, "to": FRAMES}]} if have("InspectionWindow") else
        {"name": "inspection", "items": []})
    layers.append({"name": "inventory", "items": [
        {"name": "inventary", "symbol": "Inventory", "x": 706, "y": 100, "from": 1, "to": FRAMES},
        {"name": "inventarycover", "symbol": "InventoryCover", "x": 706, "y": 100, "from": 1, "to": FRAMES}]})
    # The hint button stands above every place, panel and close-up; its card, when open, above all.
    if have("HintCard"):
        layers.append({"name": "hints", "items": [
            {"name": "hintbtn", "symbol": "HintButton", "x": 676, "y": 30, "from": 2, "to": FRAMES},
            {"name": "hintcard", "symbol": "HintCard", "visible": False, "from": 1, "to": FRAMES}]})
    # The menu button (tools/artgen/menu.py) stands above everything, right of the banner.
    layers.append({"name": "menu", "items": [
        {"name": "menubtn", "symbol": "MenuButton", "x": MENU_X, "y": MENU_Y, "from": 1, "to": FRAMES}]} if have("MenuButton") else
        {"name": "menu", "items": []})
    symbol = {"class": "GameScreen", "frames": FRAMES,
              "labels": {label: frame for frame, label in LABELS.items()}, "layers": layers}
    out = os.path.join(ROOT, "assets", "library", "game_screen.json")
    with open(out, "w") as f:
        json.dump({"symbols": {"GameScreen": symbol}}, f, indent=1)
        f.write("\n")
    print(f"{out}: {len(seen)} frames with art")


def have(symbol):
    for path in glob.glob(os.path.join(ROOT, "assets", "library", "*.json")):
        if path.endswith("game_screen.json"):
            continue
        if symbol in json.load(open(path)).get("symbols", {}):
            return True
    return False


if __name__ == "__main__":
    main()
