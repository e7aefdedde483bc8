/*
 * Turns pointer events into timeline frames, with over_ deciding whether a release goes back to
 * frame 2 or 1.
 */
#include "ButtonClip.h"

namespace tob {

void ButtonClip::onCreated() {
  stop();
  handCursor = true;
  mouseChildren = false;
  addFrameScript(1, [this] { stop(); });
  on(EventType::Over, [this](PointerEvent&) { over_ = true; show(2); });
  on(EventType::Out, [this](PointerEvent&) { over_ = false; show(1); });
  on(EventType::Press, [this](PointerEvent&) { show(3); });
  on(EventType::Release, [this](PointerEvent&) { show(over_ ? 2 : 1); });
}

void ButtonClip::show(int frame) {
  // With two frames, 3 becomes 2; with one frame, both 2 and 3 become 1.
  if (frame > totalFrames()) frame = frame == 3 && totalFrames() >= 2 ? 2 : 1;
  gotoAndStop(frame);
}

}  // namespace tob
