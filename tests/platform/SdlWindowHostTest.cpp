// The window host on SDL's offscreen video driver: SDL events become pointer input in stage
// coordinates, touch drives the pointer once (not twice through SDL's mouse copies), and quitting
// calls back. runFor(0) handles what is queued without waiting.
#include "PlatformFixture.h"
#include "engine/ClassRegistry.h"
#include "engine/Runtime.h"
#include "engine/SoundPlayer.h"
#include "platform/SdlWindowHost.h"

#include <SDL_image.h>

#include <fstream>

using namespace tob;

namespace {

class SdlWindowHostTest : public tobtest::PlatformFixture {
 protected:
  SdlWindowHostTest() : PlatformFixture(true) {}
  void SetUp() override {
    PlatformFixture::SetUp();
    runtime_ = std::make_unique<Runtime>(library(), classes_, sounds_, log_);
    runtime_->start();
    host_ = std::make_unique<SdlWindowHost>(*runtime_, library(), SdlWindowHost::Options{false, 1600, 960});
    host_->runFor(0);  // the window's own first events
    presses_ = 0;
    runtime_->stage().on(EventType::Press, [this](PointerEvent&) { ++presses_; });
  }
  void TearDown() override {
    host_.reset();
    runtime_.reset();
    PlatformFixture::TearDown();
  }
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x, e.tfinger.y = y, e.tfinger.fingerId = id;
    return e;
  }

  ClassRegistry classes_;
  NullSoundPlayer sounds_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<SdlWindowHost> host_;
  int presses_ = 0;
};

TEST_F(SdlWindowHostTest, MouseMovesThePointerInStageCoordinates) {
  int w = 0, h = 0;
  SDL_GetWindowSize(host_->window(), &w, &h);
  ASSERT_EQ(w, 1600);
  push(mouse(SDL_MOUSEMOTION, 800, 240));
  push(mouse(SDL_MOUSEBUTTONDOWN, 800, 240));
  ASSERT_TRUE(host_->runFor(0));
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().x, 400);
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().y, 120);
  EXPECT_TRUE(runtime_->pointer().down());
  EXPECT_EQ(presses_, 1);

  SDL_SetWindowSize(host_->window(), 800, 480);  // after a resize the same stage point is elsewhere
  push(mouse(SDL_MOUSEBUTTONUP, 400, 120));
  host_->runFor(0);
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().x, 400);
  EXPECT_FALSE(runtime_->pointer().down());
}

TEST_F(SdlWindowHostTest, AFingerDrivesThePointerAndItsMouseCopiesAreIgnored) {
  push(finger(SDL_FINGERDOWN, 0.25f, 0.5f));
  push(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  push(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2));  // a second finger does not take over
  push(finger(SDL_FINGERMOTION, 0.5f, 0.5f));
  push(mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID));
  host_->runFor(0);
  EXPECT_EQ(presses_, 1);
  EXPECT_TRUE(runtime_->pointer().down());
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().x, 400);
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().y, 240);
  push(finger(SDL_FINGERUP, 0.5f, 0.5f));
  push(mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID));
  host_->runFor(0);
  EXPECT_FALSE(runtime_->pointer().down());
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().x, 400);
}

TEST_F(SdlWindowHostTest, TheMouseAndAFingerNeverDriveThePointerAtOnce) {
  // The mouse presses first: a finger meanwhile neither presses, moves nor lets go.
  push(mouse(SDL_MOUSEBUTTONDOWN, 200, 200));
  push(finger(SDL_FINGERDOWN, 0.9f, 0.9f));
  push(finger(SDL_FINGERMOTION, 0.8f, 0.8f));
  push(finger(SDL_FINGERUP, 0.8f, 0.8f));
  host_->runFor(0);
  EXPECT_EQ(presses_, 1);
  EXPECT_TRUE(runtime_->pointer().down());
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().x, 100);
  push(mouse(SDL_MOUSEBUTTONUP, 200, 200));
  host_->runFor(0);
  EXPECT_FALSE(runtime_->pointer().down());
  // A finger presses first: the mouse waits until it lifts.
  push(finger(SDL_FINGERDOWN, 0.25f, 0.5f));
  push(mouse(SDL_MOUSEBUTTONDOWN, 1400, 800));
  push(mouse(SDL_MOUSEMOTION, 1400, 800));
  push(mouse(SDL_MOUSEBUTTONUP, 1400, 800));
  host_->runFor(0);
  EXPECT_EQ(presses_, 2);
  EXPECT_TRUE(runtime_->pointer().down());
  EXPECT_DOUBLE_EQ(runtime_->pointer().position().x, 200);
  push(finger(SDL_FINGERUP, 0.25f, 0.5f));
  host_->runFor(0);
  EXPECT_FALSE(runtime_->pointer().down());
}

TEST_F(SdlWindowHostTest, LeavingTheWindowLeavesTheStage) {
  int leaves = 0;
  runtime_->stage().on(EventType::Leave, [&](PointerEvent&) { ++leaves; });
  push(mouse(SDL_MOUSEMOTION, 10, 10));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_LEAVE;
  push(e);
  host_->runFor(0);
  EXPECT_EQ(leaves, 1);
}

TEST_F(SdlWindowHostTest, QuittingCallsBackOnceAndStopsTheLoop) {
  int quits = 0, backgrounds = 0;
  host_->setOnQuit([&] { ++quits; });
  host_->setOnBackground([&] { ++backgrounds; });
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  push(e);
  EXPECT_TRUE(host_->runFor(0));
  EXPECT_EQ(backgrounds, 1);
  e.type = SDL_QUIT;
  push(e);
  EXPECT_FALSE(host_->runFor(0));
  EXPECT_FALSE(host_->runFor(0));
  EXPECT_EQ(host_->run(), 0);
  EXPECT_EQ(quits, 1);
}

TEST_F(SdlWindowHostTest, DrawsTheStageStretchedOverTheWindow) {
  addArt("dot", 200, 150, runtime_->root());
  std::string png = (dir_ / "window.png").string();
  ASSERT_TRUE(host_->savePng(png));
  SurfacePtr shot(IMG_Load(png.c_str()));
  ASSERT_TRUE(shot);
  SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_EQ(argb->w, 1600);
  auto at = [&](int x, int y) {
    return static_cast<const std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xffffff;
  };
  EXPECT_TRUE(tobtest::isRed(at(400, 300)));
  EXPECT_TRUE(tobtest::isRed(at(400 + 70, 300)));  // the dot's radius of 40 is 80 pixels here
  EXPECT_TRUE(tobtest::isBlack(at(400 + 90, 300)));
}

// With a frame-time file each drawn frame is one line: the game clock, then the drawing calls,
// the drawing up to the end of present and the loop's pass in microseconds, each within the next.
TEST_F(SdlWindowHostTest, WritesALineOfTimesForEachFrameDrawn) {
  std::string path = (dir_ / "frames.txt").string();
  host_.reset();
  host_ = std::make_unique<SdlWindowHost>(*runtime_, library(), SdlWindowHost::Options{false, 800, 480, path});
  addArt("dot", 200, 150, runtime_->root());
  ASSERT_TRUE(host_->runFor(0));  // the first pass draws; runFor then draws what it changed
  host_.reset();
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  EXPECT_EQ(header, "clock_ms render_us draw_us step_us");
  long clock = -1, render = -1, draw = -1, step = -1;
  int lines = 0;
  while (in >> clock >> render >> draw >> step) {
    ++lines;
    EXPECT_EQ(clock, 0);
    EXPECT_GT(draw, 0);
    EXPECT_LE(render, draw);
    EXPECT_LE(draw, step);
  }
  EXPECT_GE(lines, 1);
}

TEST_F(SdlWindowHostTest, AFrameTimeFileThatCannotBeMadeIsTracedAndTheWindowStillDraws) {
  host_.reset();
  host_ = std::make_unique<SdlWindowHost>(*runtime_, library(),
                                          SdlWindowHost::Options{false, 800, 480, (dir_ / "none" / "frames.txt").string()});
  EXPECT_TRUE(log_.contains("cannot write the frame times"));
  EXPECT_TRUE(host_->runFor(0));
}

}  // namespace
