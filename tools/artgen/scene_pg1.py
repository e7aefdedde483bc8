"""Generates the village square (pg1), its close-ups (zoom1, zoom2, zoom4, zoom5, zoom6) and the
village map (main), with their triggers, puzzles and the lens view: the art in assets/art/, the
library assets/library/scene_pg1.json and the game screen's frame fragments in
tools/artgen/frames/.
Run: python3 tools/artgen/scene_pg1.py"""
from scene_pg1_lib import Library, fragment, place
import scene_pg1_square as sq
import scene_pg1_targets as targets
import scene_pg1_pots as pots
import scene_pg1_zooms as zooms
import scene_pg1_map as worldmap
import scene_pg1_puzzles as puzzles


def hit(name, x, y, w, h):
    """a transparent hit area covering (x, y, w, h); the shared one is 100 x 100"""
    return place(symbol="HitArea", name=name, x=x, y=y, scaleX=round(w / 100, 3), scaleY=round(h / 100, 3))


HITS = {
    "zoom1": (36, 250, 136, 166),     # the well
    "zoom2": (512, 396, 176, 82),     # the potter's cart
    "zoom4": (34, 176, 136, 78),      # the drum mural
    # the carved bench: its seat and back, and its right end; not the ground in front of it, where
    # the tipped basket, its lid and the mask it dropped lie
    "zoom5": [(140, 360, 148, 46), (258, 404, 44, 56)],
    "zoom6": (258, 284, 168, 114),    # the fish fountain
}


def pg1(lib):
    lib.piece("pg1_bg", 800, 480, 0, 0, sq.background)
    # the fountain's water and jets, seen from across the square; its close-up is where the
    # solved tiles drain the basin
    fx, fy = sq.FOUNTAIN
    wx, wy = fx - 86, fy - 132
    lib.piece("pg1_fountain_water", 172, 122, 0, 0, sq.fountain_water, at=(wx, wy), hit="none")
    items = [place(art="pg1_bg"), place(art="pg1_fountain_water", x=wx, y=wy)]
    targets.make_shared(lib)
    items += targets.build(lib)
    pots.build(lib)
    items.append(place(symbol="VillagePot", name="pot", x=196, y=338, scale=0.9))
    # the close-ups' hit areas lie under the pick-ups: a thing in plain view takes its own taps
    for n, r in HITS.items():
        items += [hit(n, *rect) for rect in (r if isinstance(r, list) else [r])]
    items += [
        place(symbol="Pickup_1", name="p_1", x=200, y=352, scale=0.62, rotation=-14),
        place(symbol="Pickup_7", name="p_7", x=580, y=350, scale=0.6, rotation=10),
        place(symbol="Pickup_29", name="p_29", x=446, y=360, scale=0.66, rotation=-20),
    ]
    items += [
        place(symbol="NavLeft", name="pg2", x=30, y=300),
        place(symbol="MapButton", name="main", x=40, y=440),
    ]
    return 2, items


def main():
    lib = Library()
    frags = {"pg1": pg1(lib)}
    frags.update(zooms.build(lib))
    frags["main"] = worldmap.build(lib)
    puzzles.extend(lib, frags)
    for label, (frame, items) in frags.items():
        fragment(label, frame, items)
    lib.save()
    big = {k: v for k, v in lib.sizes.items() if v > 25000}
    print(f"{len(lib.art)} art, {len(lib.symbols)} symbols; larger files: {big}")


if __name__ == "__main__":
    main()
