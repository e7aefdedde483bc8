"""Item pictures 36..52: the four masks, the carved eye, tools and keys."""
import math

from items_base import INK, P, circ, ell, rrect, lin, rad, f, tapered, heart, qb

# ---------- masks: each its own outline and colour ----------
MASKS = {
    36: ("round", ("#ffb08a", "#e0503a", "#7e1a16")),       # red, round
    37: ("tall oval", ("#a8f0e8", "#2aa8a0", "#125a5a")),   # teal, tall oval with a pointed chin
    38: ("horned", ("#fff4b0", "#f0c03a", "#9a6212")),      # yellow, two horns
    39: ("square", ("#c8f0a0", "#5aa84a", "#25541f")),      # green, upright rounded square
}
HOLE = "#2a140a"


def mask_outline(n):
    """the outside of mask n (also what the wall's empty mask outline should show)"""
    if n == 36:
        return circ(30, 31, 21)
    if n == 37:
        return "M30 5C41 5 44 16 44 27C44 40 37 50 30 56C23 50 16 40 16 27C16 16 19 5 30 5Z"
    if n == 38:
        return ("M14 21C10 16 7 9 8 3C13 7 17 12 20 16C26 14 34 14 40 16C43 12 47 7 52 3C53 9 50 16 46 21"
                "C48 28 47 38 42 45C38 51 34 54 30 54C26 54 22 51 18 45C13 38 12 28 14 21Z")
    return rrect(14, 7, 32, 48, 6)


def _mask_base(s, n):
    _, (hi, mid, lo) = MASKS[n]
    d = mask_outline(n)
    s.shape(d, s.rad([(0, hi), (50, mid), (100, lo)], 35, 28, 80), sw=1.4)
    return hi, mid, lo


def item_36(s):
    """the round red mask: a carved rim, a painted brow, wide white eyes, a ridged nose and an
    open mouth with teeth, so that it reads as a face even at bag size"""
    hi, mid, lo = _mask_base(s, 36)
    s.path(circ(30, 31, 18.6), "none", None, lo, 1.6)
    # the painted brow: an arc of white dots under a dark ridge
    s.path("M15 22Q30 11 45 22", "none", None, lo, 3.2)
    d = ""
    for i in range(7):
        t = i / 6
        x = 17 + 26 * t
        y = 20.4 - 8.6 * 4 * t * (1 - t) * 0.62
        d += circ(x, y - 2.6, 1.05)
    s.path(d, "#fff3d6")
    for sx in (-1, 1):
        x = 30 + sx * 8
        s.path(f"M{x - 6} 27.5Q{x} 21.5 {x + 6} 27.5Q{x} 31.5 {x - 6} 27.5Z", "#fff3d6", None, lo, 1.1)
        s.circle(x, 27.3, 2.5, HOLE)
        s.path(f"M{30 + sx * 16} 33L{30 + sx * 12.5} 35M{30 + sx * 16} 37L{30 + sx * 12.5} 38.5", "none", None, "#fff3d6", 1.5)
    s.path("M30 26L26.5 37Q30 39 33.5 37Z", lo)
    s.path("M30 27L28.6 35.5", "none", None, hi, 1)
    s.path("M22 42Q30 38 38 42Q30 50 22 42Z", HOLE, None, lo, 1)
    s.path("M24.5 42.2L26 44.4L27.6 41.2L29.2 44.6L30.8 41.1L32.4 44.6L34 41.3L35.5 42.4", "none", None, "#fff3d6", 1.2)
    s.shine("M14 27Q16 15 27 11Q19 17 17 28Z", 0.45)


def item_37(s):
    hi, mid, lo = _mask_base(s, 37)
    s.path("M24 12Q30 8 36 12", "none", None, "#f09a4a", 2.2)
    for sx in (-1, 1):
        x = 30 + sx * 7
        s.path(f"M{x - 5} 25Q{x} 21 {x + 5} 25Q{x} 27 {x - 5} 25Z", HOLE, None, lo, 0.9)
        s.path(f"M{30 + sx * 10} 31V41M{30 + sx * 7} 33V44", "none", None, "#fff3d6", 1.6)
    s.path("M30 24L28 38Q30 40 32 38Z", lo)
    s.path("M26 45Q30 48 34 45Q30 46 26 45Z", HOLE, None, HOLE, 1.6)
    s.circle(30, 52, 1.4, "#f09a4a")
    s.shine("M19 22Q20 10 28 7Q22 14 21 24Z", 0.45)


def item_38(s):
    hi, mid, lo = _mask_base(s, 38)
    s.path("M10 6L17 15M50 6L43 15", "none", None, "#c8382a", 1.8)
    s.path("M20 22Q30 17 40 22", "none", None, "#c8382a", 2)
    for sx in (-1, 1):
        x = 30 + sx * 7.5
        s.path(f"M{x - 6} 30Q{x} 23 {x + 6} 30Q{x} 33 {x - 6} 30Z", "#fff3d6", None, lo, 1)
        s.circle(x, 29.5, 2.4, HOLE)
    s.path("M30 29L27.5 39H32.5Z", lo)
    s.path("M22 43L25 47L28 43L30 47L32 43L35 47L38 43Q30 51 22 43Z", "#fff3d6", None, "#c8382a", 1.2)
    s.path("M17 35L21 37M43 35L39 37", "none", None, "#c8382a", 2)
    s.shine("M16 27Q17 19 24 17Q19 22 18 30Z", 0.45)


def item_39(s):
    hi, mid, lo = _mask_base(s, 39)
    # forehead band with triangles
    s.path(rrect(14.7, 12, 30.6, 6, 1), "#f09a4a")
    s.path("M17 12L19.5 18L22 12ZM25.5 12L28 18L30.5 12ZM34 12L36.5 18L39 12Z", "#fff3d6")
    for x in (23, 37):
        s.path(rrect(x - 4.5, 23, 9, 6, 1.5), HOLE, None, lo, 0.9)
    s.path("M30 28L27 38H33Z", lo)
    s.path(rrect(21, 42, 18, 7, 1.5), HOLE, None, lo, 1)
    s.path("M24 42V45.5M27 42V45.5M30 42V45.5M33 42V45.5M36 42V45.5", "none", None, "#fff3d6", 1.4)
    s.path("M17 32H20M40 32H43M17 36H20M40 36H43", "none", None, "#fff3d6", 1.5)
    s.shine("M16.5 22Q17 12 22 10Q19 15 19 24Z", 0.45)


# ---------- the carved eye ----------
def item_40(s):
    d = "M6 31C14 16 46 16 54 31C46 46 14 46 6 31Z"
    s.shape(d, lin(s, "#e0a060", "#7a431f"), sw=1.4)
    s.path("M10 30C17 19 43 19 50 30", "none", None, "#5e2e14", 1.2)
    s.path("M11 31C18 22 42 22 49 31C42 40 18 40 11 31Z", lin(s, "#fffaf0", "#e0d4b8"), None, "#5e2e14", 1.2)
    s.circle(30, 31, 8.4, s.rad([(0, "#ffe07a"), (60, "#e0a030"), (100, "#9a5a12")], 40, 35, 70), stroke=INK, sw=1)
    s.circle(30, 31, 4.2, HOLE)
    s.circle(27.5, 28.5, 1.8, "#ffffff")
    s.path("M8 24L5 20M16 18L14 13M30 15V10M44 18L46 13M52 24L55 20", "none", None, "#7a431f", 1.8)
    s.line("M8 24L5 20M16 18L14 13M30 15V10M44 18L46 13M52 24L55 20", "#7a431f", 1.8, sil=True)
    s.shine("M10 30Q16 22 24 20Q16 25 13 31Z", 0.4)


# ---------- tools ----------
WOOD = ("#f0b870", "#b0703a", "#6b3a1c")
IRON = ("#e4ecf0", "#8a9aa8", "#3e4a58")


def item_41(s):
    """watering can: teal with copper bands, a long spout and drops"""
    s.push("translate(-3 0)")
    s.corded("M19 24Q29 6 39 24", "#2a8a86", 3.4)
    s.shape("M39 44L50 24L53.5 26L44 47Z", lin(s, "#5ac0c0", "#1f6f6a", 0, 0, 100, 0), sw=1.1)
    s.shape(ell(53, 23, 4.6, 2.4), "#e8a050", sw=1)
    body = "M16 24H42Q44 24 44 27L45 47Q45 51 41 51H17Q13 51 13 47L14 27Q14 24 16 24Z"
    s.shape(body, s.rad([(0, "#b8f0ec"), (45, "#4ab4b0"), (100, "#16605c")], 30, 25, 85), sw=1.4)
    s.path("M14 30H44M13.5 45H45", "none", None, "#e8a050", 2.4)
    s.path("M14 30H44M13.5 45H45", "none", None, "#9a5a1a", 0.6)
    s.shape(ell(29, 24, 13, 2.6), "#1f6f6a", sw=1.1)
    s.shine("M17 32Q17 40 18 44L21 44Q20 38 20 32Z", 0.45)
    for x, y in ((56, 30), (52, 33), (57, 37)):
        s.shape(f"M{x} {y - 2.6}Q{x + 2} {y} {x} {y + 1.6}Q{x - 2} {y} {x} {y - 2.6}Z", "#8ad8f0", sw=0.8)
    s.pop()


def item_42(s):
    """the scarecrow's coat: indigo with an orange zigzag trim and a patch"""
    left = [(30, 16), (23.5, 10), (13, 13), (5, 37), (12.5, 40), (16.5, 27), (16, 53), (30, 54)]
    right = [(60 - x, y) for x, y in reversed(left)]
    d = P(*(left + right[1:-1]))
    s.shape(d, s.rad([(0, "#a8c0f8"), (45, "#4a68c8"), (100, "#1e2a70")], 35, 25, 85), sw=1.4)
    s.path("M23.5 10L30 25L36.5 10Q30 13 23.5 10Z", "#7a3a1c", None, INK, 1.1)
    s.path("M30 25V54", "none", None, "#1a2260", 1.4)
    s.path("M17 48" + "".join(f"L{17 + i * 2.6} {48 if i % 2 == 0 else 51}" for i in range(1, 11)),
           "none", None, "#ffb040", 1.8)
    s.path("M6.5 34L12.5 37M53.5 34L47.5 37", "none", None, "#ffb040", 2.4)
    for y in (30, 37, 44):
        s.path(rrect(31, y - 1, 5, 2.4, 1), lin(s, *WOOD[:2]), None, INK, 0.7)
    s.path(rrect(19, 31, 7, 7, 1), "#e0783a", None, INK, 0.8)
    s.path("M19.5 32.5L25.5 32.5M19.5 36.5H25.5", "none", None, "#fff3d6", 0.7, ' stroke-dasharray="1 1"')
    s.shine("M14 16L8 34L11 35L16 19Z", 0.35)


def item_43(s):
    """a carrot with its leaves"""
    s.push("translate(-2 4) scale(0.94)")
    for ang, ln in ((-70, 17), (-40, 18), (-10, 15)):
        a = math.radians(ang)
        tip = (43 + math.cos(a) * ln, 17 + math.sin(a) * ln)
        nx, ny = -math.sin(a) * 3.4, math.cos(a) * 3.4
        mid = ((43 + tip[0]) / 2, (17 + tip[1]) / 2)
        s.shape(f"M43 17Q{f(mid[0] + nx)} {f(mid[1] + ny)} {f(tip[0])} {f(tip[1])}Q{f(mid[0] - nx)} {f(mid[1] - ny)} 43 17Z",
                lin(s, "#8ad05a", "#2f7a3e"), sw=1)
    body = tapered((44, 17), (32, 26), (11, 51), 15, 2.4, 12)
    s.shape(body, lin(s, "#ffc070", "#d0561a", 0, 0, 100, 100, "#ff8a2a"), sw=1.3)
    d = ""
    for t in (0.2, 0.38, 0.55, 0.7):
        x, y = qb((44, 17), (32, 26), (11, 51), t)
        w = (15 + (2.4 - 15) * t) / 2
        d += f"M{f(x - w * 0.6)} {f(y - w * 0.5)}l{f(w * 0.5)} {f(w * 0.45)}"
    s.path(d, "none", None, "#a8400e", 1.2)
    s.shine("M38 18Q32 22 28 30Q33 24 40 21Z", 0.5)
    s.pop()


def item_44(s):
    """drumstick: a wooden stick with a padded leather head"""
    s.shape(tapered((9, 53), (22, 38), (39, 21), 4.4, 5.6, 6), lin(s, *WOOD[:2], 0, 0, 100, 0), sw=1.2)
    s.path("M12 47L15 49.5M14 44.5L17 47M16 42L19 44.5", "none", None, "#c2553a", 2)
    s.sil(circ(44, 16, 9.5))
    s.circle(44, 16, 9.5, s.rad([(0, "#fff6dc"), (55, "#e6c890"), (100, "#a07840")], 35, 30, 75), stroke=INK, sw=1.3)
    s.path("M36 20Q42 22 48 25M37 14Q43 18 49 23", "none", None, "#a07840", 1)
    s.path(P((35.5, 22), (38, 25.5), (41, 23), (38.5, 19.5)), "#c2553a", None, INK, 0.9)
    s.shine(ell(41, 12.5, 3.4, 2.2), 0.6)


def item_45(s):
    """a chunky wooden peg: round head, grooved shaft, pointed end"""
    s.push("rotate(22 30 30)")
    s.shape("M24 20H36V42L30 55L24 42Z", lin(s, WOOD[0], WOOD[2], 0, 0, 100, 0, WOOD[1]), sw=1.3)
    s.path("M24 36H36M24 38.5H36", "none", None, WOOD[2], 1)
    s.path("M27 22V34M32 24V33", "none", None, "#8a4a24", 0.8)
    s.shape(ell(30, 17, 11, 6.5), s.rad([(0, "#ffe0a8"), (60, WOOD[0]), (100, WOOD[1])], 40, 35, 70), sw=1.3)
    s.path(ell(30, 16, 6, 3), "none", None, "#a0602e", 0.9)
    s.shine("M25 22V34L26.5 34V22Z", 0.5)
    s.pop()


def item_46(s):
    """kitchen knife: broad steel blade, wooden handle with brass rivets"""
    s.push("rotate(-38 30 30)")
    s.shape("M4 26H22V34H6Q3 34 3 31V29Q3 26 4 26Z", lin(s, WOOD[0], WOOD[2], 0, 0, 0, 100, WOOD[1]), sw=1.2)
    for x in (8, 16):
        s.circle(x, 30, 1.4, "#e8c25a", stroke=INK, sw=0.6)
    s.shape(rrect(21, 24.5, 4, 11, 1), lin(s, *IRON[:2], 0, 0, 0, 100), sw=1)
    s.shape("M25 25H50Q56 25 58 27Q54 34 46 36H25Z", lin(s, IRON[0], IRON[2], 0, 0, 0, 100, IRON[1]), sw=1.3)
    s.path("M25 27.5H52", "none", None, "#ffffff", 1.2, ' stroke-opacity="0.8"')
    s.path("M27 34H45Q51 34 55 30", "none", None, "#f4fbff", 0.9)
    s.pop()


def item_47(s):
    """hammer: iron head on a wooden handle"""
    s.push("rotate(32 30 30) translate(30 31) scale(0.9) translate(-30 -31)")
    s.shape(rrect(27, 16, 6, 41, 2.6), lin(s, WOOD[0], WOOD[2], 0, 0, 100, 0, WOOD[1]), sw=1.2)
    s.path("M27.5 46H32.5M27.5 49H32.5M27.5 52H32.5", "none", None, "#c2553a", 1.6)
    s.shape("M10 9Q10 7 12 7H46L50 5V22L46 20H12Q10 20 10 18Z", lin(s, IRON[0], IRON[2], 0, 0, 0, 100, IRON[1]), sw=1.3)
    s.path("M12 10.5H46", "none", None, "#ffffff", 1.2, ' stroke-opacity="0.8"')
    s.path("M22 7V20M38 7V20", "none", None, "#3e4a58", 0.9, ' stroke-opacity="0.6"')
    s.pop()


def item_49(s):
    """crowbar: a dark iron bar with a hooked claw and a red grip"""
    s.push("translate(-1 -1.5)")
    d = "M12 53L40 15Q45 8 50 11Q55 14 52 20"
    s.corded(d, "#5a6a7a", 4.6, edge=INK)
    s.path("M12.5 51.5L40.5 14Q45 8.5 49.5 11", "none", None, "#b8c8d4", 1.4)
    s.line("M12 53L20 42", "#d8402a", 4.8)
    s.path("M13 50L18 43.5", "none", None, "#ff9a7a", 1.2)
    s.path("M53.5 19.5L55 23.5M50.5 21L50 25", "none", None, INK, 1.6)
    s.line("M53.5 19.5L55 23.5M50.5 21L50 25", INK, 1.6, sil=True)
    s.pop()


# ---------- keys ----------
GOLDK = ("#fff4b0", "#f0c040", "#8a5a12")
BRONZEK = ("#ffd0a0", "#c8803a", "#6a3a1a")
BRASS = ("#fff8c8", "#e8c860", "#8a6a1a")


def _shaft(s, x0, x1, y, h, cols):
    s.shape(rrect(x0, y - h / 2, x1 - x0, h, h / 2.5), lin(s, cols[0], cols[2], 0, 0, 0, 100, cols[1]), sw=1.2)


def item_48(s):
    """the gate key: a big golden key with a heart-shaped bow"""
    s.push("rotate(38 30 30)")
    _shaft(s, 20, 55, 30, 5.4, GOLDK)
    s.shape("M45 31H55V41H52V37H49V41H45Z", lin(s, GOLDK[0], GOLDK[2], 0, 0, 0, 100, GOLDK[1]), sw=1.2)
    s.shape(rrect(22, 26, 4, 8, 1.4), lin(s, *GOLDK[1:], 0, 0, 0, 100), sw=1)
    s.push("rotate(-90 12 30)")
    s.shape(heart(12, 30, 22, 20), s.rad([(0, GOLDK[0]), (55, GOLDK[1]), (100, GOLDK[2])], 35, 30, 75), sw=1.3)
    s.pop()
    s.path(ell(10.5, 30, 3.6, 3.2), "#6a3a0a", None, INK, 1)
    s.path("M23 28.4H54", "none", None, "#ffffff", 1, ' stroke-opacity="0.7"')
    s.pop()


def item_50(s):
    """the bolt key: an iron T-handle with a square socket at its end"""
    s.push("rotate(-18 30 30)")
    s.shape(rrect(27.2, 14, 5.6, 32, 2), lin(s, IRON[0], IRON[2], 0, 0, 100, 0, IRON[1]), sw=1.2)
    s.shape(rrect(12, 7, 36, 8, 4), lin(s, IRON[0], IRON[2], 0, 0, 0, 100, IRON[1]), sw=1.3)
    s.circle(30, 11, 2.6, "#c2553a", stroke=INK, sw=0.9)
    s.shape(rrect(23, 42, 14, 13, 2), lin(s, IRON[0], IRON[2], 0, 0, 100, 0, IRON[1]), sw=1.3)
    s.path(rrect(26.5, 45.5, 7, 7, 0.8), "#1a2028", None, INK, 0.8)
    s.path("M14 9H46", "none", None, "#ffffff", 1, ' stroke-opacity="0.7"')
    s.path("M25 43.5H35", "none", None, "#ffffff", 0.9, ' stroke-opacity="0.6"')
    s.path("M37 47Q35 50 37 53", "none", None, "#c0602a", 1.2, ' stroke-opacity="0.7"')
    s.pop()


def item_51(s):
    """the bronze key: ring bow, green patina, two teeth"""
    s.push("rotate(42 30 30)")
    _shaft(s, 21, 54, 30, 5, BRONZEK)
    s.shape("M44 31H54V42H50.5V37.5H47.5V40H44Z", lin(s, BRONZEK[0], BRONZEK[2], 0, 0, 0, 100, BRONZEK[1]), sw=1.2)
    ring = circ(13, 30, 10.5) + "M13 25A5 5 0 1 1 13 35A5 5 0 1 1 13 25Z"
    s.sil(circ(13, 30, 10.5))
    s.path(ring, s.rad([(0, BRONZEK[0]), (55, BRONZEK[1]), (100, BRONZEK[2])], 35, 30, 75), None, INK, 1.3,
           ' fill-rule="evenodd"')
    s.path(circ(13, 30, 5), "none", None, INK, 1.1)
    s.path(circ(10, 22.5, 1.6) + circ(20, 34, 1.3) + circ(36, 31, 1.1) + circ(49, 39, 1.2), "#5ab8a0", 0.85)
    s.path("M24 28.4H53", "none", None, "#fff0d8", 1, ' stroke-opacity="0.7"')
    s.pop()


def item_52(s):
    """the chest key: a small brass key with a clover bow and a red tassel"""
    # tassel hangs straight down from the bow, so it is drawn outside the turned key
    s.corded("M13 24Q11 31 13 37", "#c2553a", 1.4)
    s.shape("M13 36L9.5 51Q13 53.5 16.5 51Z", lin(s, "#f0604a", "#9a2418"), sw=1.1)
    s.path("M11.5 41L11 50M13 41V51M14.5 41L15 50", "none", None, "#ffb09a", 0.7)
    s.shape(ell(13, 37, 2.6, 2), "#e8c25a", sw=0.9)
    s.push("rotate(35 30 30)")
    _shaft(s, 14, 51, 30, 5.2, BRASS)
    s.shape("M42 31.5H51V40H47.5V36.5H45V39H42Z", lin(s, BRASS[0], BRASS[2], 0, 0, 0, 100, BRASS[1]), sw=1.2)
    s.shape(rrect(19, 26.5, 3.4, 7, 1.2), lin(s, *BRASS[1:], 0, 0, 0, 100), sw=1)
    lobes = ((11.5, 24.5), (11.5, 35.5), (5.5, 30))
    s.sil("".join(circ(x, y, 5.6) for x, y in lobes))
    fill = s.rad([(0, BRASS[0]), (55, BRASS[1]), (100, BRASS[2])], 35, 30, 75)
    s.path("".join(circ(x, y, 5.6) for x, y in lobes), INK)
    s.path("".join(circ(x, y, 4.5) for x, y in lobes) + circ(11, 30, 5), fill)
    s.path(circ(11, 30, 2.4), "#6a4a0a", None, INK, 0.9)
    s.path("M23 28.4H50", "none", None, "#ffffff", 1, ' stroke-opacity="0.7"')
    s.pop()
