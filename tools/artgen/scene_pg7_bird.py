"""The great gate's bird on a basket (`win8`): a macaw sits on the lid of a woven basket in front
of the left pillar's foot; tapped, it flaps up and away, the lid tumbles off and the basket shows
the carrot (item 43).

The gate's lower bolt band crosses the left pillar at y 352..376 and is drawn over everything in
the place, so the bird rests below it and flies out low to the left before it climbs."""
import math
import sys

sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import SVG, f  # noqa: E402
from scene_pg7_geo import *  # noqa: E402,F403
from scene_pg7_anim import placement, still, pw  # noqa: E402

FRAMES = 16
# the basket's foot (the middle of its bottom) on the stage; the clip's own origin
FOOT = (BASKET_SPOT[0] + BASKET_SPOT[2] / 2, 436)
RIM_Y, RIM_RX, RIM_RY = -27, 33, 6.5      # the basket's mouth
LID_Y = RIM_Y - 1                          # where the lid's base sits on the mouth
PERCH = (-6, LID_Y - 9.6)                  # the bird's feet on the lid's dome
CARROT = {"x": 2, "y": -31, "rotation": -25, "scale": 0.78}   # the carrot standing in the basket

STRAW = ("#f0c878", "#d49a52", "#a86a30", "#6e4020")
RED, RED_D, YEL, GRN, BLU, BLU_D = "#e8402e", "#a82418", "#ffcc3a", "#3aa85a", "#2a78d8", "#1a4a9a"
INK = "#3a1c0e"


def local(x, y):
    return x - FOOT[0], y - FOOT[1]


# ---------------------------------------------------------------- the basket

BW, BH, BOX, BOY = 90, 44, 45, 38          # basket canvas and the foot inside it


def basket_back_svg(path):
    """the ground shadow, the back of the rim and the dark inside of the basket"""
    s = SVG(BW, BH)
    s.group(f"translate({BOX} {BOY})")
    s.ellipse(2, 1, 42, 4.5, "#2a1a0c", 0.3)
    s.ellipse(0, RIM_Y, RIM_RX, RIM_RY, s.lin([(0, STRAW[0]), (100, STRAW[2])]), stroke=STRAW[3], sw=1)
    s.ellipse(0, RIM_Y + 0.6, RIM_RX - 3.5, RIM_RY - 1.6, s.lin([(0, "#4a2a12"), (100, "#1e0e06")]))
    # the weave of the back wall, seen inside
    d = "".join(f"M{f(x)} {f(RIM_Y - 3.6 + abs(x) * 0.03)}v3" for x in range(-24, 26, 6))
    s.path(d, stroke="#6e4424", sw=1.1)
    s.end()
    s.save(path)


def basket_front_svg(path):
    """the woven front of the basket with a painted band and the braided front of the rim"""
    s = SVG(BW, BH)
    s.group(f"translate({BOX} {BOY})")
    r, ry = RIM_RX, RIM_Y
    lip = 2 * (ry + RIM_RY) - ry          # control point of the rim's front arc
    body = (f"M{-r} {ry}C{-r - 4} {ry + 9} {-r - 1} {ry + 21} -26 -1Q0 4 26 -1"
            f"C{r + 1} {ry + 21} {r + 4} {ry + 9} {r} {ry}Q0 {f(lip)} {-r} {ry}Z")
    s.path(body, s.lin([(0, STRAW[2]), (30, STRAW[0]), (55, STRAW[1]), (100, STRAW[3])], 0, 0, 100, 0), stroke=STRAW[3], sw=1.2)

    def row(y):
        """a curve across the front at height y (following the basket's roundness)"""
        w = r + 3 - abs(y - ry - 13) * 0.16
        return w, f"M{f(-w)} {f(y)}Q0 {f(y + 6.5)} {f(w)} {f(y)}"

    # woven rows: horizontal strands and the short stakes between them, staggered
    d = ""
    for y in (ry + 12, ry + 18, ry + 24):
        d += row(y)[1]
    s.path(d, stroke=STRAW[3], sw=0.9, extra=' stroke-opacity="0.7"')
    d = ""
    for k, y in enumerate((ry + 8.5, ry + 15, ry + 21)):
        w = row(y)[0]
        for i in range(-5, 6):
            x = (i + (0.5 if k % 2 else 0)) * w / 5.6
            if abs(x) > w - 3:
                continue
            sag = 6.5 * (1 - (x / w) ** 2) / 2
            d += f"M{f(x)} {f(y + sag - 2)}v4"
    s.path(d, stroke=STRAW[2], sw=2.4)
    # the painted band: teal with a yellow zigzag and red dots
    w, top = row(ry + 5)
    s.path(f"M{f(-w)} {f(ry + 3)}Q0 {f(ry + 10)} {f(w)} {f(ry + 3)}L{f(w - 0.5)} {f(ry + 8)}Q0 {f(ry + 15)} {f(-w + 0.5)} {f(ry + 8)}Z", "#2f8f8a", stroke="#1e5a56", sw=0.8)
    zz = []
    for i in range(13):
        x = -w + 3 + i * (2 * w - 6) / 12
        sag = 7 * (1 - (x / w) ** 2) / 2
        zz.append((x, ry + 5.5 + sag + (-1.6 if i % 2 else 1.6)))
    s.path("M" + " ".join(f"{f(x)} {f(y)}" for x, y in zz), stroke=YEL, sw=1.2)
    # the braided front of the rim
    s.path(f"M{-r} {ry}Q0 {f(lip)} {r} {ry}", stroke=STRAW[1], sw=4.2)
    d = ""
    for i in range(-7, 8):
        t = (i + 7) / 14
        x = -r + 2 * r * t
        y = (1 - t) ** 2 * ry + 2 * (1 - t) * t * lip + t * t * ry
        d += f"M{f(x - 1.6)} {f(y - 1.8)}l3 3.4"
    s.path(d, stroke=STRAW[3], sw=1)
    s.path(f"M{-r + 3} {ry - 0.6}Q0 {f(lip - 1.6)} {r - 3} {ry - 0.6}", stroke="#fff0c8", sw=0.9, extra=' stroke-opacity="0.55"')
    # light on the left cheek of the basket
    s.path(f"M{-r + 3} {ry + 7}Q{-r + 1} {ry + 16} -24 {ry + 23}", stroke="#fff0c8", sw=1.6, extra=' stroke-opacity="0.35"')
    s.end()
    s.save(path)


LW, LH, LOX, LOY = 78, 24, 39, 15          # lid canvas; registration at the middle of its base


def lid_svg(path):
    """the basket's woven lid, a low dome with a red ring and a little loop handle"""
    s = SVG(LW, LH)
    s.group(f"translate({LOX} {LOY})")
    rx = RIM_RX + 2.5
    s.path(f"M{f(-rx)} 0Q{f(-rx + 2)} -9 0 -10Q{f(rx - 2)} -9 {f(rx)} 0Q0 8 {f(-rx)} 0Z",
           s.lin([(0, STRAW[0]), (55, STRAW[1]), (100, STRAW[2])]), stroke=STRAW[3], sw=1.1)
    # concentric strands on the dome
    d = "".join(f"M{f(-rx * k)} {f(-10 + 10 * k * k - 1)}Q0 {f(-10 + 10 * k * k + 2.5 * k)} {f(rx * k)} {f(-10 + 10 * k * k - 1)}" for k in (0.35, 0.62, 0.86))
    s.path(d, stroke=STRAW[2], sw=0.9)
    k = 0.74
    s.path(f"M{f(-rx * k)} {f(-10 + 10 * k * k - 1)}Q0 {f(-10 + 10 * k * k + 2)} {f(rx * k)} {f(-10 + 10 * k * k - 1)}", stroke="#d8483a", sw=2)
    # the braided edge
    s.path(f"M{f(-rx)} 0Q0 8 {f(rx)} 0", stroke=STRAW[2], sw=3)
    d = "".join(f"M{f(x - 1.4)} {f(4 * (1 - (x / rx) ** 2) - 1.4)}l2.6 2.8" for x in range(-31, 33, 5))
    s.path(d, stroke=STRAW[3], sw=0.9)
    # the loop handle right of the top
    s.path("M7 -9.6Q10 -15 13 -9.2", stroke=STRAW[3], sw=2.2)
    s.path("M7 -9.6Q10 -14 13 -9.2", stroke=STRAW[0], sw=0.9)
    s.path(f"M{f(-rx + 8)} -4Q-14 -9.4 -2 -9.6", stroke="#fff0c8", sw=1.1, extra=' stroke-opacity="0.5"')
    s.end()
    s.save(path)


# ---------------------------------------------------------------- the bird (a macaw, facing left)

def head(s, x, y, r):
    """the red head with its white face patch, eye and hooked beak; centre (x, y)"""
    s.circle(x, y, r, s.rad([(0, "#ff6a4a"), (100, RED)], 40, 35, 70), stroke=RED_D, sw=0.6)
    s.ellipse(x - r * 0.42, y + r * 0.02, r * 0.55, r * 0.44, "#fff4e8")
    s.circle(x - r * 0.42, y - r * 0.08, r * 0.24, "#2a1408")
    s.circle(x - r * 0.48, y - r * 0.16, r * 0.08, "#ffffff")
    bx = x - r * 0.86
    s.path(f"M{f(bx)} {f(y - r * 0.38)}Q{f(bx - r * 0.9)} {f(y - r * 0.5)} {f(bx - r * 0.78)} {f(y + r * 0.62)}"
           f"Q{f(bx - r * 0.5)} {f(y + r * 0.2)} {f(bx + r * 0.08)} {f(y + r * 0.3)}Z", "#f2e6cc", stroke="#5a4a38", sw=0.5)
    s.path(f"M{f(bx + r * 0.08)} {f(y + r * 0.3)}Q{f(bx - r * 0.36)} {f(y + r * 0.4)} {f(bx - r * 0.5)} {f(y + r * 0.56)}"
           f"Q{f(bx - r * 0.1)} {f(y + r * 0.78)} {f(bx + r * 0.28)} {f(y + r * 0.52)}Z", "#3a2a20")


def tail(s, x0, y0, x1, y1, wd):
    """two long tail feathers, red over blue, from the rump (x0, y0) to (x1, y1)"""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * wd, dx / ln * wd
    mx, my = x0 + dx * 0.5, y0 + dy * 0.5
    s.path(f"M{f(x0 + nx)} {f(y0 + ny)}Q{f(mx + nx * 1.4)} {f(my + ny * 1.4)} {f(x1 + dx * 0.06)} {f(y1 + dy * 0.06 + 2)}"
           f"Q{f(mx)} {f(my + 1)} {f(x0 - nx * 0.6)} {f(y0 - ny * 0.6)}Z", BLU, stroke=BLU_D, sw=0.5)
    s.path(f"M{f(x0 - nx)} {f(y0 - ny)}Q{f(mx - nx * 1.3)} {f(my - ny * 1.3)} {f(x1)} {f(y1)}"
           f"Q{f(mx + nx * 0.2)} {f(my + ny * 0.2)} {f(x0 + nx * 0.5)} {f(y0 + ny * 0.5)}Z", RED, stroke=RED_D, sw=0.5)
    s.path(f"M{f(x0)} {f(y0)}Q{f(mx - nx * 0.3)} {f(my - ny * 0.3)} {f(x1 - dx * 0.08)} {f(y1 - dy * 0.08)}", stroke="#ffb0a0", sw=0.6, extra=' stroke-opacity="0.7"')


SIT_W, SIT_H, SIT_OX, SIT_OY = 38, 30, 15, 24   # sitting bird canvas; registration at its feet


def bird_sit_svg(path):
    """the macaw perched, leaning forward a little, its long tail hanging down behind"""
    s = SVG(SIT_W, SIT_H)
    s.group(f"translate({SIT_OX} {SIT_OY})")
    tail(s, 3, -6, 21, 4.5, 2.4)
    s.group("rotate(-20 1 -9)")
    s.ellipse(1, -9, 6, 8.2, s.rad([(0, "#ff7a58"), (60, RED), (100, RED_D)], 35, 35, 70), stroke=RED_D, sw=0.6)
    s.end()
    # the folded wing: blue flight feathers, a green band and yellow shoulders
    s.path("M-2 -13Q6 -15.5 10 -2Q9 0.5 5 -0.5Q-1 -5 -2 -13Z", BLU, stroke=BLU_D, sw=0.6)
    s.path("M-2 -13Q5 -14.6 7.6 -6Q4 -5.4 1.4 -7.4Q-1.2 -9.6 -2 -13Z", GRN)
    s.path("M-2 -13Q3.6 -14 5.2 -9.6Q2.6 -9.4 0.6 -10.6Q-1.4 -11.6 -2 -13Z", YEL)
    s.path("M4 -2.6l4 1.2M3 -4.4l4.6 1.4", stroke=BLU_D, sw=0.5)
    head(s, -3, -16, 5.2)
    # feet gripping the lid
    s.path("M-3.4 -1.2q-1 1.4 0.4 1.6M-1 -1q-0.6 1.4 0.8 1.4M1.6 -1.6q0 1.6 1.4 1.4", stroke="#6a5e58", sw=1.3)
    s.end()
    s.save(path)


FLY_W, FLY_H, FLY_OX, FLY_OY = 56, 48, 22, 24   # flying bird canvas; registration at its body


def bird_fly_svg(path, pose):
    """the macaw in flight, facing left: pose 1 wings up, 2 wings spread level, 3 wings down"""
    s = SVG(FLY_W, FLY_H)
    s.group(f"translate({FLY_OX} {FLY_OY})")
    far = {1: "M-1 -2Q2 -14 10 -19Q9 -8 5 -1Z", 2: "M0 -2Q8 -9 17 -9Q12 -4 6 0Z", 3: "M0 -2Q5 -8 11 -10Q9 -4 5 0Z"}[pose]
    s.path(far, BLU_D, stroke="#10306a", sw=0.5)
    tail(s, 6, 0.5, 31, 5, 2.2)
    s.ellipse(0, 0.5, 9.5, 5, s.rad([(0, "#ff7a58"), (60, RED), (100, RED_D)], 40, 30, 70), stroke=RED_D, sw=0.6)
    s.path("M3 4.6l3 1.4M5 4.4l2.6 0.6", stroke="#6a5e58", sw=1.1)
    head(s, -9.4, -2, 4.8)
    if pose == 1:
        near, g = "M-5 -1Q-7 -14 1 -22Q5 -20 7 -13Q7 -6 5 -1Z", s.lin([(0, BLU), (45, BLU), (70, GRN), (100, YEL)], 50, 0, 50, 100)
        lines = "M1 -20l0.6 5M4 -18l-0.4 5M6 -14l-1.4 4"
    elif pose == 2:
        near, g = "M-5 -1Q-2 -10 12 -11Q22 -10 24 -7Q15 -3 6 1Z", s.lin([(0, YEL), (30, GRN), (55, BLU), (100, BLU)], 0, 50, 100, 50)
        lines = "M15 -10l-1.6 4.4M19 -9l-1.8 3.8M22 -7.6l-2.4 2.4"
    else:
        near, g = "M-5 1Q-8 13 -1 21Q4 20 6 13Q7 6 5 1Z", s.lin([(0, YEL), (30, GRN), (55, BLU), (100, BLU)], 50, 0, 50, 100)
        lines = "M-1 19l1 -5M2 18.6l0 -5M5 14l-1.4 -4"
    s.path(near, g, stroke=BLU_D, sw=0.6)
    s.path(lines, stroke=BLU_D, sw=0.6)
    s.end()
    s.save(path)


def feather_svg(path, col, dark):
    s = SVG(8, 16)
    s.path("M4 0.5Q8 7 4.4 15.5Q0 7 4 0.5Z", col, stroke=dark, sw=0.5)
    s.path("M4 2V15", stroke=dark, sw=0.6)
    s.save(path)


def puff_svg(path):
    s = SVG(60, 20)
    s.ellipse(30, 12, 29, 8, s.rad([(0, "#f6e4bc", 0.9), (60, "#e8cc96", 0.5), (100, "#e8cc96", 0)]))
    s.save(path)


def glint_svg(path):
    s = SVG(24, 24)
    s.circle(12, 12, 8, s.rad([(0, "#fffbe8", 0.8), (100, "#ffe8a0", 0)]))
    s.path("M12 0Q13 11 24 12Q13 13 12 24Q11 13 0 12Q11 11 12 0Z", "#ffffff")
    s.save(path)


# ---------------------------------------------------------------- the trigger

# the bird's flight, body centre on the stage for frames 3..13: out low to the left under the
# pillar's band, then climbing away past the scarecrow and out over the left edge; the wing
# beats stay clear of the band (its pictures are drawn over the bird)
FLIGHT = [(3, 163, 389, 2), (4, 140, 392, 3), (5, 113, 390, 2), (6, 88, 380, 3), (7, 67, 360, 1),
          (8, 48, 336, 2), (9, 30, 310, 3), (10, 12, 283, 1), (11, -6, 255, 2), (12, -25, 226, 3),
          (13, -46, 196, 1)]
# the lid's base centre on the stage and its tilt: kicked off to the right, it lands and rocks
LID_PATH = [(1, 174, 408, 0), (2, 174, 408.8, 0), (3, 176.5, 407, 7), (4, 185, 401, 19),
            (5, 197, 398, 33), (6, 209, 401, 45), (7, 220, 410, 40), (8, 229, 421, 22),
            (9, 235, 430, 5), (10, 237.5, 429, -6), (11, 238.5, 430, 3), (12, 239, 430, -1.5),
            (13, 239, 430, 0)]


def flight_rotation(k):
    """the tilt of the body along its path (it faces left; nose up is clockwise)"""
    a = FLIGHT[max(0, k - 1)]
    b = FLIGHT[min(len(FLIGHT) - 1, k + 1)]
    dx, dy = b[1] - a[1], b[2] - a[2]
    ang = math.degrees(math.atan2(-dy, -dx))   # 0 when flying straight to the left
    return 0.6 * ang


def bird(A, art_dir):
    """draws the bird and basket, registers the art with A and returns the symbols"""
    basket_back_svg(f"{art_dir}/pg7_basketback.svg")
    A("pg7_basketback", BW, BH, BOX, BOY)
    basket_front_svg(f"{art_dir}/pg7_basketfront.svg")
    A("pg7_basketfront", BW, BH, BOX, BOY)
    # the same basket front and lid once the bird is gone let the pointer through to the carrot
    A("pg7_basketfront_open", BW, BH, BOX, BOY, hit="none", file="pg7_basketfront")
    lid_svg(f"{art_dir}/pg7_basketlid.svg")
    A("pg7_basketlid", LW, LH, LOX, LOY)
    A("pg7_basketlid_off", LW, LH, LOX, LOY, hit="none", file="pg7_basketlid")
    bird_sit_svg(f"{art_dir}/pg7_bird0.svg")
    A("pg7_bird0", SIT_W, SIT_H, SIT_OX, SIT_OY)
    for p in (1, 2, 3):
        bird_fly_svg(f"{art_dir}/pg7_bird{p}.svg", p)
        A(f"pg7_bird{p}", FLY_W, FLY_H, FLY_OX, FLY_OY, hit="none")
    for tag, col, dark in (("r", RED, RED_D), ("y", YEL, "#b08a20"), ("b", BLU, BLU_D)):
        feather_svg(f"{art_dir}/pg7_bfeather{tag}.svg", col, dark)
        A(f"pg7_bfeather{tag}", 8, 16, 4, 2, hit="none")
    puff_svg(f"{art_dir}/pg7_basketpuff.svg")
    A("pg7_basketpuff", 60, 20, 30, 12, hit="none")
    glint_svg(f"{art_dir}/pg7_glint.svg")
    A("pg7_glint", 24, 24, 12, 12, hit="none")

    L = FRAMES
    px, py = PERCH
    m = {"layers": [{"name": "basket", "items": [
        still("art", "pg7_basketback"), still("art", "pg7_basketfront"),
        still("art", "pg7_basketlid", y=LID_Y), still("art", "pg7_bird0", x=px, y=py)]}]}

    def lid(fr):
        pts = [(fr_, local(x, y)[0], local(x, y)[1], r) for fr_, x, y, r in LID_PATH]
        return {"x": pw(fr, [(p[0], p[1]) for p in pts]), "y": pw(fr, [(p[0], p[2]) for p in pts]),
                "rotation": pw(fr, [(p[0], p[3]) for p in pts])}

    birds = [still("art", "pg7_bird0", 2, 2, x=px, y=py + 0.4, scaleX=1.08, scaleY=0.84)]
    for k, (fr, x, y, pose) in enumerate(FLIGHT):
        lx, ly = local(x, y)
        sc = 0.9 + 0.3 * (fr - 3) / 10
        birds.append(still("art", f"pg7_bird{pose}", fr, fr, x=round(lx, 1), y=round(ly, 1),
                           rotation=round(flight_rotation(k), 1), scale=round(sc, 3)))

    fx = []
    # three feathers shaken loose behind the bird drift down to the ground and fade
    for tag, x0, x1, f0, sway in (("r", 156, 146, 4, 0.0), ("y", 150, 130, 5, 1.6), ("b", 162, 188, 4, 3.1)):
        def feather(fr, tag=tag, x0=x0, x1=x1, f0=f0, sway=sway):
            t = (fr - f0) / (15 - f0)
            x, y = local(x0 + (x1 - x0) * t + 4 * math.sin(fr * 1.1 + sway), pw(fr, [(f0, 388), (f0 + 2, 383, "out"), (15, 429, "in")]))
            return {"x": x, "y": y, "rotation": 40 * math.sin(fr * 1.1 + sway) + 20, "alpha": pw(fr, [(f0, 1), (13, 1), (15, 0)])}
        fx.append(placement("art", f"pg7_bfeather{tag}", f0, 15, feather))
    # a puff of dust where the lid lands, and a glint on the carrot
    lx, ly = local(239, 434)
    fx.append(placement("art", "pg7_basketpuff", 9, 13, lambda fr: {
        "x": lx, "y": ly, "scaleX": pw(fr, [(9, 0.5), (13, 1.4, "out")]), "scaleY": pw(fr, [(9, 0.5), (13, 1.1, "out")]),
        "alpha": pw(fr, [(9, 0.9), (13, 0, "in")])}))
    gx, gy = CARROT["x"] + 8, CARROT["y"] - 12
    fx.append(placement("art", "pg7_glint", 10, 15, lambda fr: {
        "x": gx, "y": gy, "scale": pw(fr, [(10, 0.2), (12, 0.6, "out"), (15, 0.2, "in")]),
        "rotation": pw(fr, [(10, 0), (15, 60)]), "alpha": pw(fr, [(10, 0), (12, 0.85, "out"), (14, 0.7), (15, 0.1)])}))

    layers = [
        {"name": "basket", "items": [still("symbol", "pg7_BirdBasketM", 1, 1, inst="m"),
                                      still("art", "pg7_basketback", 2, L)]},
        {"name": "carrot", "items": [still("symbol", "ItemArt_43", 4, L - 1, **CARROT),
                                      still("symbol", "Pickup_43", L, L, inst="p_43", **CARROT)]},
        {"name": "front", "items": [still("art", "pg7_basketfront_open", 2, L)]},
        {"name": "lid", "items": [placement("art", "pg7_basketlid_off", 2, L, lid)]},
        {"name": "bird", "items": birds},
        {"name": "fx", "items": fx},
    ]
    return {
        "pg7_Bird": {"class": "TriggerClip", "frames": L, "params": {"flag": "win8click"}, "layers": layers},
        "pg7_BirdBasketM": m,
    }
