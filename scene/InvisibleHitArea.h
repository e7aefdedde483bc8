#pragma once
// A transparent clip that makes a region of the art tappable; its instance name gives its role.
#include "engine/Clip.h"

namespace tob::game {

class InvisibleHitArea : public Clip {
 public:
  void onCreated() override {
    addFrameScript(1, [this] {
      handCursor = true;
      alpha = 0;
    });
  }
};

}  // namespace tob::game
