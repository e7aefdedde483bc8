#pragma once
// Something locked in a scene: a press on its child `hits` opens its panel (pzN opens pzN0);
// solving the puzzle plays it into its solved look, which it keeps.
#include "engine/Clip.h"

namespace tob::game {

class PuzzleHotspot : public Clip {
 public:
  void onCreated() override;
  void hitsfunc();
  const std::string& flag() const { return flag_; }

 private:
  std::string flag_;
};

}  // namespace tob::game
