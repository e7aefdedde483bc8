"""The condition signs on locks and puzzle boards: small bronze sockets that show what else a
puzzle waits for (four lanterns, the gong, the torch, the bell, the fountain tap, a clue to look
at), dark until it is done and lit after. The sign symbol `LockSign` (class ConditionSign) has one
frame per first needed flag, labelled with that flag, holding its marks m1, m2...; each mark is a
two-frame clip, dark on frame 1 and lit on frame 2. Also the bag's "look at me" eye."""


from panels_common import f, DARK, GOLD, place, rrect_d, circ_d, sparkle

R = 18          # the socket's radius
ART = 56        # the art square around a mark (room for the lit halo)
LANTERN_DX = 37

# first needed flag -> the marks, as (symbol, x); the clue marks show their clue item
CLUE_ITEMS = {"Clue1_Saw": 3, "Clue2_Saw": 5, "Clue3_Saw": 10, "Clue4_Saw": 13}
SIGNS = [
    ("t54", [("SignLantern", (k - 1.5) * LANTERN_DX) for k in range(4)]),
    ("win2click", [("SignGong", 0)]),
    ("win3click", [("SignTorch", 0)]),
    ("win5click", [("SignBell", 0)]),
    ("win4click", [("SignTap", 0)]),
] + [(flag, [(f"SignClue_{n}", 0)]) for flag, n in CLUE_ITEMS.items()]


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
    def draw(s):
        body = s.lin([(0, "#c98446"), (100, "#6e3c1e")]) if lit else s.lin([(0, "#8a6a4a"), (100, "#4e3624")])
        s.path("M0 -15V-12", stroke=ink(lit), sw=1.6)
        s.path("M-3.5 -15.5A3.5 3.5 0 0 1 3.5 -15.5", stroke=ink(lit), sw=1.3)
        s.path("M-7 -8L-4 -12H4L7 -8Z", body, stroke=ink(lit), sw=1)
        glass = s.rad([(0, "#fffbe0"), (60, "#ffd060"), (100, "#f09a30")]) if lit else "#5e5448"
        s.path(rrect_d(-6.5, -8, 13, 15, 3), glass, stroke=ink(lit), sw=1.1)
        s.path("M-2.2 -8V7M2.2 -8V7", stroke=ink(lit), sw=0.9, extra=' stroke-opacity="0.7"')
        if lit:
            s.path("M0 -4.5Q3 -0.5 0 3Q-3 -0.5 0 -4.5Z", "#ff7a1a")
            s.circle(0, -0.5, 1.3, "#fffbe8")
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


def build(lib):
    half = ART / 2
    for lit in (False, True):
        lib.piece(f"sign_socket_{'on' if lit else 'off'}", ART, ART, half, half, socket(lit), hit="none")
    icons = {"Lantern": lantern, "Gong": gong, "Torch": torch, "Bell": bell, "Tap": tap}
    for name, draw in icons.items():
        arts = [lib.piece(f"sign_{name.lower()}_{st}", 40, 40, 20, 20, draw(st == "on"), hit="none") for st in ("off", "on")]
        lib.symbol(f"Sign{name}", 2, [
            ("socket", [place(art="sign_socket_off", **{"from": 1, "to": 1}), place(art="sign_socket_on", **{"from": 2, "to": 2})]),
            ("icon", [place(art=a, **{"from": i + 1, "to": i + 1}) for i, a in enumerate(arts)]),
        ], cls="Clip")
    lib.piece("sign_look", 24, 24, 12, 12, look_eye, hit="none")
    lib.piece("bag_look", 34, 30, 20, 15, bag_look, hit="none")
    for n in CLUE_ITEMS.values():
        lib.symbol(f"SignClue_{n}", 2, [
            ("socket", [place(art="sign_socket_off", **{"from": 1, "to": 1}), place(art="sign_socket_on", **{"from": 2, "to": 2})]),
            ("item", [place(symbol=f"ItemArt_{n}", **{"from": 1, "to": 1}, scale=0.5, alpha=0.6),
                      place(symbol=f"ItemArt_{n}", **{"from": 2, "to": 2}, scale=0.5)]),
            ("eye", [place(art="sign_look", **{"from": 1, "to": 1}, x=12, y=12)]),
        ], cls="Clip")
    # the lanterns' plank: a short carved strip behind the four sockets
    lib.piece("sign_plank", 170, 44, 85, 22, plank, hit="none")
    frames, labels = [], {}
    for k, (flag, marks) in enumerate(SIGNS):
        frame = k + 2
        labels[flag] = frame
        if len(marks) > 1:
            frames.append(place(art="sign_plank", **{"from": frame, "to": frame}))
        for m, (symbol, x) in enumerate(marks):
            frames.append(place(name=f"m{m + 1}", symbol=symbol, **{"from": frame, "to": frame}, x=round(x, 1)))
    lib.symbol("LockSign", len(SIGNS) + 1, [("marks", frames)], cls="ConditionSign", labels=labels)


def plank(s):
    w, h = 164, 38
    s.path(rrect_d(-w / 2 + 1, -h / 2 + 2, w, h, 14), DARK, 0.4)
    s.path(rrect_d(-w / 2, -h / 2, w, h, 14), s.lin([(0, "#8a5028"), (100, "#4a2612")]), stroke=DARK, sw=1.4)
    s.path(rrect_d(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, 10), stroke="#c98446", sw=0.9, extra=' stroke-opacity="0.6"')
    s.path("".join(circ_d(x, 0, 1.8) for x in (-76, 76)), GOLD[1], stroke=DARK, sw=0.6)

