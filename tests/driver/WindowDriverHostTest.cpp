// The window's driver host on SDL's offscreen video driver: the driver's pointer goes through
// the window's own mouse events, at the window pixel nearest to each stage point.
#include "tools/driver/WindowDriverHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "DriverFixture.h"
#include "platform/SdlSystem.h"

namespace tob::driver::test {
namespace {

class WindowHostTest : public DriverTest {
 protected:
  WindowHostTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    sdl = std::make_unique<SdlSystem>(true);
    // Twice the stage's size: each stage unit is two window pixels.
    window = std::make_unique<SdlWindowHost>(rt, library, SdlWindowHost::Options{false, 1600, 960});
    window->runFor(0);  // the window's own first events
    windowHost = std::make_unique<WindowDriverHost>(*window);
  }
  ~WindowHostTest() override {
    windowHost.reset();
    window.reset();
  }
  int playInWindow(const std::string& script) {
    err.str("");
    ScriptDriver driver(rt, probe, *windowHost, outDir, err);
    return driver.runText(script);
  }

  std::unique_ptr<SdlSystem> sdl;
  std::unique_ptr<SdlWindowHost> window;
  std::unique_ptr<WindowDriverHost> windowHost;
};

TEST_F(WindowHostTest, TheDriversPointerGoesThroughTheWindowsMouse) {
  std::vector<std::string> events;
  DisplayObject* btn2 = at("panel.btn2");
  for (EventType type : {EventType::Press, EventType::Click, EventType::Out})
    btn2->on(type, [&events, type](PointerEvent&) {
      events.push_back(type == EventType::Press ? "press" : type == EventType::Click ? "click" : "out");
    });
  ASSERT_EQ(playInWindow("tap panel.btn2\n"), ScriptDriver::kOk) << err.str();
  EXPECT_EQ(events, (std::vector<std::string>{"press", "click"}));
  EXPECT_DOUBLE_EQ(rt.pointer().position().x, 220);  // btn2's centre
  EXPECT_DOUBLE_EQ(rt.pointer().position().y, 70);
  // A point between two pixels lands on the nearest one.
  ASSERT_EQ(playInWindow("move 100.3 50.2\n"), ScriptDriver::kOk) << err.str();
  EXPECT_DOUBLE_EQ(rt.pointer().position().x, 100.5);
  EXPECT_DOUBLE_EQ(rt.pointer().position().y, 50);
  ASSERT_EQ(playInWindow("press panel.btn2\nleave\n"), ScriptDriver::kOk) << err.str();
  EXPECT_FALSE(rt.pointer().down());
  EXPECT_EQ(events.back(), "out");
  EXPECT_EQ(rt.now(), 0);
}

}  // namespace
}  // namespace tob::driver::test
