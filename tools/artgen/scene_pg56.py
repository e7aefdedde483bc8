"""Generates the tortoise pond (pg5) and the chilli kitchen (pg6): their art (assets/art/pg5_*,
pg6_*), the library file assets/library/scene_pg56.json and the frame fragments
tools/artgen/frames/pg5.json and pg6.json. This script is the source of all of them: the places
and their targets (scene_pg56_pg5.py, scene_pg56_pg6.py), their triggers, puzzles, close-ups and
the clue views View_10 and View_12 (scene_pg56_pz5.py, scene_pg56_pz6.py, scene_pg56_puzzles.py).

Run: python3 tools/artgen/scene_pg56.py"""
import os
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_pg56_common import Lib, ROOT, HERE, SHARED_SYMBOLS  # noqa: E402
import scene_pg56_pg5 as pg5  # noqa: E402
import scene_pg56_pg6 as pg6  # noqa: E402
from kit.jsonfmt import dump  # noqa: E402


def check(lib, fragments):
    """every name used here is made here or by the shared artists; every art is used"""
    errors = []
    used = set()
    def look(where, items):
        for it in items:
            if "art" in it:
                used.add(it["art"])
                if it["art"] not in lib.art:
                    errors.append(f"{where}: no art {it['art']}")
            if "symbol" in it and it["symbol"] not in lib.symbols and it["symbol"] not in SHARED_SYMBOLS:
                errors.append(f"{where}: no symbol {it['symbol']}")
    for name, sym in lib.symbols.items():
        for layer in sym["layers"]:
            look(name, layer["items"])
    for frag in fragments:
        look(frag["label"], frag["items"])
    for name in lib.art:
        if name not in used:
            errors.append(f"art {name} is never placed")
    for name in list(lib.art) + list(lib.symbols):
        if not name.startswith(("pg5_", "pg6_", "View_")):
            errors.append(f"{name}: not prefixed with its place")
    big = [f"{n} {sz // 1024} KB" for n, sz in lib.sizes.items() if sz > (60 if n.endswith("_bg") else 25) * 1024]
    if errors:
        raise SystemExit("\n".join(errors))
    return big


def main():
    lib = Lib()
    fragments = [pg5.build(lib), pg6.build(lib)]
    big = check(lib, fragments)
    out = os.path.join(ROOT, "assets", "library", "scene_pg56.json")
    with open(out, "w") as fh:
        fh.write(dump({"art": lib.art, "symbols": lib.symbols}) + "\n")
    for frag in fragments:
        with open(os.path.join(HERE, "frames", frag["label"] + ".json"), "w") as fh:
            fh.write(dump(frag) + "\n")
    total = sum(lib.sizes.values())
    print(f"{out}: {len(lib.symbols)} symbols, {len(lib.art)} art, {total // 1024} KB of SVG")
    for b in big:
        print("large:", b)


if __name__ == "__main__":
    main()
