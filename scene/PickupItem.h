#pragma once
// A collectable object in a scene: tapping its child `obj` takes it (tN, stored) and puts item N
// into the inventory; once taken it never shows again.
#include "engine/Clip.h"

namespace tob::game {

class PickupItem : public Clip {
 public:
  void onCreated() override;
  int item() const { return item_; }
  void takeFun();

 private:
  int item_ = 0;
  ListenerId listener_ = 0;
};

}  // namespace tob::game
