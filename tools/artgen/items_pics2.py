"""Item pictures 15..35: heart stones, tortoise parts, butterflies, beetles, fish, handle halves,
chillies and the star."""
import math

from items_base import INK, P, circ, ell, rrect, lin, rad, f, heart, star_pts

# ---------- heart stones ----------
HEARTS = {
    15: (("#ff8a6a", "#d8382a", "#7e1a16"), "spiral"),   # red jasper
    16: (("#9ae6b0", "#3aa86a", "#16583a"), "leaf"),     # green jade
    17: (("#9ae0f4", "#3a9ad0", "#1a4a8a"), "wave"),     # blue turquoise
    18: (("#fff0a0", "#f0b030", "#9a5a12"), "sun"),      # amber
}
GOLD = "#ffe6a0"


def _heart_stone(s, n):
    (hi, mid, lo), mark = HEARTS[n]
    d = heart(30, 31, 40, 36)
    s.shape(d, s.rad([(0, hi), (55, mid), (100, lo)], 36, 30, 75), sw=1.4)
    # facets: a soft inner bevel
    s.path(heart(30, 31.8, 30, 26.5), "none", None, lo, 1.2, ' stroke-opacity="0.55"')
    s.shine("M14 21Q15 14 22 14Q26 14 27 18Q20 16 16 24Z", 0.5)
    s.circle(40, 22, 1.6, "#ffffff", 0.7)
    # carved gold inlay
    g = dict(stroke=GOLD, sw=1.8)
    ink = lo
    if mark == "spiral":
        d = "M30 32m0 0a2 2 0 1 1 2 -2a4 4 0 1 1 -4 -4a6 6 0 1 1 6 6"
    elif mark == "leaf":
        d = "M24 38Q24 27 36 25Q36 36 24 38ZM24 38L32 30"
    elif mark == "wave":
        d = "M20 31Q23 27 26 31T32 31T38 31M22 36Q25 32 28 36T34 36"
    else:
        d = "M30 31m-4 0a4 4 0 1 0 8 0a4 4 0 1 0 -8 0"
        for i in range(8):
            a = math.radians(i * 45)
            d += f"M{f(30 + math.cos(a) * 6.2)} {f(31 + math.sin(a) * 6.2)}L{f(30 + math.cos(a) * 8.6)} {f(31 + math.sin(a) * 8.6)}"
    s.path(d, "none", None, ink, 3.2, ' stroke-opacity="0.6"')
    s.path(d, "none", None, g["stroke"], g["sw"])


def item_15(s):
    _heart_stone(s, 15)


def item_16(s):
    _heart_stone(s, 16)


def item_17(s):
    _heart_stone(s, 17)


def item_18(s):
    _heart_stone(s, 18)


# ---------- tortoise parts (carved mossy stone) ----------
STONE = ("#d0d4c0", "#9aa28c", "#5e6656")


def _scales(s, d):
    s.path(d, "none", None, STONE[2], 1.1)


def _leg(s, ang, top, wide, nails, ring):
    """a stumpy stone leg seen from the front, broken off at the top (its rough face shows)"""
    s.push(f"rotate({ang} 30 32)")
    hw = wide / 2
    d = (f"M{30 - hw + 1} {top}Q{30 - hw} {top + 14} {30 - hw + 3} {top + 22}Q{30 - hw - 3} {top + 27} {30 - hw - 3} {top + 31}"
         f"Q{30 - hw - 3} {top + 36} 30 {top + 36}Q{30 + hw + 3} {top + 36} {30 + hw + 3} {top + 31}"
         f"Q{30 + hw + 3} {top + 27} {30 + hw - 3} {top + 22}Q{30 + hw} {top + 14} {30 + hw - 1} {top}Z")
    s.shape(d, lin(s, STONE[0], STONE[2], 0, 0, 100, 30, STONE[1]))
    # scale plates in rows of scallops
    sc = ""
    for row in range(3):
        y = top + 6 + row * 6.5
        n = 3 if row % 2 == 0 else 4
        w = (wide - 6) / 3.5
        x0 = 30 - (n * w) / 2
        sc += f"M{f(x0)} {f(y)}"
        for i in range(n):
            sc += f"q{f(w / 2)} {f(w * 0.8)} {f(w)} 0"
    s.path(sc, "none", None, STONE[2], 1.1)
    s.path(f"M{30 - hw - 1} {top + 28}Q30 {top + 31} {30 + hw + 1} {top + 28}", "none", None, STONE[2], 1)
    # nails along the front of the foot
    for i in range(nails):
        x = 30 + (i - (nails - 1) / 2) * (wide + 2) / nails
        s.shape(ell(x, top + 35.5, 2.2, 2.6), "#f0e8c8", sw=0.9)
    if ring:
        s.path(f"M{30 - hw + 0.5} {top + 10.5}Q30 {top + 14} {30 + hw - 0.5} {top + 10.5}", "none", None, "#e8c25a", 2)
    s.shine(f"M{30 - hw + 3} {top + 4}Q{30 - hw + 2} {top + 14} {30 - hw + 5} {top + 20}Q{30 - hw + 5} {top + 12} {30 - hw + 6} {top + 4}Z", 0.5)
    # the broken face
    s.shape(ell(30, top, hw - 1, 3.6), lin(s, "#e8ecd4", "#a8b08c"), sw=1.1)
    s.path(f"M{30 - 4} {top - 1}L30 {top + 1}L{30 + 5} {top - 1.5}M30 {top + 1}L{31} {top + 3}", "none", None, STONE[2], 0.8)
    s.pop()


def item_19(s):
    """front leg: slender, leaning left, five nails"""
    _leg(s, -14, 12, 19, 5, False)


def item_20(s):
    """back leg: stout, leaning right, four nails and a carved gold ring"""
    _leg(s, 14, 14, 23, 4, True)


def item_21(s):
    """head: a smiling stone tortoise head on its neck"""
    neck = "M12 31Q22 29 28 26L33 40Q24 44 12 46Z"
    s.shape(neck, lin(s, STONE[1], STONE[2]))
    _scales(s, "M18 31Q20 37 18 45M23 29.5Q26 35 24 42")
    s.shape(ell(12, 38.5, 3.4, 7.6), lin(s, "#e8ecd4", "#a8b08c"), sw=1.1)
    s.path("M11 35L13 38L11.5 42", "none", None, STONE[2], 0.8)
    head = "M26 22Q30 11 42 11Q54 12 54 24Q54 35 44 39Q34 42 29 37Q25 32 26 22Z"
    s.shape(head, lin(s, STONE[0], STONE[2], 10, 0, 80, 100, STONE[1]))
    # eye, smile, nostril
    s.circle(42, 21, 4.6, "#f4f0dc", stroke=INK, sw=1)
    s.circle(43, 21.6, 2.6, "#2a2a20")
    s.circle(42.2, 20.4, 1, "#ffffff")
    s.path("M38 15.5Q42 13.6 46 15.5", "none", None, STONE[2], 1.3)
    s.path("M36 32Q44 35 52 29", "none", None, INK, 1.4)
    s.circle(52, 22, 1, INK)
    s.path("M30 26Q32 20 36 17", "none", None, "#e8c25a", 1.4)
    s.shine("M31 19Q34 13 41 12.5Q35 15.5 33 21Z", 0.5)


# ---------- butterflies (top view, head up) ----------
def _body(s, top=17, bot=44):
    s.shape(f"M30 {top}Q33 {top + 4} 32 {(top + bot) / 2}Q32 {bot - 2} 30 {bot}Q28 {bot - 2} 28 {(top + bot) / 2}Q27 {top + 4} 30 {top}Z",
            lin(s, "#5a3a2a", "#2a1a10"), sw=1)
    s.circle(30, top - 1.5, 2.6, "#3a2418", stroke=INK, sw=0.9)
    s.line(f"M29 {top - 3}Q26 {top - 10} 22 {top - 11}M31 {top - 3}Q34 {top - 10} 38 {top - 11}", INK, 1.1, sil=True)
    s.circle(22, top - 11, 1.3, INK)
    s.circle(38, top - 11, 1.3, INK)


def _wings(s, upper, lower, cols, edge, spots=(), veins=True):
    """upper/lower: left-wing paths; mirrored with a transform for the right"""
    for side in ("", "translate(60 0) scale(-1 1)"):
        if side:
            s.push(side)
        s.shape(lower, s.rad([(0, cols[0]), (60, cols[1]), (100, cols[2])], 100, 20, 110), sw=1.2)
        s.shape(upper, s.rad([(0, cols[0]), (60, cols[1]), (100, cols[2])], 100, 80, 110), sw=1.2)
        s.path(upper, "none", None, edge, 2.8, ' stroke-opacity="0.9"')
        s.path(lower, "none", None, edge, 2.8, ' stroke-opacity="0.9"')
        s.path(upper, "none", None, INK, 1.1)
        s.path(lower, "none", None, INK, 1.1)
        if veins:
            s.path("M29 26Q20 22 10 14M29 27Q20 28 9 26M29 33Q22 37 14 42", "none", None, edge, 0.9, ' stroke-opacity="0.55"')
        for x, y, r, c in spots:
            s.circle(x, y, r, c)
        if side:
            s.pop()


def item_22(s):
    """blue morpho: big rounded upper wings, sky blue with dark edges"""
    up = "M29 27C24 18 14 8 7 11C2 14 3 24 8 29C12 32 21 31 29 29Z"
    lo = "M29 30C22 30 12 33 11 40C10 46 16 50 21 47C25 44 28 38 29 33Z"
    _wings(s, up, lo, ("#b8f0ff", "#3aa8e8", "#1a4a9a"), "#14284a",
           spots=((9, 15, 1.2, "#ffffff"), (6.5, 21, 1, "#ffffff"), (14, 45, 1, "#ffffff")))
    _body(s)


def item_23(s):
    """orange: pointed upper wings, black veins, white dots on the rims"""
    up = "M29 27C22 17 12 7 4 8C5 16 7 25 12 29C17 31 23 30 29 29Z"
    lo = "M29 30C22 31 14 34 13 41C13 46 19 48 23 45C26 42 28 37 29 33Z"
    _wings(s, up, lo, ("#ffe09a", "#ff9a30", "#c0501a"), "#2a1408",
           spots=((6.5, 11, 1, "#ffffff"), (8, 17, 0.9, "#ffffff"), (16, 45.5, 0.9, "#ffffff"), (20, 46, 0.8, "#ffffff")))
    _body(s)


def item_24(s):
    """pink: round wings with yellow eye spots"""
    up = "M29 27C26 19 18 12 11 13C5 14 5 23 9 28C13 32 22 31 29 29Z"
    lo = "M29 30C23 30 13 32 12 39C11 46 18 50 23 46C27 42 28 37 29 33Z"
    _wings(s, up, lo, ("#ffd0ec", "#f070b0", "#a02a70"), "#4a1030",
           spots=((15, 21, 3.6, "#ffe07a"), (15, 21, 1.8, "#4a1030"), (18, 41, 2.6, "#ffe07a"), (18, 41, 1.2, "#4a1030")),
           veins=False)
    _body(s)


def item_25(s):
    """yellow swallowtail: long tails on the lower wings, black stripes"""
    up = "M29 27C23 18 14 9 6 10C4 17 6 25 11 29C16 31 23 30 29 29Z"
    lo = "M29 30C23 31 15 33 14 38C13 42 15 44 17 44L15 53L20 45C24 43 28 38 29 33Z"
    _wings(s, up, lo, ("#fff8b0", "#f4d83a", "#a8a020"), "#2a2410",
           spots=((17, 41, 1.8, "#3a9ad0"), (21, 43, 1.2, "#e8583a")))
    for side in ("", "translate(60 0) scale(-1 1)"):
        if side:
            s.group(side)
        s.path("M13 13L20 28M9 18L16 29", "none", None, "#2a2410", 1.6)
        if side:
            s.end()
    _body(s)


# ---------- beetles (top view, head up) ----------
def _legs(s, pts, col=INK):
    d = ""
    for (x0, y0, x1, y1, x2, y2) in pts:
        d += f"M{x0} {y0}L{x1} {y1}L{x2} {y2}M{60 - x0} {y0}L{60 - x1} {y1}L{60 - x2} {y2}"
    s.line(d, col, 2, sil=True)


def item_26(s):
    """green scarab: oval, metallic green with a golden sheen"""
    _legs(s, [(22, 24, 14, 20, 11, 13), (21, 33, 11, 33, 8, 38), (23, 42, 15, 47, 13, 53)])
    s.line("M27 13Q24 8 20 7M33 13Q36 8 40 7", INK, 1.3, sil=True)
    s.shape(ell(30, 15.5, 6, 4.5), lin(s, "#3a8a4a", "#1a4a2a"), sw=1.1)
    s.shape(ell(30, 21.5, 10, 5.6), lin(s, "#5ad07a", "#1a6a3a"), sw=1.1)
    s.shape("M30 26C19 26 17 34 18 40C19 48 25 52 30 52C35 52 41 48 42 40C43 34 41 26 30 26Z",
            s.rad([(0, "#d8f0a0"), (35, "#5ad07a"), (100, "#1a5a32")], 35, 30, 75), sw=1.2)
    s.path("M30 27V51", "none", None, "#14402a", 1.2)
    s.path("M24 31Q22 40 25 48M36 31Q38 40 35 48", "none", None, "#f0e070", 0.9, ' stroke-opacity="0.6"')
    s.shine("M21 35Q22 29 27 28Q23 33 22 39Z", 0.5)
    s.shine(ell(27, 20, 3, 1.4), 0.4)


def item_27(s):
    """red beetle: round, red with black spots and a black head"""
    _legs(s, [(21, 25, 13, 22, 10, 16), (19, 33, 10, 34, 7, 39), (21, 41, 14, 46, 12, 51)])
    s.line("M27 15Q24 10 21 10M33 15Q36 10 39 10", INK, 1.3, sil=True)
    s.shape(ell(30, 19, 8, 5.5), "#2a1a14", sw=1.1)
    s.circle(26.5, 18, 1.7, "#ffffff")
    s.circle(33.5, 18, 1.7, "#ffffff")
    s.shape(circ(30, 35, 15.5), s.rad([(0, "#ffb08a"), (35, "#ee3a2a"), (100, "#8a1414")], 35, 30, 75), sw=1.3)
    s.path("M30 20V50.5", "none", None, "#2a1a14", 1.4)
    for x, y, r in ((23, 28, 3), (37, 28, 3), (21.5, 38, 2.6), (38.5, 38, 2.6), (26, 45, 2.3), (34, 45, 2.3), (30, 24, 2.2)):
        s.circle(x, y, r, "#2a1a14")
    s.shine("M19 31Q21 23 28 21Q22 27 21 34Z", 0.5)


def item_28(s):
    """blue stag beetle: long body with big curved mandibles"""
    _legs(s, [(24, 27, 16, 24, 14, 18), (23, 35, 14, 36, 11, 41), (24, 43, 17, 48, 15, 53)])
    # mandibles
    for sx in (1, -1):
        x = lambda v: 30 + sx * (v - 30)
        s.shape(f"M{x(27)} 15Q{x(19)} 12 {x(21)} 3Q{x(23)} 8 {x(26)} 9Q{x(25)} 6 {x(27)} 5Q{x(28)} 10 {x(30)} 13Z",
                lin(s, "#9a9af0", "#2a2a7a"), sw=1.1)
    s.shape(rrect(23.5, 12, 13, 8, 3.5), lin(s, "#6a6ae0", "#2a2a7a"), sw=1.1)
    s.shape(rrect(22.5, 19.5, 15, 8, 3), lin(s, "#7a7ae8", "#2a2a80"), sw=1.1)
    s.shape("M30 27C22 27 21 33 21 40C21 48 25 53 30 53C35 53 39 48 39 40C39 33 38 27 30 27Z",
            s.rad([(0, "#d0d0ff"), (35, "#6a6ae0"), (100, "#22226a")], 35, 30, 75), sw=1.2)
    s.path("M30 28V52", "none", None, "#14143a", 1.2)
    s.shine("M23.5 34Q24 29 28 28.5Q25 32 24.5 38Z", 0.5)
    s.shine(ell(27, 15, 2.4, 1.2), 0.45)


# ---------- fish (side view, facing left) ----------
def _fish(s, body, tail, fins, cols, stripes=None, eye=(15, 28)):
    s.shape(tail, lin(s, cols[3], cols[4]), sw=1.2)
    for d in fins:
        s.shape(d, lin(s, cols[3], cols[4]), sw=1)
    s.shape(body, s.rad([(0, cols[0]), (50, cols[1]), (100, cols[2])], 35, 25, 80), sw=1.3)
    if stripes:
        stripes()
    s.path("M20 23Q23 30 20 37", "none", None, cols[2], 1.2)
    s.circle(eye[0], eye[1], 3, "#ffffff", stroke=INK, sw=0.9)
    s.circle(eye[0] - 0.5, eye[1], 1.7, "#1a1a1a")
    s.circle(eye[0] - 1, eye[1] - 0.8, 0.6, "#ffffff")
    s.path("M7 33Q10 34 12 33", "none", None, INK, 1.1)


def item_29(s):
    """orange-red snapper: deep body, yellow fins"""
    body = "M6 31C8 22 18 16 29 17C39 18 46 24 48 30C46 36 39 42 29 43C18 43 8 38 6 31Z"
    tail = "M45 30L56 20Q53 30 56 41Z"
    fins = ["M22 18Q30 8 40 19Z", "M25 42Q31 50 38 41Z"]
    _fish(s, body, tail, fins, ("#ffd0a0", "#ff7a3a", "#b8361e", "#ffd05a", "#e0801a"),
          stripes=lambda: s.path("M26 22Q34 21 42 25M27 37Q35 38 42 35", "none", None, "#ffe0b0", 1, ' stroke-opacity="0.6"'))
    s.shine("M12 26Q17 20 26 19.5Q18 23 14 28Z", 0.45)


def item_30(s):
    """blue-silver fish: slim, with dark stripes on its back"""
    body = "M4 31C8 25 18 21 30 21C40 21 46 26 49 30C46 34 40 39 30 39C18 39 8 37 4 31Z"
    tail = "M46 30L57 21Q54 30 57 40Z"
    fins = ["M24 22Q32 14 39 22Z", "M27 38Q32 44 37 38Z"]

    def stripes():
        d = ""
        for x in (24, 29, 34, 39):
            d += f"M{x} 22.5Q{x + 2} 26 {x} 29"
        s.path(d, "none", None, "#1a3a5a", 1.6)
        s.path("M10 32Q28 36 46 31", "none", None, "#eaffff", 1.1, ' stroke-opacity="0.7"')
    _fish(s, body, tail, fins, ("#e8ffff", "#7ac8e0", "#2a5a8a", "#8ad0e8", "#2a6a8a"), stripes, eye=(14, 29))
    s.shine("M10 27Q16 23 24 22.5Q17 25.5 13 29Z", 0.45)


# ---------- door-handle halves (bronze) ----------
BRONZE = ("#ffe09a", "#e0a040", "#8a5218")


def _handle_half(s, side, gem):
    """side -1: the left half (the arc bulges to the left of its plate); +1: the right half"""
    if side > 0:
        s.push("translate(60 0) scale(-1 1)")
    # back plate
    s.shape(rrect(37, 8, 12, 44, 4), lin(s, "#c98446", "#6b3a1c", 0, 0, 100, 0), sw=1.2)
    for y in (12, 48):
        s.circle(43, y, 1.6, "#e8c25a", stroke=INK, sw=0.7)
    # half ring
    d = "M38 13C20 13 12 21 12 30C12 39 20 47 38 47L38 40C25 40 20 36 20 30C20 24 25 20 38 20Z"
    s.shape(d, s.rad([(0, BRONZE[0]), (50, BRONZE[1]), (100, BRONZE[2])], 30, 25, 80), sw=1.3)
    s.path("M36 16.5C23 16.5 15.5 23 15.5 30", "none", None, "#fff0c0", 1.2, ' stroke-opacity="0.8"')
    # carved bands
    s.path("M17 19.5L22 24M15.6 37.5L21.4 35", "none", None, BRONZE[2], 1.6)
    # the broken end where it meets its other half
    s.path("M38 13L39.5 16L37.5 18L38.5 20M38 40L39.5 42.5L37.5 44.5L38 47", "none", None, INK, 1.1)
    # gem on the plate
    s.sil(circ(43, 30, 4))
    s.circle(43, 30, 4, "#e8c25a", stroke=INK, sw=1)
    s.circle(43, 30, 2.6, rad(s, gem[0], gem[1]), stroke=INK, sw=0.6)
    s.circle(42.2, 29.2, 0.8, "#ffffff", 0.8)
    if side > 0:
        s.pop()


def item_31(s):
    _handle_half(s, -1, ("#a0f0e8", "#1f8a8a"))


def item_32(s):
    _handle_half(s, 1, ("#ffb0a0", "#b0281e"))


# ---------- chillies ----------
def item_33(s):
    """long red chilli, curved"""
    body = "M17 14C23 14 28 18 32 26C36 34 42 42 52 48C45 51 34 49 27 41C20 33 18 24 17 14Z"
    s.shape(body, lin(s, "#ff7a5a", "#a01a12", 0, 0, 100, 100, "#e8301e"), sw=1.3)
    s.path("M20 19Q23 30 31 38", "none", None, "#ffffff", 1.6, ' stroke-opacity="0.6"')
    s.shape("M14 16Q15 11 19 11Q22 12 22 15Q19 14 17 16Z", "#5aa03a", sw=1)
    s.corded("M17 11Q15 6 10 5", "#5aa03a", 2)


def item_34(s):
    """short plump orange chilli with lobes"""
    body = "M19 22C24 16 36 15 42 21C47 27 44 36 38 42C35 46 30 50 26 51C27 46 24 42 20 37C16 32 15 27 19 22Z"
    s.shape(body, s.rad([(0, "#ffe0a0"), (45, "#ffa030"), (100, "#c0501a")], 35, 30, 80), sw=1.3)
    s.path("M30 20Q28 32 26 48M38 22Q38 32 33 44", "none", None, "#c0601a", 1.2, ' stroke-opacity="0.7"')
    s.shine("M22 25Q25 20 30 19Q25 24 24 31Z", 0.5)
    s.shape("M24 19Q30 12 38 17Q35 21 30 19Q27 21 24 19Z", "#5aa03a", sw=1)
    s.corded("M31 16Q31 10 36 6", "#5aa03a", 2.2)


# ---------- the star ----------
def item_35(s):
    """a carved golden star that fits the star socket"""
    cx, cy = 30, 31.5
    pts = star_pts(cx, cy, 26, 11)
    s.shape(P(*pts), "#c08a2a", sw=1.4)
    light, dark = "#ffe890", "#e0a838"
    for i in range(5):
        tip = pts[2 * i]
        l, r = pts[2 * i - 1], pts[(2 * i + 1) % 10]
        ang = math.degrees(math.atan2(tip[1] - cy, tip[0] - cx))
        lit = -160 < ang < 10   # facets facing the upper-left light
        s.path(P((cx, cy), l, tip), light if lit else dark)
        s.path(P((cx, cy), tip, r), dark if lit else "#c08a2a")
    s.path(P(*pts), "none", None, INK, 1.4)
    d = "".join(f"M{cx} {cy}L{f(x)} {f(y)}" for x, y in pts)
    s.path(d, "none", None, "#9a6a1a", 0.8)
    s.circle(cx, cy, 3.4, "#fff4c0", stroke="#9a6a1a", sw=0.9)
    s.circle(20, 22, 1.5, "#ffffff", 0.8)
