"""pg5, the tortoise pond: a lush pond under palms, reached through the hall of masks.

Targets: the stone tortoise (tortorise), the flower arch of butterflies (butterflys), the bolted
gate to the kitchen (doors5) and the dry flower bed before the path to the great gate (flowers).
The tap, the clam and the puzzles come from scene_pg56_pz5.py."""
from scene_pg56_common import A, S

import scene_pg56_pz5 as pz5
from scene_pg56_pond_backdrop import background
from scene_pg56_tortoise import tortoise
from scene_pg56_pond_gate import butterflies, gate
from scene_pg56_flower_bed import flower_bed


def build(lib):
    bg = background(lib)
    items = [A(bg)]
    items.append(S(flower_bed(lib), name="flowers"))
    items.append(S(gate(lib), name="doors5"))
    items.append(S(butterflies(lib), name="butterflys"))
    items.append(S(tortoise(lib), name="tortorise"))
    items.append(S("Pickup_22", name="p_22", x=318, y=256, scale=0.7, rotation=-12))
    objects, panels = pz5.build(lib)
    items += objects
    items.append(S("NavDown", name="pg3", x=350, y=445))
    items += panels
    return {"frame": 12, "label": "pg5", "items": items}
