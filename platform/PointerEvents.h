#pragma once
// Turns SDL's mouse and finger events into the runtime's one pointer, in stage coordinates. One
// finger drives the pointer; SDL's mouse copies of touches are ignored, so a finger drag is a drag.
#include <functional>
#include <optional>

#include <SDL.h>

#include "engine/PointerInput.h"

namespace tob {

class PointerEvents {
 public:
  using ToStage = std::function<Point(int x, int y)>;
  // Feeds `e` to the pointer when it is a mouse or finger event; false for any other event.
  bool handle(const SDL_Event& e, PointerInput& pointer, const ToStage& windowToStage, double stageW, double stageH);
  // The pointer left the window: the finger that drove it is forgotten.
  void forgetFinger() { finger_.reset(); }

 private:
  std::optional<SDL_FingerID> finger_;
};

}  // namespace tob
