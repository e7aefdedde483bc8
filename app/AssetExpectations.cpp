/*
 * Compares a loaded asset library with what the game code looks up by name and returns one line of
 * text per mismatch. check() hands one list to five passes in turn, and each appends to it; a pass
 * that lacks its starting symbol returns early while the later ones still run. The first four ask
 * placed() whether a named instance stands on a given frame, and the last follows dotted paths
 * with pathExists(). Expected values come from the target, puzzle and flag tables. Only the puzzle
 * pass creates live objects, because a swap piece's hole is worked out by SwapPuzzle itself.
 */
#include "AssetExpectations.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <set>

#include "engine/Runtime.h"
#include "engine/SoundPlayer.h"
#include "game/LevelPlan.h"
#include "game/InspectionWindow.h"
#include "puzzles/PuzzleTable.h"
#include "puzzles/SequencePuzzle.h"
#include "puzzles/SwapPuzzle.h"
#include "scene/TargetTable.h"
#include "scene/TriggerClip.h"
#include "state/Gamevar.h"

namespace tob::game {

namespace {

using Problems = std::vector<std::string>;

// A placement named `name` that exists on `frame` of the symbol.
const Placement* placed(const Symbol& s, const std::string& name, int frame) {
  // The first match in layer order wins. The result points into the symbol, so it must not outlive
  // the library's data. A name that stands only on other frames counts as absent, which lets
  // callers check one scene of a timeline instead of the whole symbol.
  for (const auto& l : s.layers)
    for (const auto& p : l.items)
      if (p.name == name && p.covers(frame)) return &p;
  return nullptr;
}

// A string on the placement wins over one on its symbol, so one symbol can serve several puzzles
// with different flags. A value that is not a string is passed over as if the key were absent;
// with neither, the result is "".
std::string paramOf(const Placement& p, const Symbol* s, const std::string& key) {
  if (p.params.is_object() && p.params.contains(key) && p.params[key].is_string()) return p.params[key];
  if (s && s->params.is_object() && s->params.contains(key) && s->params[key].is_string()) return s->params[key];
  return "";
}

// Visits every symbol placement reachable from `root`, with the symbol that holds it.
void walk(const Library& lib, const std::string& root,
          const std::function<void(const Symbol& holder, const Placement& p)>& visit) {
  // Keyed by symbol name: a symbol placed in many spots has its contents visited once, and symbols
  // that hold each other cannot keep the loop going. So a pick-up inside a symbol that is placed
  // twice is still counted once by checkItems.
  std::set<std::string> seen;
  std::vector<std::string> todo{root};
  while (!todo.empty()) {
    std::string name = todo.back();
    todo.pop_back();
    if (!seen.insert(name).second) continue;
    const Symbol* s = lib.symbol(name);
    if (!s) continue;
    for (const auto& l : s->layers)
      for (const auto& p : l.items) {
        // Called before the kind is tested, and also when the reference names no symbol. Visitors
        // therefore filter on the kind and look the symbol up themselves.
        visit(*s, p);
        if (p.kind == Placement::Kind::Symbol) todo.push_back(p.ref);
      }
  }
}

// paths[a - 1] lists the holes that a piece on hole a can move to, with holes numbered from 1.
// {{2},{1,3},{2}} passes. {{2},{},{}} fails because hole 2 does not lead back to 1, and
// {{2},{1},{4},{3}} fails because holes 3 and 4 cannot be reached from hole 1.
bool symmetricAndConnected(const std::vector<std::vector<int>>& paths) {
  int n = int(paths.size());
  for (int a = 1; a <= n; ++a)
    for (int b : paths[std::size_t(a - 1)]) {
      // This has to come before `b - 1` is used as an index, here and in the search below, which
      // tests no ranges of its own.
      if (b < 1 || b > n || b == a) return false;
      const auto& back = paths[std::size_t(b - 1)];
      if (std::find(back.begin(), back.end(), a) == back.end()) return false;
    }
  // Breadth-first search from hole 1. One starting hole is enough because the lists are already
  // known to be symmetric: if 1 reaches every hole, every hole reaches every other.
  std::vector<bool> reached(std::size_t(n), false);
  std::queue<int> q;
  q.push(1);
  reached[0] = true;
  while (!q.empty()) {
    int a = q.front();
    q.pop();
    for (int b : paths[std::size_t(a - 1)])
      if (!reached[std::size_t(b - 1)]) {
        reached[std::size_t(b - 1)] = true;
        q.push(b);
      }
  }
  return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

// Without the game screen's symbol there is nothing to compare, so that single problem is reported
// and the pass ends. The item, puzzle and plan passes then return without repeating it.
void checkGameScreen(const Library& lib, Problems& out) {
  const Symbol* gs = lib.symbolOfClass("GameScreen");
  if (!gs) return out.push_back("no symbol of class GameScreen");
  std::string where = "GameScreen '" + gs->name + "'";
  const char* labels[] = {"pg1", "pg2", "pg3", "pg4", "pg5", "pg6", "pg7", "main"};
  for (const char* l : labels)
    if (!gs->labels.count(l)) out.push_back(where + ": no label '" + l + "'");
  // The label's name is free after its prefix: rfind with start 0 can match only at the beginning
  // of the text. Several labels may share a frame, and one that fits is enough.
  for (int f = 3; f <= 8; ++f) {
    bool zoom = false;
    for (const auto& [l, fr] : gs->labels) zoom |= fr == f && l.rfind("zoom", 0) == 0;
    if (!zoom) out.push_back(where + ": frame " + std::to_string(f) + " needs a label beginning with \"zoom\"");
  }
  if (!placed(*gs, "inventary", 1)) out.push_back(where + ": no 'inventary' on frame 1");
  if (!placed(*gs, "iner", 1)) out.push_back(where + ": no 'iner' on frame 1");
  // Targets stand on the frames of their scenes, with their frame counts.
  auto sceneFrame = [&](const char* scene) {
    // 0 stands for a missing label, which the label check above has already reported.
    auto it = gs->labels.find(scene);
    return it == gs->labels.end() ? 0 : it->second;
  };
  // Which scene each target stands in. The frame counts and slots come from TargetTable, but this
  // list is kept here by hand, so a target that is added or moved to another scene has to be
  // entered here to be checked.
  const std::map<std::string, const char*> sceneOf = {
      {"boxes", "pg1"}, {"stars", "pg1"}, {"stones1", "pg1"}, {"faces", "pg1"}, {"fishes", "pg1"},
      {"buggs", "pg2"}, {"doors3ds", "pg3"}, {"doors3", "pg3"}, {"masskss", "pg3"}, {"drums", "pg4"},
      {"holes", "pg4"}, {"tortorise", "pg5"}, {"butterflys", "pg5"}, {"doors5", "pg5"}, {"flowers", "pg5"},
      {"boxes2", "pg6"}, {"knifes", "pg6"}, {"chillys", "pg6"}, {"hearts", "pg7"}, {"coats", "pg7"},
      {"carrots", "pg7"}, {"maingates", "pg7"}};
  // Targets whose last frame must hold a clip named after the scene it leads to: 'stars' stands in
  // pg1 and must end with a 'pg3' on its final frame.
  const std::map<std::string, std::string> wayIn = {
      {"stars", "pg3"}, {"doors3ds", "pg4"}, {"doors3", "pg5"}, {"doors5", "pg6"}, {"flowers", "pg7"}};
  for (const auto& [instance, scene] : sceneOf) {
    const Placement* p = placed(*gs, instance, sceneFrame(scene));
    if (!p) {
      out.push_back(where + ": no '" + instance + "' in " + scene);
      continue;
    }
    const Symbol* s = lib.symbol(p->ref);
    if (!s) continue;
    std::string w = "'" + instance + "' (" + s->name + ")";
    // Stays 0 when neither table has a row for the target, and the frame count is then not
    // compared.
    int stop = 0;
    std::vector<int> members;
    if (const ReactionRow* r = TargetTable::reaction(instance)) {
      stop = r->frames.stop;
      std::string cls = instance == "maingates" ? "MainGate" : "ReactionClip";
      if (s->className != cls) out.push_back(w + ": class must be " + cls);
    } else if (const GroupRow* g = TargetTable::group(instance)) {
      stop = g->frames.stop;
      members = g->members;
      if (s->className != "PlacementGroup") out.push_back(w + ": class must be PlacementGroup");
    }
    if (stop && s->frames != stop) out.push_back(w + ": has " + std::to_string(s->frames) + " frames, its stop frame is " + std::to_string(stop));
    if (instance == "maingates" && s->frames != 206) out.push_back(w + ": must have 206 frames");
    // Replaces whatever the tables gave: 'carrots' is checked for the single slot 'obj43'.
    if (instance == "carrots") members = {43};
    for (int k : members)
      if (!placed(*s, "obj" + std::to_string(k), 1)) out.push_back(w + ": no slot 'obj" + std::to_string(k) + "' on frame 1");
    // The way is looked for on the symbol's own last frame, not on the game screen's frame. Placed
    // on earlier frames only, it is reported as missing.
    if (auto it = wayIn.find(instance); it != wayIn.end() && !placed(*s, it->second, s->frames))
      out.push_back(w + ": its last frame needs the way '" + it->second + "'");
  }
}

void checkItems(const Library& lib, Problems& out) {
  const Symbol* gs = lib.symbolOfClass("GameScreen");
  if (!gs) return;
  // Reading an absent key yields 0, so an item that was never met is reported below with 0
  // pick-ups, through the same test that finds duplicates.
  std::map<int, int> pickups;
  walk(lib, gs->name, [&](const Symbol&, const Placement& p) {
    if (p.kind != Placement::Kind::Symbol) return;
    const Symbol* s = lib.symbol(p.ref);
    if (!s || s->className != "PickupItem") return;
    int item = 0;
    // The placement's number wins over its symbol's, so one pick-up symbol can stand for different
    // items. With no number in either place it is counted as item 0, which the range below leaves
    // out.
    if (p.params.is_object() && p.params.contains("item")) item = p.params["item"].get<int>();
    else if (s->params.is_object() && s->params.contains("item")) item = s->params["item"].get<int>();
    ++pickups[item];
    if (!placed(*s, "obj", 1)) out.push_back("pick-up '" + s->name + "': no child 'obj'");
  });
  for (int n = 1; n <= 52; ++n)
    if (pickups[n] != 1)
      out.push_back("item " + std::to_string(n) + ": " + std::to_string(pickups[n]) + " pick-ups in the game (one expected)");
  // The bag is found through its placement on the game screen rather than by symbol name. If that
  // placement is missing, checkGameScreen has reported it and this pass just ends.
  const Symbol* inv = nullptr;
  if (const Placement* p = placed(*gs, "inventary", 1)) inv = lib.symbol(p->ref);
  if (!inv) return;
  for (int k = 1; k <= 48; ++k)
    if (!placed(*inv, "box" + std::to_string(k), 1)) out.push_back("inventory: no 'box" + std::to_string(k) + "'");
  for (int n = 1; n <= 52; ++n)
    if (!placed(*inv, "i" + std::to_string(n), 1)) out.push_back("inventory: no item clip 'i" + std::to_string(n) + "'");
}

// Works in three stages: shapes of all symbols in the library, used or not; then instances
// reachable from the game screen, with their flags collected on the way; then the collected flags
// against the ones the puzzle tables expect. A puzzle that exists in the library but is not
// reachable from the game screen therefore fails the last stage.
void checkPuzzles(const Library& lib, const ClassRegistry& classes, Problems& out) {
  std::set<std::string> triggers, dials, swaps, hotspots;
  for (const auto& [name, s] : lib.symbols()) {
    std::string w = "symbol '" + name + "'";
    if (s.className == "TriggerClip" && !placed(s, "m", 1)) out.push_back(w + ": no child 'm' on frame 1");
    if (s.className == "PuzzleHotspot" && !placed(s, "hits", 1)) out.push_back(w + ": no child 'hits' on frame 1");
    if (s.className == "SequencePuzzle") {
      if (s.frames != 15) out.push_back(w + ": must have 15 frames");
      for (const char* b : {"mc1", "mc2"})
        if (!placed(s, b, 1)) out.push_back(w + std::string(": no '") + b + "' on frame 1");
    }
    if (s.className == "InspectionWindow") {
      if (s.frames < 12) out.push_back(w + ": needs frames 1 to 12");
      if (!s.labels.count("end")) out.push_back(w + ": no label 'end'");
      // Only the frame 7 view is checked for its contents: the board placed there must hold obj6,
      // obj7, obj8 and obj9 on its first frame.
      const Placement* papers = placed(s, "papers", 7);
      if (!papers) out.push_back(w + ": no 'papers' on frame 7");
      else if (const Symbol* b = lib.symbol(papers->ref))
        for (int k = 6; k <= 9; ++k)
          if (!placed(*b, "obj" + std::to_string(k), 1)) out.push_back(w + ": papers board has no 'obj" + std::to_string(k) + "'");
      for (int f = 2; f <= 12; ++f)
        if (!placed(s, "closeBtn", f)) out.push_back(w + ": no 'closeBtn' on frame " + std::to_string(f));
    }
  }
  // Parameterised instances anywhere under the game screen.
  const Symbol* gs = lib.symbolOfClass("GameScreen");
  if (!gs) return;
  // A runtime without sound or trace output, used to build the swap puzzles further down. The
  // player and the log are declared before the runtime that receives them, so they are destroyed
  // after it.
  NullSoundPlayer silent;
  TraceLog quiet;
  quiet.setSink([](const std::string&) {});
  Runtime rt(lib, classes, silent, quiet);
  walk(lib, gs->name, [&](const Symbol& holder, const Placement& p) {
    if (p.kind != Placement::Kind::Symbol) return;
    const Symbol* s = lib.symbol(p.ref);
    if (!s) return;
    std::string flag = paramOf(p, s, "flag");
    std::string w = "'" + p.name + "' (" + s->name + ") in '" + holder.name + "'";
    if (s->className == "TriggerClip") {
      triggers.insert(flag);
      // 0 means the trigger has no unlock frame and its length is free. Otherwise exactly one more
      // frame must follow: an unlock frame of 5 asks for 6 frames.
      int unlock = TriggerClip::unlockFrame(flag);
      if (unlock && s->frames != unlock + 1)
        out.push_back(w + ": trigger " + flag + " needs " + std::to_string(unlock + 1) + " frames");
    } else if (s->className == "PuzzleHotspot") {
      hotspots.insert(flag);
      if (flag == "clickNum4_Corrected" && s->frames != 18) out.push_back(w + ": must have 18 frames");
    } else if (s->className == "DialPuzzle") {
      dials.insert(flag);
      const DialRow* row = PuzzleTable::dial(flag);
      // Returning here leaves only this placement; walk() goes on with the next. Without a row
      // there are no answers to compare with.
      if (!row) return out.push_back(w + ": no dial puzzle for flag '" + flag + "'");
      if (!placed(*s, "exitbtn", 2)) out.push_back(w + ": no 'exitbtn' on frame 2");
      // An answer is a frame number of its dial, so a dial with 5 frames could never show an
      // answer of 7. Answers are counted from 1 to match the names dd1, dd2 and so on, hence `k -
      // 1` for the list.
      for (std::size_t k = 1; k <= row->answers.size(); ++k) {
        const Placement* d = placed(*s, "dd" + std::to_string(k), 2);
        const Symbol* ds = d ? lib.symbol(d->ref) : nullptr;
        if (!ds) out.push_back(w + ": no dial 'dd" + std::to_string(k) + "' on frame 2");
        else if (ds->frames < row->answers[k - 1])
          out.push_back(w + ": dial 'dd" + std::to_string(k) + "' has " + std::to_string(ds->frames) + " frames, fewer than its answer");
      }
      if (placed(*s, "dd" + std::to_string(row->answers.size() + 1), 2)) out.push_back(w + ": more dials than answers");
    } else if (s->className == "SwapPuzzle") {
      swaps.insert(flag);
      const SwapRow* row = PuzzleTable::swap(flag);
      if (!row) return out.push_back(w + ": no swap puzzle for flag '" + flag + "'");
      if (!symmetricAndConnected(row->paths)) out.push_back(w + ": path lists are not symmetric and connected");
      // Built for real, because which hole a piece stands on is answered by the live puzzle's
      // holeOf() and not by the placement data. It goes on the stage for the checks and is taken
      // off again at the end of this branch, before the next puzzle is built.
      auto clip = rt.create(s->name, p.params, p.name);
      rt.stage().addChild(clip);
      auto* puzzle = dynamic_cast<SwapPuzzle*>(clip.get());
      if (!puzzle || !puzzle->row()) return;
      std::set<int> taken;
      for (int k = 1; k <= row->pieces; ++k) {
        DisplayObject* m = clip->child("m" + std::to_string(k));
        if (!m) {
          out.push_back(w + ": no piece 'm" + std::to_string(k) + "'");
          continue;
        }
        // 0 means no hole. It is tested before the insert so that two pieces lying off the board
        // are each reported as such, not as sharing hole 0. The insert fails on a repeated number,
        // which reveals two pieces on one hole.
        int h = puzzle->holeOf(*m);
        if (!h) out.push_back(w + ": piece 'm" + std::to_string(k) + "' stands on no hole");
        else if (!taken.insert(h).second) out.push_back(w + ": two pieces stand on hole " + std::to_string(h));
      }
      for (int k = 1; k <= row->holes; ++k)
        if (!clip->child("h" + std::to_string(k))) out.push_back(w + ": no hole 'h" + std::to_string(k) + "'");
      if (clip->child("m" + std::to_string(row->pieces + 1))) out.push_back(w + ": more pieces than the puzzle takes");
      if (puzzle->inPlace()) out.push_back(w + ": starts solved");
      rt.stage().removeChild(clip.get());
    }
  });
  // Looks for missing flags only. Surplus dial and swap flags were already reported during the
  // walk, where they had no row in the tables.
  auto expectAll = [&](const std::set<std::string>& have, std::vector<std::string> want, const char* what) {
    for (const auto& f : want)
      if (!have.count(f)) out.push_back(std::string("no ") + what + " for '" + f + "' in the game");
  };
  std::vector<std::string> wantTriggers = {"t54", "t55", "t56", "t57"};
  for (int k = 1; k <= 10; ++k) wantTriggers.push_back("win" + std::to_string(k) + "click");
  expectAll(triggers, wantTriggers, "trigger");
  std::vector<std::string> wantDials, wantSwaps;
  for (const auto& r : PuzzleTable::dials()) wantDials.push_back(r.flag);
  for (const auto& r : PuzzleTable::swaps()) wantSwaps.push_back(r.flag);
  expectAll(dials, wantDials, "dial puzzle");
  expectAll(swaps, wantSwaps, "swap puzzle");
  // A puzzle and the hotspot for it carry the same flag, so the hotspots have to cover the dial
  // and swap flags together.
  std::vector<std::string> wantHotspots = wantDials;
  wantHotspots.insert(wantHotspots.end(), wantSwaps.begin(), wantSwaps.end());
  expectAll(hotspots, wantHotspots, "hotspot");
}

// The lock signs and the bag's clue items: what ConditionSign and ClueLook look for.
void checkSigns(const Library& lib, Problems& out) {
  for (const auto& [name, s] : lib.symbols()) {
    std::string w = "symbol '" + name + "'";
    if (s.className == "ConditionSign") {
      for (const auto& [label, frame] : s.labels) {
        // Points at the list of flags that the puzzle named by the label waits for. It stays null
        // when the label matches no dial, no swap and not the sequence puzzle.
        const std::vector<const char*>* needs = nullptr;
        if (const DialRow* d = PuzzleTable::dial(label)) needs = &d->needs;
        if (const SwapRow* r = PuzzleTable::swap(label)) needs = &r->needs;
        if (label == SequencePuzzle::kSolvedFlag) needs = &SequencePuzzle::needs();
        if (!needs) {
          out.push_back(w + ": label '" + label + "' is no puzzle's solved flag");
          continue;
        }
        // Marks are counted from m1 up to the first gap: with m1, m2 and m4 on the frame the count
        // is 2, and a puzzle that needs three flags is reported.
        std::size_t marks = 0;
        for (; const Placement* m = placed(s, "m" + std::to_string(marks + 1), frame); ++marks) {
          const Symbol* ms = lib.symbol(m->ref);
          if (!ms || ms->frames < 2)
            out.push_back(w + ": mark 'm" + std::to_string(marks + 1) + "' on frame '" + label + "' needs a dark and a lit frame");
        }
        if (marks != needs->size())
          out.push_back(w + ": frame '" + label + "' has " + std::to_string(marks) + " marks for " + std::to_string(needs->size()) +
                        " needed flags");
      }
    }
    if (s.className == "ClueLook") {
      std::string flag = s.params.is_object() && s.params.contains("flag") && s.params["flag"].is_string() ? s.params["flag"].get<std::string>() : "";
      // Kept apart from the flag's text so that a clue with no flag at all is accepted, while one
      // that has the key must name a flag of the game.
      bool given = s.params.is_object() && s.params.contains("flag");
      if (given && !Gamevar::isFlag(flag)) out.push_back(w + ": flag '" + flag + "' is no flag of the game");
      if (!placed(s, "look", 1)) out.push_back(w + ": no 'look' on frame 1");
    }
  }
  // Every item that opens a close view wears the bag's eye until it has been looked at.
  if (const Symbol* bag = lib.symbol("Inventory")) {
    for (int item = 1; item <= 14; ++item) {
      // 0 means the item opens no close view and needs no eye.
      if (!InspectionWindow::viewFrame(item)) continue;
      const Placement* p = placed(*bag, "i" + std::to_string(item), 1);
      const Symbol* ps = p ? lib.symbol(p->ref) : nullptr;
      if (p && (!ps || ps->className != "ClueLook"))
        out.push_back("symbol 'Inventory': item 'i" + std::to_string(item) + "' opens a view but wears no eye (class ClueLook)");
    }
  }
}

// Whether the dotted `path` names placements under `holder`: the first on `frame` (0: any frame),
// each next one somewhere in the symbol before it.
bool pathExists(const Library& lib, const Symbol& holder, int frame, const std::string& path) {
  // Follows a path such as "boxes.obj3" one name at a time: 'boxes' among the holder's placements
  // on the given frame, then 'obj3' inside the symbol that 'boxes' refers to. `at` is the symbol
  // being searched and `from` is where the next name starts.
  const Symbol* at = &holder;
  std::size_t from = 0;
  for (bool first = true;; first = false) {
    std::size_t dot = path.find('.', from);
    std::string name = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    // The first placement with the name is the one followed; a later one with the same name but
    // another symbol is not tried.
    const Placement* found = nullptr;
    for (const auto& l : at->layers)
      for (const auto& p : l.items)
        if (!found && p.name == name && (!first || !frame || p.covers(frame))) found = &p;
    if (!found) return false;
    if (dot == std::string::npos) return true;
    // Only a symbol can have names below it. The last name of a path may be a placement of any
    // kind, since the function has already returned true for it.
    at = found->kind == Placement::Kind::Symbol ? lib.symbol(found->ref) : nullptr;
    if (!at) return false;
    from = dot + 1;
  }
}

// Takes a copy, so the plan and the tables keep their own order. Comparing two sorted lists
// ignores order but still notices a missing or repeated flag.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The level plan against the library and the game's tables: every step's objects stand in its
// place, every flag it names is the game's, every needed flag is set by some step, no step waits
// on itself through others, and the last step opens the gate.
void checkPlan(const Library& lib, Problems& out) {
  const nlohmann::json& doc = lib.data("plan");
  if (doc.is_null()) return out.push_back("plan: the manifest's data 'plan' is missing or unreadable");
  // Reading problems go into the same list, and the checks below continue with the plan that was
  // returned.
  LevelPlan plan = LevelPlan::fromJson(doc, out);
  const Symbol* gs = lib.symbolOfClass("GameScreen");
  if (!gs) return;
  // 0 for an unknown label. pathExists() takes 0 as any frame, so objects of a step without a
  // known place are looked for across the whole game screen.
  auto frameOf = [&](const std::string& label) {
    auto it = gs->labels.find(label);
    return it == gs->labels.end() ? 0 : it->second;
  };
  for (const auto& [label, frame] : plan.places())
    if (frameOf(label) != frame)
      out.push_back("plan: place '" + label + "' is frame " + std::to_string(frame) + ", the game screen says " +
                    std::to_string(frameOf(label)));
  auto knownFlags = [&](const std::vector<std::string>& flags, const std::string& where) {
    for (const auto& f : flags)
      if (!Gamevar::isFlag(f)) out.push_back(where + ": '" + f + "' is no flag of the game");
  };
  // The hints' words: in the first string table (the library checks the others have them too).
  auto hasText = [&](const std::string& key) {
    return !lib.strings().empty() && lib.strings().find(lib.strings().fallback(), key) != nullptr;
  };
  auto needText = [&](const std::string& key, const std::string& where) {
    if (!hasText(key)) out.push_back(where + ": no text '" + key + "' in the string tables");
  };
  const std::string screen = "gameMc.";
  for (const auto& w : plan.ways()) {
    std::string where = "plan: way " + w.from + " -> " + w.to;
    if (!plan.places().count(w.from) || !plan.places().count(w.to)) out.push_back(where + ": unknown place");
    // Taps are written from the root, while the search starts at the game screen, so
    // "gameMc.stars.pg3" is looked up as "stars.pg3". The prefix test comes first because the cut
    // is only meaningful when the prefix is there.
    if (w.tap.rfind(screen, 0) != 0 || !pathExists(lib, *gs, frameOf(w.from), w.tap.substr(screen.size())))
      out.push_back(where + ": no '" + w.tap + "' in " + w.from);
    knownFlags(w.needs, where);
  }
  // For each flag, the indexes of the steps that set or give it. It is filled completely before
  // anything reads it, as a step may need a flag from a step listed later.
  std::map<std::string, std::vector<std::size_t>> setters;
  for (std::size_t k = 0; k < plan.steps().size(); ++k) {
    for (const auto& f : plan.steps()[k].sets) setters[f].push_back(k);
    for (const auto& f : plan.steps()[k].gives) setters[f].push_back(k);
  }
  using Kind = PlanStep::Kind;
  for (const PlanStep& st : plan.steps()) {
    std::string where = "plan: step '" + st.id + "'";
    knownFlags(st.needs, where);
    knownFlags(st.sets, where);
    knownFlags(st.gives, where);
    if (st.hint && st.sets.empty()) out.push_back(where + ": sets nothing, so a hint for it would never end");
    // Look and Papers steps are tied to no scene, so their place and its text are not required.
    // Inside this loop the name hides the function placed(); objects are found with pathExists()
    // instead.
    bool placed = st.kind != Kind::Look && st.kind != Kind::Papers;
    if (placed && !plan.places().count(st.place)) out.push_back(where + ": unknown place '" + st.place + "'");
    int frame = frameOf(st.place);
    auto object = [&](const std::string& path) {
      if (!pathExists(lib, *gs, frame, path)) out.push_back(where + ": no '" + path + "' in " + st.place);
    };
    if (!st.at.empty()) object(st.at);
    // Both kinds consist of two neighbours: the hotspot with its 'hits' child, and the puzzle
    // itself, named like the hotspot with a 0 added. A step at "a.b" needs "a.b.hits" and "a.b0".
    if (st.kind == Kind::Dial || st.kind == Kind::Swap) {
      object(st.at + ".hits");
      object(st.at + "0");
    }
    // Without a slot the target itself has to exist; with one, the path goes a level deeper to the
    // slot inside it.
    if (st.kind == Kind::Use || st.kind == Kind::Fill) object(st.target + (st.slot.empty() ? "" : "." + st.slot));
    if (st.kind == Kind::Fill)
      for (int n : st.items) object(st.target + ".obj" + std::to_string(n));
    if (st.kind == Kind::Sequence)
      for (int b : st.order) object(st.at + ".mc" + std::to_string(b));
    if (st.kind == Kind::Dial) {
      const DialRow* row = PuzzleTable::dial(st.flag);
      if (!row) out.push_back(where + ": no dial puzzle '" + st.flag + "'");
      else {
        // Answers are compared in order, because each belongs to a particular dial. The needed
        // flags below are compared sorted, because their order carries no meaning.
        if (row->answers != st.answers) out.push_back(where + ": its answers differ from the dial puzzle's");
        if (sorted(st.needs) != sorted(std::vector<std::string>(row->needs.begin(), row->needs.end())))
          out.push_back(where + ": needs differ from what the dial puzzle waits for");
      }
    }
    if (st.kind == Kind::Swap) {
      const SwapRow* row = PuzzleTable::swap(st.flag);
      if (!row) out.push_back(where + ": no swap puzzle '" + st.flag + "'");
      else if (sorted(st.needs) != sorted(std::vector<std::string>(row->needs.begin(), row->needs.end())))
        out.push_back(where + ": needs differ from what the swap puzzle waits for");
    }
    if (st.hint)
      for (const char* part : {"goal", "what", "how"}) needText("hint." + st.id + "." + part, where);
    if (st.hint && st.kind == Kind::Sequence) needText("hint." + st.id + ".again.how", where);
    if (placed) needText("place." + st.place, where);
  }
  // Uses count(), which adds nothing to the map. The calls have to stay above the ordering below,
  // where setters[f] creates an empty entry for an unknown flag and would make it look as if a
  // step set it.
  auto needed = [&](const std::vector<std::string>& flags, const std::string& where) {
    for (const auto& f : flags)
      if (!setters.count(f)) out.push_back(where + ": needs '" + f + "', which no step sets");
  };
  for (const auto& w : plan.ways()) needed(w.needs, "plan: way " + w.from + " -> " + w.to);
  for (const PlanStep& st : plan.steps()) needed(st.needs, "plan: step '" + st.id + "'");
  // No cycle: a step waits for the steps that set what it needs (Kahn's order over them).
  std::size_t n = plan.steps().size();
  // after[s] holds the steps that wait for step s, and waiting[k] is how many different steps k
  // still waits for.
  std::vector<std::set<std::size_t>> after(n);
  std::vector<std::size_t> waiting(n, 0);
  // A step that sets a flag it also needs does not wait for itself. Two flags from the same step
  // count as one wait: if step 2 needs both flags that step 0 sets, waiting[2] is 1, matching the
  // single decrement when step 0 is taken. A flag with several setters makes the step wait for all
  // of them.
  for (std::size_t k = 0; k < n; ++k)
    for (const auto& f : plan.steps()[k].needs)
      for (std::size_t s : setters[f])
        if (s != k && after[s].insert(k).second) ++waiting[k];
  std::vector<std::size_t> ready;
  for (std::size_t k = 0; k < n; ++k)
    if (!waiting[k]) ready.push_back(k);
  std::size_t ordered = 0;
  // Taking a step releases those that wait for it, and a step becomes ready when its count reaches
  // 0. With step 1 waiting for 0 and step 2 for 1, they come out as 0, 1, 2 and ordered is 3; if 0
  // also waited for 2, none would start and ordered would stay 0.
  while (!ready.empty()) {
    std::size_t k = ready.back();
    ready.pop_back();
    ++ordered;
    for (std::size_t m : after[k])
      if (--waiting[m] == 0) ready.push_back(m);
  }
  // Steps with a count left over stand in a loop or behind one.
  if (ordered != n)
    for (std::size_t k = 0; k < n; ++k)
      if (waiting[k]) out.push_back("plan: step '" + plan.steps()[k].id + "' waits on itself through other steps");
  // A step off the way out gives nothing that the way out takes, or the hints would leave it out
  // and the player stuck.
  for (const PlanStep& extra : plan.steps()) {
    if (!extra.extra) continue;
    std::vector<std::string> made = extra.sets;
    made.insert(made.end(), extra.gives.begin(), extra.gives.end());
    // Something made can be taken in two ways: named among the needed flags, or used as an item,
    // where item 12 corresponds to the flag "i12".
    auto takes = [](const std::vector<std::string>& needs, const std::vector<int>& items, const std::string& f) {
      if (std::find(needs.begin(), needs.end(), f) != needs.end()) return true;
      for (int item : items)
        if (f == "i" + std::to_string(item)) return true;
      return false;
    };
    for (const auto& f : made) {
      for (const PlanStep& st : plan.steps())
        if (!st.extra && takes(st.needs, st.items, f))
          out.push_back("plan: step '" + extra.id + "' is extra, but step '" + st.id + "' needs its '" + f + "'");
      // Ways use no items, so only their flags are compared.
      for (const auto& w : plan.ways())
        if (takes(w.needs, {}, f))
          out.push_back("plan: step '" + extra.id + "' is extra, but the way " + w.from + " -> " + w.to + " needs its '" + f + "'");
    }
    if (extra.ends) out.push_back("plan: step '" + extra.id + "' is extra, but it ends the game");
  }
  // The empty test has to stay first, since back() may not be called on a plan without steps.
  if (plan.empty() || !plan.steps().back().ends || plan.steps().back().target != "maingates")
    out.push_back("plan: the last step must open the great gate ('maingates') and end the game");
  for (const char* key : {"hint.title", "hint.more", "hint.where", "hint.where.bag", "hint.none"}) needText(key, "plan");
}

}  // namespace

// An empty result means that no pass found a mismatch. Problems do not stop the check, so one call
// gathers those of all passes, in the order in which the passes run.
std::vector<std::string> AssetExpectations::check(const Library& library, const ClassRegistry& classes) {
  Problems out;
  checkGameScreen(library, out);
  checkItems(library, out);
  checkPuzzles(library, classes, out);
  checkSigns(library, out);
  checkPlan(library, out);
  return out;
}

}  // namespace tob::game
