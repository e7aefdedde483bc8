#pragma once
// Replays a driver script in the real window: waits pass in real time while the window draws,
// and the pointer goes through the window's own mouse events, as a player's mouse does: each
// action is an SDL mouse event at the window pixel nearest to the stage point, handled by the
// window's loop at once.
#include <SDL.h>

#include "DriverHost.h"
#include "platform/SdlWindowHost.h"

namespace tob::driver {

class WindowDriverHost : public DriverHost {
 public:
  explicit WindowDriverHost(SdlWindowHost& window) : window_(window) {}
  void wait(std::int64_t ms) override { window_.runFor(ms); }
  bool screenshot(const std::string& file) override { return window_.savePng(file); }
  void sleepReal(std::int64_t ms) override { window_.runFor(ms); }
  void move(Point p) override;
  void press(Point p) override;
  void release(Point p) override;
  void leave() override;

 private:
  // Queues `e` and lets the window's loop handle it, without time passing.
  void send(SDL_Event e);
  // The window pixel nearest to a stage point, the stage stretched over the whole window.
  SDL_Point toWindow(Point p) const;
  void button(Uint32 type, Point p);

  SdlWindowHost& window_;
  bool down_ = false;  // the button is held
};

}  // namespace tob::driver
