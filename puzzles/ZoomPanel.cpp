/*
 * Rests closed on frame 1 and hooks the exit button on frame 2, whose press clears the parent
 * screen's zoomsvar and returns to frame 1.
 */
#include "ZoomPanel.h"

#include "game/GameScreen.h"

namespace tob::game {

void ZoomPanel::onCreated() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { listenForExit(); });
}

void ZoomPanel::listenForExit() {
  if (DisplayObject* exit = child("exitbtn")) {
    exit->handCursor = true;
    // Frame 2 runs on every opening, so a handler left from the last one must go first.
    exit->offAll(EventType::Press);
    exit->on(EventType::Press, [this](PointerEvent&) { exitbtnfunc(); });
  }
}

void ZoomPanel::exitbtnfunc() {
  if (auto* screen = dynamic_cast<GameScreen*>(parent())) screen->zoomsvar = false;
  gotoAndStop(1);
}

}  // namespace tob::game
