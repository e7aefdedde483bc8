"""The painted pot of the village: one pot in five paintings. Each game shows one painting in
every place that has the pot (the VariantClip picks the frame); a new visit to the title may bring
another."""
from scene_pg1_lib import f, place

W, H = 60, 70  # registration at the middle of the pot's foot

# body, shoulder band, foot and the band's pattern of each painting
PAINTINGS = [
    ("#c8643a", "#f2d6a0", "#7a3418", "zigzag"),
    ("#3f8f8a", "#f4e6c0", "#1f4f4c", "dots"),
    ("#d9a441", "#7a2e1a", "#8a5a18", "waves"),
    ("#8a4f9e", "#f6d878", "#4a2458", "diamonds"),
    ("#4f7fc0", "#ffffff", "#24406a", "stripes"),
]


def pot(body, band, dark, pattern):
    def draw(s):
        s.ellipse(0, -2, 26, 5, "#2a1408", 0.25)
        shape = "M-12 -62Q-14 -56 -10 -52Q-26 -44 -26 -26Q-26 -8 -14 -2L14 -2Q26 -8 26 -26Q26 -44 10 -52Q14 -56 12 -62Z"
        s.path(shape, s.lin([(0, body), (100, dark)], x1=0, y1=0, x2=100, y2=0), stroke="#3a1e0e", sw=1.6)
        s.ellipse(0, -62, 12, 3, dark, stroke="#3a1e0e", sw=1.2)
        # the painted band round the shoulder
        s.path("M-24 -40Q0 -34 24 -40L25.5 -30Q0 -24 -25.5 -30Z", band)
        if pattern == "zigzag":
            d = "M-24 -36" + "".join(f"L{f(-20 + 6 * k)} {-32 if k % 2 == 0 else -37}" for k in range(8))
            s.path(d, stroke=dark, sw=2)
        elif pattern == "dots":
            for k in range(7):
                s.circle(-18 + 6 * k, -34.5, 1.9, body)
        elif pattern == "waves":
            d = "M-24 -34" + "".join(f"Q{f(-21 + 6 * k)} {-39 if k % 2 == 0 else -30} {f(-18 + 6 * k)} -34" for k in range(7))
            s.path(d, stroke=body, sw=2)
        elif pattern == "diamonds":
            for k in range(5):
                x = -16 + 8 * k
                s.path(f"M{x} -39L{x + 3.5} -34.5L{x} -30L{x - 3.5} -34.5Z", body)
        else:
            for k in range(9):
                x = -20 + 5 * k
                s.path(f"M{x} -39L{x} -30", stroke=dark, sw=1.8)
        # a second, thin line low on the belly, and the light on the clay
        s.path("M-22 -16Q0 -11 22 -16", stroke=band, sw=1.6)
        s.path("M-18 -44Q-22 -30 -16 -14", stroke="#ffffff", sw=2.2, extra=' stroke-opacity="0.3"')
    return draw


def build(lib):
    """The pot's five paintings and the VillagePot symbol that shows one of them."""
    frames = []
    for k, (body, band, dark, pattern) in enumerate(PAINTINGS, 1):
        lib.piece(f"pg1_pot_v{k}", W, H, W / 2, H - 4, pot(body, band, dark, pattern), hit="none")
        frames.append(place(art=f"pg1_pot_v{k}", frm=k, to=k))
    lib.symbol("VillagePot", 5, [("pot", frames)], cls="VariantClip")
