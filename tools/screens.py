"""Takes a screenshot of every screen, place, close-up, puzzle panel and item view of the game.

  python3 tools/screens.py [path/to/tobrisen]

Writes a driver script from the library (every frame fragment, every hotspot's panel), runs the
game headless on a scratch store, and writes the pictures to docs/screens/ with docs/screens.md.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from walkthrough import LABEL_FRAMES, Library  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "docs", "screens")
PLACES = {"pg1": "Village square", "zoom1": "The old well", "zoom2": "The potter's cart",
          "zoom3": "The shelf in the hut", "zoom4": "The drum mural", "zoom5": "The carved bench",
          "zoom6": "The fish fountain", "pg2": "The drum-maker's hut", "pg3": "The hall of masks",
          "pg4": "The drum circle", "pg5": "The tortoise pond", "pg6": "The chilli kitchen",
          "pg7": "The great gate", "main": "The village map"}
VIEWS = [1, 2, 3, 4, 5, 10, 11, 12, 13, 14]


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "tobrisen")
    lib = Library()
    lines, shots = [], []

    def shot(name, title):
        lines.append(f"screenshot {name}.png")
        shots.append((name, title))

    lines += ["wait 2500"]
    shot("intro", "The intro")
    lines += ["wait 4600", "expect root.label start"]
    shot("title", "The title screen")
    lines += ["tap Playgame1", "wait 3500"]
    shot("instructions", "The instructions card")
    lines += ["tap conshet.con", "wait 1300"]
    for n in VIEWS + [6, 7, 8, 9]:
        lines.append(f"set i{n} true")
    lines += ["tap Playgame2", "wait 100"]
    for label, frame in sorted(LABEL_FRAMES.items(), key=lambda kv: kv[1]):
        lines += [f"goto gameMc {label}", "wait 40"]
        shot(f"place-{label}", PLACES[label])
        for it in lib.frames.get(label, []):
            if lib.cls(it.get("symbol", "")) == "PuzzleHotspot":
                name = it["name"]
                lines += [f"tap gameMc.{name}.hits", "wait 40"]
                shot(f"panel-{label}-{name}", f"{PLACES[label]}: the puzzle {name} ({lib.param(it, 'flag')})")
                lines += [f"tap gameMc.{name}0.exitbtn", "wait 40"]
    lines += ["goto gameMc pg1", "wait 40"]
    for n in VIEWS:
        lines += [f"reveal gameMc.inventary.i{n} gameMc.inventarycover.inup gameMc.inventarycover.indown",
                  f"tap gameMc.inventary.i{n}", "wait 100"]
        shot(f"view-{n}", f"The close view of item {n}")
        lines += ["tap gameMc.iner.closeBtn", "wait 100"]
    lines += ["reveal gameMc.inventary.i6 gameMc.inventarycover.inup gameMc.inventarycover.indown",
              "tap gameMc.inventary.i6", "wait 100"]
    shot("view-papers", "The papers board, the first paper laid")
    lines += ["tap gameMc.iner.closeBtn", "wait 100", "set h48 true", "goto gameMc pg5", "goto gameMc pg7",
              "wait 100", "expect root.label cong"]
    shot("score", "The score screen")

    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "screens.tob")
        open(script, "w").write("\n".join(lines) + "\n")
        os.makedirs(OUT, exist_ok=True)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        subprocess.run([binary, "--headless", "--ads", "none", "--seed", "3", "--store",
                        os.path.join(tmp, "store.db"), "--script", script, "--out", OUT], env=env, check=True)
    with open(os.path.join(ROOT, "docs", "screens.md"), "w") as f:
        f.write("# Screens\n\nEvery screen of the game, taken by `python3 tools/screens.py` "
                "(headless, software renderer, 800 x 480).\n\n")
        for name, title in shots:
            f.write(f"## {title}\n\n![{title}](screens/{name}.png)\n\n")
        # Taken by hand in a window (a served feed, the house advertisement on schedule).
        for name, title in (("title-with-panel", "The title screen with the more-games panel filled from a feed"),
                            ("interstitial", "A full-screen house advertisement")):
            if os.path.exists(os.path.join(OUT, name + ".png")):
                f.write(f"## {title}\n\n![{title}](screens/{name}.png)\n\n")
    print(f"screens: {len(shots)} pictures in docs/screens/")


if __name__ == "__main__":
    main()
