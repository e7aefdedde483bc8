#pragma once
// A one-shot animation the player taps once (child `m`); its fired flag is stored and from then
// on it rests on its last frame.
#include <string>

#include "engine/Clip.h"

namespace tob::game {

class TriggerClip : public Clip {
 public:
  void onCreated() override;
  void puzfun();
  const std::string& flag() const { return flag_; }

  // The unlock frame of a trigger with an input lock (the stop frame follows it), or 0.
  static int unlockFrame(const std::string& flag);

 private:
  std::string flag_;
  ListenerId listener_ = 0;
};

}  // namespace tob::game
