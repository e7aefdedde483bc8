#pragma once
// A single drop target watching one used flag hN: it plays its animation once from frame 2
// (locking input on frame 2 and unlocking it on the frame before its last, where it has a lock)
// and from then on rests on its last frame. Its frames come from the target table by its
// instance name.
#include "engine/Clip.h"
#include "TargetTable.h"

namespace tob::game {

class ReactionClip : public Clip {
 public:
  void onCreated() override;
  int flag() const { return flag_; }

 protected:
  virtual void onLastFrame() {}

 private:
  int flag_ = 0;
  TargetFrames frames_;
};

}  // namespace tob::game
