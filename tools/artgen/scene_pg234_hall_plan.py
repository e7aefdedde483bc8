"""Where things stand in the hall of masks (pg3), stage coordinates: the hall and its doors
are drawn from these."""

FLOOR = 395                        # where the back wall meets the floor
FRIEZE = (205, 50, 555, 178)       # the painted band over the double door
MASK_Y = 108
MASK_X = {36: 258, 37: 338, 38: 420, 39: 502}
MASK_K = 1.2                       # masks in the frieze are drawn 1.2 times the item size
NUM_Y = 146                        # top of the numbers under the masks
NUMBERS = {36: "4", 37: "7", 38: "3", 39: "6"}
DD = (380, 196, 200)               # double door: centre x, top y, width (bottom on the floor)
SOCKET_DX, SOCKET_Y = 56, 300      # handle sockets: 112 apart, so one dropped half never covers both
BD = (605, 200, 120)               # barred door: centre x, top y, width
# places kept clear in the left bay for the objects of a later round (x, y, w, h)
PG3_SPOTS = {"win2 gong": (30, 135, 110, 145), "pz3 gong chest": (25, 300, 125, 90),
             "win3 torch": (172, 170, 40, 110), "pz2 torch shrine": (155, 295, 88, 98)}
