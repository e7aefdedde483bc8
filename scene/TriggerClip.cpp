/*
 * A tap sets and records the clip's flag before the animation starts, so the progress holds even
 * if play is cut short. Flags in the unlock table also lock input while playing.
 */
#include "TriggerClip.h"

#include <map>

#include "game/GameHost.h"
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
  readFlag("trigger");
  int unlock = unlockFrame(flag());
  setParam("unlock", unlock);
  // For win1click this gives unlock 25 and stop 26; a flag outside the table gets 0 for both.
  setParam("stop", unlock ? unlock + 1 : 0);
  restOrListen("m", EventType::Click, [this] { puzfun(); });
  if (unlock) lockWhilePlaying(*this, unlock, unlock + 1);
}

void TriggerClip::puzfun() {
  Gamevar::flag(flag()) = true;
  GameHost::record(*this, flag(), true);
  stopListening("m");
  gotoAndPlay(2);
}

}  // namespace tob::game
