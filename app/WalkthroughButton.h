#pragma once
// A button that opens the walkthrough video (`Gamevar.WalkThrough_url`) in a new browser window.
#include "engine/ButtonClip.h"

namespace tob::game {

class WalkthroughButton : public ButtonClip {
 public:
  void onCreated() override;
};

}  // namespace tob::game
