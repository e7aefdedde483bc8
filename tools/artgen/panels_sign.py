"""The condition signs on locks and puzzle boards: small bronze sockets that show what else a
puzzle waits for (four lanterns, the gong, the torch, the bell, the fountain tap, a clue to look
at), dark until it is done and lit after. The sign symbol `LockSign` (class ConditionSign) has one
frame per first needed flag, labelled with that flag, holding its marks m1, m2...; each mark is a
two-frame clip, dark on frame 1 and lit on frame 2. Also the bag's "look at me" eye."""


from panels_common import f, DARK, GOLD, place, rrect_d, circ_d, sparkle

R = 18          # the socket's radius, in the units the marks are drawn in
K = 1.4         # the marks are drawn at this scale: big enough to tell apart on a phone
ART = 80        # the art square around a mark (room for the lit halo)
ICON = 56       # the art square around a mark's picture
DX = 52         # from one socket to the next

# Each puzzle's frame of the sign, by its solved flag: first the items whose pictures carry its
# answer (shown as they are), then one mark per needed flag, in the puzzle's order. A mark that
# stands for another puzzle shows that puzzle: the lock's code is found there.
CLUE_ITEMS = (3, 5, 10, 13)
SIGNS = [
    ("clickNum1_Corrected", [], ["SignChest"]),
    ("clickNum2_Corrected", [], ["SignShrine"]),
    ("clickNum3_Corrected", [6], ["SignLantern"] * 4),
    ("clickNum4_Corrected", [], ["SignTortoise"]),
    ("clickNum5_Corrected", [], ["SignPond"]),
    ("clickNum6_Corrected", [11], ["SignTorch"]),
    ("clickNum7_Corrected", [4], ["SignGong"]),
    ("clickNum8_Corrected", [], ["SignMask"]),
    ("clickNum9_Corrected", [14], ["SignBell"]),
    ("clickNum10_Corrected", [], ["SignSeat"]),
    ("clickNum11_Corrected", [], ["SignBox"]),
    ("clickNum13_Corrected", [], ["SignClue_5"]),
    ("clickNum14_Corrected", [], ["SignClue_3"]),
    ("win12click", [12], ["SignTap"]),
    ("win13click", [], ["SignClue_10"]),
    ("win15click", [], ["SignClue_13"]),
    ("win11click", [], ["SignMural"]),
]


def socket(lit):
    def draw(s):
        if lit:
            s.circle(0, 0, R + 9, s.rad([(0, "#fff2b0", 0.75), (60, "#ffd070", 0.3), (100, "#ffc060", 0)]))
        s.circle(0.8, 1.6, R, DARK, 0.45)
        s.circle(0, 0, R, s.lin([(0, GOLD[0]), (45, GOLD[1]), (100, GOLD[2])], 20, 0, 80, 100), stroke=DARK, sw=1.1)
        if lit:
            s.circle(0, 0, R - 2.6, s.rad([(0, "#fff8d8"), (55, "#ffd878"), (100, "#d88a34")]))
        else:
            # unlit: a dim parchment face that the dark icon stands on
            s.circle(0, 0, R - 2.6, s.rad([(0, "#d8c8a4"), (70, "#b4a07c"), (100, "#8a7654")], 45, 40, 65))
            s.path(f"M{f(-R + 4.5)} -3A{f(R - 4)} {f(R - 4)} 0 0 1 {f(R - 4.5)} -3", stroke="#4a3420", sw=1.6,
                   extra=' stroke-opacity="0.45"')
    return draw


def ink(lit):
    return "#4a2410" if lit else "#2e1e10"


def lantern(lit):
    """one of the square's post lanterns: a pointed roof with a knob on top, a tall caged glass
    with a candle, a flared foot on its post (no ring on top: a ring read as a padlock)"""
    def draw(s):
        body = s.lin([(0, "#c98446"), (100, "#6e3c1e")]) if lit else s.lin([(0, "#8a6a4a"), (100, "#4e3624")])
        s.path("M-1.6 11V16H1.6V11Z", body, stroke=ink(lit), sw=0.8)
        s.circle(0, -16, 1.8, body, stroke=ink(lit), sw=0.8)
        s.path("M0 -14.5L9 -7.5H-9Z", body, stroke=ink(lit), sw=1)
        glass = s.rad([(0, "#fffbe0"), (60, "#ffd060"), (100, "#f09a30")]) if lit else "#4e463c"
        s.path("M-6 -7.5H6V7H-6Z", glass, stroke=ink(lit), sw=1.1)
        s.path("M-2 -7.5V7M2 -7.5V7", stroke=ink(lit), sw=0.9, extra=' stroke-opacity="0.8"')
        if lit:
            s.path("M0 -4.5Q3.2 -0.5 0 3Q-3.2 -0.5 0 -4.5Z", "#ff7a1a")
            s.circle(0, -0.5, 1.3, "#fffbe8")
        else:
            s.path("M-1.3 1H1.3V5H-1.3Z", "#c8b89a", stroke=ink(lit), sw=0.5)
        s.path("M-8 7H8L6 11H-6Z", body, stroke=ink(lit), sw=1)
    return draw


def gong(lit):
    def draw(s):
        wood = "#8a4a24" if lit else "#4a2e1a"
        s.path("M-12 13V-9M12 13V-9M-14 -10H14", stroke=wood, sw=3)
        s.path("M-6 -10V-6M6 -10V-6", stroke=ink(lit), sw=1)
        disc = s.rad([(0, "#fff3b0"), (50, "#f0c050"), (100, "#a86a1c")], 40, 35, 65) if lit else \
            s.rad([(0, "#a08050"), (100, "#5a4426")], 40, 35, 65)
        s.circle(0, 2, 8.5, disc, stroke=ink(lit), sw=1.1)
        s.path(circ_d(0, 2, 3), stroke=ink(lit), sw=0.8, extra=' stroke-opacity="0.6"')
        if lit:
            for r in (11.5, 14.5):
                s.path(f"M{f(r * 0.7)} {f(2 - r * 0.7)}A{r} {r} 0 0 1 {f(r * 0.7)} {f(2 + r * 0.7)}", stroke="#fffbe8", sw=1.3)
    return draw


def torch(lit):
    def draw(s):
        s.path("M-2 14L-1.5 -2H1.5L2 14Z", "#8a5a36" if lit else "#4a3020", stroke=ink(lit), sw=0.9)
        s.path("M-5.5 -5H5.5L4 0H-4Z", "#c98446" if lit else "#5a3a24", stroke=ink(lit), sw=1)
        if lit:
            s.path("M0 -16Q7 -9 3.5 -5.5H-3.5Q-7 -9 0 -16Z", s.lin([(0, "#fff3a0"), (100, "#ff7a1a")]))
            s.path("M0 -11Q2.5 -8 1.2 -5.8H-1.2Q-2.5 -8 0 -11Z", "#fffbe8")
        else:
            s.path("M-1 -7Q-3 -10 0 -12Q2 -14 0 -16", stroke="#8a7a6a", sw=1, extra=' stroke-opacity="0.6"')
    return draw


def bell(lit):
    def draw(s):
        metal = s.lin([(0, "#fff0a0"), (45, "#e8b24a"), (100, "#9a6418")], 0, 0, 100, 0) if lit else \
            s.lin([(0, "#a08050"), (100, "#4a3418")], 0, 0, 100, 0)
        s.path("M0 -14V-11", stroke=ink(lit), sw=1.6)
        s.path("M-2.5 -11A6.5 6.5 0 0 1 2.5 -11", stroke=ink(lit), sw=1)
        s.path("M-8.5 7Q-7 -11 0 -11Q7 -11 8.5 7Q10 9 11 10H-11Q-10 9 -8.5 7Z", metal, stroke=ink(lit), sw=1.1)
        s.circle(0, 12, 2.4, metal, stroke=ink(lit), sw=0.9)
        if lit:
            s.path("M-12 -6Q-15 0 -13 6M12 -6Q15 0 13 6", stroke="#fffbe8", sw=1.3)
    return draw


def tap(lit):
    def draw(s):
        stone = s.lin([(0, "#d8ccb0"), (100, "#8f7d66")]) if lit else s.lin([(0, "#6e6454"), (100, "#3e362c")])
        s.path(rrect_d(-13, -12, 8, 24, 2), stone, stroke=ink(lit), sw=1)
        brass = s.lin([(0, GOLD[0]), (100, GOLD[2])]) if lit else s.lin([(0, "#7a5a2a"), (100, "#3e2a10")])
        s.path("M-5 -6H7Q10 -6 10 -3V1H6V-2H-5Z", brass, stroke=ink(lit), sw=1)
        s.path("M-1 -6V-10M-5 -11H3", stroke=ink(lit), sw=1.6)
        if lit:
            s.path("M8 3Q10 7 8 9Q6 7 8 3Z", "#5ec8e8", stroke="#2a7a9a", sw=0.6)
            s.path("M8 11Q10 14.5 8 16Q6 14.5 8 11Z", "#5ec8e8", stroke="#2a7a9a", sw=0.6)
        else:
            s.path("M6.5 2.5H9.5", stroke="#8a7a6a", sw=0.8)
    return draw


def chest(lit):
    """the red village chest"""
    def draw(s):
        red = s.lin([(0, "#e86a4a"), (100, "#8a2a1c")]) if lit else s.lin([(0, "#9a5a48"), (100, "#4e2a20")])
        s.path("M-12 -3Q-12 -11 0 -11Q12 -11 12 -3Z", red, stroke=ink(lit), sw=1)
        s.path(rrect_d(-12, -3, 24, 14, 1.5), red, stroke=ink(lit), sw=1)
        s.path("M-12 -3H12M-6 -10.5V11M6 -10.5V11", stroke=GOLD[1] if lit else "#7a6a4a", sw=1.6)
        s.path(rrect_d(-2.5, -5, 5, 6, 1), GOLD[0] if lit else "#8a7a5a", stroke=ink(lit), sw=0.7)
    return draw


def shrine(lit):
    """the hall's torch shrine as it stands by the gong: a wooden cabinet with two little doors
    and gold knobs under a peaked roof with a gold roundel, on a stone plinth"""
    def draw(s):
        wood = s.lin([(0, "#d89a5a"), (100, "#7a431f")]) if lit else s.lin([(0, "#8a6a4a"), (100, "#3e2614")])
        stone = s.lin([(0, "#d8d4cc"), (100, "#8f8a80")]) if lit else s.lin([(0, "#6e6a62"), (100, "#3a3834")])
        gold = GOLD[0] if lit else "#8a7a5a"
        s.path(rrect_d(-13, 10, 26, 5, 1), stone, stroke=ink(lit), sw=0.9)
        s.path(rrect_d(-10.5, -4, 21, 14, 1), wood, stroke=ink(lit), sw=1)
        s.path("M-14 -3L0 -14L14 -3Z", wood, stroke=ink(lit), sw=1)
        s.circle(0, -7, 2.2, gold, stroke=ink(lit), sw=0.6)
        for x in (-8.5, 0.8):
            s.path(rrect_d(x, -1.8, 7.7, 10, 1), "#5a2e16" if lit else "#2e1a0e", stroke=ink(lit), sw=0.7)
        s.circle(-1.8, 3.5, 0.9, gold)
        s.circle(1.8, 3.5, 0.9, gold)
    return draw


def tortoise(lit):
    """the stone tortoise, seen from above"""
    def draw(s):
        shell = s.rad([(0, "#a8d890"), (100, "#3f7a38")]) if lit else s.rad([(0, "#7a8a6a"), (100, "#3a4430")])
        s.path("M-9 -8l-4 -3M9 -8l4 -3M-9 8l-4 3M9 8l4 3", stroke=ink(lit), sw=3.2)
        s.ellipse(0, -12, 3.5, 3, "#8fb85a" if lit else "#5a6a4a", stroke=ink(lit), sw=0.9)
        s.ellipse(0, 0, 11, 11.5, shell, stroke=ink(lit), sw=1.1)
        s.path("M0 -6L5 -2L3 5H-3L-5 -2Z", "none", stroke=ink(lit), sw=0.9)
    return draw


def pond(lit):
    """the pond board: white and black stones in a grid"""
    def draw(s):
        s.path(rrect_d(-12, -12, 24, 24, 3), s.lin([(0, "#c8d8c0"), (100, "#7a8a70")]) if lit else "#5a6454", stroke=ink(lit), sw=1)
        for i in range(3):
            for j in range(3):
                white = (i + j) % 2 == 0
                s.circle(-7 + 7 * i, -7 + 7 * j, 2.6, ("#fbfbf4" if lit else "#a8a89a") if white else "#1e2218", stroke=ink(lit), sw=0.5)
    return draw


def mask(lit):
    """one of the hall's masks"""
    def draw(s):
        face = s.rad([(0, "#a8f0e8"), (60, "#2aa8a0"), (100, "#125a5a")], 40, 30, 70) if lit else \
            s.rad([(0, "#7a9a96"), (100, "#2e4a48")], 40, 30, 70)
        s.path("M0 -14C8 -14 10 -6 10 1C10 9 5 14 0 16C-5 14 -10 9 -10 1C-10 -6 -8 -14 0 -14Z", face, stroke=ink(lit), sw=1)
        for sx in (-1, 1):
            s.path(f"M{sx * 7} -2Q{sx * 4} -5 {sx * 1.5} -2Q{sx * 4} 0 {sx * 7} -2Z", "#fff6c0" if lit else "#1a1208")
        s.path("M0 -1L-1.5 6H1.5Z", ink(lit))
        s.path("M-3 10H3", stroke=ink(lit), sw=1.4)
    return draw


def seat(lit):
    """the drum chief's seat as the drum circle shows it: a curved seat, a zigzag band, a footed
    base with gold studs (not a drum: players took the old drum-shaped icon for a drum code)"""
    def draw(s):
        wood = s.lin([(0, "#e0a060"), (100, "#7a431f")]) if lit else s.lin([(0, "#8a6a4a"), (100, "#3e2614")])
        stud = GOLD[0] if lit else "#8a7a5a"
        s.path("M-15 -11Q0 -4 15 -11L13.5 -5.5Q0 0.5 -13.5 -5.5Z", wood, stroke=ink(lit), sw=1)
        s.path("M-13 -8.5Q0 -2.5 13 -8.5", stroke="#c2553a" if lit else "#5a3a2a", sw=1.2)
        s.path("M-10 -3.5H10L8.5 5H-8.5Z", wood, stroke=ink(lit), sw=1)
        s.path("M-8 1L-5 -1.5L-2 1L1 -1.5L4 1L7 -1.5", stroke=stud, sw=1)
        s.path(rrect_d(-13, 5, 26, 6.5, 1.5), wood, stroke=ink(lit), sw=1)
        for x in (-7.5, -2.5, 2.5, 7.5):
            s.circle(x, 8.2, 1.4, stud)
    return draw


def box(lit):
    """the drum-maker's box with its four dials"""
    def draw(s):
        wood = s.lin([(0, "#d89a5a"), (100, "#7a431f")]) if lit else s.lin([(0, "#8a6a4a"), (100, "#3e2614")])
        s.path(rrect_d(-13, -7, 26, 16, 2), wood, stroke=ink(lit), sw=1)
        s.path("M-13 -2H13", stroke=ink(lit), sw=0.8)
        for x in (-7.5, -2.5, 2.5, 7.5):
            s.circle(x, 3.5, 2, GOLD[0] if lit else "#8a7a5a", stroke=ink(lit), sw=0.6)
        s.path(rrect_d(-2.5, -9, 5, 4, 1), GOLD[1] if lit else "#7a6a4a", stroke=ink(lit), sw=0.6)
    return draw


def mural(lit):
    """the painted row of drums on the square's hut wall: big, small, big, as a bold framed picture"""
    def draw(s):
        s.path(rrect_d(-14, -11, 28, 22, 2.5), "#f4e4c0" if lit else "#8a7a5e", stroke=ink(lit), sw=1.2)
        red, pale = ("#c2553a", "#3a9a96") if lit else ("#4a2e22", "#34484a")
        for x, big in ((-8, True), (0, False), (8, True)):
            w, h = (3.4, 15) if big else (2.6, 8)
            s.path(f"M{f(x - w)} {f(8 - h)}H{f(x + w)}L{f(x + w * 0.7)} 8H{f(x - w * 0.7)}Z", red if big else pale, stroke=ink(lit), sw=0.8)
            s.path(f"M{f(x - w)} {f(8 - h)}H{f(x + w)}", stroke="#f6e4b8" if lit else "#6a5a48", sw=1.2)
    return draw


def source_frame(s):
    """an ivory card behind the picture of an item whose drawing carries a lock's answer"""
    s.path(rrect_d(-R + 1, -R + 2, 2 * R, 2 * R, 7), DARK, 0.4)
    s.path(rrect_d(-R, -R, 2 * R, 2 * R, 7), s.lin([(0, GOLD[0]), (100, GOLD[2])], 20, 0, 80, 100), stroke=DARK, sw=1)
    s.path(rrect_d(-R + 2.6, -R + 2.6, 2 * R - 5.2, 2 * R - 5.2, 5), s.rad([(0, "#fffbee"), (100, "#e8d4a8")]))


def look_eye(s, r=8.5):
    """a round gold badge with an open eye: look at this"""
    s.circle(0.6, 1.2, r, DARK, 0.45)
    s.circle(0, 0, r, s.lin([(0, GOLD[0]), (50, GOLD[1]), (100, GOLD[2])], 20, 0, 80, 100), stroke=DARK, sw=1)
    k = r / 8.5
    s.path(f"M{f(-6 * k)} 0Q0 {f(-6 * k)} {f(6 * k)} 0Q0 {f(6 * k)} {f(-6 * k)} 0Z", "#fffbee", stroke=DARK, sw=1)
    s.circle(0, 0, 2.6 * k, "#2f6f8a")
    s.circle(0, 0, 1.2 * k, "#120a06")
    s.circle(-0.9 * k, -0.9 * k, 0.7 * k, "#ffffff")


def bag_look(s):
    """the bag's eye at an unseen clue item's corner, with a glint"""
    sparkle(s, -9, -8, 5.5, "#fffbe0", 0.95)
    look_eye(s)


def scaled(draw):
    """draws a mark at the marks' scale"""
    def d(s):
        s.group(f"scale({K})")
        draw(s)
        s.end()
    return d


def clue_socket(lit):
    """a clue item's socket: a bag slot's ivory card with a gold rim, the item itself drawn on
    it (see SignClue_N), dark-rimmed until the item has been looked at in the bag"""
    def draw(s):
        if lit:
            s.circle(0, 0, R + 9, s.rad([(0, "#fff2b0", 0.75), (60, "#ffd070", 0.3), (100, "#ffc060", 0)]))
        s.path(rrect_d(-R + 1, -R + 2, 2 * R, 2 * R, 7), DARK, 0.45)
        rim = s.lin([(0, GOLD[0]), (45, GOLD[1]), (100, GOLD[2])], 20, 0, 80, 100)
        s.path(rrect_d(-R, -R, 2 * R, 2 * R, 7), rim, stroke=DARK, sw=1.1)
        face = s.rad([(0, "#fffbee"), (100, "#f0d890")]) if lit else s.rad([(0, "#fffbee"), (100, "#e8d4a8")])
        s.path(rrect_d(-R + 2.6, -R + 2.6, 2 * R - 5.2, 2 * R - 5.2, 5), face)
    return draw


def build(lib):
    half = ART / 2
    for lit in (False, True):
        lib.piece(f"sign_socket_{'on' if lit else 'off'}", ART, ART, half, half, scaled(socket(lit)), hit="none")
        lib.piece(f"sign_clue_{'on' if lit else 'off'}", ART, ART, half, half, scaled(clue_socket(lit)), hit="none")
    icons = {"Lantern": lantern, "Gong": gong, "Torch": torch, "Bell": bell, "Tap": tap, "Chest": chest,
             "Shrine": shrine, "Tortoise": tortoise, "Pond": pond, "Mask": mask, "Seat": seat, "Box": box,
             "Mural": mural}
    for name, draw in icons.items():
        arts = [lib.piece(f"sign_{name.lower()}_{st}", ICON, ICON, ICON / 2, ICON / 2, scaled(draw(st == "on")), hit="none")
                for st in ("off", "on")]
        lib.symbol(f"Sign{name}", 2, [
            ("socket", [place(art="sign_socket_off", **{"from": 1, "to": 1}), place(art="sign_socket_on", **{"from": 2, "to": 2})]),
            ("icon", [place(art=a, **{"from": i + 1, "to": i + 1}) for i, a in enumerate(arts)]),
        ], cls="Clip")
    lib.piece("sign_look", 34, 34, 17, 17, lambda s: (sparkle(s, -10, -10, 6, "#fffbe0", 0.95), look_eye(s, 12)), hit="none")
    lib.piece("bag_look", 34, 30, 20, 15, bag_look, hit="none")
    for n in CLUE_ITEMS:
        # the item as the bag shows it, wearing the bag's eye until it has been looked at
        lib.symbol(f"SignClue_{n}", 2, [
            ("socket", [place(art="sign_clue_off", **{"from": 1, "to": 1}), place(art="sign_clue_on", **{"from": 2, "to": 2})]),
            ("item", [place(symbol=f"ItemArt_{n}", **{"from": 1, "to": 2}, scale=0.72)]),
            ("eye", [place(art="sign_look", **{"from": 1, "to": 1}, x=15, y=-14)]),
        ], cls="Clip")
    lib.piece("sign_source", ART, ART, half, half, scaled(source_frame), hit="none")
    lib.piece("sign_plank", 210, 44, 105, 22, plank, hit="none")
    frames, labels = [], {}
    for k, (flag, sources, marks) in enumerate(SIGNS):
        frame = k + 2
        labels[flag] = frame
        at = {"from": frame, "to": frame}
        n = len(sources) + len(marks)
        xs = [round((i - (n - 1) / 2) * DX, 1) for i in range(n)]
        if n > 1:
            frames.append(place(art="sign_plank", **at, scaleX=round((n * DX + 30) / 200, 3), scaleY=K))
        for i, item in enumerate(sources):
            frames.append(place(art="sign_source", **at, x=xs[i]))
            frames.append(place(symbol=f"ItemArt_{item}", **at, x=xs[i], scale=0.7))
        for m, symbol in enumerate(marks):
            frames.append(place(name=f"m{m + 1}", symbol=symbol, **at, x=xs[len(sources) + m]))
    lib.symbol("LockSign", len(SIGNS) + 1, [("marks", frames)], cls="ConditionSign", labels=labels)


def plank(s):
    w, h = 200, 38
    s.path(rrect_d(-w / 2 + 1, -h / 2 + 2, w, h, 14), DARK, 0.4)
    s.path(rrect_d(-w / 2, -h / 2, w, h, 14), s.lin([(0, "#8a5028"), (100, "#4a2612")]), stroke=DARK, sw=1.4)
    s.path(rrect_d(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, 10), stroke="#c98446", sw=0.9, extra=' stroke-opacity="0.6"')
    s.path("".join(circ_d(x, 0, 1.8) for x in (-94, 94)), GOLD[1], stroke=DARK, sw=0.6)

