"""pg5, the tortoise pond: a lush pond under palms, reached through the hall of masks.

What stands where, bottom first: the backdrop (scene_pg56_pond_backdrop.py), the dry flower bed
before the path to the great gate (flowers, scene_pg56_flower_bed.py), the bolted gate to the
kitchen (doors5) and the flower arch of butterflies (butterflys, both scene_pg56_pond_gate.py),
the stone tortoise (tortorise, scene_pg56_tortoise.py); the tap, the clam and the puzzles come
from scene_pg56_pz5.py. Their coordinates: scene_pg56_pond_plan.py."""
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
