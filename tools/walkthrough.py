"""Writes the walkthrough driver scripts from the level plan and the asset library.

The plan below is the walkthrough of docs/level.md as actions; where things stand (which clip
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

# Ways between places: (from, to) -> the control tapped; None = open from the start.
WAYS = {
    ("pg1", "pg2"): "gameMc.pg2", ("pg2", "pg1"): "gameMc.pg1",
    ("pg1", "zoom1"): "gameMc.zoom1", ("pg1", "zoom2"): "gameMc.zoom2", ("pg1", "zoom4"): "gameMc.zoom4",
    ("pg1", "zoom5"): "gameMc.zoom5", ("pg1", "zoom6"): "gameMc.zoom6",
    ("zoom1", "pg1"): "gameMc.downbtn", ("zoom2", "pg1"): "gameMc.downbtn", ("zoom4", "pg1"): "gameMc.downbtn",
    ("zoom5", "pg1"): "gameMc.downbtn", ("zoom6", "pg1"): "gameMc.downbtn",
    ("pg2", "zoom3"): "gameMc.zoom3", ("zoom3", "pg2"): "gameMc.downbtn",
    ("pg1", "pg3"): "gameMc.stars.pg3", ("pg3", "pg1"): "gameMc.pg1",
    ("pg3", "pg4"): "gameMc.doors3ds.pg4", ("pg4", "pg3"): "gameMc.pg3",
    ("pg3", "pg5"): "gameMc.doors3.pg5", ("pg5", "pg3"): "gameMc.pg3",
    ("pg5", "pg6"): "gameMc.doors5.pg6", ("pg6", "pg5"): "gameMc.pg5",
    ("pg5", "pg7"): "gameMc.flowers.pg7", ("pg7", "pg5"): "gameMc.pg5",
    ("pg1", "main"): "gameMc.main", ("main", "pg1"): "gameMc.pg1",
}
OPENED_BY = {("pg1", "pg3"): "stars", ("pg3", "pg4"): "doors3ds", ("pg3", "pg5"): "doors3",
             ("pg5", "pg6"): "doors5", ("pg5", "pg7"): "flowers"}
LABEL_FRAMES = {"pg1": 2, "zoom1": 3, "zoom2": 4, "zoom3": 5, "zoom4": 6, "zoom5": 7, "zoom6": 8,
                "pg2": 9, "pg3": 10, "pg4": 11, "pg5": 12, "pg6": 13, "pg7": 14, "main": 15}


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

    CLOSERS = ("gameMc.iner.closeBtn", "~exitbtn")
    DRUMS = (2, 1, 2, 1, 1, 2)

    def __init__(self, lib, live=False):
        self.lib = lib
        self.live = live
        self.lines = []
        self.depth = 0
        self.scene = None
        self.opened = set()

    def say(self, *words):
        self.lines.append("  " * self.depth + " ".join(str(w) for w in words))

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
            if (a, b) in OPENED_BY and OPENED_BY[(a, b)] not in self.opened:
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
        if target in ("stars", "doors3ds", "doors3", "doors5", "flowers"):
            self.opened.add(target)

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
        if target in ("doors3",):
            self.opened.add(target)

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


def first_half(s):
    # 1. The square.
    for n in (1, 7, 29):
        s.take(n)
    s.trigger("t54")
    s.trigger("t55")
    s.trigger("win1click")
    s.take(36)
    s.visit("zoom4", "Clue5_Saw")
    s.swap("clickNum12_Corrected")
    s.take(37)
    # 3. The fountain.
    s.take(5)
    s.look(5, "flag.Clue2_Saw false")
    s.look(1, "flag.i1 true")  # closing it after the lens is taken uses the note up
    if not s.live:
        s.say("expect flag.i1 false")
    s.swap("clickNum13_Corrected")
    s.take(38)
    # 4. The well, the cart, the bench.
    s.take(2)
    s.take(27)
    s.take(40)
    s.swap("win14click")
    s.take(44)
    s.take(6)
    # 5. The hut.
    for n in (49, 26, 30, 3):
        s.take(n)
    s.trigger("t56")
    s.trigger("t57")
    s.trigger("win6click")
    s.take(10)
    s.look(3, "flag.Clue1_Saw false")
    s.swap("clickNum14_Corrected")
    s.take(39)
    # 6. The shelf and the beetles.
    s.take(28)
    s.take(13)
    s.look(13, "flag.Clue4_Saw false")
    s.swap("win15click")
    s.take(19)
    s.fill("buggs", [26, 27, 28])
    s.take(9)
    # 7. The fish, the papers, the chest.
    s.fill("fishes", [29, 30], wait=1500)
    s.take(8)
    s.papers(7, [6, 8, 9])
    s.dial("clickNum3_Corrected", [4, 3, 6, 2])
    s.take(31)
    # 8. The well winch.
    s.dial("clickNum1_Corrected", [5, 3, 7, 6])
    s.take(32)
    # 9. The crate, the totem, the stones, the star door.
    s.use(49, "boxes")
    s.take(35)
    s.use(40, "faces")
    s.take(47)
    s.use(47, "stones1")
    s.take(51)
    s.use(35, "stars")


def second_half(s):
    # 10. The hall of masks.
    for n in (11, 4, 45):
        s.take(n)
    s.trigger("win2click")
    s.trigger("win3click")
    s.dial("clickNum6_Corrected", [3, 2, 6, 5])
    s.take(14)
    s.dial("clickNum7_Corrected", [2, 1, 2, 1, 2, 2])
    s.take(20)
    s.fill("masskss", [36, 37, 38, 39])
    s.fill("doors3", [31, 32])
    s.use(51, "doors3ds")
    # 11. Back to the hut and its shelf.
    s.dial("clickNum2_Corrected", [3, 10, 5, 7])
    s.take(12)
    s.dial("clickNum8_Corrected", [4, 7, 3, 6])
    s.take(21)
    # 12. The drum circle.
    s.trigger("win5click")
    s.trigger("win9click")
    s.take(23)
    s.sequence()
    s.take(24)
    s.dial("clickNum11_Corrected", [3, 2, 1, 4])
    s.take(25)
    s.dial("clickNum9_Corrected", [2, 1, 3, 2])
    s.take(33)
    s.use(44, "drums", wait=2500)
    s.take(50)
    s.use(45, "holes", wait=2000)
    s.take(41)
    # 13. The tortoise pond.
    s.take(22)
    s.trigger("win4click")
    s.trigger("win10click")
    s.fill("tortorise", [19, 20, 21], wait=1500)
    s.dial("clickNum4_Corrected", [9, 6, 8, 2, 7])
    s.take(52)
    s.look(12, "flag.win12click false")
    s.swap("win12click")
    s.dial("clickNum10_Corrected", [4, 5, 2, 8, 3, 6])
    s.take(34)
    s.fill("butterflys", [22, 23, 24, 25], wait=1500)
    s.take(46)
    s.use(50, "doors5")
    s.use(41, "flowers")
    # 14. The bench, and the card is used up.
    s.dial("clickNum5_Corrected", [4, 3, 5, 2])
    s.look(2, "flag.i2 true")  # closing it after chilli 34 and leg 20 are taken uses the card up
    if not s.live:
        s.say("expect flag.i2 false")
    # 15. The kitchen.
    s.use(52, "boxes2")
    s.take(42)
    s.use(46, "knifes")
    s.take(17)
    s.fill("chillys", [33, 34], wait=1500)
    s.take(18)
    s.trigger("win7click")
    s.look(10, "flag.Clue3_Saw false")
    s.swap("win13click")
    s.take(16)
    # 16. The great gate.
    s.trigger("win8click")
    s.take(43)
    s.use(43, "carrots", slot="obj43", wait=1500)
    s.take(15)
    s.use(42, "coats", wait=1200)
    s.fill("hearts", [15, 16, 17, 18], wait=1500)
    s.take(48)
    s.gate()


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
    second.opened = set(first.opened)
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
