/*
 * Turns stage points into SDL mouse events for the real window. Each action queues one event and
 * has the window's loop handle it before returning, so actions take effect in call order. Press
 * and release also record the button state that later moves report.
 */
#include "WindowDriverHost.h"

#include <algorithm>
#include <cmath>

namespace tob::driver {

SDL_Point WindowDriverHost::toWindow(Point p) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.window(), &w, &h);
  const StageView& drawn = window_.canvas().view();
  Rect picture = drawn.picture();
  // Dividing the picture by its scale gives back the stage size, which is then fitted to the
  // window's own size, the units mouse events use.
  StageView view(picture.w / drawn.scaleX(), picture.h / drawn.scaleY(), w, h, drawn.fit());  // in window units
  Point at = view.stageToOutput().apply(p);
  // In a window 800 wide, a point at 800 becomes 799. The inner max keeps the clamp's bounds in
  // order when the size is 0.
  auto pixel = [](double v, int size) { return std::clamp(static_cast<int>(std::lround(v)), 0, std::max(size - 1, 0)); };
  return SDL_Point{pixel(at.x, w), pixel(at.y, h)};
}

void WindowDriverHost::send(SDL_Event e) {
  e.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&e);
  window_.runFor(0);
}

void WindowDriverHost::move(Point p) {
  SDL_Point at = toWindow(p);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(window_.window());
  e.motion.state = down_ ? SDL_BUTTON_LMASK : 0;
  e.motion.x = at.x;
  e.motion.y = at.y;
  send(e);
}

void WindowDriverHost::button(Uint32 type, Point p) {
  SDL_Point at = toWindow(p);
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(window_.window());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = at.x;
  e.button.y = at.y;
  send(e);
}

void WindowDriverHost::press(Point p) {
  button(SDL_MOUSEBUTTONDOWN, p);
  down_ = true;
}

void WindowDriverHost::release(Point p) {
  button(SDL_MOUSEBUTTONUP, p);
  down_ = false;
}

void WindowDriverHost::leave() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window_.window());
  e.window.event = SDL_WINDOWEVENT_LEAVE;
  send(e);
}

}  // namespace tob::driver
