#pragma once
// A drop target with one slot `objK` per member K: it shows the filled slots (flags hK), and once
// every slot is filled the game screen plays it; afterwards it rests on its last frame.
#include <vector>

#include "engine/Clip.h"
#include "TargetTable.h"

namespace tob::game {

class PlacementGroup : public Clip {
 public:
  void onCreated() override;
  const std::vector<int>& members() const { return members_; }

 private:
  std::vector<int> members_;
  TargetFrames frames_;
  int clue_ = 0;
  bool completes_ = true;  // the papers board stays on frame 1
};

}  // namespace tob::game
