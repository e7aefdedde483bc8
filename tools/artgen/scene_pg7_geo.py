"""Where things stand in the great gate (stage coordinates, 800 x 480)."""

# the doorway and its two doors (each hinged on its pillar)
DOOR_L, DOOR_R = 236, 444          # the doorway's sides (the pillars' inner faces)
DOOR_T, DOOR_B = 140, 400          # top and bottom of the doors
SEAM = (DOOR_L + DOOR_R) // 2      # where the doors meet
DOOR_W = (DOOR_R - DOOR_L) // 2    # one door's width
DOOR_H = DOOR_B - DOOR_T
STRIPS = 8                         # each door is drawn as vertical strips for its perspective swing
STRIP_W = DOOR_W // STRIPS
EYE_Y = 272                        # the viewer's eye height (the doors shrink towards it)
VIEW_D = 600                       # the viewer's distance from the gate, in pixels

# the pillars
PIL_L = (92, DOOR_L)
PIL_R = (DOOR_R, 588)
PIL_T, PIL_B = 100, 405

# the lock in the middle of the doors and the bolts across them
LOCK = (SEAM, 262)
LOCK_R = 30
BOLT_Y = (176, 364)
BAND_H = 24

# the heart lock on the right pillar
HEART = (514, 266)

# the scarecrow's bed, the rabbit hutch and the carrot dish
SCARECROW = (64, 420)              # foot of the post
HUTCH = (638, 398)                 # middle of the hutch floor
DISH = (604, 444)                  # the carrot dish in front of the hutch

# left free for the bird on the basket that comes later: x, y, w, h
BASKET_SPOT = (132, 356, 84, 70)
