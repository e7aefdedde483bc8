"""The fish drying rack of the square (fishes) with the cat and the falling paper."""
from scene_pg1_lib import shadow, wood_grad, place, key
import scene_pg1_square as sq
import kit


RP = 60          # posts at +-RP
BAR = -112       # the bar the hooks hang from
HOOKS = {29: -28, 30: 28}
HOOK_Y = BAR + 14
FISH_D = "M0 4C12 6 14 30 6 46L16 60L0 54L-16 60L-6 46C-14 30 -12 6 0 4Z"   # a fish hung by its mouth


def rack(s):
    shadow(s, 0, 2, 80, 8, 0.22)
    for x in (-RP, RP):
        s.rect(x - 4, BAR - 10, 8, -BAR + 10, wood_grad(s), rx=3)
        s.path(f"M{x - 9} 0L{x} -14L{x + 9} 0Z", "#6e3a1c")
    s.rect(-RP - 10, BAR - 4, 2 * RP + 20, 8, "#8a4a24", rx=4, stroke="#5e2e14", sw=1)
    s.rect(-RP, -30, 2 * RP, 5, "#7a431f", rx=2)
    # little thatch roof
    s.path(f"M{-RP - 18} {BAR - 8}L0 {BAR - 34}L{RP + 18} {BAR - 8}Q0 {BAR - 2} {-RP - 18} {BAR - 8}Z", s.lin([(0, "#f0b860"), (100, "#a86a34")]))
    s.path(f"M{-RP + 4} {BAR - 14}L-20 {BAR - 26}M{RP - 4} {BAR - 14}L20 {BAR - 26}M0 {BAR - 32}V{BAR - 6}", stroke="#9a5a2c", sw=1.2)
    # hooks
    for hx in HOOKS.values():
        s.path(f"M{hx} {BAR + 2}V{HOOK_Y - 4}Q{hx} {HOOK_Y + 4} {hx + 5} {HOOK_Y + 1}", stroke="#5a5a5a", sw=2.2)
    # strings of drying leaves on the lower rail
    for i in range(5):
        x = -RP + 14 + i * 23
        kit.leaf(s, x, -26, 14, 100 + (i % 2) * 20, col=("#6a8a3a", "#9ab85a"), vein="#4a6a2a", wid=0.3, slits=0)


def rack_marks(s):
    # painted fish outlines under the empty hooks: where the fish go
    for hx in HOOKS.values():
        s.group(f"translate({hx} {HOOK_Y})")
        s.path(FISH_D, "#fff3d6", 0.35, stroke="#fff3d6", sw=1.6, extra=' stroke-dasharray="4 3"')
        s.end()


def hanging_fish(body, belly, fin):
    def draw(s):
        # hung by the mouth on the hook at the origin; the fish hangs down
        s.path("M0 0V6", stroke="#5a5a5a", sw=2)
        s.path(FISH_D, s.lin([(0, body), (100, belly)], 0, 0, 100, 0), stroke="#2a3a4a", sw=1.4)
        s.path("M7 20Q16 26 12 34Q8 28 5 30Z", fin)
        s.path("M-7 20Q-16 26 -12 34Q-8 28 -5 30Z", fin)
        s.path("M-8 16Q0 22 8 16", stroke="#2a3a4a", sw=1.3)
        sc = "M-5 28q5 4 10 0M-4 36q4 4 8 0"
        s.path(sc, stroke="#2a3a4a", sw=1)
        for sx in (-1, 1):
            s.circle(sx * 5, 10, 2.2, "#ffffff", stroke="#2a3a4a", sw=0.8)
            s.circle(sx * 5, 10, 1, "#1a1a1a")
        s.ellipse(-4, 24, 2, 8, "#ffffff", 0.35)
    return draw


def cat_body(s, pose):
    fur, dark, light = "#e8904a", "#a85a24", "#fbd8a8"
    ink = "#4a2410"
    if pose == "leap":
        # stretched out flying to the left, paws forward
        s.path("M-30 -2Q-16 -14 6 -12Q24 -12 32 -4Q24 4 6 6Q-14 8 -30 -2Z", fur, stroke=ink, sw=1.4)
        s.path("M30 -4Q46 -10 56 -22", stroke=fur, sw=6)
        s.path("M30 -4Q46 -10 56 -22", stroke=ink, sw=0.8)
        s.path("M-24 2L-40 8M-20 4L-38 14M24 2L38 12M20 4L32 16", stroke=fur, sw=5)
        head = (-34, -8)
    elif pose == "sit":
        # sitting on the bar, leaning down to the left
        s.path("M-14 0Q-20 -22 -4 -30Q14 -34 20 -16Q22 -4 16 0Z", fur, stroke=ink, sw=1.4)
        s.path("M16 -2Q34 4 30 26Q28 36 36 40", stroke=fur, sw=5)
        s.path("M-10 0l-2 6M8 0l2 6", stroke=fur, sw=5)
        head = (-14, -28)
    else:
        # running to the left with two fish in its mouth
        s.path("M-26 -4Q-10 -16 10 -12Q26 -10 30 -2Q24 6 8 6Q-12 8 -26 -4Z", fur, stroke=ink, sw=1.4)
        s.path("M28 -4Q42 -16 40 -30", stroke=fur, sw=6)
        s.path("M-20 2L-30 14M-14 4L-12 16M18 2L30 14M12 4L14 16", stroke=fur, sw=5)
        head = (-30, -10)
    hx, hy = head
    s.circle(hx, hy, 11, fur, stroke=ink, sw=1.4)
    s.path(f"M{hx - 9} {hy - 6}L{hx - 8} {hy - 18}L{hx - 1} {hy - 10}ZM{hx + 9} {hy - 6}L{hx + 8} {hy - 18}L{hx + 1} {hy - 10}Z", fur, stroke=ink, sw=1.2)
    s.path(f"M{hx - 7} {hy - 8}L{hx - 7} {hy - 14}L{hx - 3} {hy - 10}Z", "#f4a0a0")
    s.ellipse(hx, hy + 4, 6, 4, light)
    for sx in (-1, 1):
        s.ellipse(hx + sx * 4.5, hy - 2, 2, 2.6, "#2a160a")
    s.path(f"M{hx - 1.5} {hy + 2}h3l-1.5 2z", "#d0606a")
    s.path(f"M{hx - 6} {hy + 3}h-8M{hx - 6} {hy + 5}l-7 3M{hx + 6} {hy + 3}h8M{hx + 6} {hy + 5}l7 3", stroke=ink, sw=0.7)
    d = ""
    for i in range(3):
        d += f"M{-8 + i * 8} -10q2 5 0 10"
    s.path(d, stroke=dark, sw=2)
    if pose == "run":
        for dx, col in ((-4, "#e8905a"), (4, "#8fb8d0")):
            s.path(f"M{hx + dx - 2} {hy + 6}C{hx + dx + 6} {hy + 12} {hx + dx + 4} {hy + 28} {hx + dx} {hy + 34}L{hx + dx + 6} {hy + 42}L{hx + dx - 4} {hy + 38}"
                   f"L{hx + dx - 10} {hy + 42}L{hx + dx - 6} {hy + 34}C{hx + dx - 10} {hy + 24} {hx + dx - 8} {hy + 12} {hx + dx - 2} {hy + 6}Z", col, stroke="#2a3a4a", sw=1)


def paper_fall(s):
    s.path("M-9 -7L9 -9L10 7L-8 9Z", "#f8f0dc", stroke="#a89070", sw=1)
    s.path("M-5 -3H5M-5 1H6M-5 5H3", stroke="#a89070", sw=0.8)


def build_fishes(lib):
    lib.piece("pg1_rack", 2 * RP + 44, -BAR + 50, RP + 22, -BAR + 40, rack)
    lib.piece("pg1_rack_marks", 2 * RP, 80, RP, 10, lambda s: (s.group(f"translate(0 {-HOOK_Y})"), rack_marks(s), s.end()))
    # the colours of the two fish as the items show them: 29 orange, 30 blue
    lib.piece("pg1_fish_29", 52, 64, 26, 2, hanging_fish("#f0a060", "#c85a2a", "#a8401c"))
    lib.piece("pg1_fish_30", 52, 64, 26, 2, hanging_fish("#9cc8d8", "#5a8aa8", "#4a7a98"))
    for pose in ("leap", "sit", "run"):
        lib.piece(f"pg1_cat_{pose}", 100, 80, 50, 44, lambda s, p=pose: cat_body(s, p))
    lib.piece("pg1_paper_fall", 24, 24, 12, 12, paper_fall)
    slots = []
    # Each hook reaches over both hooks (an empty picture that only gives it bounds): a fish let go
    # anywhere on the rack overlaps both free hooks and so hangs on its own, in its own colour.
    reach = HOOKS[30] - HOOKS[29] + 52
    lib.piece("pg1_fish_reach", reach, 64, reach / 2, 2, lambda s: None)
    for k, hx in HOOKS.items():
        lib.symbol(f"pg1_fish{k}", 1, [("fish", [place(art=f"pg1_fish_{k}"), place(art="pg1_fish_reach", x=-hx)])])
        slots.append(place(symbol=f"pg1_fish{k}", name=f"obj{k}", x=hx, y=HOOK_Y, frm=1, to=24, keys=[
            key(9), key(11, ease="in", x=-6 + hx * 0.1, y=BAR - 22, rotation=20.0 if hx < 0 else -20.0, alpha=1.0),
            key(12, alpha=0.0)]))
    sit_y = BAR - 4
    leap = place(art="pg1_cat_leap", x=170, y=-20, frm=2, to=7, keys=[
        key(4, ease="out", x=90, y=BAR - 60), key(7, ease="in", x=22, y=sit_y - 10)])
    sit = place(art="pg1_cat_sit", x=16, y=sit_y, frm=8, to=11, keys=[key(10, x=10, y=sit_y + 2), key(11, x=8)])
    # off over the wall top to the left, and away over the hut's roof
    wall_top = sq.WALL_TOP - 6 - sq.RACK[1]
    run = place(art="pg1_cat_run", x=0, y=sit_y, frm=12, to=22, keys=[
        key(14, ease="out", x=-50, y=wall_top - 30), key(15, ease="in", x=-90, y=wall_top),
        key(20, x=-300, y=wall_top, alpha=1.0), key(22, ease="in", alpha=0.0, x=-360, y=wall_top - 40)])
    paper = place(art="pg1_paper_fall", x=0, y=BAR + 4, frm=13, to=23, keys=[
        key(15, x=14, y=BAR + 30, rotation=40.0), key(17, x=-8, y=BAR + 62, rotation=-30.0),
        key(20, x=10, y=-40, rotation=30.0), key(23, ease="out", x=2, y=-10, rotation=0.0)])
    lib.symbol("pg1_fishes", 24, [
        ("rack", [place(art="pg1_rack"), place(art="pg1_rack_marks", x=0, y=HOOK_Y, frm=1, to=1)]),
        ("fish", slots),
        ("cat", [leap, sit, run]),
        ("paper", [paper, place(symbol="Pickup_8", name="p_8", x=2, y=-12, frm=24, to=24, scale=0.6, rotation=-8)]),
    ], cls="PlacementGroup")
