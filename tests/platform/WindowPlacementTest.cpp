// The window's default size fits the display, and no window, frame included, leaves the screen.
#include <gtest/gtest.h>

#include "platform/WindowPlacement.h"

using tob::WindowPlacement;
using Rect = WindowPlacement::Rect;

namespace {

TEST(WindowPlacementTest, TheDefaultIsTheLargestStageShapeInFourFifthsOfTheUsableArea) {
  struct Case {
    Rect usable;
    int w, h;
  } cases[] = {
      {{0, 28, 1920, 1052}, 1400, 840},  // full HD with a top panel: the height decides
      {{0, 0, 1366, 736}, 980, 588},     // a laptop
      {{0, 0, 3840, 2160}, 2880, 1728},  // 4K
      {{0, 0, 1024, 600}, 800, 480},     // a netbook: the stage's own size
      {{0, 0, 1000, 2000}, 800, 480},    // a tall screen: the width decides
      {{0, 0, 4, 2}, 5, 3},              // never nothing
  };
  for (const auto& c : cases) {
    Rect r = WindowPlacement::defaultSize(c.usable, 800, 480);
    EXPECT_EQ(r.w, c.w) << c.usable.w << "x" << c.usable.h;
    EXPECT_EQ(r.h, c.h) << c.usable.w << "x" << c.usable.h;
    EXPECT_EQ(r.w * 3, r.h * 5);
  }
}

TEST(WindowPlacementTest, AWindowIsCentredAndMadeSmallerToStayOnTheScreen) {
  struct Case {
    Rect usable;
    int w, h;
    WindowPlacement::Frame frame;
    Rect placed;
  } cases[] = {
      {{0, 0, 1920, 1080}, 800, 480, {}, {560, 300, 800, 480}},                     // fits: centred
      {{0, 28, 1920, 1052}, 4000, 2400, {30, 2, 2, 2}, {110, 58, 1700, 1020}},     // too big: shape kept
      {{0, 0, 1920, 1080}, 3000, 400, {}, {0, 412, 1920, 256}},                    // too wide only
      {{1920, 0, 1280, 1024}, 1280, 1024, {24, 0, 0, 0}, {1935, 24, 1250, 1000}},  // second screen
  };
  for (const auto& c : cases) {
    Rect r = WindowPlacement::onScreen(c.usable, c.w, c.h, c.frame);
    EXPECT_EQ(r, c.placed) << c.w << "x" << c.h << " -> " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    EXPECT_GE(r.y - c.frame.top, c.usable.y) << "the title bar is off the screen";
    EXPECT_LE(r.x + r.w + c.frame.right, c.usable.x + c.usable.w);
    EXPECT_LE(r.y + r.h + c.frame.bottom, c.usable.y + c.usable.h);
  }
}

}  // namespace
