#pragma once
// What the scene's one-shot clips share: a stored flag named by their "flag" parameter, a first
// frame that rests on the last frame once the flag is set (or else listens on one child), and an
// animation that locks input from frame 2 until the frame before its stop frame.
#include <functional>
#include <string>

#include "engine/Clip.h"

namespace tob::game {

class OneShotClip : public Clip {
 public:
  const std::string& flag() const { return flag_; }

  // Frame 2 locks input, `unlock` unlocks it, `stop` stops the clip.
  static void lockWhilePlaying(Clip& clip, int unlock, int stop);

 protected:
  // Reads the "flag" parameter; a name that is no registry flag leaves the clip inert, traced.
  void readFlag(const std::string& role);
  // Frame 1: stop; with the flag set rest on the last frame, otherwise `child` shows a hand and
  // its `type` events run `act`.
  void restOrListen(const std::string& child, EventType type, std::function<void()> act);
  void stopListening(const std::string& child);

 private:
  std::string flag_;
  ListenerId listener_ = 0;
};

}  // namespace tob::game
