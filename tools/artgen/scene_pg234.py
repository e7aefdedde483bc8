"""Writes the art, symbols and frame fragments of the drum-maker's hut (pg2), its shelf (zoom3),
the hall of masks (pg3) and the drum circle (pg4), with their triggers, puzzles and the clue views
of the carved tablet and the tile picture.

Run: python3 tools/artgen/scene_pg234.py
Writes assets/art/{pg2,zoom3,pg3,pg4}_*.svg, assets/library/scene_pg234.json and
tools/artgen/frames/{pg2,zoom3,pg3,pg4}.json. This script is the source of those files.
"""
import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from scene_pg234_kit import Lib, ROOT  # noqa: E402
import scene_pg234_hut as hut  # noqa: E402
import scene_pg234_hall as hall  # noqa: E402
import scene_pg234_circle as circle  # noqa: E402
import scene_pg234_puzzles as puzzles  # noqa: E402
import scene_pg234_puzzles_hut as hut_puzzles  # noqa: E402
import scene_pg234_puzzles_hall as hall_puzzles  # noqa: E402
import scene_pg234_puzzles_circle as circle_puzzles  # noqa: E402

SHARED = ({"HitArea", "NavLeft", "NavRight", "NavUp", "NavDown", "ExitButton", "Dial", "DialPanel4", "DialPanel5", "DialPanel6", "LockSign", "VillagePot"} | {f"Pickup_{n}" for n in range(1, 53)}
          | {f"ItemArt_{n}" for n in range(1, 53)})


# ---------------------------------------------------------------- adding them to the places
def extend(lib, frags):
    """adds the objects of this round to the fragments: scene objects under the way buttons and
    hit areas, the panels above everything"""
    puzzles.dim_art(lib)
    adds = {"pg2": hut_puzzles.pg2(lib), "zoom3": hut_puzzles.zoom3(lib), "pg3": hall_puzzles.pg3(lib),
            "pg4": circle_puzzles.pg4(lib)}
    hut_puzzles.views(lib)
    for fr in frags:
        scene, panels = adds[fr["label"]]
        items = fr["items"]
        at = next((i for i, it in enumerate(items) if it.get("symbol") in ("HitArea", "NavLeft", "NavRight", "NavUp", "NavDown")
                   or str(it.get("symbol", "")).startswith("Pickup_")), len(items))
        fr["items"] = items[:at] + scene + items[at:] + panels


def refs(items):
    for it in items:
        yield it.get("symbol"), it.get("art")


def main():
    lib = Lib()
    frags = [hut.pg2(lib), hut.zoom3(lib), hall.pg3(lib), circle.pg4(lib)]
    # the triggers, puzzles, their panels and the clue views
    extend(lib, frags)
    lib.write(os.path.join(ROOT, "assets", "library", "scene_pg234.json"))
    # pictures this script drew before and no longer draws
    for prefix in ("pg2_", "zoom3_", "pg3_", "pg4_"):
        for path in glob.glob(os.path.join(ROOT, "assets", "art", prefix + "*.svg")):
            if os.path.basename(path)[:-4] not in lib.art:
                os.remove(path)
    for fr in frags:
        with open(os.path.join(HERE, "frames", fr["label"] + ".json"), "w") as fh:
            json.dump(fr, fh, indent=1)
            fh.write("\n")
    # every name we use is ours or one of the shared ones
    bad = []
    for fr in frags:
        for s, a in refs(fr["items"]):
            if s and s not in lib.symbols and s not in SHARED:
                bad.append((fr["label"], s))
            if a and a not in lib.art:
                bad.append((fr["label"], a))
    for name, sy in lib.symbols.items():
        for layer in sy["layers"]:
            for s, a in refs(layer["items"]):
                if s and s not in lib.symbols and s not in SHARED:
                    bad.append((name, s))
                if a and a not in lib.art:
                    bad.append((name, a))
    for b in bad:
        print("unknown name", *b)
    big = [(n, sz) for n, sz in lib.sizes.items() if sz > (60000 if n.endswith("_bg") else 25000)]
    for n, sz in big:
        print("large svg", n, sz)
    print(f"{len(lib.art)} art, {len(lib.symbols)} symbols, {len(frags)} frames")
    if "--spots" in sys.argv:
        for label, spots in (("pg2", hut.PG2_SPOTS), ("zoom3", hut.ZOOM3_SPOTS), ("pg3", hall.PG3_SPOTS), ("pg4", circle.PG4_SPOTS)):
            for what, box in spots.items():
                print(f"{label}: {what}: x {box[0]}, y {box[1]}, w {box[2]}, h {box[3]}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
