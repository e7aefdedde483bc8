#pragma once
// The animated intro on the root's frame 2; its frame 210 sends the root to the title screen.
#include "engine/Clip.h"

namespace tob::game {

class IntroClip : public Clip {
 public:
  void onCreated() override;
};

}  // namespace tob::game
