# instruction overlay and the instructions board captions
# the card tells what the board behind it does not: how to read the bag's eyes and the locks' signs
from kit.strings import tr, words
# One rule a row, each wrapped in its own box beside its icon and centred on it.
LINES = [tr("rules.tap"), tr("rules.drag"), tr("rules.eye"), tr("rules.lock"), tr("rules.fast")]
RULE_X, RULE_W, RULE_H = -200, 440, 40   # the rules' box, left edge relative to the card centre
ROW0, ROWSTEP = -112, 48     # row centres relative to the card centre
BTN_Y = 146                 # "Got it" button, relative to the card centre
CX, CY = 400, 240           # card centre on the stage
from kit.materials import INK  # noqa: E402

def card_symbol(label):
    items = []
    for i, t in enumerate(LINES):
        cy = ROW0 + ROWSTEP * i
        items.append({**words(t, (RULE_W, RULE_H)), "size": 16, "color": INK, "width": RULE_W, "valign": "middle",
                      "x": RULE_X, "y": round(cy - 1 - RULE_H / 2, 1)})
    return {
        "layers": [
            {"name": "card", "items": [{"art": "inst_card"}]},
            {"name": "heading", "items": label(tr("rules.heading"), 20, -168, color="#fff3d6", shadow="#4a2410", dx=1, dy=2, box=(170, 28))},
            {"name": "lines", "items": items},
        ]}

# card motion: (frame, y, scale, alpha, ease). Input stays locked from "Got it" (103) to 134:
# the card is gone by 122, and the screen stays dimmed until the lock lifts, so that the board's
# Play button lights up just when it can be pressed.
# It rests below the board's title ("How to play", down to y 80), which stays readable above it.
CARD = [(1, 660, 0.7, 1.0, None), (26, 264, 0.92, 1.0, "out"), (34, 268, 0.9, 1.0, "inout"),
        (102, 268, 0.9, 1.0, None), (110, 260, 0.92, 1.0, "out"), (122, -280, 0.8, 1.0, "in")]

def build(symbols, A, label):
    symbols["InstructionCard"] = card_symbol(label)
    card = {"name": "card", "symbol": "InstructionCard", "from": 1, "to": 134, "x": CX, "y": CARD[0][1], "scale": CARD[0][2], "alpha": CARD[0][3], "keys": []}
    con = {"name": "con", "symbol": "OkButton", "from": 1, "to": 135, "x": CX,
           "y": CARD[0][1] + CARD[0][2] * BTN_Y, "scale": CARD[0][2], "alpha": CARD[0][3], "keys": []}
    # The button shows only when it works (from frame 102): it fades in just before.
    con["alpha"] = 0
    for fr, y, sc, al, ease in CARD[1:]:
        k = {"frame": fr, "y": y, "scale": sc, "alpha": al}
        kb = {"frame": fr, "y": round(y + sc * BTN_Y, 2), "scale": sc, "alpha": 0 if fr < 102 else al}
        if ease: k["ease"] = ease; kb["ease"] = ease
        if fr == 102:
            con["keys"].append({"frame": 94, "alpha": 0})
        card["keys"].append(k); con["keys"].append(kb)
    dim = {"art": "dim", "from": 1, "to": 134, "alpha": 0.02, "keys": [
        {"frame": 20, "alpha": 1, "ease": "out"}, {"frame": 126, "alpha": 1}, {"frame": 134, "alpha": 0.02}]}
    symbols["InstructionOverlay"] = {
        "class": "InstructionOverlay", "frames": 135,
        "layers": [
            {"name": "dim", "items": [dim]},
            {"name": "card", "items": [card]},
            {"name": "button", "items": [con]},
        ]}

CAPTIONS = [tr("inst.collect"), tr("inst.use"), tr("inst.look"), tr("inst.explore"), tr("inst.quick")]
BOARD_X0, BOARD_STEP, BOARD_ICON_Y = 160, 120, 196

def board_captions(label):
    out = []
    for i, c in enumerate(CAPTIONS):
        out += label(c, 15, BOARD_ICON_Y + 52, color="#fff0c8", shadow="#3a1a08", x=BOARD_X0 + BOARD_STEP * i, dx=1, dy=2, frm=16, to=23, box=(104, 20))
    out += label(tr("inst.goal"), 22, 316, color="#ffe08a", shadow="#3a1a08", x=400, dx=2, dy=2, frm=16, to=23, box=(420, 30))
    return out
