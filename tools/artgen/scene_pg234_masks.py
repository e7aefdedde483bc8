"""The four carved masks of the hall (items 36 to 39): their shapes, woods, paint and eyes, lit or
as silhouettes."""
from kit import f, dots_d  # noqa: E402
from kit.materials import INK_DEEP as INK  # noqa: E402
from kit.lines import dashed, ring


# The four masks of the hall and the shape of each: 36 round, 37 tall oval, 38 shield,
# 39 wide with horns. The wall's silhouettes, the masks in their places and the eye glows all
# follow this table; "square" is drawn too, should a mask ever take that shape instead.
MASK_SHAPE = {36: "round", 37: "oval", 38: "horned", 39: "square"}
# shapes are drawn in a box of about 60 x 60 around (0, 0); the frieze scales them up
OUTLINE = {
    "round": "M0 -27C15 -27 27 -15 27 0C27 15 15 27 0 27C-15 27 -27 15 -27 0C-27 -15 -15 -27 0 -27Z",
    "oval": "M0 -30C12 -30 18 -16 18 0C18 18 11 30 0 30C-11 30 -18 18 -18 0C-18 -16 -12 -30 0 -30Z",
    "shield": "M-22 -26Q0 -32 22 -26Q25 -6 19 10Q11 24 0 30Q-11 24 -19 10Q-25 -6 -22 -26Z",
    "horned": ("M-20 -12Q-26 -20 -28 -30Q-16 -26 -11 -17Q0 -21 11 -17Q16 -26 28 -30Q26 -20 20 -12"
               "Q29 -2 26 10Q20 22 0 23Q-20 22 -26 10Q-29 -2 -20 -12Z"),
    "square": "M-10 -25L10 -25Q17 -25 17 -18L17 18Q17 25 10 25L-10 25Q-17 25 -17 18L-17 -18Q-17 -25 -10 -25Z",
}
# eye centres (x, y) and the half width of the eye holes, per shape
EYES = {"round": ((-9, -4), (9, -4), 5), "oval": ((-7, -9), (7, -9), 4), "shield": ((-9, -10), (9, -10), 5),
        "horned": ((-10, -3), (10, -3), 5.5), "square": ((-7, -10), (7, -10), 4.5)}
# wood (light, dark) and paint (first, second) by mask number, the colours of the mask items
MASK_WOOD = {36: ("#ff9a78", "#b83a2c"), 37: ("#7ad8d0", "#1f7a78"), 38: ("#ffe08a", "#c08a2a"), 39: ("#a8e08a", "#3f8a3a")}
MASK_PAINT = {36: ("#fff0c8", "#2a140a"), 37: ("#f0fff8", "#c2553a"), 38: ("#c2553a", "#2a140a"), 39: ("#fff4b0", "#c2553a")}


def mask_outline(kind):
    return OUTLINE[MASK_SHAPE[kind]]


def mask_eyes(kind):
    return EYES[MASK_SHAPE[kind]]


def mask_face(s, kind, cx, cy, k=1.0, lit=False):
    """carved mask number kind in its shape, centred at (cx, cy), scale k"""
    shape = MASK_SHAPE[kind]
    s.group(f"translate({f(cx)} {f(cy)}) scale({k:.3f})")
    w0, w1 = MASK_WOOD[kind]
    p0, p1 = MASK_PAINT[kind]
    d = OUTLINE[shape]
    s.path(d, "#1a0c06", 0.25, extra=' transform="translate(2 3)"')
    s.path(d, s.lin([(0, w0), (100, w1)], 0, 0, 100, 100), stroke=INK, sw=1.4)
    (ex0, ey), (ex1, _), er = EYES[shape]
    s.path(f"M{f(ex0 - er - 3)} {f(ey - er)}Q{f(ex0)} {f(ey - er - 6)} 0 {f(ey - er + 1)}Q{f(ex1)} {f(ey - er - 6)} {f(ex1 + er + 3)} {f(ey - er)}",
           stroke=w1, sw=2.6)
    for ex in (ex0, ex1):
        s.ellipse(ex, ey, er + 1.5, er * 0.7 + 1, INK)
        s.ellipse(ex, ey, er * 0.45, er * 0.35, "#fff3b0" if lit else "#e8c25a")
    if shape == "round":
        s.path("M0 -2L-4 8H4Z", w1)
        s.path("M-9 14Q0 20 9 14Q0 17 -9 14Z", INK, stroke=INK, sw=1.5)
        s.path("M-21 4L-15 6M-21 10L-15 10M21 4L15 6M21 10L15 10", stroke=p0, sw=2.4)
        s.path("M0 -25V-16", stroke=p1, sw=3)
        ring(s, 0, 0, 24, 24, p0, 1.6, 0.7, dash=(3, 3))
    elif shape == "oval":
        s.path("M0 -6L-3 9H3Z", w1)
        s.ellipse(0, 18, 4.5, 5.5, INK)
        s.path("M-13 -2V10M13 -2V10", stroke=p0, sw=2.6)
        s.path("M-6 -25Q0 -20 6 -25", stroke=p1, sw=2.4)
        s.path(dots_d(-10, 22, 1.6) + dots_d(10, 22, 1.6), p1)
    elif shape == "shield":
        s.path("M0 -7L-4 7H4Z", w1)
        s.path("M-8 14H8L5 19H-5Z", INK)
        s.path("M-18 -20Q0 -25 18 -20", stroke=p0, sw=3)
        s.path("M-14 2L-10 12M14 2L10 12", stroke=p0, sw=2.4)
        s.path("M0 20V26", stroke=p1, sw=2.4)
    elif shape == "horned":
        s.path("M0 -1L-5 9H5Z", w1)
        s.path("M-12 13Q0 21 12 13Q0 16 -12 13Z", INK, stroke=INK, sw=1.5)
        s.path("M-8 15V17M-3 16V18M3 16V18M8 15V17", stroke="#f6ead0", sw=1.6)
        s.path("M-24 -26Q-20 -20 -15 -18M24 -26Q20 -20 15 -18", stroke=p1, sw=2.4)
        s.path("M-22 0L-17 2M-23 6L-17 7M22 0L17 2M23 6L17 7", stroke=p1, sw=2.4)
    else:
        s.path("M0 -5L-3 7H3Z", w1)
        s.rect(-8, 11, 16, 6, INK, rx=2)
        s.path("M-4 11V17M0 11V17M4 11V17", stroke="#f6ead0", sw=1.2)
        s.path("M-12 -20H12", stroke=p1, sw=2.4)
    s.path("M-12 -18Q-16 -10 -15 -2", stroke="#ffffff", sw=2.4, extra=' stroke-opacity="0.3"')
    s.end()


def mask_silhouette(s, kind, cx, cy, k=1.0, col="#2a140a", rim="#f0d6a0"):
    """a painted silhouette of a mask on the wall: the place where that mask goes"""
    s.group(f"translate({f(cx)} {f(cy)}) scale({k:.3f})")
    d = mask_outline(kind)
    s.path(d, col, 0.6)
    dashed(s, d, rim, 2.6 / k, 6 / k, 4 / k, 0.85)
    (ex0, ey), (ex1, _), er = mask_eyes(kind)
    for ex in (ex0, ex1):
        s.ellipse(ex, ey, er + 1, er * 0.7, rim, 0.35)
    s.end()
