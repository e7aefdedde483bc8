#include "PuzzleHotspot.h"

#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void PuzzleHotspot::onCreated() {
  flag_ = paramString("flag");
  if (!Gamevar::isFlag(flag_)) {
    if (runtime()) runtime()->trace("hotspot '" + name() + "' has no solved flag");
    flag_.clear();
  }
  addFrameScript(1, [this] {
    stop();
    if (flag_.empty()) return;
    if (Gamevar::flag(flag_)) {
      gotoAndStop(lastFrame());
      return;
    }
    if (DisplayObject* hits = child("hits")) {
      hits->handCursor = true;
      hits->offAll(EventType::Press);
      hits->on(EventType::Press, [this](PointerEvent&) { hitsfunc(); });
    }
  });
  // The tortoise shrine's door is heavy: input waits while it swings open.
  if (flag_ == "clickNum4_Corrected") {
    addFrameScript(2, [] { Gamevar::enablefalse(); });
    addFrameScript(17, [] { Gamevar::enabletrue(); });
    addFrameScript(18, [this] { stop(); });
  }
}

void PuzzleHotspot::hitsfunc() {
  auto* screen = dynamic_cast<GameScreen*>(parent());
  if (!screen) return;
  screen->zoomsvar = true;
  if (auto* panel = screen->childAs<Clip>(name() + "0")) panel->gotoAndStop(2);
}

}  // namespace tob::game
