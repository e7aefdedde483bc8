"""Where things stand in the chilli kitchen (pg6), in stage coordinates, its clay and wood, and the
glint its targets share."""
from scene_pg56_common import *  # noqa: F401,F403


BEAM_Y = 56                      # underside of the roof beam
STRING_X, STRING_TOP, STRING_END = 232, 64, 284
HOOKS = {33: (207, 122), 34: (257, 246)}       # where the two missing chillies hang
POT = (232, 344)                 # centre of the cooking pot under the chilli string
TABLE = (392, 560, 264)          # x0, x1, top y of the work table
BLOCK = (490, 262)               # the knife block's foot on the table
PULLEYS = ((520, 66), (432, 66))
NET_TOP = (432, 100)
NET_FLOOR = (432, 408)
CHEST = (566, 686, 438)          # x0, x1, floor y of the chest
SPOTS = {                        # where the puzzle objects stand (scene_pg56_pz6.py): x, y, w, h
    "win7 pot lid": (52, 132, 64, 34),
    "pz2 spice box": (290, 142, 98, 62),
}
CLAY = ("#e0986a", "#b8643a", "#7a3a1c")
_SPARK = []


def spark_art(lib):
    """a four-pointed glint, made once"""
    if not _SPARK:
        s = canvas(0, 0, 30, 30)
        sparkle(s, 15, 15, 14)
        s.circle(15, 15, 3, "#ffffff")
        _SPARK.append(put(lib, "pg6_spark", s, pivot=(15, 15)))
    return _SPARK[0]
