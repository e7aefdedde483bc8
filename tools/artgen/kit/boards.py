"""Wooden boards and the carved ring of round buttons, with the painted zigzag trim of a board."""


# The ring of a round button in its state (up, over, down), with its shadow and the glow of a
# pointer over it; gives how far a pressed button sinks.
RING_WOOD = {"up": ("#c98446", "#7a431f"), "over": ("#e0a060", "#8e5436"), "down": ("#a86a36", "#6a3a1a")}
def button_ring(s, c, state, ring_r, glow_r, shadow_r=None):
    dy = 1.5 if state == "down" else 0
    s.circle(c + 1.5, c + 3, ring_r if shadow_r is None else shadow_r, "#1a0c06", 0.4)
    if state == "over":
        s.circle(c, c, glow_r, "#ffc850", 0.45)
    ring = RING_WOOD[state]
    s.circle(c, c + dy, ring_r, s.lin([(0, ring[0]), (100, ring[1])]))
    return dy

# A wooden board of w x h with its drop shadow and bevelled edge (cards, panels); `wood` is the
# light, dark and edge colour.
def wood_board(s, w, h, rx, wood):
    s.rect(8, 12, w - 12, h - 14, "#1a0c06", rx=rx, op=0.4)
    s.rect(0, 0, w - 8, h - 10, wood[2], rx=rx)
    s.rect(3, 3, w - 14, h - 16, s.lin([(0, wood[0]), (100, wood[1])]), rx=rx - 3)


# The red zigzag painted along a board from x0 to x1 at height y, centred.
def zigzag(s, x0, x1, y, step=14, col="#c8483a", sw=1.8):
    d = ""
    n = int((x1 - x0) / step)
    x0 = x0 + ((x1 - x0) - n * step) / 2
    for i in range(n):
        xx = x0 + i * step
        d += f"M{xx:.0f} {y+3:.0f}L{xx+step/2:.0f} {y-3:.0f}L{xx+step:.0f} {y+3:.0f}"
    s.path(d, stroke=col, sw=sw)


def studded_board(s, w, h, wood, gold="#e8c25a"):
    """a wooden card of w x h (wood_board) with a gold stud in each corner"""
    wood_board(s, w, h, 26, wood)
    for cx, cy in ((18, 18), (w - 26, 18), (18, h - 28), (w - 26, h - 28)):
        s.circle(cx, cy, 5, gold, stroke="#7a5a1c", sw=1)
        s.circle(cx - 1.5, cy - 1.5, 1.6, "#fff6c8")
