#pragma once
// A one-shot animation the player taps once (child `m`); its fired flag is stored and from then
// on it rests on its last frame.
#include <string>

#include "OneShotClip.h"

namespace tob::game {

class TriggerClip : public OneShotClip {
 public:
  void onCreated() override;
  void puzfun();

  // The unlock frame of a trigger with an input lock (the stop frame follows it), or 0.
  static int unlockFrame(const std::string& flag);

};

}  // namespace tob::game
