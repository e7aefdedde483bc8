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

// The picture keeps its shape: scaled evenly, centred, and a tap maps to the stage point drawn
// under it, on every common screen; taps in the edges lie off the stage.
TEST(StageViewTest, KeepingTheShapeCentresThePictureAndMapsTapsOnIt) {
  struct Case {
    const char* screen;
    int w, h;
    double left, top, scale;  // where the picture lies on the output, and its scale
  } cases[] = {
      {"5:3", 1000, 600, 0, 0, 1.25},
      {"16:9", 1920, 1080, 60, 0, 2.25},
      {"19.5:9", 2340, 1080, 270, 0, 2.25},
      {"4:3", 1024, 768, 0, 76.8, 1.28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    StageView v(800, 480, c.w, c.h, StageView::Fit::Keep);
    EXPECT_DOUBLE_EQ(v.scaleX(), c.scale);
    EXPECT_DOUBLE_EQ(v.scaleY(), c.scale);
    EXPECT_NEAR(v.picture().x, c.left, 1e-9);
    EXPECT_NEAR(v.picture().y, c.top, 1e-9);
    EXPECT_EQ(v.hasEdges(), c.left > 0 || c.top > 0);
    for (tob::Point stage : {tob::Point{0, 0}, tob::Point{400, 240}, tob::Point{750, 55}, tob::Point{799, 479}}) {
      tob::Point out = v.stageToOutput().apply(stage);
      tob::Point back = v.toStage(out.x, out.y);
      EXPECT_NEAR(back.x, stage.x, 1e-9);
      EXPECT_NEAR(back.y, stage.y, 1e-9);
    }
    tob::Point centre = v.toStage(c.w / 2.0, c.h / 2.0);
    EXPECT_NEAR(centre.x, 400, 1e-9);
    EXPECT_NEAR(centre.y, 240, 1e-9);
    tob::Point corner = v.normalizedToStage(0, 0);  // a finger in the top-left corner of the screen
    EXPECT_NEAR(corner.x, -c.left / c.scale, 1e-9);
    EXPECT_NEAR(corner.y, -c.top / c.scale, 1e-9);
    // Filling, the same screen stretches the stage over all of it.
    StageView fill(800, 480, c.w, c.h);
    tob::Point far = fill.toStage(c.w, c.h);
    EXPECT_DOUBLE_EQ(far.x, 800);
    EXPECT_DOUBLE_EQ(far.y, 480);
  }
}
