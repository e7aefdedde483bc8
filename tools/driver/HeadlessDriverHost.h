#pragma once
// The driver host of a headless run: waiting advances the virtual clock at once, screenshots
// come from the software renderer at the chosen size, real pauses do nothing.
#include <memory>

#include "DriverHost.h"
#include "engine/Library.h"
#include "engine/Runtime.h"

namespace tob {
class HeadlessCanvas;
}

namespace tob::driver {

class HeadlessDriverHost : public DriverHost {
 public:
  // Screenshots are `width` x `height` pixels, the stage stretched to fill them.
  HeadlessDriverHost(Runtime& runtime, const Library& library, int width = 800, int height = 480);
  ~HeadlessDriverHost() override;

  void wait(std::int64_t ms) override { runtime_.advance(ms); }
  bool screenshot(const std::string& file) override;
  void sleepReal(std::int64_t) override {}

 private:
  Runtime& runtime_;
  const Library& library_;
  int width_, height_;
  std::unique_ptr<HeadlessCanvas> canvas_;  // made at the first screenshot, reused for its picture cache
};

}  // namespace tob::driver
