#pragma once
// A button that turns full screen on or off (on the title screen and in the game menu); where
// the device has no screen to fill it writes a trace line.
#include "engine/ButtonClip.h"

namespace tob::game {

class FullScreenButton : public ButtonClip {
 public:
  void onCreated() override;
};

}  // namespace tob::game
