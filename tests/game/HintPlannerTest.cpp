// The hint for a state of the registry and of what the player sees, on a small plan: the first
// step whose needs hold and that is not done, seen from where the player stands.
#include <gtest/gtest.h>

#include <set>

#include "game/HintPlanner.h"
#include "game/SwapSolver.h"
#include "puzzles/PuzzleTable.h"

namespace {

using nlohmann::json;
using tob::game::HintPlanner;
using tob::game::HintView;
using tob::game::LevelPlan;
using Bag = HintView::Bag;

// The order of the steps matters, since the first one that can be done wins. take-36 stands ahead
// of the trigger that sets its need, so a planner that ignored needs would name it too early. pg3
// can be reached only with h35, and look-1 carries hint false, so holding i1 must not bring it up.
// look-5 has no place, which makes it a step done in the bag.
json smallPlan() {
  return json::parse(R"({
    "places": {"pg1": {"frame": 2}, "zoom1": {"frame": 3}, "pg2": {"frame": 9}, "pg3": {"frame": 10}},
    "ways": [
      {"from": "pg1", "to": "pg2", "tap": "gameMc.pg2", "needs": []},
      {"from": "pg2", "to": "pg1", "tap": "gameMc.pg1", "needs": []},
      {"from": "pg1", "to": "zoom1", "tap": "gameMc.zoom1", "needs": []},
      {"from": "zoom1", "to": "pg1", "tap": "gameMc.downbtn", "needs": []},
      {"from": "pg1", "to": "pg3", "tap": "gameMc.stars.pg3", "needs": ["h35"]}
    ],
    "steps": [
      {"id": "take-1", "do": "take", "item": 1, "place": "pg1", "at": "p_1.obj", "needs": [], "sets": ["t1"], "gives": ["i1"]},
      {"id": "take-36", "do": "take", "item": 36, "place": "pg1", "at": "basket.p_36.obj", "needs": ["win1click"], "sets": ["t36"], "gives": ["i36"]},
      {"id": "trigger-win1click", "do": "trigger", "flag": "win1click", "place": "pg1", "at": "basket.m", "needs": [], "sets": ["win1click"]},
      {"id": "take-11", "do": "take", "item": 11, "place": "pg3", "at": "p_11.obj", "needs": [], "sets": ["t11"], "gives": ["i11"]},
      {"id": "look-1", "do": "look", "item": 1, "needs": ["i1"], "clears": ["i1"], "hint": false, "sets": []},
      {"id": "use-49", "do": "use", "item": 49, "target": "boxes", "place": "pg1", "needs": ["i49"], "sets": ["h49"]},
      {"id": "fill-buggs", "do": "fill", "target": "buggs", "items": [26, 27, 28], "place": "pg2", "needs": [], "sets": ["h26", "h27", "h28"]},
      {"id": "fill-masskss", "do": "fill", "target": "masskss", "items": [36, 37], "place": "pg2", "needs": [], "sets": ["h36", "h37"]},
      {"id": "dial-clickNum3_Corrected", "do": "dial", "flag": "clickNum3_Corrected", "place": "pg1", "at": "pz2",
       "answers": [4, 3, 6, 2], "needs": ["t54"], "sets": ["clickNum3_Corrected"]},
      {"id": "sequence", "do": "sequence", "flag": "win11click", "place": "pg2", "at": "drumpair.seq",
       "order": [2, 1, 2], "needs": ["Clue5_Saw"], "sets": ["win11click"]},
      {"id": "look-5", "do": "look", "item": 5, "needs": ["i5"], "sets": ["Clue5_Saw"]}
    ]
  })");
}

// One row of the table below: flags, label and sees make up the view, the rest is the hint
// expected for it. The frame matters only for a turned dial and stays 0 otherwise.
struct Case {
  const char* what;
  std::set<std::string> flags;
  std::string label;
  std::function<void(HintView&)> sees;  // what else the player sees
  std::string step, verb, path, to;     // the hint; an empty step: none
  int frame = 0;
};

// Builds the view from flags, label and sees alone, so tests that check the hint themselves can
// leave the expected fields blank.
HintView viewOf(const Case& c) {
  HintView v;
  std::set<std::string> flags = c.flags;
  // The lambda keeps its own copy of the flags, so the view does not depend on the Case, which is
  // often a temporary.
  v.flag = [flags](const std::string& f) { return flags.count(f) > 0; };
  v.label = c.label;
  // A flag of i and a digit puts that item in the bag in plain sight: i49 becomes bag[49] = Shown.
  // The digit check keeps other names that begin with i away from stoi, which would throw.
  for (const auto& f : flags)
    if (f[0] == 'i' && std::isdigit(static_cast<unsigned char>(f[1]))) v.bag[std::stoi(f.substr(1))] = Bag::Shown;
  // Runs last so that a case can override what the flags gave, such as turning item 49 from Shown
  // to ScrollUp. A nullptr makes an empty function, which is skipped.
  if (c.sees) c.sees(v);
  return v;
}

// t36 and h36 are set without i36, so item 36 is already used and no longer in the bag. With these
// flags alone, no step of the small plan can be done from pg1.
const std::set<std::string> kStart{"t1", "i1", "win1click", "t36", "h36"};  // the square's first steps done

// Takes the set by value, so kStart itself stays unchanged.
std::set<std::string> with(std::set<std::string> s, std::initializer_list<const char*> more) {
  for (const char* f : more) s.insert(f);
  return s;
}

TEST(HintPlanner, NamesTheFirstStepThatCanBeDoneNowAndIsNotDone) {
  std::vector<std::string> problems;
  LevelPlan plan = LevelPlan::fromJson(smallPlan(), problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  HintPlanner planner(plan);
  // Some rows need their numbers followed. For the groups, slot 26 is free but i26 is not held, so
  // i27 goes there; masskss instead skips slot 36 and waits to put i37 on obj37. For the dials, 4
  // 1 6 1 against the answers 4 3 6 2 is first wrong at the second, so dd2 turns to frame 3. The
  // drum count starts at 1: with the order 2 1 2, a count of 2 expects mc1, and 4 is past the end,
  // so it begins again at mc2.
  const Case cases[] = {
      {"a new game: the first step", {}, "pg1", nullptr, "take-1", "tap", "gameMc.p_1.obj"},
      {"what waits for a flag is passed over", {"t1", "i1"}, "pg1", nullptr, "trigger-win1click", "tap", "gameMc.basket.m"},
      {"once the flag holds, it comes first", {"t1", "i1", "win1click"}, "pg1", nullptr, "take-36", "tap",
       "gameMc.basket.p_36.obj"},
      {"another place: the next tap on the way", {}, "pg2", nullptr, "take-1", "tap", "gameMc.pg1"},
      {"a close-up: the way out", {}, "zoom1", nullptr, "take-1", "tap", "gameMc.downbtn"},
      {"a place whose way is shut is passed over", kStart, "pg1", nullptr, "", "", ""},
      {"an open way is taken", with(kStart, {"h35"}), "pg1", nullptr, "take-11", "tap", "gameMc.stars.pg3"},
      {"a drag from the bag onto the target", with(kStart, {"i49"}), "pg1", nullptr, "use-49", "drag",
       "gameMc.inventary.i49", "gameMc.boxes"},
      {"an item scrolled below the bag's window: the arrow up", with(kStart, {"i49"}), "pg1",
       [](HintView& v) { v.bag[49] = Bag::ScrollUp; }, "use-49", "tap", HintPlanner::kBagUp},
      {"an item scrolled above it: the arrow down", with(kStart, {"i49"}), "pg1",
       [](HintView& v) { v.bag[49] = Bag::ScrollDown; }, "use-49", "tap", HintPlanner::kBagDown},
      {"the view open: it is closed first", with(kStart, {"i49"}), "pg1", [](HintView& v) { v.viewOpen = true; },
       "use-49", "tap", HintPlanner::kViewClose},
      {"another puzzle's panel open: its exit", with(kStart, {"i49"}), "pg1", [](HintView& v) { v.panel = "pz10"; },
       "use-49", "tap", "gameMc.pz10.exitbtn"},
      {"an item hidden in the bag is not at hand", with(kStart, {"i49"}), "pg1",
       [](HintView& v) { v.bag[49] = Bag::Hidden; }, "", "", ""},
      {"a group in another place: the way there", with(kStart, {"h26", "i28"}), "pg1", nullptr, "fill-buggs", "tap",
       "gameMc.pg2"},
      {"a free slot takes its own item, else the first one held", with(kStart, {"i28", "i27"}), "pg2", nullptr, "fill-buggs", "drag",
       "gameMc.inventary.i27", "gameMc.buggs.obj26"},
      {"a group of own slots waits for the slot's own item", {"t1", "i1", "win1click", "t36", "i37"}, "pg2", nullptr,
       "fill-masskss", "drag", "gameMc.inventary.i37", "gameMc.masskss.obj37"},
      {"a dial lock: its hotspot opens it", with(kStart, {"t54"}), "pg1", nullptr, "dial-clickNum3_Corrected", "tap",
       "gameMc.pz2.hits"},
      {"an open dial lock: the first wrong dial turns to its answer", with(kStart, {"t54"}), "pg1",
       [](HintView& v) { v.panel = "pz20", v.dials = {4, 1, 6, 1}; }, "dial-clickNum3_Corrected", "turn",
       "gameMc.pz20.dd2", "", 3},
      {"every dial right: one more press makes it look", with(kStart, {"t54"}), "pg1",
       [](HintView& v) { v.panel = "pz20", v.dials = {4, 3, 6, 2}; }, "dial-clickNum3_Corrected", "tap",
       "gameMc.pz20.dd1"},
      {"the drum pair: the press its count expects", with(kStart, {"Clue5_Saw"}), "pg2",
       [](HintView& v) { v.drumCount = 2; }, "sequence", "tap", "gameMc.drumpair.seq.mc1"},
      {"the drum pair past its order: it starts again", with(kStart, {"Clue5_Saw"}), "pg2",
       [](HintView& v) { v.drumCount = 4; }, "sequence", "tap", "gameMc.drumpair.seq.mc2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = planner.hint(viewOf(c));
    // An empty step means that no hint may come at all, so the other expected fields are not
    // looked at.
    if (c.step.empty()) {
      EXPECT_FALSE(h.has_value()) << "got " << (h ? h->step + " " + h->action.path : "");
      continue;
    }
    // Guards the reads of h below; a failure here ends the whole test, so later cases do not run.
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->step, c.step);
    EXPECT_EQ(h->action.verb, c.verb);
    EXPECT_EQ(h->action.path, c.path);
    EXPECT_EQ(h->action.to, c.to);
    EXPECT_EQ(h->action.frame, c.frame);
  }
}

// The card's words are string-table keys, so they are shown in the player's language: where to
// look names the step's place (or the bag, for a step done in it), then what and how.
TEST(HintPlanner, TheCardsThreeStepsSayWhereWhatAndHow) {
  using tob::game::HintText;
  std::vector<std::string> problems;
  LevelPlan plan = LevelPlan::fromJson(smallPlan(), problems);
  // The player stands on pg2 while take-1 belongs to pg1, so the card must name the step's place
  // and not the player's.
  auto h = HintPlanner(plan).hint(viewOf(Case{"", {}, "pg2", nullptr, "", "", ""}));
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->goal, (HintText{"hint.take-1.goal", {}}));
  EXPECT_EQ(h->steps, (std::vector<HintText>{{"hint.where", {{"place", "place.pg1"}}},
                                             {"hint.take-1.what", {}},
                                             {"hint.take-1.how", {}}}));
  // look-5 has no place in the plan, so the first line points to the bag and needs no place word.
  auto inBag = HintPlanner(plan).hint(viewOf(Case{"", with(kStart, {"i5"}), "pg2", nullptr, "", "", ""}));
  ASSERT_TRUE(inBag.has_value());
  EXPECT_EQ(inBag->step, "look-5");
  EXPECT_EQ(inBag->steps.front(), (HintText{"hint.where.bag", {}}));
}

// Once the drum pair has counted beats, a beat played in full may not start at its first step:
// the card's exact action then says how to start afresh.
TEST(HintPlanner, TheDrumPairsCardSaysHowToStartAfreshOnceBeatsAreCounted) {
  std::vector<std::string> problems;
  LevelPlan plan = LevelPlan::fromJson(smallPlan(), problems);
  // A count of 1 means that no beat has been counted yet, so the plain wording holds. The other
  // wording starts at 2 and still applies at 7, well past the three beats of the order.
  for (auto [count, how] : std::vector<std::pair<int, std::string>>{
           {1, "hint.sequence.how"}, {2, "hint.sequence.again.how"}, {7, "hint.sequence.again.how"}}) {
    SCOPED_TRACE(count);
    auto h = HintPlanner(plan).hint(
        viewOf(Case{"", with(kStart, {"Clue5_Saw"}), "pg2", [count](HintView& v) { v.drumCount = count; }, "", "", ""}));
    ASSERT_TRUE(h.has_value());
    ASSERT_EQ(h->step, "sequence");
    EXPECT_EQ(h->steps.back(), (tob::game::HintText{how, {}}));
  }
}

// A step off the way out (a decoration, a reward of words) is named only once nothing on the way
// out can be done, so the hints never send a player on a detour.
TEST(HintPlanner, AStepOffTheWayOutComesOnlyWhenNothingElseIsLeft) {
  std::vector<std::string> problems;
  json doc = smallPlan();
  doc["steps"][0]["extra"] = true;  // take-1, first in plan order
  LevelPlan plan = LevelPlan::fromJson(doc, problems);
  ASSERT_TRUE(problems.empty());
  HintPlanner planner(plan);
  auto h = planner.hint(viewOf(Case{"", {}, "pg1", nullptr, "", "", ""}));
  ASSERT_TRUE(h.has_value());
  // take-36 comes earlier in the plan but still waits for win1click, so the trigger is the first
  // step that is both on the way out and possible.
  EXPECT_EQ(h->step, "trigger-win1click");
  // With every other step done or out of reach, the extra one is named.
  std::set<std::string> rest;
  // Setting what a step sets marks it as done. None of these flags is an item flag, so the bag
  // stays empty, and t1 is left out because only the extra step sets it.
  for (const auto& st : plan.steps())
    if (!st.extra) rest.insert(st.sets.begin(), st.sets.end());
  h = planner.hint(viewOf(Case{"", rest, "pg1", nullptr, "", "", ""}));
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->step, "take-1");
}

// A step that cannot be read costs one problem and is dropped, while the others are kept.
TEST(HintPlanner, ABrokenPlanIsReadAsFarAsItGoes) {
  std::vector<std::string> problems;
  json doc = smallPlan();
  // One step gets an unknown verb, the other a string where a list of needs belongs. Of the 11
  // steps, 9 must remain.
  doc["steps"][0]["do"] = "dance";
  doc["steps"][1]["needs"] = "win1click";
  LevelPlan plan = LevelPlan::fromJson(doc, problems);
  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(plan.steps().size(), doc["steps"].size() - 2);
  // A null document must give an empty plan rather than throw.
  EXPECT_TRUE(LevelPlan::fromJson(json(), problems).empty());
}

// Each swap puzzle, from a shuffled layout, is solved by following the solver's next move.
TEST(SwapSolver, FollowingItsNextMoveSolvesEveryPuzzle) {
  using tob::game::SwapMode;
  for (const auto& row : tob::game::PuzzleTable::swaps()) {
    SCOPED_TRACE(row.flag);
    // The pieces stand reversed on the first holes: far from where they belong.
    std::vector<int> holes;
    // holes[k - 1] is the hole where piece k stands, and both are counted from 1. Three pieces
    // start on 3, 2, 1.
    for (int k = 1; k <= row.pieces; ++k) holes.push_back(row.pieces + 1 - k);
    // With holes to spare, sliding pieces start from the far end instead: three pieces on five
    // holes stand on 5, 4, 3, which leaves 1 and 2 free.
    if (row.mode == SwapMode::Slide && row.pieces < row.holes)
      for (int k = 1; k <= row.pieces; ++k) holes[std::size_t(k - 1)] = row.holes - k + 1;
    int moves = 0;
    // The loop ends when the solver has no further move. That alone does not prove the puzzle
    // solved, so the places are checked afterwards.
    while (auto m = tob::game::SwapSolver::next(row, holes)) {
      // Stops a solver that goes round in circles, which would otherwise hang the test.
      ASSERT_LT(++moves, 400) << "no end to the moves";
      int from = holes[std::size_t(m->piece - 1)];
      // The holes that can be reached in one move from where the piece stands now.
      const auto& near = row.paths[std::size_t(from - 1)];
      if (row.mode == SwapMode::Swap) {
        int to = holes[std::size_t(m->other - 1)];
        // Two pieces may change places only if a path joins their holes.
        ASSERT_NE(std::find(near.begin(), near.end(), to), near.end());
        std::swap(holes[std::size_t(m->piece - 1)], holes[std::size_t(m->other - 1)]);
      } else {
        ASSERT_NE(std::find(near.begin(), near.end(), m->hole), near.end());
        // A slide needs a path and also an empty hole; without this check two pieces could end up
        // on the same one.
        ASSERT_EQ(std::find(holes.begin(), holes.end(), m->hole), holes.end()) << "a move onto a taken hole";
        holes[std::size_t(m->piece - 1)] = m->hole;
      }
    }
    for (int k = 1; k <= row.pieces; ++k) {
      // A piece may have more than one right hole, so standing on any of its targets counts as
      // solved.
      auto t = tob::game::SwapSolver::targets(row, k);
      EXPECT_NE(std::find(t.begin(), t.end(), holes[std::size_t(k - 1)]), t.end()) << "piece " << k;
    }
  }
}

}  // namespace
