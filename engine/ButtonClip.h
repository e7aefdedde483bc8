#pragma once
// A button: stops on frame 1 with a hand cursor; frame 2 (when present) shows while the
// pointer is over it and frame 3 while it is pressed. Its art children do not take the pointer.
#include "Clip.h"

namespace tob {

class ButtonClip : public Clip {
 public:
  void onCreated() override;

 private:
  void show(int frame);
  bool over_ = false;
};

}  // namespace tob
