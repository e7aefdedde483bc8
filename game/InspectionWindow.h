#pragma once
// The inspection window (`iner`): a close view of an inventory item (frames 2 to 12), the papers
// board (frame 7) and the credits (label "end"). Closed at scale 0 on frame 1, open at 1.01.
// Opening and closing are steps of the game screen's press and click handlers.
#include "engine/Clip.h"

namespace tob::game {

class InspectionWindow : public Clip {
 public:
  void onCreated() override;
  // Sends the window to frame 1 once the closing tween has ended.
  void tcompletefun() { gotoAndStop(1); }
  // The view frame of an inspect item (i1..i5 -> 2..6, i10..i14 -> 8..12), or 0.
  static int viewFrame(int item);
};

}  // namespace tob::game
