"""Generates the shared panels: the number dial, the exit button, the dial lock boards
(DialPanel4/5/6), the inspection window with its papers board and credits, and the inspect views
of the note, the card, the cord, the bead string and the shell charm. Writes the art into
assets/art/ and the library assets/library/panels.json.
Run: python3 tools/artgen/panels.py"""
from panels_common import Library
import panels_lock
import panels_sign
import panels_window
import panels_views


def main():
    lib = Library()
    panels_sign.build(lib)
    panels_lock.build(lib)
    panels_views.build(lib)
    panels_window.build(lib)
    lib.save()
    big = {k: v for k, v in lib.sizes.items() if v > 25000}
    print(f"{len(lib.art)} art, {len(lib.symbols)} symbols; larger files: {big}")


if __name__ == "__main__":
    main()
