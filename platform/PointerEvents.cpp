#include "PointerEvents.h"

#include <utility>

#include "platform/StageView.h"

namespace tob {

bool PointerEvents::handle(const SDL_Event& e, PointerInput& pointer, const StageView& window) {
  auto windowToStage = [&window](int x, int y) { return window.toStage(x, y); };
  const StageView& touch = window;
  switch (e.type) {
    // SDL also turns touches into mouse events: the finger events below stand for them.
    // One hand at a time: while a finger drives the pointer the mouse is still, and while the
    // mouse button is held no finger takes over (else the pointer, and a carried item, would
    // jump between the two, and one hand's release would end the other's press).
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && !finger_) pointer.move(windowToStage(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return true;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        pointer.press(windowToStage(e.button.x, e.button.y));
      } else if (std::exchange(mouseDown_, false)) {
        pointer.release(windowToStage(e.button.x, e.button.y));
      }
      return true;
    case SDL_FINGERDOWN:
      if (finger_ || mouseDown_) return true;
      finger_ = e.tfinger.fingerId;
      pointer.press(touch.normalizedToStage(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (finger_ && *finger_ == e.tfinger.fingerId) pointer.move(touch.normalizedToStage(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId) return true;
      finger_.reset();
      pointer.release(touch.normalizedToStage(e.tfinger.x, e.tfinger.y));
      return true;
    default: return false;
  }
}

}  // namespace tob
