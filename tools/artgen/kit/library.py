"""The library file a generator writes: its art (each SVG saved as it is registered, with its
registration point) and its symbols; and the placement helpers the library writers share."""
import json
import os

from . import jsonfmt
from .strings import words
from .svg import SVG, f


class Library:
    """The art and symbols of one library file, with the sizes of the SVGs written for them.
    A name is made once: a second art or symbol of the same name stops the generator."""

    def __init__(self, art_dir):
        self.art_dir = art_dir
        self.art = {}
        self.symbols = {}
        self.sizes = {}

    def add_art(self, name, svg, ox=0, oy=0, hit=None, digits=None):
        """saves svg as art/<name>.svg and registers it with its registration point (ox, oy),
        rounded to `digits` places when given; hit is written when given ("none" lets the
        pointer through)"""
        if name in self.art:
            raise SystemExit(f"art '{name}' made twice")
        self.sizes[name] = svg.save(os.path.join(self.art_dir, name + ".svg"))
        entry = {"file": f"art/{name}.svg", "w": svg.w, "h": svg.h}
        if ox:
            entry["ox"] = ox if digits is None else round(ox, digits)
        if oy:
            entry["oy"] = oy if digits is None else round(oy, digits)
        if hit:
            entry["hit"] = hit
        self.art[name] = entry
        return name

    def piece(self, name, w, h, ox, oy, draw, at=None, hit=None):
        """art `name` (w x h, registration ox, oy): draw(s) draws around the registration point,
        or in stage coordinates when `at` gives the stage point of the registration"""
        s = SVG(w, h)
        if at:
            s.group(f"translate({f(ox - at[0])} {f(oy - at[1])})")
        else:
            s.group(f"translate({f(ox)} {f(oy)})")
        draw(s)
        s.end()
        return self.add_art(name, s, ox, oy, hit)

    def symbol(self, name, frames=1, layers=(), cls=None, labels=None):
        """a symbol of `frames` frames; layers are (name, placements), bottom first"""
        if name in self.symbols:
            raise SystemExit(f"symbol '{name}' made twice")
        sym = {}
        if cls:
            sym["class"] = cls
        sym["frames"] = frames
        if labels:
            sym["labels"] = labels
        sym["layers"] = [{"name": n, "items": items} for n, items in layers]
        self.symbols[name] = sym
        return name

    def write(self, path, indent=None):
        """writes the library file: placements one a line (kit.jsonfmt), or plain JSON indented"""
        with open(path, "w") as fh:
            if indent is None:
                fh.write(jsonfmt.dump({"art": self.art, "symbols": self.symbols}) + "\n")
            else:
                json.dump({"art": self.art, "symbols": self.symbols}, fh, indent=indent)
                fh.write("\n")


def write_library(path, art, symbols):
    """writes a library file of art and symbols (kit.jsonfmt), reads it back as JSON to be sure,
    and says so"""
    with open(path, "w") as fh:
        fh.write(jsonfmt.dump({"art": art, "symbols": symbols}) + "\n")
    with open(path) as fh:
        json.load(fh)
    print("ok", path)


def three_states(prefix, scale_over=1.04, scale_down=0.96):
    """the up, over and down frames of a button drawn as art PREFIX_up, PREFIX_over, PREFIX_down"""
    return [{"art": f"{prefix}_up", "from": 1, "to": 1},
            {"art": f"{prefix}_over", "from": 2, "to": 2, "scale": scale_over},
            {"art": f"{prefix}_down", "from": 3, "to": 3, "scale": scale_down}]


def text(t, x, y, size, color, frm=None, to=None, alpha=None, keys=None, align="center", box=None):
    """a text placement, (x, y) its top centre: a string key (kit.strings.tr) with the box its
    words must fit, or digits and signs"""
    p = {**words(t, box), "x": round(x, 1), "y": round(y, 1), "size": size, "color": color, "align": align}
    if frm is not None:
        p["from"] = frm
    if to is not None:
        p["to"] = to
    if alpha is not None:
        p["alpha"] = alpha
    if keys:
        p["keys"] = keys
    return p
