"""Writes the walkthrough driver scripts from the level plan and the asset library.

The plan is assets/plan.json (docs/level.md, docs/assets.md), the same file the game's hints
read: its steps are played in order; where things stand (which clip
holds a pick-up, the instance name of a trigger, the starting layout of a swap puzzle) is read
from the library, and swap puzzles are solved by search, so the scripts follow the art.

  python3 tools/walkthrough.py        writes tests/walkthrough/walkthrough.tob (a new game to the
                                      score screen), the two halves
                                      tests/scripts/walkthrough-continued/1-first-half.tob, 2-...,
                                      and the finisher tests/walkthrough/finish.tob
The walkthrough and its halves play the plan step by step from a known start. The finisher plays
the same plan from wherever a game stands: each step is guarded by the flags that say it is done
(`if flag.t29 false` ... `end`), every walk is a live `travel` over the declared ways, and every
puzzle is solved from the look it has when the step begins (docs/scripting.md, "Finishing a game").
Every action is a tap or a drag through the game's real event path.
"""
import glob
import heapq
import itertools
import json
import os
from collections import deque
from contextlib import contextmanager

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INV = "gameMc.inventary"

PLAN_FILE = os.path.join(ROOT, "assets", "plan.json")


def load_plan():
    """The level plan (assets/plan.json): places, the ways between them, and the steps in order."""
    with open(PLAN_FILE) as f:
        return json.load(f)


PLAN = load_plan()
# Ways between places: (from, to) -> the control tapped, and the flags that open it.
WAYS = {(w["from"], w["to"]): w["tap"] for w in PLAN["ways"]}
WAY_NEEDS = {(w["from"], w["to"]): w["needs"] for w in PLAN["ways"]}
LABEL_FRAMES = {label: place["frame"] for label, place in PLAN["places"].items()}


class Library:
    def __init__(self):
        self.symbols = {}
        self.art = {}
        for path in glob.glob(os.path.join(ROOT, "assets", "library", "*.json")):
            doc = json.load(open(path))
            self.symbols.update(doc.get("symbols", {}))
            self.art.update(doc.get("art", {}))
        self.frames = {}
        for path in glob.glob(os.path.join(ROOT, "tools", "artgen", "frames", "*.json")):
            frag = json.load(open(path))
            self.frames[frag["label"]] = frag["items"]

    def items(self, symbol):
        for layer in self.symbols.get(symbol, {}).get("layers", []):
            for it in layer["items"]:
                yield it

    def cls(self, symbol):
        return self.symbols.get(symbol, {}).get("class", "Clip")

    def param(self, placement, key):
        p = placement.get("params") or {}
        if key in p:
            return p[key]
        return (self.symbols.get(placement.get("symbol"), {}).get("params") or {}).get(key)

    def find(self, test):
        """Every (scene, path, placement) under the game screen's frames for which test holds."""
        out = []

        def walk(items, path, scene, depth):
            for it in items:
                if "symbol" not in it or "name" not in it:
                    continue
                p = path + "." + it["name"]
                if test(it):
                    out.append((scene, p, it))
                if depth < 3:
                    walk(list(self.items(it["symbol"])), p, scene, depth + 1)

        for scene, items in self.frames.items():
            walk(items, "gameMc", scene, 0)
        return out

    def one(self, what, test):
        found = self.find(test)
        if len(found) != 1:
            raise SystemExit(f"walkthrough: {what}: found {len(found)} places, expected one")
        return found[0]


class Script:
    """The lines of one script. A live script (the finisher) guards every step by the flags that
    say it is done and walks with `travel`; a plain one plays the plan from a known start."""

    CLOSERS = tuple(PLAN["closers"])
    DRUMS = (2, 1, 2, 1, 1, 2)

    def __init__(self, lib, live=False):
        self.lib = lib
        self.live = live
        self.lines = []
        self.depth = 0
        self.scene = None
        self.holds = set()  # what the steps played so far have set (a plain script's ways)
        self.playing = False  # on the game page, where full-screen advertisements come

    def say(self, *words):
        self.lines.append("  " * self.depth + " ".join(str(w) for w in words))
        # Time passing on the game page may bring a full-screen advertisement: the player closes
        # it before going on (`ad` does nothing when none stands in the way).
        if self.playing and str(words[0]).split()[0] == "wait":
            self.lines.append("  " * self.depth + "ad")

    def note(self, text):
        self.lines.append("")
        self.say("# " + text)

    @contextmanager
    def block(self, condition):
        """`if CONDITION` ... `end` around the lines written inside (CONDITION as `expect` reads it)."""
        self.say("if", condition)
        self.depth += 1
        yield
        self.depth -= 1
        self.say("end")

    def otherwise(self):
        """Inside a block: the lines that follow run when its condition does not hold."""
        self.depth -= 1
        self.say("else")
        self.depth += 1

    @contextmanager
    def when(self, *conditions):
        """A live script runs the lines written inside only while every condition holds; a plain
        script always runs them."""
        if not self.live or not conditions:
            yield
            return
        with self.block(conditions[0]), self.when(*conditions[1:]):
            yield

    # The shell.
    def new_game(self):
        self.note("Intro, title, a new game, the instructions card, the game page.")
        self.say("wait 7100")
        self.say("expect root.label start")
        self.say("tap Playgame1")
        self.shell_to_game()

    def continue_game(self):
        self.note("A new run on the same store: continue through the dialog.")
        self.say("wait 7100")
        self.say("expect root.label start")
        self.say("expect continuebtn:visible true")
        self.say("tap Playgame1")
        self.say("tap #Imgs.continuebtn")
        self.shell_to_game()

    def shell_to_game(self):
        self.say("expect root.label inst")
        self.card()
        self.say("expect game.label pg1")
        self.scene = "pg1"
        self.playing = True

    def card(self):
        self.say("wait 3500")
        self.say("tap conshet.con")
        self.say("wait 1300")
        self.say("tap Playgame2")
        self.say("wait 20")

    def into_the_game(self):
        """From anywhere in the shell to the game page: continue a saved game, else a new one."""
        self.note("A press in progress is let go (a dragged item goes home), and whatever plays ends: "
                  "the intro, an animation, the gate.")
        self.say("release 2 2")
        self.say("wait 8000")
        self.note("The ways between the places, and what closes a view or a close-up.")
        for (a, b), control in WAYS.items():
            self.say("way", a, b, control)
        for control in self.CLOSERS:
            self.say("closer", control)
        self.note("The title: continue the saved game, or start a new one.")
        with self.block("root.label start"):
            with self.block("continuebtn:visible true"):
                self.say("tap Playgame1")
                self.say("tap #Imgs.continuebtn")
                self.otherwise()
                self.say("tap Playgame1")
            self.say("expect root.label inst")
        self.note("The instructions card, when it still stands, and on to the game page.")
        with self.block("root.label inst"):
            with self.block("conshet:exists true"):
                self.card()
                self.otherwise()
                self.say("tap Playgame2")
                self.say("wait 20")
        self.playing = True

    # Moving about.
    def go(self, scene):
        if self.live:
            self.say("travel", scene)
            self.scene = scene
            return
        if scene == self.scene:
            return
        graph = {}
        for (a, b), control in WAYS.items():
            if not all(f in self.holds for f in WAY_NEEDS[(a, b)]):
                continue
            graph.setdefault(a, []).append((b, control))
        prev = {self.scene: None}
        queue = deque([self.scene])
        while queue:
            a = queue.popleft()
            for b, control in graph.get(a, []):
                if b not in prev:
                    prev[b] = (a, control)
                    queue.append(b)
        if scene not in prev:
            raise SystemExit(f"walkthrough: no way from {self.scene} to {scene} yet")
        steps = []
        at = scene
        while prev[at]:
            a, control = prev[at]
            steps.append(control)
            at = a
        for control in reversed(steps):
            self.say("tap", control)
        self.say("expect game.label", scene)
        self.scene = scene

    # Taking, using, looking.
    def take(self, n):
        scene, path, _ = self.lib.one(f"pick-up {n}",
                                      lambda it: it.get("symbol") == f"Pickup_{n}")
        with self.when(f"flag.t{n} false"):
            self.go(scene)
            self.say("tap", path + ".obj")
            self.say("wait 1000")
            self.say(f"expect flag.t{n} true")

    def reveal(self, n):
        self.say("reveal", f"{INV}.i{n}", "gameMc.inventarycover.inup", "gameMc.inventarycover.indown")

    def use(self, n, target, slot=None, wait=1500):
        scene = self.scene_of(target)
        used = n if slot is None else slot[3:]
        with self.when(f"flag.h{used} false"):
            self.go(scene)
            self.reveal(n)
            self.say("drag", f"{INV}.i{n}", f"gameMc.{target}" + (f".{slot}" if slot else ""))
            self.say(f"expect flag.h{used} true")
            self.say(f"wait {wait}")

    def fill(self, target, items, wait=2000):
        if not self.live:
            for n in items:
                self.use(n, target, slot=f"obj{n}", wait=100)
        else:
            # Most groups take any of their items in any free slot: each free slot gets the first
            # item still held, its own item first.
            for k, n in slot_pairs(items):
                with self.when(f"flag.h{k} false", f"flag.i{n} true"):
                    self.go(self.scene_of(target))
                    self.reveal(n)
                    self.say("drag", f"{INV}.i{n}", f"gameMc.{target}.obj{k}")
                    self.say(f"expect flag.h{k} true")
                    self.say("wait 100")
        self.say(f"wait {wait}")

    def look(self, n, *undone):
        """Opens item n's view and closes it again, while the conditions `undone` say it is still
        needed (the clue it shows is unseen, or closing it uses the item up)."""
        with self.when(*undone):
            if self.live:
                self.go(self.scene)  # closes a view left open, which shows its item again
            # An item whose view was replaced by another one's before it had opened stays hidden;
            # its clue was seen all the same.
            with self.when(f"{INV}.i{n}:visible true"):
                self.reveal(n)
                self.say("tap", f"{INV}.i{n}")
                self.say("wait 100")
                self.say("tap gameMc.iner.closeBtn")
                self.say("wait 100")

    def scene_of(self, instance):
        found = [s for s, items in self.lib.frames.items() for it in items if it.get("name") == instance]
        if not found:
            raise SystemExit(f"walkthrough: no '{instance}' in any place")
        return found[0]

    def trigger(self, flag):
        scene, path, it = self.lib.one(f"trigger {flag}", lambda it: self.lib.cls(it["symbol"]) == "TriggerClip"
                                       and self.lib.param(it, "flag") == flag)
        with self.when(f"flag.{flag} false"):
            self.go(scene)
            self.say("tap", path + ".m")
            self.say(f"expect flag.{flag} true")
            self.say("wait 1200")

    def visit(self, scene, flag):
        """Looks at a place that marks a clue."""
        with self.when(f"flag.{flag} false"):
            self.go(scene)
            if self.live:
                self.say(f"expect flag.{flag} true")

    # Puzzles.
    def hotspot(self, flag):
        return self.lib.one(f"hotspot {flag}", lambda it: self.lib.cls(it["symbol"]) == "PuzzleHotspot"
                            and self.lib.param(it, "flag") == flag)

    def dial(self, flag, answers):
        """Turns each dial to its answer from the frame it shows. A live script that finds every
        dial right already (turned while the puzzle still waited for something else) turns the
        first one round once more: the puzzle checks its dials when one is pressed."""
        scene, path, it = self.hotspot(flag)
        panel = path + "0"
        with self.when(f"flag.{flag} false"):
            self.go(scene)
            self.say("tap", path + ".hits")
            self.say("expect zoomsvar true")
            for k, a in enumerate(answers, 1):
                self.say("turn", f"{panel}.dd{k}", a)
            if self.live:
                with self.when(f"flag.{flag} false"):
                    self.say("tap", f"{panel}.dd1")
                    self.say("turn", f"{panel}.dd1", answers[0])
            self.say(f"expect flag.{flag} true")
            self.say("wait 1500")

    def swap(self, flag):
        """Solves a swap puzzle with the moves found from its drawn layout. A swap puzzle lives
        on its panel's open frame only (checked here), so it is built anew, as drawn, each time
        its panel opens; a live script's `travel` has closed any panel left open before."""
        scene, path, it = self.hotspot(flag)
        panel = path + "0"
        panel_symbol = self.symbol_at(scene, panel.split(".")[-1])
        puzzle_place = [p for p in self.lib.items(panel_symbol)
                        if p.get("symbol") and self.lib.cls(p["symbol"]) == "SwapPuzzle"]
        if len(puzzle_place) != 1:
            raise SystemExit(f"walkthrough: panel {panel} holds {len(puzzle_place)} swap puzzles")
        puzzle = puzzle_place[0]
        if puzzle.get("from", 1) <= 1:
            raise SystemExit(f"walkthrough: the swap puzzle of {panel} stays on its closed frame, so its "
                             "layout survives closing the panel: solve it from its live layout instead")
        base = f"{panel}.{puzzle['name']}"
        with self.when(f"flag.{flag} false"):
            self.go(scene)
            self.say("tap", path + ".hits")
            self.say("expect zoomsvar true")
            for kind, a, b in SwapSolver(self.lib, puzzle["symbol"], flag).solve():
                if kind == "swap":
                    self.say("tap", f"{base}.m{a}")
                    self.say("tap", f"{base}.m{b}")
                elif kind == "slide":
                    self.say("tap", f"{base}.m{a}")
                    self.say("tap", f"{base}.h{b}")
                else:
                    self.say("tap", f"{base}.m{a}")
                self.say("wait 320")
            self.say(f"expect flag.{flag} true")
            self.say("wait 1500")

    def let_go_of_closeups(self):
        """A close-up left open in a place that was then left (its panel went with the place)
        keeps the game screen refusing drops. Opening a close-up and closing it again lets go:
        the first one not solved yet serves."""
        self.note("A close-up left open in a place since left makes the scene refuse items: "
                  "open one and close it again.")
        self.go("pg1")
        spots = self.lib.find(lambda it: self.lib.cls(it["symbol"]) == "PuzzleHotspot")
        for scene, path, it in sorted(spots, key=lambda s: (s[0] != "pg1", s[0], s[1])):
            with self.when("zoomsvar true", f"flag.{self.lib.param(it, 'flag')} false"):
                self.go(scene)
                self.say("tap", path + ".hits")
                self.go(scene)
        self.say("expect zoomsvar false")

    def symbol_at(self, scene, instance):
        for it in self.lib.frames[scene]:
            if it.get("name") == instance:
                return it["symbol"]
        raise SystemExit(f"walkthrough: no '{instance}' in {scene}")

    def sequence(self):
        """The drum pair. A live script cannot see how far a press order has got, so it presses
        one that ends in the answer from any point of it."""
        scene, path, it = self.lib.one("the drum pair", lambda it: self.lib.cls(it["symbol"]) == "SequencePuzzle")
        with self.when("flag.win11click false"):
            self.go(scene)
            for b in (synchronising(self.DRUMS) if self.live else self.DRUMS):
                self.say("tap", f"{path}.mc{b}")
            self.say("expect flag.win11click true")
            self.say("wait 1000")

    def papers(self, first, others):
        self.note("The papers: the first one lays itself on the board, the others are dropped on it.")
        if not self.live:
            self.reveal(first)
            self.say("tap", f"{INV}.i{first}")
            self.say("wait 100")
            self.say(f"expect flag.h{first} true")
            for n in others:
                self.reveal(n)
                self.say("drag", f"{INV}.i{n}", f"gameMc.iner.papers.obj{n}")
                self.say(f"expect flag.h{n} true")
            self.say("tap gameMc.iner.closeBtn")
            self.say("wait 100")
            return
        # Live: each free place on the board gets the first paper still held and not laid
        # (i55..i58 mark the paper that laid itself, which stays hidden in the bag while the
        # board is open). A paper opens the board when it is closed; the first paper ever
        # pressed lays itself on its own place, and then the next paper is tried.
        with self.when("flag.clickNum3_Corrected false"):
            self.go(self.scene)
            for k, n in slot_pairs((first,) + tuple(others)):
                with self.when(f"flag.h{k} false", f"flag.i{n} true", f"flag.i{n + 49} false"):
                    self.reveal(n)
                    with self.when("gameMc.iner:scaleX 0"):
                        self.say("tap", f"{INV}.i{n}")
                        self.say("wait 100")
                    with self.when(f"flag.h{k} false", f"flag.i{n + 49} false"):
                        self.reveal(n)
                        self.say("drag", f"{INV}.i{n}", f"gameMc.iner.papers.obj{k}")
                        self.say(f"expect flag.h{k} true")
            self.go(self.scene)

    def gate(self):
        """The gate key on the great gate: the gate opens and the game ends on its last frame."""
        self.use(48, "maingates", wait=7500)
        if self.live:
            self.note("A gate opened before opens again as you arrive, and the game ends.")
            with self.when("root.label gamepage"):
                self.go("pg7")
                self.say("wait 100")
        self.say("expect root.label cong")
        if not self.live:
            self.say("expect inventory none")


def slot_pairs(items):
    """(slot, item) in the order a live script tries them: slot by slot, its own item first."""
    return [(k, n) for k in items for n in [k] + [m for m in items if m != k]]


def synchronising(answer):
    """The shortest press order that reaches the end of `answer` from any step of it, for a lock
    that counts the presses that follow its answer and starts again at the first wrong one."""
    steps = len(answer)
    start = frozenset(range(steps))
    prev = {start: None}
    queue = deque([start])
    while queue:
        at = queue.popleft()
        if not at:
            break
        for b in sorted(set(answer)):
            n = frozenset(k + 1 if answer[k] == b else 0 for k in at) - {steps}
            if n not in prev:
                prev[n] = (at, b)
                queue.append(n)
    order, at = [], frozenset()
    while prev[at]:
        at, b = prev[at]
        order.append(b)
    return order[::-1]


class SwapSolver:
    """Finds the moves that solve one swap puzzle from the layout drawn in the library."""

    TABLE = None

    def __init__(self, lib, symbol, flag):
        rows = swap_rows()
        self.row = rows[flag]
        holes, pieces = {}, {}
        for it in lib.items(symbol):
            name = it.get("name", "")
            if name[:1] in "hm" and name[1:].isdigit():
                (holes if name[0] == "h" else pieces)[int(name[1:])] = (it.get("x", 0), it.get("y", 0))
        self.start = {}
        for k, (x, y) in pieces.items():
            near = min(holes, key=lambda h: (holes[h][0] - x) ** 2 + (holes[h][1] - y) ** 2)
            self.start[k] = near
        self.paths = self.row["paths"]

    def target_holes(self, piece):
        """The holes on which a piece is in place."""
        test = self.row["test"]
        if test == "each":
            return [piece]
        if test == "listed":
            return [self.row["listed"][piece - 1]]
        g1, g2 = self.row["listed"]
        return list(range(1, g1 + 1)) if piece <= g1 else list(range(g1 + 1, g1 + g2 + 1))

    def solve(self):
        """A weighted A* over the pieces' holes; pieces of one group count as alike."""
        n_holes = len(self.paths)
        dist = {}
        for a in range(1, n_holes + 1):
            d = {a: 0}
            queue = deque([a])
            while queue:
                x = queue.popleft()
                for y in self.paths[x - 1]:
                    if y not in d:
                        d[y] = d[x] + 1
                        queue.append(y)
            dist[a] = d
        pieces = sorted(self.start)
        targets = {k: self.target_holes(k) for k in pieces}
        grouped = self.row["test"] == "groups"

        def key(at):
            if not grouped:
                return tuple(at[k] for k in pieces)
            g1 = self.row["listed"][0]
            return (frozenset(h for k, h in at.items() if k <= g1), frozenset(h for k, h in at.items() if k > g1))

        def cost(at):
            return sum(min(dist[h][t] for t in targets[k]) for k, h in at.items())

        mode = self.row["mode"]
        start = dict(self.start)
        seen = {key(start)}
        counter = itertools.count()
        frontier = [(3 * cost(start), next(counter), 0, start, [])]
        while frontier:
            _, _, g, at, path = heapq.heappop(frontier)
            if cost(at) == 0:
                return path
            for kind, a, b, change in self.moves(at, mode):
                n = dict(at)
                n.update(change)
                k = key(n)
                if k in seen:
                    continue
                seen.add(k)
                heapq.heappush(frontier, (g + 1 + 3 * cost(n), next(counter), g + 1, n, path + [(kind, a, b)]))
        raise SystemExit("walkthrough: a swap puzzle cannot be solved from its start")

    def moves(self, holes_of, mode):
        taken = {h: k for k, h in holes_of.items()}
        for k, h in holes_of.items():
            for n in self.paths[h - 1]:
                if mode == "swap":
                    if n in taken:
                        yield ("swap", k, taken[n], {k: n, taken[n]: h})
                elif n not in taken:
                    yield ("slide" if mode == "slide" else "gap", k, n, {k: n})


def swap_rows():
    def paths(text):
        out = []
        for part in text.split(";"):
            _, ns = part.split(":")
            out.append([int(x) for x in ns.split(",")])
        return out
    return {
        "clickNum12_Corrected": {"mode": "swap", "test": "each", "paths": paths("1:2;2:1,3;3:2,4;4:3")},
        "clickNum13_Corrected": {"mode": "swap", "test": "each", "paths": paths("1:2;2:1,3;3:2,4;4:3,5;5:4")},
        "clickNum14_Corrected": {"mode": "swap", "test": "each", "paths": paths(
            "1:2;2:1,3,5,6;3:2;4:5;5:4,6,2,9;6:2,5,7,9;7:6;8:9;9:8,10,5,6;10:9")},
        "win12click": {"mode": "slide", "test": "groups", "listed": [13, 8], "paths": paths(
            "1:2,8;2:1,3,7;3:2,4,6;4:3,5;5:4,6,22;6:5,7,3,13;7:12,2,6,8;8:7,9,1,11;9:8,10;10:9,11,14;"
            "11:10,12,8,15;12:11,13,7,16;13:12,22,6,17;14:10,15,18;15:14,16,11,19;16:15,17,12,20;"
            "17:16,13,21,23;18:14,19;19:15,18,20;20:19,21,16;21:17,20;22:5,23,13;23:17,22")},
        "win13click": {"mode": "slide", "test": "listed", "listed": [1, 3, 5, 6, 8, 10], "paths": paths(
            "1:2,4;2:1,3,5,6;3:2,7;4:1,8;5:2,9;6:2,9;7:3,10;8:4,9;9:5,6,8,10;10:7,9")},
        "win14click": {"mode": "slide", "test": "groups", "listed": [5, 5], "paths": paths(
            "1:11;2:11;3:11;4:11;5:11;6:15;7:15;8:15;9:15;10:15;11:1,2,3,4,5,12,13,14;12:11,15;13:11,15;"
            "14:11,15;15:12,13,14,6,7,8,9,10")},
        "win15click": {"mode": "gap", "test": "each", "paths": paths(
            "1:2,6,7;2:1,3,7;3:2,4,7;4:3,5,7;5:4,6,7;6:5,7,1;7:1,2,3,4,5,6")},
    }


def check_at(lib, step, found):
    """The plan names where a step's object stands; the library must agree."""
    scene, path = found[0], found[1]
    want = "gameMc." + step["at"]
    if scene != step["place"] or not (want == path or want.startswith(path + ".")):
        raise SystemExit(f"walkthrough: step {step['id']}: the plan says {step['place']} {want}, "
                         f"the library {scene} {path}")


def play_step(s, step):
    """Writes one step of the plan."""
    lib = s.lib
    kind = step["do"]
    if kind == "take":
        check_at(lib, step, lib.one(f"pick-up {step['item']}", lambda it: it.get("symbol") == f"Pickup_{step['item']}"))
        s.take(step["item"])
    elif kind == "trigger":
        s.trigger(step["flag"])
    elif kind == "visit":
        s.visit(step["place"], step["flag"])
    elif kind == "look":
        n = step["item"]
        if step.get("sets"):
            s.look(n, f"flag.{step['sets'][0]} false")
        elif step.get("clears"):
            s.look(n, f"flag.{step['clears'][0]} true")  # closing its view uses the item up
            if not s.live:
                s.say(f"expect flag.{step['clears'][0]} false")
        else:
            s.look(n, f"flag.{step['until']} false")
    elif kind == "dial":
        check_at(lib, step, s.hotspot(step["flag"]))
        s.dial(step["flag"], step["answers"])
    elif kind == "swap":
        check_at(lib, step, s.hotspot(step["flag"]))
        s.swap(step["flag"])
    elif kind == "fill":
        s.fill(step["target"], step["items"], wait=step["wait"])
    elif kind == "use":
        if step.get("ends"):
            s.gate()
        else:
            s.use(step["item"], step["target"], slot=step.get("slot"), wait=step["wait"])
    elif kind == "papers":
        s.papers(step["items"][0], step["items"][1:])
    elif kind == "sequence":
        s.sequence()
    else:
        raise SystemExit(f"walkthrough: step {step['id']}: no kind '{kind}'")
    s.holds.update(step.get("sets", []))


def halves():
    steps = PLAN["steps"]
    k = [st["id"] for st in steps].index(PLAN["secondHalf"])
    return steps[:k], steps[k:]


def first_half(s):
    for step in halves()[0]:
        play_step(s, step)


def second_half(s):
    for step in halves()[1]:
        play_step(s, step)


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("# Written by tools/walkthrough.py from the level plan and the library; do not edit.\n")
        f.write("\n".join(lines).lstrip("\n") + "\n")


def main():
    lib = Library()
    whole = Script(lib)
    whole.new_game()
    first_half(whole)
    second_half(whole)
    write(os.path.join(ROOT, "tests", "walkthrough", "walkthrough.tob"), whole.lines)

    first = Script(lib)
    first.new_game()
    first_half(first)
    write(os.path.join(ROOT, "tests", "scripts", "walkthrough-continued", "1-first-half.tob"), first.lines)
    second = Script(lib)
    second.holds = set(first.holds)
    second.continue_game()
    second_half(second)
    write(os.path.join(ROOT, "tests", "scripts", "walkthrough-continued", "2-continue-and-finish.tob"),
          second.lines)

    finish = Script(lib, live=True)
    finish.into_the_game()
    finish.note("The game: every step of the plan that is not done yet.")
    with finish.when("root.label gamepage"):
        finish.let_go_of_closeups()
        first_half(finish)
        second_half(finish)
    finish.say("expect root.label cong")
    write(os.path.join(ROOT, "tests", "walkthrough", "finish.tob"), finish.lines)
    print(f"walkthrough: {len(whole.lines)} lines; finisher: {len(finish.lines)} lines")


if __name__ == "__main__":
    main()
