#pragma once
// The driver host of the browser page, beside the headless and the window hosts. The pointer is
// the page's mouse (WebPageMouse): DOM mouse events on the page's canvas, taken by the page's own
// input code as a player's mouse is. A wait moves the clock at once (the page's script player
// spreads a script's own `wait`s over the page's frames before they reach this host), a
// screenshot is the page's own canvas, and a real pause is the player's to make between frames.
//
// The host keeps what was played as the lines of a plain script: each mouse action at the stage
// point the game got from the page, each stretch of game time, and the lines noted for the
// commands that act otherwise (note). The desktop game replays it headless to the same game.
#include <cstdint>
#include <string>
#include <vector>

#include "driver/DriverHost.h"
#include "engine/Runtime.h"
#include "platform/web/WebPageHost.h"
#include "platform/web/WebPageMouse.h"

namespace tob::driver {

class WebDriverHost : public DriverHost {
 public:
  WebDriverHost(Runtime& runtime, WebPageHost& page, WebPageMouse& mouse)
      : runtime_(runtime), page_(page), mouse_(mouse) {}
  void wait(std::int64_t ms) override;
  bool screenshot(const std::string& file) override { return page_.savePng(file); }
  // A page cannot pause inside a step: the player lets real time pass between frames instead.
  void sleepReal(std::int64_t) override {}
  void move(Point p) override;
  void press(Point p) override;
  void release(Point p) override;
  void leave() override;

  // Game time that waits have moved the clock by, in all.
  std::int64_t waitedMs() const { return waitedMs_; }
  // Adds a script line to what was played, after the game time played so far.
  void note(const std::string& line);
  // What was played, as script lines.
  std::vector<std::string> played() const;

 private:
  // Notes a mouse action at the point the game got.
  void playedAt(const std::string& verb, Point at);

  Runtime& runtime_;
  WebPageHost& page_;
  WebPageMouse& mouse_;
  std::int64_t waitedMs_ = 0;
  std::vector<std::string> played_;
  std::int64_t unplayedWaitMs_ = 0;  // game time not yet in played_
};

}  // namespace tob::driver
