#pragma once
// The copy of an item that flies into the inventory when it is collected (class tweenMc):
// frame N shows item N; it never catches the pointer.
#include "engine/Clip.h"

namespace tob::game {

class FlightClip : public Clip {
 public:
  void onCreated() override {
    stop();
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(1, [this] {
      stop();
      mouseEnabled = false;
      mouseChildren = false;
    });
  }
};

}  // namespace tob::game
