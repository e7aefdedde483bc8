"""Art and library symbols for what leads out of the game: our own (house) banner and full-screen
advertisement, the developer-page, walkthrough and full-screen buttons, and the more-games panel.
Writes assets/art/house_*.svg, games_*.svg, link_*.svg and assets/library/services.json.
Run: python3 tools/artgen/services.py"""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from kit import *
from kit.library import three_states, write_library
from kit.strings import tr, words, longest

# The "Ad" badges are drawn wide enough for the word in every language.
BADGE_BANNER_W = max(18, round(len(longest("ad.mark")) * 4.5 + 6))   # on the banner, words at 8
BADGE_BANNER_X = 5                                                    # its left edge: the picture's corner
BADGE_CARD_W = max(30, round(len(longest("ad.mark")) * 6.2 + 8))      # on the card, words at 11

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ROOT, "art") + "/"

from kit.materials import WOOD, GOLD  # noqa: E402

art = {}


def A(name, w, h, ox=0, oy=0, hit=None):
    e = {"file": f"art/{name}.svg", "w": w, "h": h}
    if ox or oy: e["ox"] = ox; e["oy"] = oy
    if hit: e["hit"] = hit
    art[name] = e


def label(text, size, y, color="#fff3d6", shadow="#4a2410", x=0, dx=1, dy=2, frm=None, to=None, align="center", width=None, box=None):
    out = []
    for c, ox, oy in ((shadow, dx, dy), (color, 0, 0)):
        if c is None: continue
        p = {**words(text, box), "size": size, "color": c, "align": align, "x": x + ox, "y": y + oy}
        if width: p["width"] = width
        if frm: p["from"] = frm
        if to: p["to"] = to
        out.append(p)
    return out


def plank(s, x, y, w, h, r, wood=WOOD, studs=True):
    s.rect(x + 3, y + 5, w, h, "#1a0c06", rx=r, op=0.35)
    s.rect(x, y, w, h, wood[2], rx=r)
    s.rect(x + 2, y + 2, w - 4, h - 4, s.lin([(0, wood[0]), (100, wood[1])]), rx=r - 2)
    s.path(f"M{x+r:.0f} {y+h*0.3:.0f}Q{x+w*0.5:.0f} {y+h*0.22:.0f} {x+w-r:.0f} {y+h*0.32:.0f}"
           f"M{x+r:.0f} {y+h*0.74:.0f}Q{x+w*0.5:.0f} {y+h*0.8:.0f} {x+w-r:.0f} {y+h*0.7:.0f}", stroke=wood[2], sw=1)
    s.rect(x + r, y + 3, w - 2 * r, 2.5, "#ffffff", rx=1.2, op=0.25)
    if studs:
        for cx in (x + r * 0.7, x + w - r * 0.7):
            s.circle(cx, y + h / 2, 3.2, GOLD, stroke="#7a5a1c", sw=0.8)


def parchment(s, x, y, w, h, r=12):
    s.rect(x, y, w, h, s.rad([(0, "#fff8e4"), (70, "#f6e4bc"), (100, "#e8cc96")], 50, 45, 75), rx=r)
    s.rect(x + 5, y + 5, w - 10, h - 10, "none", rx=max(1, r - 4), stroke="#d4ad72", sw=1.4)

# ---------------- house banner: 320 x 50 at the top left ----------------
BW, BH = 320, 50


def house_banner():
    s = SVG(BW, BH)
    s.rect(0, 0, BW, BH, s.lin([(0, "#3a1e34"), (100, "#24142a")]))
    s.rect(0, BH - 3, BW, 3, "#c8483a")
    # a little village on the left: sky, gate and a drum
    s.rect(4, 4, 62, 42, s.lin([(0, "#54316c"), (60, "#b0506e"), (100, "#ffc474")]), rx=6)
    s.circle(35, 30, 14, s.rad([(0, "#fff0b0"), (100, "#ffb870", 0)]))
    s.path("M4 38Q20 33 35 36T66 34L66 40Q66 46 60 46L10 46Q4 46 4 40Z", "#4f2f58")
    gate(s, 35, 40, 22, stone=("#b39aa0", "#7a6078"), wood=("#7a4a3a", "#4e2a28"), torches=False)
    drum(s, 56, 45, 11, 13, body=("#b4483a", "#6e2820"))
    s.rect(4, 4, 62, 42, "none", rx=6, stroke="#e8c25a", sw=1.5)
    # call to action plaque on the right
    s.rect(236, 12, 76, 26, "#5e2e14", rx=13)
    s.rect(237.5, 13.5, 73, 22, s.lin([(0, "#ffd08a"), (55, "#e49a52"), (100, "#b0662e")]), rx=11)
    s.rect(246, 15, 56, 2.5, "#ffffff", rx=1.2, op=0.35)
    # "Ad" badge
    s.rect(BADGE_BANNER_X, 3, BADGE_BANNER_W, 11, "#e8c25a", rx=3)
    return s.save(OUT + "house_banner.svg")

# ---------------- house full-screen advertisement ----------------
CX, CY, CW, CH = 140, 52, 520, 376   # the card on the 800 x 480 screen
LW, LH = 224, 44                     # the link button under the card's text


def house_dim():
    s = SVG(800, 480)
    s.rect(0, 0, 800, 480, "#140c18", op=0.78)
    return s.save(OUT + "house_dim.svg")


def house_card():
    s = SVG(CW, CH)
    studded_board(s, CW, CH, WOOD, GOLD)
    # the picture: a village at dusk with its gate, and a new island far off
    px, py, pw, ph = 22, 22, CW - 52, 190
    s.rect(px, py, pw, ph, s.lin([(0, "#2b2456"), (35, "#54316c"), (65, "#b0506e"), (85, "#ef8a5a"), (100, "#ffc474")]), rx=14)
    stars(s, 22, px + 10, py + 6, px + pw - 10, py + 70, seed=21)
    s.circle(px + pw * 0.68, py + ph - 70, 90, s.rad([(0, "#ffe6a0", 0.85), (40, "#ffb870", 0.35), (100, "#ff8a5a", 0)]))
    s.circle(px + pw * 0.68, py + ph - 72, 24, s.rad([(0, "#fff6d0"), (100, "#ffd98a")]))
    s.path(ridge(px, px + pw, py + ph - 54, [(px + 80, py + ph - 66), (px + 200, py + ph - 50), (px + 330, py + ph - 62), (px + 420, py + ph - 52)], py + ph),
           s.lin([(0, "#9a5a82"), (100, "#7a4470")]))
    for x, h, lean in ((px + 40, 46, 6), (px + 90, 36, -5), (px + pw - 40, 50, -7), (px + pw - 90, 34, 4)):
        palm(s, x, py + ph - 56, h, lean, flat="#6e3f68", fronds=6, seed=int(x))
    s.path(ridge(px, px + pw, py + ph - 28, [(px + 120, py + ph - 36), (px + 260, py + ph - 24), (px + 380, py + ph - 34)], py + ph),
           s.lin([(0, "#5a5a3e"), (100, "#3a3a2e")]))
    gate(s, px + pw * 0.68, py + ph - 40, 60, stone=("#b39aa0", "#7a6078"), wood=("#7a4a3a", "#4e2a28"))
    hut(s, px + 90, py + ph - 12, 74, roof=("#e0a060", "#9a5a34", "#6e3c22"), wall=("#b87a48", "#84502e"))
    hut(s, px + pw - 70, py + ph - 10, 62, roof=("#d0905a", "#8e5436", "#6a3a26"), wall=("#a8704a", "#7a4a32"))
    drum(s, px + 160, py + ph - 8, 24, 30, body=("#b4483a", "#6e2820"))
    drum(s, px + 182, py + ph - 6, 17, 21, body=("#b4483a", "#6e2820"))
    s.rect(px, py, pw, ph, "none", rx=14, stroke=GOLD, sw=2.5)
    # the text lies on parchment under the picture
    parchment(s, 22, 222, CW - 52, 98, r=12)
    zigzag(s, 60, CW - 90, 236)
    # "Ad" badge in the picture's corner
    s.rect(px + 8, py + 8, BADGE_CARD_W, 18, GOLD, rx=4, stroke="#7a5a1c", sw=1)
    return s.save(OUT + "house_card.svg")


def link_plank(state):
    # The one part of the card that opens our page: a plank that looks pressable.
    W, H = LW + 8, LH + 8
    s = SVG(W, H)
    x0, y0 = 4, 2
    dy = 1.5 if state == "down" else 0
    s.rect(x0 + 2, y0 + 5 - dy, LW - 4, LH, "#1a0c06", rx=LH / 2, op=0.35)
    if state == "over":
        s.rect(x0 - 3, y0 - 2, LW + 6, LH + 5, "#ffc850", rx=LH / 2 + 3, op=0.5)
    top, mid, bot = {"up": ("#ffd08a", "#e49a52", "#b0662e"), "over": ("#ffe0a8", "#f0aa62", "#c07438"),
                     "down": ("#e8b070", "#c8803e", "#94521e")}[state]
    y0 += dy
    s.rect(x0, y0, LW, LH, "#5e2e14", rx=LH / 2)
    s.rect(x0 + 2, y0 + 2, LW - 4, LH - 5, s.lin([(0, top), (55, mid), (100, bot)]), rx=LH / 2 - 2)
    s.rect(x0 + 24, y0 + 4, LW - 48, 3, "#ffffff", rx=1.5, op=0.35 if state != "down" else 0.15)
    return s.save(OUT + f"house_link_{state}.svg")


def close_button(state):
    W = 48
    s = SVG(W, W)
    c = W / 2
    dy = button_ring(s, c, state, 19, 23)
    s.circle(c, c + dy, 15, s.rad([(0, "#d8604a"), (100, "#9a2e22")], 45, 40, 60))
    s.circle(c, c + dy, 15, "none", stroke="#5e2e14", sw=1.2)
    d = 6.5
    s.path(f"M{c-d:.1f} {c-d+dy:.1f}L{c+d:.1f} {c+d+dy:.1f}M{c+d:.1f} {c-d+dy:.1f}L{c-d:.1f} {c+d+dy:.1f}", stroke="#fff3d6", sw=3.6)
    return s.save(OUT + f"house_close_{state}.svg")


# ---------------- link buttons: round medallions with a caption ----------------
def link_button(kind, state):
    W = 68
    s = SVG(W, W)
    c = W / 2
    dy = 1.5 if state == "down" else 0
    s.circle(c + 2, c + 4, 28, "#1a0c06", 0.35)
    if state == "over":
        s.circle(c, c, 33, "#ffc850", 0.45)
    ring = {"up": ("#c98446", "#7a431f"), "over": ("#e0a060", "#8e5436"), "down": ("#a86a36", "#6a3a1a")}[state]
    s.circle(c, c + dy, 28, s.lin([(0, ring[0]), (100, ring[1])]))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        s.circle(c + math.cos(a) * 24.5, c + dy + math.sin(a) * 24.5, 1.7, GOLD)
    face = {"dev": ("#fff3d6", "#f0d6a0"), "walk": ("#bfe6e0", "#5fa8a0"), "full": ("#ffe2b8", "#e8a870")}[kind]
    s.circle(c, c + dy, 21, s.rad([(0, face[0]), (100, face[1])], 45, 40, 60))
    s.circle(c, c + dy, 21, "none", stroke="#8a5226", sw=1.2)
    y = c + dy
    if kind == "dev":
        # our studio: a little hut with a star above it
        hut(s, c, y + 13, 24, roof=("#e0a060", "#9a5a34", "#6e3c22"), wall=("#b87a48", "#84502e"))
        s.path(f"M{c+10:.1f} {y-16:.1f}l1.8 3.8 4.2 .6 -3 2.9 .7 4.1 -3.7 -2 -3.7 2 .7 -4.1 -3 -2.9 4.2 -.6Z", GOLD, stroke="#7a5a1c", sw=0.6)
    elif kind == "full":
        # the whole screen: four corners pushed outwards, around a little dusk window
        s.rect(c - 8, y - 6, 16, 12, s.lin([(0, "#54316c"), (100, "#ef8a5a")]), rx=2)
        for sx in (-1, 1):
            for sy in (-1, 1):
                x0, y0 = c + sx * 14, y + sy * 12
                s.path(f"M{x0:.1f} {y0 - sy * 7:.1f}L{x0:.1f} {y0:.1f}L{x0 - sx * 8:.1f} {y0:.1f}", "none", stroke="#6a3a1a", sw=3.4)
    else:
        # a video: the play triangle on a screen
        s.rect(c - 15, y - 11, 30, 21, "#2a1c18", rx=4)
        s.rect(c - 13, y - 9, 26, 17, s.lin([(0, "#3e6a70"), (100, "#1e3a40")]), rx=3)
        s.path(f"M{c-4:.1f} {y-6:.1f}L{c+7:.1f} {y-0.5:.1f}L{c-4:.1f} {y+5:.1f}Z", "#fff3d6")
        s.rect(c - 6, y + 11, 12, 3, "#2a1c18", rx=1.5)
    return s.save(OUT + f"link_{kind}_{state}.svg")

# ---------------- more-games panel ----------------
T = 132.75          # a tile's square, in the panel's units
GAP = 20
RING = 9
PADX, TOP, PADB = 30, 78, 30
PW = int(round(2 * PADX + 5 * T + 4 * GAP + 2 * RING))
PH = int(round(TOP + 2 * T + GAP + 2 * RING + PADB))


def tile_x(col): return PADX + RING + col * (T + GAP)


def tile_y(row): return TOP + RING + row * (T + GAP)


def games_board():
    s = SVG(PW, PH)
    s.rect(10, 14, PW - 14, PH - 16, "#1a0c06", rx=34, op=0.4)
    s.rect(0, 0, PW - 6, PH - 8, WOOD[2], rx=34)
    s.rect(5, 5, PW - 16, PH - 18, s.lin([(0, "#b8733e"), (100, "#7a3e1c")]), rx=30)
    # grain
    d = ""
    for yy in (0.18, 0.52, 0.86):
        d += f"M40 {PH*yy:.0f}Q{PW*0.4:.0f} {PH*yy-12:.0f} {PW-40:.0f} {PH*yy+6:.0f}"
    s.path(d, stroke="#5e2e14", sw=2)
    # caption plaque
    s.rect(PW / 2 - 200, 12, 400, 56, "#5e2e14", rx=28)
    s.rect(PW / 2 - 196, 16, 392, 48, s.lin([(0, "#f0b66a"), (55, "#cf8442"), (100, "#9a5526")]), rx=24)
    s.rect(PW / 2 - 170, 19, 340, 5, "#ffffff", rx=2.5, op=0.3)
    for sx in (-1, 1):
        s.circle(PW / 2 + sx * 176, 40, 7, GOLD, stroke="#7a5a1c", sw=1.5)
    for cx, cy in ((26, 26), (PW - 34, 26), (26, PH - 34), (PW - 34, PH - 34)):
        s.circle(cx, cy, 8, GOLD, stroke="#7a5a1c", sw=1.5)
        s.circle(cx - 2.5, cy - 2.5, 2.6, "#fff6c8")
    return s.save(OUT + "games_board.svg")

TW = int(T + 2 * RING)  # 150: the ring around the 132.75 square


def games_tile():
    s = SVG(TW, TW)
    r = RING
    s.rect(3, 5, TW - 2, TW - 2, "#1a0c06", rx=16, op=0.45)
    s.rect(0, 0, TW, TW, "#4a2410", rx=16)
    s.rect(2, 2, TW - 4, TW - 4, s.lin([(0, "#e8c25a"), (100, "#a8782c")]), rx=14)
    # the empty square: a quiet placeholder the thumbnail covers
    s.rect(r, r, T, T, s.lin([(0, "#4a2c3e"), (100, "#2a1a2a")]), rx=6)
    drum(s, r + T / 2, r + T * 0.78, 44, 54, body=("#6a3a44", "#4a2834"), skin=("#8a6a6a", "#6a4a52"), shadow=False)
    return s.save(OUT + "games_tile.svg")


def build_art():
    sizes = {}
    sizes["house_banner"] = house_banner(); A("house_banner", BW, BH)
    sizes["house_dim"] = house_dim(); A("house_dim", 800, 480)
    sizes["house_card"] = house_card(); A("house_card", CW, CH)
    for st in ("up", "over", "down"):
        close_button(st); A(f"house_close_{st}", 48, 48, 24, 24)
        link_plank(st); A(f"house_link_{st}", LW + 8, LH + 8, (LW + 8) // 2, (LH + 8) // 2)
        for k in ("dev", "walk", "full"):
            link_button(k, st); A(f"link_{k}_{st}", 68, 68, 34, 34)
    games_board(); A("games_board", PW, PH)
    games_tile(); A("games_tile", TW, TW, RING, RING)
    return sizes


def build_symbols():
    sy = {}
    sy["HouseBanner"] = {"layers": [
        {"name": "art", "items": [{"art": "house_banner"}]},
        {"name": "text", "items":
            [{"key": "ad.mark", "box": [BADGE_BANNER_W - 3, 12], "size": 8, "color": "#3a1e0e", "align": "center", "x": BADGE_BANNER_X + BADGE_BANNER_W / 2, "y": 3.5}]
            + label(tr("studio"), 15, 8, color="#ffd36a", shadow="#12080e", x=153, dx=1, dy=1.5, box=(150, 20))
            + label(tr("ad.banner.line"), 11, 29, color="#ffe8cc", shadow=None, x=153, box=(170, 15))
            + label(tr("ad.banner.play"), 13, 17, color="#4a2410", shadow="#ffe8b0", x=274, dx=0, dy=1, box=(62, 18))},
    ]}
    sy["HouseAdCard"] = {"layers": [
        {"name": "art", "items": [{"art": "house_card"}]},
        {"name": "text", "items":
            [{"key": "ad.mark", "box": [BADGE_CARD_W - 4, 16], "size": 11, "color": "#3a1e0e", "align": "center", "x": 22 + 8 + BADGE_CARD_W / 2, "y": 32}]
            + label(tr("ad.card.heading"), 30, 246, color="#6a2e14", shadow="#f0d6a0", x=(CW - 8) / 2, dx=0, dy=1.5, box=(CW - 60, 40))
            + label(tr("ad.card.line"), 13, 290, color="#7a4a2a", shadow=None, x=(CW - 8) / 2, box=(CW - 50, 18))},
    ]}
    sy["HouseLinkButton"] = {"class": "Button", "frames": 3, "layers": [
        {"name": "art", "items": three_states("house_link", 1.03, 0.97)},
        {"name": "caption", "items": label(tr("ad.card.button"), 18, -11, color="#4a2410", shadow="#ffe8b0", dx=0, dy=1, box=(LW - 24, 26))},
    ]}
    sy["HouseCloseButton"] = {"class": "Button", "frames": 3, "layers": [{"name": "art", "items": three_states("house_close", 1.06, 0.94)}]}
    sy["HouseInterstitial"] = {"layers": [
        {"name": "dim", "items": [{"art": "house_dim"}]},
        {"name": "card", "items": [{"name": "adCard", "symbol": "HouseAdCard", "x": CX, "y": CY}]},
        {"name": "link", "items": [{"name": "linkbtn", "symbol": "HouseLinkButton", "x": CX + (CW - 8) / 2, "y": CY + CH - 36}]},
        {"name": "close", "items": [{"name": "closeBtn", "symbol": "HouseCloseButton", "x": CX + CW - 22, "y": CY + 8}]},
    ]}

    def link(cls, prefix, caption):
        return {"class": cls, "frames": 3, "layers": [
            {"name": "art", "items": three_states(prefix)},
            {"name": "caption", "items": label(caption, 11, 34, color="#fff3d6", shadow="#2a140a", dx=1, dy=1.5, box=(80, 15))},
        ]}
    sy["DeveloperPageButton"] = link("DeveloperPageButton", "link_dev", tr("link.developer"))
    sy["WalkthroughButton"] = link("WalkthroughButton", "link_walk", tr("link.walkthrough"))
    sy["FullScreenButton"] = link("FullScreenButton", "link_full", tr("link.fullscreen"))

    sy["MoreGamesTile"] = {"layers": [{"name": "frame", "items": [{"art": "games_tile"}]}]}
    tiles = [{"name": f"L{i}", "symbol": "MoreGamesTile", "x": round(tile_x(i % 5), 2), "y": round(tile_y(i // 5), 2)} for i in range(10)]
    sy["MoreGamesPanel"] = {"class": "MoreGamesPanel", "layers": [
        {"name": "board", "items": [{"art": "games_board"}]},
        {"name": "caption", "items": label(tr("feed.heading"), 40, 18, color="#fff3d6", shadow="#4a2410", x=(PW - 6) / 2, dx=2, dy=3, box=(PW - 80, 52))},
        {"name": "tiles", "items": tiles},
    ]}
    return sy

if __name__ == "__main__":
    build_art()
    write_library(os.path.join(ROOT, "library", "services.json"), art, build_symbols())
    print("more-games board", PW, PH)
