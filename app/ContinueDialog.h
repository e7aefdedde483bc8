#pragma once
// The continue-or-new dialog (class Imgs) that the title screen opens over itself.
#include "engine/Clip.h"

namespace tob::game {

class ContinueDialog : public Clip {
 public:
  void onCreated() override;
};

}  // namespace tob::game
