/*
 * Looks up its flag and frames by instance name, then lets frame 1 choose between waiting and
 * resting on the last frame.
 */
#include "ReactionClip.h"

#include "OneShotClip.h"
#include "state/Gamevar.h"

namespace tob::game {

void ReactionClip::onCreated() {
  const ReactionRow* row = TargetTable::reaction(name());
  flag_ = row ? row->flag : paramInt("flag");
  if (row) frames_ = row->frames;
  // Replaces the number with the flag's name, so 48 becomes "h48"; the number must be read before
  // this.
  setParam("flag", "h" + std::to_string(flag_));
  setParam("unlock", frames_.unlock);
  setParam("stop", frames_.stop);
  addFrameScript(1, [this] {
    stop();
    DisplayObject* slot = child("obj43");
    if (slot) slot->visible = false;
    if (flag_ && Gamevar::h(flag_)) {
      if (slot) slot->visible = true;
      gotoAndStop(lastFrame());
    }
  });
  // A row with stop 0, such as "coats", gets neither the lock nor the onLastFrame() call.
  if (frames_.stop) {
    OneShotClip::lockWhilePlaying(*this, frames_.unlock, frames_.stop);
    addFrameScript(frames_.stop, [this] { onLastFrame(); });
  }
}

}  // namespace tob::game
