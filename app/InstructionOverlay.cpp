/*
 * Drives the card with frame scripts that switch input through Gamevar: on while it waits, off
 * from frame 103, on again from frame 134.
 */
#include "InstructionOverlay.h"

#include "state/Gamevar.h"

namespace tob::game {

void InstructionOverlay::onCreated() {
  addFrameScript(102, [this] {
    stop();
    Gamevar::enabletrue();
    if (auto* con = child("con")) {
      con->handCursor = true;
      // Clears earlier handlers first, so reaching this frame again leaves just one.
      con->offAll(EventType::Click);
      con->on(EventType::Click, [this](PointerEvent&) { gotoAndPlay(103); });
    }
  });
  addFrameScript(103, [] { Gamevar::enablefalse(); });
  addFrameScript(134, [this] {
    Gamevar::enabletrue();
    if (auto* p = parent())
      if (auto* play = p->child("Playgame2")) play->visible = true;
  });
  addFrameScript(135, [this] {
    stop();
    Gamevar::enabletrue();
    removeFromParent();
  });
}

}  // namespace tob::game
