#pragma once
// Something locked in a scene: a press on its child `hits` opens its panel (pzN opens pzN0);
// solving the puzzle plays it into its solved look, which it keeps.
#include "scene/OneShotClip.h"

namespace tob::game {

class PuzzleHotspot : public OneShotClip {
 public:
  void onCreated() override;
  void hitsfunc();
};

}  // namespace tob::game
