#pragma once
// A collectable object in a scene: tapping its child `obj` takes it (tN, stored) and puts item N
// into the inventory; once taken it never shows again. A small picture's child `reach` (an empty
// picture under it) is grown until a finger's tap fits: tapping it takes the item too.
#include "engine/Clip.h"

namespace tob::game {

class PickupItem : public Clip {
 public:
  static constexpr double kFingerPixels = 45;  // the side of a finger's tap, in stage pixels
  static constexpr double kMostReach = 4;      // a reach grows at most this much
  void onCreated() override;
  int item() const { return item_; }
  void takeFun();

 private:
  int item_ = 0;
  ListenerId listener_ = 0;
};

}  // namespace tob::game
