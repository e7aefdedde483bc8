#include "PlacementGroup.h"

#include "game/GameHost.h"
#include "OneShotClip.h"
#include "state/Gamevar.h"

namespace tob::game {

void PlacementGroup::onCreated() {
  if (const GroupRow* row = TargetTable::group(name())) {
    members_ = row->members;
    frames_ = row->frames;
    clue_ = row->clue;
    completes_ = std::string(row->instance) != "papers";
  } else {
    members_ = paramInts("members");
  }
  setParam("members", members_);
  setParam("unlock", frames_.unlock);
  setParam("stop", frames_.stop);
  setParam("clue", clue_);
  addFrameScript(1, [this] {
    stop();
    std::size_t count = 0;
    for (int k : members_) {
      DisplayObject* slot = child("obj" + std::to_string(k));
      if (slot) slot->visible = false;
      if (Gamevar::h(k)) {
        if (slot) slot->visible = true;
        ++count;
      }
    }
    if (completes_ && !members_.empty() && count >= members_.size()) {
      // A game stopped between the last slot's write and the clue's (frame 2 comes a tick
      // later) would otherwise keep a full group whose clue is never seen, and a lock that
      // waits for it for ever.
      if (clue_ && !Gamevar::clue(clue_)) GameHost::record(*this, "Clue" + std::to_string(clue_) + "_Saw", true);
      gotoAndStop(lastFrame());
    }
  });
  if (clue_) addFrameScript(2, [this] { GameHost::record(*this, "Clue" + std::to_string(clue_) + "_Saw", true); });
  if (frames_.stop) OneShotClip::lockWhilePlaying(*this, frames_.unlock, frames_.stop);
}

}  // namespace tob::game
