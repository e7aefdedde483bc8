// Window pixels to stage coordinates: the stage is stretched to fill the window exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/StageView.h"

using tob::StageView;

// Each axis has its own scale: in a 1600x480 window, pixel (800, 240) gives x = 800 * 800 / 1600 =
// 400 while y stays 240.
TEST(StageViewTest, MapsWindowPixelsToTheStageAfterAnyResize) {
  struct Case {
    int w, h;
    double px, py, x, y;
  } cases[] = {
      {800, 480, 400, 240, 400, 240},   {1600, 960, 800, 480, 400, 240}, {1600, 480, 800, 240, 400, 240},
      {400, 960, 100, 960, 200, 480},   {1366, 768, 1366, 0, 800, 0},    {1, 1, 1, 1, 800, 480},
  };
  for (const auto& c : cases) {
    StageView v(800, 480, c.w, c.h);
    tob::Point p = v.toStage(c.px, c.py);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.w << "x" << c.h;
    // The way back must undo toStage(), within a tolerance because scaling may round.
    tob::Point back = v.stageToOutput().apply(p);
    EXPECT_NEAR(back.x, c.px, 1e-9);
    EXPECT_NEAR(back.y, c.py, 1e-9);
  }
}

// A window of size zero must not lead to a division by zero, so the scale stays positive.
TEST(StageViewTest, AMinimisedWindowGivesFiniteCoordinates) {
  StageView v(800, 480, 0, 0);
  tob::Point p = v.toStage(0, 0);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_GT(v.scaleX(), 0);
}

// The window's 1234x567 plays no part: 0.5 * 800 = 400 and 0.25 * 480 = 120.
TEST(StageViewTest, TouchPositionsAreNormalisedToTheWholeStage) {
  StageView v(800, 480, 1234, 567);
  tob::Point p = v.normalizedToStage(0.5, 0.25);
  EXPECT_DOUBLE_EQ(p.x, 400);
  EXPECT_DOUBLE_EQ(p.y, 120);
}
