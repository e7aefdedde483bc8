#include "TriggerClip.h"

#include <map>

#include "app/AppRoot.h"
#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

int TriggerClip::unlockFrame(const std::string& flag) {
  static const std::map<std::string, int> unlock = {{"win1click", 25}, {"win6click", 15}, {"win7click", 19},
                                                    {"win8click", 15}, {"win9click", 15}, {"win10click", 14}};
  auto it = unlock.find(flag);
  return it == unlock.end() ? 0 : it->second;
}

void TriggerClip::onCreated() {
  flag_ = paramString("flag");
  if (!Gamevar::isFlag(flag_)) {
    if (runtime()) runtime()->trace("trigger '" + name() + "' has no fired flag");
    flag_.clear();
  }
  int unlock = unlockFrame(flag_);
  setParam("unlock", unlock);
  setParam("stop", unlock ? unlock + 1 : 0);
  addFrameScript(1, [this] {
    stop();
    if (flag_.empty()) return;
    if (Gamevar::flag(flag_)) {
      gotoAndStop(lastFrame());
      return;
    }
    if (DisplayObject* m = child("m")) {
      m->handCursor = true;
      m->off(listener_);
      listener_ = m->on(EventType::Click, [this](PointerEvent&) { puzfun(); });
    }
  });
  if (unlock) {
    addFrameScript(2, [] { Gamevar::enablefalse(); });
    addFrameScript(unlock, [] { Gamevar::enabletrue(); });
    addFrameScript(unlock + 1, [this] { stop(); });
  }
}

void TriggerClip::puzfun() {
  Gamevar::flag(flag_) = true;
  AppRoot::record(*this, flag_, true);
  if (DisplayObject* m = child("m")) m->off(listener_);
  gotoAndPlay(2);
}

}  // namespace tob::game
