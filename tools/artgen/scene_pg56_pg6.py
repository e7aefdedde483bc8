"""pg6, the chilli kitchen: an open-air kitchen beside the pond, under a thatched roof.

What stands where, bottom first: the backdrop (scene_pg56_kitchen_backdrop.py), the chilli string
over the pot (chillys, scene_pg56_chilli_string.py), the knife block under the net's rope
(knifes, scene_pg56_knife_block.py) and the locked chest (boxes2, scene_pg56_chest.py); the pot
lid and the spice box come from scene_pg56_pz6.py. Their coordinates: scene_pg56_kitchen_plan.py."""
from scene_pg56_common import *  # noqa: F401,F403
from scene_pg56_common import A, S

import scene_pg56_pz6 as pz6

from scene_pg56_kitchen_backdrop import background
from scene_pg56_knife_block import knife_block
from scene_pg56_chest import chest
from scene_pg56_chilli_string import chillies


def build(lib):
    bg = background(lib)
    items = [A(bg)]
    items.append(S(chillies(lib), name="chillys"))
    items.append(S(knife_block(lib), name="knifes"))
    items.append(S(chest(lib), name="boxes2"))
    objects, panels = pz6.build(lib)
    items += objects
    items.append(S("NavDown", name="pg5", x=350, y=445))
    items += panels
    return {"frame": 13, "label": "pg6", "items": items}
