#pragma once
// The instruction card (conshet) that plays in by itself, waits on frame 102 for its button
// `con`, plays out with input locked and removes itself on frame 135.
#include "engine/Clip.h"

namespace tob::game {

class InstructionOverlay : public Clip {
 public:
  void onCreated() override;
};

}  // namespace tob::game
