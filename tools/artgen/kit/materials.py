"""The village's shared colours: the carved wood of boards and buttons, the ink of outlines and
carved words, gold and bronze fittings. A place with a tone of its own keeps its own palette
beside its drawing; what many places share stands here once."""

INK = "#5a2e14"           # carved words and outlines on the wooden boards
INK_DEEP = "#4a2410"      # the darker outline of items and of the hut, hall and circle art
DARK = "#3a1e0e"          # the deepest shadow of carved wood
WOOD = ("#c98446", "#8a4a24", "#5e2e14")        # light, middle and dark of a wooden board
DARKWOOD = ("#8a5028", "#5a3018", "#3a1e0e")    # the frames of the puzzle panels
GOLD = "#e8c25a"                                # a gold stud or trim
GOLD_RAMP = ("#ffe08a", "#e8b24a", "#9a6418")   # polished gold, light to dark
BRONZE = ("#f6d27a", "#c08a3a", "#7a5220")      # the bronze of puzzle boards
TEAL = "#2f8f8a"
RED = "#c2553a"
