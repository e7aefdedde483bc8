#pragma once
// A decoration that shows the scene variant drawn on the title screen (frames 1 to 5).
#include "engine/Clip.h"
#include "state/Gamevar.h"

namespace tob::game {

class VariantClip : public Clip {
 public:
  void onCreated() override {
    addFrameScript(1, [this] { gotoAndStop(Gamevar::palno); });
  }
};

}  // namespace tob::game
