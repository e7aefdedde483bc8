#pragma once
// Two buttons `mc1` and `mc2` pressed in the order 2, 1, 2, 1, 1, 2; solved once the whole order
// is pressed without a wrong press while its clue has been seen. It then opens with input locked
// and rests on its last frame (15). Its sign (`sign`, a ConditionSign) shows the clue to look at;
// its six beat stones (`b1` to `b6`) light one a beat as far as the count has come, and all go
// dark with a wrong press, so a player sees where the beat stands.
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
  void showBeats();  // stones 1 to counts - 1 lit (all of them once solved)

  std::vector<int> ansArr_;
};

}  // namespace tob::game
