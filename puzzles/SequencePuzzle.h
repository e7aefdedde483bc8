#pragma once
// Two buttons `mc1` and `mc2` pressed in the order 2, 1, 2, 1, 1, 2; solved once the whole order
// is pressed without a wrong press while its clue has been seen. It then opens with input locked
// and rests on its last frame (15). Its sign (`sign`, a ConditionSign) shows the clue to look at.
#include <vector>

#include "engine/Clip.h"

namespace tob::game {

class SequencePuzzle : public Clip {
 public:
  static constexpr const char* kSolvedFlag = "win11click";
  static const std::vector<const char*>& needs();  // what the order waits for: its clue seen

  void onCreated() override;
  void pressfunc(int button);
  int counts = 1;  // the step expected next

 private:
  std::vector<int> ansArr_;
};

}  // namespace tob::game
