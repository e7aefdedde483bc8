"""The totem of the square (faces): its carved faces, eye and jaw."""
import math
from scene_pg1_lib import f, shadow, zigzag, place, key


TW = 36                  # half width of the totem pole
EYE_L, EYE_R = (-16, -168), (16, -168)
MOUTH = (0, -124, 27, 13)     # centre x, y, half width, half height of the mouth cavity
JAW_DROP = 22


def totem(s):
    wood = ("#d08a4a", "#8a4a24", "#5e2e14")
    g = s.lin([(0, wood[1]), (40, wood[0]), (70, wood[0]), (100, wood[1])], 0, 0, 100, 0)
    shadow(s, 8, 0, 50, 8, 0.28)
    # foot
    s.path(f"M-44 0L-34 -14L34 -14L44 0Z", s.lin([(0, "#8a4a24"), (100, "#5e2e14")]))
    # pole
    s.rect(-TW + 6, -212, 2 * TW - 12, 200, g)
    # lower face: a small grinning face with painted cheeks
    s.rect(-TW, -84, 2 * TW, 70, g, rx=10, stroke=wood[2], sw=1.5)
    for sx in (-1, 1):
        s.ellipse(sx * 14, -62, 9, 6, "#3a1a0a")
        s.circle(sx * 14, -62, 3, "#e8c25a")
        s.path(f"M{sx * 30} -50l-4 10", stroke="#2f8f8a", sw=3)
    s.path("M-18 -38Q0 -24 18 -38Q0 -30 -18 -38Z", "#3a1a0a")
    s.path("M-4 -58L0 -46L4 -58", stroke=wood[2], sw=2)
    zigzag(s, -TW + 4, TW - 4, -90, 3, 8, "#e8c25a", 2)
    # main face
    s.rect(-TW, -200, 2 * TW, 104, g, rx=14, stroke=wood[2], sw=1.5)
    # brow
    s.path(f"M-30 -182Q-16 -196 0 -182Q16 -196 30 -182", stroke=wood[2], sw=5)
    s.path(f"M-30 -183Q-16 -196 0 -183Q16 -196 30 -183", stroke="#e0a060", sw=1.5)
    # eye on the left, carved; empty socket on the right
    totem_eye(s, *EYE_L)
    ex, ey = EYE_R
    s.ellipse(ex, ey, 11, 8, "#2a140a", stroke=wood[2], sw=2)
    s.ellipse(ex + 1, ey + 1.5, 7, 4.5, "#120804")
    # nose
    s.path("M0 -174L-9 -146Q0 -140 9 -146Z", s.lin([(0, "#e0a060"), (100, "#8a4a24")]), stroke=wood[2], sw=1.3)
    # mouth cavity (the jaw covers its lower part until it opens)
    mx, my, mw, mh = MOUTH
    s.path(f"M{mx - mw} {my - mh}Q{mx} {my - mh - 5} {mx + mw} {my - mh}L{mx + mw - 3} {my + mh + JAW_DROP}L{mx - mw + 3} {my + mh + JAW_DROP}Z", "#1e0c04")
    s.ellipse(mx, my + 5, mw * 0.7, 6, "#a83a2a")
    # teeth
    d = ""
    for i in range(6):
        x = mx - mw + 4 + i * (2 * mw - 8) / 5
        d += f"M{f(x - 3)} {my - mh}L{f(x)} {my - mh + 6}L{f(x + 3)} {my - mh}Z"
    s.path(d, "#f6ecd0")
    s.path(f"M{mx - mw - 2} {my - mh}Q{mx} {my - mh - 7} {mx + mw + 2} {my - mh}", stroke=wood[2], sw=3)
    # paint stripes
    for sx in (-1, 1):
        s.path(f"M{sx * 32} -160l-2 14M{sx * 27} -160l-2 14", stroke="#2f8f8a", sw=2.5)
    # crest: a carved sun with wings
    s.path("M-34 -204Q-60 -226 -56 -244Q-40 -232 -20 -214Z", s.lin([(0, "#e8a050"), (100, "#9a5a2c")]), stroke=wood[2], sw=1.3)
    s.path("M34 -204Q60 -226 56 -244Q40 -232 20 -214Z", s.lin([(0, "#e8a050"), (100, "#9a5a2c")]), stroke=wood[2], sw=1.3)
    s.path("M-52 -236L-36 -218M-46 -240L-28 -214M52 -236L36 -218M46 -240L28 -214", stroke="#2f8f8a", sw=1.6)
    s.path("M-30 -200Q0 -236 30 -200Z", s.lin([(0, "#f0b860"), (100, "#a8642e")]), stroke=wood[2], sw=1.5)
    for i in range(5):
        a = math.radians(-160 + i * 35)
        s.path(f"M{f(math.cos(a) * 20)} {f(-206 + math.sin(a) * 18)}L{f(math.cos(a) * 30)} {f(-206 + math.sin(a) * 28)}", stroke="#e8c25a", sw=3)
    s.circle(0, -212, 6, "#e8c25a", stroke=wood[2], sw=1.2)
    s.rect(-TW + 8, -196, 10, 90, "#ffffff", op=0.12)


def totem_eye(s, x=0, y=0):
    s.ellipse(x, y, 11, 8, "#f6ecd0", stroke="#5e2e14", sw=2)
    s.circle(x, y, 5.5, "#2f8f8a", stroke="#1e4a48", sw=1)
    s.circle(x, y, 2.6, "#120804")
    s.circle(x - 2, y - 2, 1.3, "#ffffff")


def jaw(s):
    # lower lip and chin, drawn from the middle of the mouth's bottom edge
    mx, my, mw, mh = MOUTH
    g = s.lin([(0, "#d08a4a"), (100, "#9a5a2c")])
    s.path(f"M{-mw - 4} -{mh * 2}Q0 {-mh * 2 + 8} {mw + 4} -{mh * 2}L{mw + 2} {JAW_DROP - 2}Q0 {JAW_DROP + 4} {-mw - 2} {JAW_DROP - 2}Z", g, stroke="#5e2e14", sw=1.5)
    s.path(f"M{-mw} -{mh * 2 - 1}Q0 {-mh * 2 + 8} {mw} -{mh * 2 - 1}", stroke="#3a1a0a", sw=2.5)
    d = ""
    for i in range(5):
        x = -mw + 6 + i * (2 * mw - 12) / 4
        d += f"M{f(x - 3)} -{mh * 2 - 1}L{f(x)} -{mh * 2 + 5}L{f(x + 3)} -{mh * 2 - 1}Z"
    s.path(d, "#f6ecd0")
    s.path(f"M-10 {JAW_DROP - 8}Q0 {JAW_DROP - 2} 10 {JAW_DROP - 8}", stroke="#5e2e14", sw=1.5)


def build_faces(lib):
    lib.piece("pg1_totem", 124, 264, 62, 254, totem)
    lib.piece("pg1_totem_eye", 26, 20, 13, 10, totem_eye)
    mx, my, mw, mh = MOUTH
    lib.piece("pg1_totem_jaw", 2 * mw + 14, 2 * mh + JAW_DROP + 8, mw + 7, 2 * mh + 3, jaw)
    jy = my + mh
    jaw_p = place(art="pg1_totem_jaw", x=mx, y=jy, keys=[
        key(8), key(9, y=jy - 2), key(13, ease="out", y=jy + JAW_DROP), key(14, y=jy + JAW_DROP - 3), key(15, y=jy + JAW_DROP)])
    eye = place(art="pg1_totem_eye", x=EYE_R[0], y=EYE_R[1], frm=2, alpha=0.0, scale=1.8, keys=[
        key(4, ease="in", alpha=1.0, scale=1.0)])
    glows = [place(art="pg1_glow", x=ex, y=ey, frm=4, alpha=0.0, scale=0.3, keys=[
        key(7, ease="out", alpha=1.0, scale=0.85), key(10, alpha=0.7, scale=0.6), key(16, alpha=0.55, scale=0.55)])
        for ex, ey in (EYE_L, EYE_R)]
    mouth_glow = place(art="pg1_glow", x=mx, y=my + 8, frm=10, alpha=0.0, scale=0.5, keys=[
        key(13, alpha=0.8, scale=0.9), key(16, alpha=0.35, scale=0.8)])
    lib.symbol("pg1_faces", 16, [
        ("pole", [place(art="pg1_totem")]),
        ("mouth", [mouth_glow]),
        ("jaw", [jaw_p]),
        ("eyes", [eye] + glows),
        ("hammer", [place(symbol="Pickup_47", name="p_47", x=mx, y=my - 1, frm=16, to=16, scale=0.5, rotation=-30)]),
    ], cls="ReactionClip")
