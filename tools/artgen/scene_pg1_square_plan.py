"""Where things stand in the village square (pg1), in stage coordinates: the wall and its doorway,
the hut with the mural, the lantern posts, and the foot of every prop and target."""


GROUND = 312            # foot of the wall
WALL_X0, WALL_TOP = 168, 176
HUT_X1 = 172            # right edge of the hut wall
MURAL = (40, 182, 124, 66)             # painted drums on the hut wall (x, y, w, h)
DOOR = dict(x0=358, x1=442, top=210)    # the doorway; the slab covers it
LINTEL = (334, 184, 132, 26)
JAMB_W = 14
POCKET = (444, 210, 120, 100)           # the wall in front of the slab's pocket (x, y, w, h)
POST_A, POST_B = (318, 318), (578, 318)  # lantern posts: foot points
POST_TOP = 204
WELL = (104, 404)
FOUNTAIN = (342, 388)
BENCH = (212, 452)
CART = (610, 472)
HEAP = (236, 318)       # foot centre of the heap of stones
TOTEM = (642, 362)      # foot of the totem
RACK = (498, 390)       # foot centre of the drying rack
CRATE = (346, 470)      # front bottom centre of the crate
SKY = ("#5fb4d8", "#bfe6e4", "#f6ecc6")
