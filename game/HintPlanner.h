#pragma once
// The hint for where the game stands: the first step of the level plan that can be done now and
// is not done yet, with its three texts (where to look, what to do there, the exact action) and
// the one action that takes the player there or does it: the next tap on the way to its place,
// the bag's arrow when the item to drag is scrolled out of view, the drag, the dial turn, the
// next single press of a puzzle. A pure function of the registry and of what the player sees
// (HintView), so it is tested without a screen.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LevelPlan.h"
#include "engine/TextObject.h"

namespace tob::game {

// What the hint reads of the game besides the level plan.
struct HintView {
  enum class Bag { Shown, ScrollUp, ScrollDown, Hidden };  // how a held item stands in the bag

  std::function<bool(const std::string&)> flag;  // a registry flag
  std::string label;                 // the game screen's label
  bool viewOpen = false;             // the inspection window is open
  bool papersOpen = false;           // ... on the papers board
  std::string panel;                 // the instance of the open puzzle panel ("pz10"), or empty
  std::vector<int> dials;            // the open dial panel: the frame of each dial
  std::string swapName;              // the open swap puzzle's instance in its panel
  std::vector<int> pieces;           // ... the hole each piece stands on
  int selected = 0;                  // ... the piece selected, or 0
  int drumCount = 1;                 // the drum pair: the step of its order expected next
  std::map<int, Bag> bag;            // every held item and how it stands
};

struct HintAction {
  std::string verb;  // "tap", "drag" or "turn"
  std::string path;  // what is tapped, dragged or turned (a driver path)
  std::string to;    // drag: where it is let go
  int frame = 0;     // turn: the frame the dial must show
};

// A text of the hint card, by its string-table key, so it is shown in the player's language.
struct HintText {
  std::string key;  // "hint.take-1.goal"
  TextFill fill;    // "hint.where": {"place": "place.pg1"}
  bool operator==(const HintText&) const = default;
};

struct Hint {
  std::string step;              // the plan step's id
  HintText goal;                 // its goal, in the player's words
  std::vector<HintText> steps;   // where to look, what to do there, the exact action
  HintAction action;
};

class HintPlanner {
 public:
  static constexpr const char* kBag = "gameMc.inventary.i";
  static constexpr const char* kBagUp = "gameMc.inventarycover.inup";
  static constexpr const char* kBagDown = "gameMc.inventarycover.indown";
  static constexpr const char* kViewClose = "gameMc.iner.closeBtn";

  explicit HintPlanner(const LevelPlan& plan) : plan_(plan) {}

  // The hint for now; nothing when no step of the plan can be done.
  std::optional<Hint> hint(const HintView& view) const;
  // Whether `step` is done, and whether it can be done now (its needs hold, its place can be
  // reached, what it uses is at hand).
  bool done(const PlanStep& step, const HintView& view) const;
  bool possible(const PlanStep& step, const HintView& view) const;
  // The first tap on a shortest way from `from` to `to` over the open ways; empty when `from`
  // is `to` or no way leads there (then `reachable` is false).
  std::string wayTap(const HintView& view, const std::string& from, const std::string& to, bool& reachable) const;

 private:
  bool holds(const std::vector<std::string>& flags, const HintView& view) const;
  bool usable(int item, const HintView& view) const;
  // A group's next placement: the first free slot that a usable item can fill, its own first.
  std::optional<std::pair<int, int>> placement(const PlanStep& step, const HintView& view) const;
  HintAction action(const PlanStep& step, const HintView& view) const;
  HintAction bagAction(int item, const HintView& view, HintAction use) const;
  HintAction swapAction(const PlanStep& step, const HintView& view) const;
  std::vector<HintText> texts(const PlanStep& step, const HintView& view) const;

  const LevelPlan& plan_;
};

}  // namespace tob::game
