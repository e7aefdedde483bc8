#pragma once
// A close-up panel over the scene: closed on frame 1, open on frame 2 with its exit button and
// the puzzle it holds. Dial puzzles are panels of this kind themselves.
#include "engine/Clip.h"

namespace tob::game {

class ZoomPanel : public Clip {
 public:
  void onCreated() override;
  void exitbtnfunc();

 protected:
  void listenForExit();
};

}  // namespace tob::game
