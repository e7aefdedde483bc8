"""Where things stand at the tortoise pond (pg5), in stage coordinates, and its stone and moss."""


# Places in the scene (stage coordinates).
POND = [(205, 292), (232, 260), (300, 246), (400, 242), (490, 244), (548, 252), (578, 274), (566, 314),
        (514, 338), (440, 350), (330, 348), (240, 334)]
GATE = (566, 120, 676, 292)        # the gateway in the bamboo fence: x0, y0, x1, y1
PATH_MOUTH = (350, 450, 214)       # the overgrown path: x0, x1 at the far bank, bank y
FOUNTAIN = (532, 318)              # foot of the fountain's pedestal, in the water
SPOTS = {                          # where the puzzle objects stand (scene_pg56_pz5.py): x, y, w, h
    "win4 fountain tap": (FOUNTAIN[0] - 62, FOUNTAIN[1] - 70, 40, 40),
    "win10 clam": (470, 316, 52, 36),
    "pz3 tortoise shrine": (12, 318, 92, 112),
    "pz4 pond board": (468, 372, 112, 64),
    "pz1 pond keeper's box": (596, 318, 88, 70),
}
STONE = ("#d8cbb0", "#a29378", "#7d6c56")
MOSS = ("#8fb85a", "#5f8a3a")

# The puzzle objects by the pond (scene_pg56_pz5.py).
MOUTH = (538, 182)             # the carved fish's open mouth
BASIN = (532, 245, 40, 6)      # the basin's water: centre, radii
TAP = (492, 270)               # the socket on the pipe stub
CLAM = (496, 336)              # middle of the clam's lips
SHRINE = (12, 318, 92, 112)

SHRINE_STONE = ("#c4cab0", "#8a9880", "#56624e")
BRONZE = ("#f0c070", "#c08a3a", "#7a4a1a")
