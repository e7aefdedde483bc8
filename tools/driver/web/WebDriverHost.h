#pragma once
// The driver host of the browser page, beside the headless and the window hosts. The page's
// script player (WebScriptPlayer) spreads a script's `wait` and `sleep` over the page's frames
// itself; what reaches this host is the rest: a wait inside a command (a walk's, a turn's) moves
// the clock at once, a screenshot is the page's own canvas.
#include "driver/DriverHost.h"
#include "engine/Runtime.h"
#include "platform/web/WebPageHost.h"

namespace tob::driver {

class WebDriverHost : public DriverHost {
 public:
  WebDriverHost(Runtime& runtime, WebPageHost& page) : runtime_(runtime), page_(page) {}
  void wait(std::int64_t ms) override {
    runtime_.advance(ms);
    waitedMs_ += ms;
  }
  bool screenshot(const std::string& file) override { return page_.savePng(file); }
  // A page cannot pause inside a step: the player lets real time pass between frames instead.
  void sleepReal(std::int64_t) override {}
  // Game time that waits have moved the clock by, in all.
  std::int64_t waitedMs() const { return waitedMs_; }

 private:
  Runtime& runtime_;
  WebPageHost& page_;
  std::int64_t waitedMs_ = 0;
};

}  // namespace tob::driver
