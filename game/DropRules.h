#pragma once
// The tables of where each item may be used: single targets and slot groups.
#include <string>
#include <vector>

namespace tob::game {

struct SingleTargetRule {
  int item;
  const char* scene;
  const char* target;
  const char* overlapChild;  // null: the target itself
};

struct SlotGroupRule {
  std::vector<int> items;  // the group's items, which are also its slot numbers
  const char* scene;       // null: the papers board in the inspection window
  const char* group;
  bool ownSlotOnly;        // a slot takes only the item of its own number
  bool panelClosed;        // the puzzle panel must be closed
  const char* starter;
  int playFrom;            // 0: the group is not played when complete
};

class DropRules {
 public:
  static const std::vector<SingleTargetRule>& singleTargets();
  static const std::vector<SlotGroupRule>& slotGroups();
  static const SingleTargetRule* singleFor(int item);
  static const SlotGroupRule* groupFor(int item);
  // Items 1 to 5 and 10 to 14 open the inspection window instead of being dragged.
  static bool inspectItem(int item) { return (item >= 1 && item <= 5) || (item >= 10 && item <= 14); }
  static bool paper(int item) { return item >= 6 && item <= 9; }
};

}  // namespace tob::game
