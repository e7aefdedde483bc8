#pragma once
// The hint button (`hintbtn`) at the top right of every place: a tap opens the hint card with
// the hint for where the game stands. It changes nothing of the game's progress.
#include "engine/ButtonClip.h"

namespace tob::game {

class HintButton : public ButtonClip {
 public:
  void onCreated() override;
};

}  // namespace tob::game
