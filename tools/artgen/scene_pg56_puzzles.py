"""Shared pieces of the pond's and the kitchen's puzzles: the invisible press area of a hotspot,
the tappable look of a trigger, the close-up panel of a slide puzzle (its dimmed backdrop, its
carved frame, its exit button) and the slide puzzle itself, built from holes and pieces."""
import random

from scene_pg56_common import SVG, A, S, f, smooth, sparkle
from kit.paths import rrect_d, circ_d  # noqa: F401

from kit.materials import DARK, DARKWOOD, GOLD_RAMP as GOLD, TEAL  # noqa: E402

# The scene area a panel covers, and where the shared exit button sits on a board's corner.
SCENE_W, SCENE_H = 690, 480


# ---------------------------------------------------------------- small drawing helpers
def ell_d(x, y, rx, ry):
    return f"M{f(x - rx)} {f(y)}a{f(rx)} {f(ry)} 0 1 0 {f(2 * rx)} 0a{f(rx)} {f(ry)} 0 1 0 {f(-2 * rx)} 0Z"


def rivets(s, pts, r=3.6):
    """bronze rivets, drawn in three shared paths"""
    s.path("".join(circ_d(x + r * 0.25, y + r * 0.35, r) for x, y in pts), DARK, 0.45)
    s.path("".join(circ_d(x, y, r) for x, y in pts), s.rad([(0, GOLD[0]), (55, GOLD[1]), (100, GOLD[2])], 35, 30, 75))
    s.path("".join(circ_d(x - r * 0.35, y - r * 0.35, r * 0.32) for x, y in pts), "#ffffff", 0.7)


def zigzag(s, x0, x1, y, h, cols, step=16):
    n = max(2, int((x1 - x0) / step))
    step = (x1 - x0) / n
    s.path("".join(f"M{f(x0 + i * step)} {f(y + h)}L{f(x0 + (i + 0.5) * step)} {f(y)}L{f(x0 + (i + 1) * step)} {f(y + h)}Z"
                   for i in range(n)), cols[0])
    s.path("".join(f"M{f(x0 + (i + 0.5) * step)} {f(y)}L{f(x0 + (i + 1) * step)} {f(y + h)}L{f(x0 + (i + 1.5) * step)} {f(y)}Z"
                   for i in range(n - 1)), cols[1])


def grain(s, x0, y0, x1, y1, n, col, sw=1.2, op=0.35, seed=1, vertical=False):
    rnd = random.Random(seed)
    d = ""
    for i in range(n):
        t = (i + 0.5) / n
        if vertical:
            x = x0 + (x1 - x0) * t
            d += smooth([(x + rnd.uniform(-2.5, 2.5), y0 + (y1 - y0) * k / 5) for k in range(6)])
        else:
            y = y0 + (y1 - y0) * t
            d += smooth([(x0 + (x1 - x0) * k / 5, y + rnd.uniform(-2.5, 2.5)) for k in range(6)])
    s.path(d, stroke=col, sw=sw, extra=f' stroke-opacity="{op}"')


def wood_frame(s, x0, y0, x1, y1, r=28, band=True):
    """the carved frame of a close-up board, as the dial boards have it: dark wood with a shadow,
    bronze corner plates, rivets and a painted band along its top; returns the inner box"""
    w, h = x1 - x0, y1 - y0
    s.path(rrect_d(x0 + 4, y0 + 14, w + 6, h + 6, r + 4), "#120a06", 0.28)
    s.path(rrect_d(x0 + 2, y0 + 7, w + 2, h + 2, r + 2), "#120a06", 0.35)
    s.path(rrect_d(x0, y0, w, h, r), s.lin([(0, "#9a5a2c"), (40, DARKWOOD[0]), (100, DARKWOOD[2])]), stroke=DARK, sw=2.5)
    grain(s, x0 + 20, y0 + 5, x1 - 20, y0 + 22, 3, DARK, 1.2, 0.4, seed=3)
    grain(s, x0 + 20, y1 - 22, x1 - 20, y1 - 5, 3, DARK, 1.2, 0.4, seed=4)
    grain(s, x0 + 5, y0 + 30, x0 + 22, y1 - 30, 2, DARK, 1.2, 0.4, seed=5, vertical=True)
    grain(s, x1 - 22, y0 + 30, x1 - 5, y1 - 30, 2, DARK, 1.2, 0.4, seed=6, vertical=True)
    s.path(rrect_d(x0 + 8, y0 + 8, w - 16, h - 16, r - 6), stroke="#c98446", sw=1.2, extra=' stroke-opacity="0.6"')
    ix0, iy0, ix1, iy1 = x0 + 26, y0 + 26, x1 - 26, y1 - 26
    s.path(rrect_d(ix0 - 3, iy0 - 3, ix1 - ix0 + 6, iy1 - iy0 + 6, 16), DARK)
    # bronze corner plates
    for sx, cx in ((1, x0 + 4), (-1, x1 - 4)):
        for sy, cy in ((1, y0 + 4), (-1, y1 - 4)):
            pts = [(cx, cy), (cx + sx * 44, cy), (cx + sx * 44, cy + sy * 11), (cx + sx * 13, cy + sy * 13),
                   (cx + sx * 11, cy + sy * 44), (cx, cy + sy * 44)]
            s.path("M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z",
                   s.lin([(0, GOLD[0]), (60, GOLD[1]), (100, GOLD[2])], 0, 0, 100, 100), stroke=DARK, sw=1.4)
    pts = [(x0 + 14, y0 + 14), (x1 - 14, y0 + 14), (x0 + 14, y1 - 14), (x1 - 14, y1 - 14)]
    n = max(2, int((w - 120) / 70))
    pts += [(x0 + 60 + (w - 120) * k / n, yy) for k in range(n + 1) for yy in (y0 + 13, y1 - 13)]
    m = max(1, int((h - 120) / 70))
    pts += [(xx, y0 + 60 + (h - 120) * k / m) for k in range(m + 1) for xx in (x0 + 13, x1 - 13)]
    rivets(s, pts, 3.2)
    if band:
        zigzag(s, x0 + 60, x1 - 60, y0 + 4, 10, (TEAL, GOLD[1]), step=14)
    return ix0, iy0, ix1, iy1


# ---------------------------------------------------------------- press areas and panels
_PRESS = {}


def press_area(lib, prefix):
    """a clear 100 x 100 box that takes the pointer: the press area of a hotspot, scaled to fit"""
    if prefix not in _PRESS:
        s = SVG(100, 100)
        s.rect(0, 0, 100, 100, "#000000", op=0.001)
        art = lib.add_art(f"{prefix}_press_box", s, hit="box")
        _PRESS[prefix] = lib.add_symbol(f"{prefix}_press", 1, [("art", [A(art)])])
    return _PRESS[prefix]


def hits(lib, prefix, x, y, w, h):
    """the hotspot's `hits` child over the box (x, y, w, h); only on the locked look's frame, so
    that nothing is pressed there once the hotspot has opened"""
    return S(press_area(lib, prefix), name="hits", frm=1, to=1, x=x, y=y, scaleX=w / 100, scaleY=h / 100)


def dim_art(lib, name):
    """the dimmed scene behind a close-up; it takes the pointer so that the scene sleeps"""
    s = SVG(SCENE_W, SCENE_H)
    s.rect(0, 0, SCENE_W, SCENE_H, "#140a04", op=0.55)
    return lib.add_art(name, s, hit="box")


def clip_of(lib, name, art):
    """a one-frame clip holding one art at its registration point"""
    return lib.add_symbol(name, 1, [("art", [A(art)])])


def swap_puzzle(lib, name, flag, holes, hole_sym, pieces, under=(), over=()):
    """a SwapPuzzle symbol: holes {k: (x, y)} as instances h1..hH of hole_sym(k), pieces
    {k: (symbol, start hole)} as m1..mN at their holes' centres, drawn above; under: the board
    and its grooves below the holes; over: anything above the pieces (it must not take the pointer)"""
    hole_items = [S(hole_sym(k), name=f"h{k}", x=x, y=y) for k, (x, y) in sorted(holes.items())]
    piece_items = []
    for k, (sym, h) in sorted(pieces.items()):
        x, y = holes[h]
        piece_items.append(S(sym, name=f"m{k}", x=x, y=y))
    layers = [("board", list(under)), ("holes", hole_items), ("pieces", piece_items)]
    if over:
        layers.append(("over", list(over)))
    sym = lib.add_symbol(name, 1, layers, cls="SwapPuzzle")
    lib.symbols[sym]["params"] = {"flag": flag}
    return sym


def zoom_panel(lib, name, flag, backdrop, puzzle, puzzle_at, exit_at, sign_at=None):
    """a ZoomPanel: frame 1 empty; frame 2 the backdrop placements, the sign of what else the
    puzzle waits for (at sign_at), the puzzle and the exit button"""
    items = [dict(p, **{"from": 2, "to": 2}) for p in backdrop]
    if sign_at:
        items.append(S("LockSign", name="sign", frm=2, to=2, x=sign_at[0], y=sign_at[1], scale=1.3))
    pz = S(puzzle, name="puzzle", frm=2, to=2, x=puzzle_at[0], y=puzzle_at[1])
    pz["params"] = {"flag": flag}
    ex = S("ExitButton", name="exitbtn", frm=2, to=2, x=exit_at[0], y=exit_at[1])
    return lib.add_symbol(name, 2, [("backdrop", items), ("puzzle", [pz]), ("exit", [ex])], cls="ZoomPanel")


def glint(s, x, y, r):
    sparkle(s, x, y, r)
    s.circle(x, y, r * 0.22, "#ffffff")
