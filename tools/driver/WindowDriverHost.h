#pragma once
// Replays a driver script in the real window: waits pass in real time while the window draws.
#include "DriverHost.h"
#include "platform/SdlWindowHost.h"

namespace tob::driver {

class WindowDriverHost : public DriverHost {
 public:
  explicit WindowDriverHost(SdlWindowHost& window) : window_(window) {}
  void wait(std::int64_t ms) override { window_.runFor(ms); }
  bool screenshot(const std::string& file) override { return window_.savePng(file); }
  void sleepReal(std::int64_t ms) override { window_.runFor(ms); }

 private:
  SdlWindowHost& window_;
};

}  // namespace tob::driver
