#pragma once
// The great gate (`maingates`, 206 frames): a reaction clip for h48 whose last frame shuts the
// game screen down and moves the root to the score screen.
#include "ReactionClip.h"

namespace tob::game {

class MainGate : public ReactionClip {
 protected:
  void onLastFrame() override;
};

}  // namespace tob::game
