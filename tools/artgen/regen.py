"""Writes every generated file of the game again: the art (assets/art), the library
(assets/library), the places' frame fragments (tools/artgen/frames), the game screen composed
from them, and the walkthrough scripts written from the level plan and that library.

Run: python3 tools/artgen/regen.py [--quiet]
Each generator runs in a process of its own, in the order below: the game screen is composed
from the fragments the places write, and the walkthrough reads the finished library.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The generators, in the order they must run.
GENERATORS = [
    "title.py", "buttons.py", "ui.py", "scenes.py", "intro_art.py", "shell.py", "items.py",
    "panels.py", "services.py", "menu.py", "hints.py",
    "scene_pg1.py", "scene_pg234.py", "scene_pg56.py", "scene_pg7.py",
    "game_screen.py", "validate.py", "../walkthrough.py",
]


def run(quiet=False):
    """Runs every generator; returns the name of the first that fails, or None."""
    for name in GENERATORS:
        out = subprocess.DEVNULL if quiet else None
        if subprocess.run([sys.executable, os.path.join(HERE, name)], stdout=out).returncode != 0:
            return name
    return None


if __name__ == "__main__":
    failed = run(quiet="--quiet" in sys.argv[1:])
    if failed:
        sys.exit(f"regen: {failed} failed")
