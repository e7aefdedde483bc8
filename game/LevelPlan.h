#pragma once
// The level plan (assets/plan.json): the places and the ways between them, and every step of the
// level in the order a player may take them, each with what it needs, what it sets and where it
// happens. The hints read it (their words are in the string tables, under "hint.<step>.goal",
// ".what" and ".how", and "place.<label>"), and so does the walkthrough
// generator (tools/walkthrough.py), so the two tell the same story.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tob::game {

struct PlanWay {
  std::string from, to;
  std::string tap;                 // the control tapped, a driver path ("gameMc.pg2")
  std::vector<std::string> needs;  // flags that open the way
};

struct PlanStep {
  enum class Kind { Take, Trigger, Visit, Look, Dial, Swap, Fill, Use, Papers, Sequence };
  std::string id;
  Kind kind = Kind::Take;
  std::string place;   // the label it happens in; empty: anywhere (a look in the bag, the papers)
  std::string at;      // the object under the game screen ("p_36.obj", "pz1", "drumpair.seq")
  std::string flag;    // the flag it sets (trigger, visit, dial, swap, sequence)
  std::string target;  // use, fill: the target's instance name
  std::string slot;    // use: the child of the target that takes the item ("obj43"), or empty
  int item = 0;        // take, look, use
  std::vector<int> items;    // fill, papers: the group's items (also its slot numbers)
  std::vector<int> answers;  // dial: the frame each dial must show
  std::vector<int> order;    // sequence: the buttons in order
  std::vector<std::string> needs;  // flags that must hold before it can be done
  std::vector<std::string> sets;   // flags it sets; it is done when all of them hold
  std::vector<std::string> gives;  // flags it sets that later steps clear again (an item held)
  bool hint = true;    // a step the hints may name (one that only tidies the bag is not)
  bool ends = false;   // the step that ends the game
  bool extra = false;  // off the way out (a decoration, a reward of words): hinted only when
                       // nothing on the way out can be done
};

class LevelPlan {
 public:
  // Reads the plan document; every problem (a missing field, an unknown kind) goes to
  // `problems`, and a step or way with a problem is left out.
  static LevelPlan fromJson(const nlohmann::json& doc, std::vector<std::string>& problems);

  const std::vector<PlanStep>& steps() const { return steps_; }
  const std::vector<PlanWay>& ways() const { return ways_; }
  const std::vector<std::string>& closers() const { return closers_; }
  const std::map<std::string, int>& places() const { return places_; }  // label -> frame
  bool empty() const { return steps_.empty(); }
  static const char* kindName(PlanStep::Kind kind);

 private:
  std::vector<PlanStep> steps_;
  std::vector<PlanWay> ways_;
  std::vector<std::string> closers_;
  std::map<std::string, int> places_;
};

}  // namespace tob::game
