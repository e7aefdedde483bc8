#include "PuzzleHotspot.h"

#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void PuzzleHotspot::onCreated() {
  readFlag("hotspot");
  restOrListen("hits", EventType::Press, [this] { hitsfunc(); });
  // The tortoise shrine's door is heavy: input waits while it swings open.
  if (flag() == "clickNum4_Corrected") lockWhilePlaying(*this, 17, 18);
}

void PuzzleHotspot::hitsfunc() {
  auto* screen = dynamic_cast<GameScreen*>(parent());
  if (!screen) return;
  screen->zoomsvar = true;
  if (auto* panel = screen->childAs<Clip>(name() + "0")) panel->gotoAndStop(2);
}

}  // namespace tob::game
