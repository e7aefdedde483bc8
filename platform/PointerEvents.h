#pragma once
// Turns SDL's mouse and finger events into the runtime's one pointer, in stage coordinates. One
// finger drives the pointer; SDL's mouse copies of touches are ignored, so a finger drag is a drag.
// The mouse and a finger never drive it at once: the one that pressed first keeps it until it lets go.
#include <functional>
#include <optional>

#include <SDL.h>

#include "engine/PointerInput.h"
#include "platform/StageView.h"

namespace tob {

class PointerEvents {
 public:
  // Feeds `e` to the pointer when it is a mouse or finger event; false for any other event.
  // `window` maps the window's coordinates (its size, not its pixels) to the stage.
  bool handle(const SDL_Event& e, PointerInput& pointer, const StageView& window);
  // The pointer left the window: the finger or mouse button that drove it is forgotten.
  void forgetFinger() {
    finger_.reset();
    mouseDown_ = false;
  }

 private:
  std::optional<SDL_FingerID> finger_;
  bool mouseDown_ = false;  // the mouse's own left button is held (not a touch's copy)
};

}  // namespace tob
