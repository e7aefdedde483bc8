"""The great gate (pg7, frame 14 of the game screen): draws its art into assets/art/pg7_*.svg,
writes its symbols to assets/library/scene_pg7.json and its placements on the game screen to
tools/artgen/frames/pg7.json. This script is the source of all three.

Run: python3 tools/artgen/scene_pg7.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from kit.jsonfmt import dump  # noqa: E402
from scene_pg7_geo import *  # noqa: E402,F403
import scene_pg7_bg  # noqa: E402
import scene_pg7_gate  # noqa: E402
import scene_pg7_heart_lock  # noqa: E402
import scene_pg7_scarecrow  # noqa: E402
import scene_pg7_hutch  # noqa: E402
import scene_pg7_bird  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, "assets", "art")
FRAME = 14


def num(v):
    """the value to thousandths, written as a whole number where it is one"""
    r = round(float(v), 3)
    return int(r) if r.is_integer() else r


def tidy(o):
    """writes whole numbers without a decimal point"""
    if isinstance(o, dict):
        return {k: tidy(v) for k, v in o.items()}
    if isinstance(o, list):
        return [tidy(v) for v in o]
    if isinstance(o, float):
        return num(o)
    return o


def main():
    art = {}

    def A(name, w, h, ox=0, oy=0, hit=None, file=None, detail=None):
        e = {"file": f"art/{file or name}.svg", "w": num(w), "h": num(h)}
        if ox or oy:
            e["ox"], e["oy"] = num(ox), num(oy)
        if hit:
            e["hit"] = hit
        if detail:
            e["detail"] = detail
        if name in art:
            sys.exit(f"scene_pg7: art {name} is drawn twice")
        art[name] = e

    scene_pg7_bg.draw(os.path.join(ART, "pg7_bg.svg"))
    A("pg7_bg", 800, 480)
    symbols = {}
    for part in (scene_pg7_gate.maingates, scene_pg7_heart_lock.hearts, scene_pg7_scarecrow.coats,
                 scene_pg7_hutch.carrots, scene_pg7_bird.bird):
        made = part(A, ART)
        twice = symbols.keys() & made.keys()
        if twice:
            sys.exit(f"scene_pg7: symbols {sorted(twice)} are made twice")
        symbols.update(made)

    lib = os.path.join(ROOT, "assets", "library", "scene_pg7.json")
    with open(lib, "w") as fh:
        fh.write(dump(tidy({"art": art, "symbols": symbols})) + "\n")

    bowl_y = PIL_T - 30
    items = [
        {"art": "pg7_bg"},
        {"symbol": "pg7_Flame", "name": "pg7_flame1", "x": (PIL_L[0] + PIL_L[1]) / 2, "y": bowl_y},
        {"symbol": "pg7_Flame", "name": "pg7_flame2", "x": (PIL_R[0] + PIL_R[1]) / 2, "y": bowl_y},
        {"name": "coats", "symbol": "pg7_Coats", "x": SCARECROW[0], "y": SCARECROW[1]},
        {"name": "carrots", "symbol": "pg7_Carrots", "x": HUTCH[0], "y": HUTCH[1]},
        {"name": "hearts", "symbol": "pg7_Hearts", "x": HEART[0], "y": HEART[1]},
        # the bird on the basket flies out over the scarecrow, so it is drawn above it
        {"name": "win8", "symbol": "pg7_Bird", "x": scene_pg7_bird.FOOT[0], "y": scene_pg7_bird.FOOT[1]},
        {"name": "pg5", "symbol": "NavDown", "x": 350, "y": 445},
        # the gate is drawn last: its light and its fade to warm light cover the whole place
        {"name": "maingates", "symbol": "pg7_MainGate"},
    ]
    frag = os.path.join(HERE, "frames", "pg7.json")
    os.makedirs(os.path.dirname(frag), exist_ok=True)
    with open(frag, "w") as fh:
        fh.write(dump(tidy({"frame": FRAME, "label": "pg7", "items": items})) + "\n")
    sizes = sorted(((os.path.getsize(os.path.join(ROOT, "assets", e["file"])), n) for n, e in art.items()), reverse=True)
    print(f"{lib}: {len(art)} art, {len(symbols)} symbols; largest art: " + ", ".join(f"{n} {s // 1024} KB" for s, n in sizes[:4]))


if __name__ == "__main__":
    main()
