// The still part of a frame drawn from one texture: which draws the backdrop holds, and that a
// frame drawn through it is the same, pixel for pixel, as the frame drawn directly.
#include "PlatformFixture.h"
#include "platform/HeadlessCanvas.h"
#include "platform/StaticBackdrop.h"

#include <algorithm>
#include <string>

using namespace tob;

namespace {

using Kind = StaticBackdrop::Plan::Kind;

// Draws named by letters, the same letter the same draw: a small letter is a small picture of
// its own place, apart from every other; a capital covers the whole output.
QuadDraw named(char c) {
  QuadDraw d;
  d.serial = static_cast<std::uint64_t>(c);
  bool small = c >= 'a' && c <= 'z';
  d.local = small ? Rect::of(20.0 * (c - 'a'), 0, 10, 10) : Rect::of(0, 0, 1000, 1000);
  return d;
}
std::vector<QuadDraw> frame(const std::string& draws) {
  std::vector<QuadDraw> out;
  for (char c : draws) out.push_back(named(c));
  return out;
}

struct PlanCase {
  const char* name;
  const char *now, *composed;
  bool composedValid;
  const char* settled;  // the letters that stood still
  Kind kind;
  const char* inBackdrop;  // '1' for each draw of `now` in the backdrop
  const char* damaged;     // Repair: the draws whose pixels are composed anew
};
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class StaticBackdropPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(StaticBackdropPlanTest, Plans) {
  const PlanCase& c = GetParam();
  std::string settled = c.settled;
  StaticBackdrop::Plan p = StaticBackdrop::plan(
      frame(c.now), frame(c.composed), c.composedValid,
      [&](const QuadDraw& d) { return settled.find(static_cast<char>(d.serial)) != std::string::npos; }, 1000, 1000);
  EXPECT_EQ(p.kind, c.kind);
  std::string in;
  for (bool b : p.inBackdrop) in += b ? '1' : '0';
  EXPECT_EQ(in, c.inBackdrop);
  EXPECT_EQ(p.draws, std::size_t(std::count(in.begin(), in.end(), '1')));
  std::vector<Rect> damage;
  for (char d : std::string(c.damaged)) damage.push_back(named(d).pixels());
  ASSERT_EQ(p.damage.size(), damage.size());
  for (std::size_t i = 0; i < damage.size(); ++i) {
    EXPECT_EQ(p.damage[i].x, std::max(0.0, damage[i].x)) << i;
    EXPECT_EQ(p.damage[i].right(), damage[i].right()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaticBackdropPlanTest,
    ::testing::Values(
        PlanCase{"NothingSettledIsDrawnDirectly", "abcd", "", false, "", Kind::Direct, "", ""},
        PlanCase{"WhatSettledIsComposed", "abcd", "", false, "abc", Kind::Rebuild, "1110", ""},
        PlanCase{"TheBackdropIsReusedWhileTheTopMoves", "abcZ", "abc", true, "abc", Kind::Reuse, "1110", ""},
        PlanCase{"OneMoreSettledDrawIsNotWorthARepair", "abcdZ", "abc", true, "abcd", Kind::Reuse, "11100", ""},
        PlanCase{"TwoMoreSettledDrawsAreAddedWhereTheyLie", "abcdeZ", "abc", true, "abcde", Kind::Repair, "111110",
                 "de"},
        PlanCase{"AMovingDrawBeneathIsLeftOutWhereNothingTouchesIt", "aqbc", "", false, "abc", Kind::Rebuild, "1011",
                 ""},
        PlanCase{"TheBackdropIsReusedUnderAMovingDrawBeneath", "arbc", "abc", true, "abc", Kind::Reuse, "1011", ""},
        PlanCase{"AStillDrawOverAMovingOneIsLeftOut", "abQc", "", false, "abc", Kind::Rebuild, "1100", ""},
        PlanCase{"ADrawThatLeavesTheBackdropIsRepairedWhereItWas", "abxd", "abcd", true, "abd", Kind::Repair, "1101",
                 "c"},
        PlanCase{"ADrawThatJoinsBeneathOthersIsAddedWhereItLies", "axybc", "abc", true, "abcxy", Kind::Repair,
                 "11111", "xy"},
        PlanCase{"AChangeOverMostOfTheOutputMakesItAnew", "abcYZ", "abc", true, "abcYZ", Kind::Rebuild, "11111", ""},
        PlanCase{"AChangedOrderMakesItAnew", "acb", "abc", true, "abc", Kind::Rebuild, "111", ""},
        PlanCase{"ALostBackdropIsNotReused", "abcZ", "abc", false, "abc", Kind::Rebuild, "1110", ""},
        PlanCase{"ABackdropBackInViewIsReusedAtOnce", "abcZ", "abc", true, "", Kind::Reuse, "1110", ""},
        PlanCase{"ABackdropCoveredByAMovingDrawBeneathIsNotUsed", "aQbc", "abc", true, "", Kind::Direct, "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

class StaticBackdropFrameTest : public tobtest::PlatformFixture {};

// The first pixel in which two pictures of the same size differ (as y * width + x), or -1.
int firstDifference(HeadlessCanvas& a, HeadlessCanvas& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return y * a.width() + x;
  return -1;
}

TEST_F(StaticBackdropFrameTest, FramesThroughTheBackdropAreTheFramesDrawnDirectly) {
  HeadlessCanvas direct(200, 120, library(), log_), composed(200, 120, library(), log_);
  composed.canvas().composeStaticLayers();
  // A still, half-transparent bottom; a flickering dot low in the scene with a still dot over
  // it; a turned bar; a still dot over both that changes once; a dot moving over all of them;
  // a bar on top.
  auto halves = addArt("halves", 400, 240);
  halves->alpha = 0.7;
  auto flicker = addArt("dot", 100, 100);
  addArt("dot", 150, 120)->alpha = 0.5;
  auto bar = addArt("bar", 380, 290);
  bar->rotation = 20;
  bar->alpha = 0.5;
  auto dot = addArt("dot", 430, 270);
  dot->alpha = 0.8;
  auto moving = addArt("dot", 0, 240);
  moving->alpha = 0.6;
  addArt("bar", 300, 50);
  std::vector<Kind> plans;
  for (int frame = 0; frame < 12; ++frame) {
    flicker->alpha = 0.5 + 0.04 * frame;
    moving->x = 60.0 * frame + 0.37;
    if (frame == 8) dot->alpha = 0.4;  // something in the backdrop changes once: repaired there
    Renderer::render(*stage_, direct, 0x102030);
    Renderer::render(*stage_, composed, 0x102030);
    EXPECT_EQ(firstDifference(direct, composed), -1) << "frame " << frame;
    plans.push_back(composed.canvas().lastBackdropPlan().kind);
  }
  // Drawn directly until the still draws have stood for a few frames, then composed once and
  // reused; the change repairs it without the changed dot, which joins it again no sooner than
  // it has settled and one more draw has (here: never).
  std::vector<Kind> want = {Kind::Direct, Kind::Direct, Kind::Rebuild, Kind::Reuse, Kind::Reuse, Kind::Reuse,
                            Kind::Reuse,  Kind::Reuse,  Kind::Repair,  Kind::Reuse, Kind::Reuse, Kind::Reuse};
  EXPECT_EQ(plans, want);
  // The halves, the turned bar and the bar on top: not the flickering dot, nor the dot over it.
  EXPECT_EQ(composed.canvas().lastBackdropPlan().draws, 3u);
}

TEST_F(StaticBackdropFrameTest, APanelClosedOverAStillSceneFindsTheSceneKept) {
  HeadlessCanvas direct(200, 120, library(), log_), composed(200, 120, library(), log_);
  composed.canvas().composeStaticLayers();
  addArt("halves", 200, 240)->alpha = 0.7;
  addArt("bar", 500, 100);
  addArt("dot", 600, 300)->alpha = 0.5;
  // A half-transparent panel over the whole output, with a picture on it.
  auto panel = addArt("halves", 400, 240);
  panel->scaleX = 8, panel->scaleY = 4.8, panel->alpha = 0.4;
  auto onPanel = addArt("dot", 400, 240);
  std::vector<Kind> plans;
  for (int frame = 0; frame < 12; ++frame) {
    panel->visible = onPanel->visible = frame >= 4 && frame < 9;
    Renderer::render(*stage_, direct, 0x102030);
    Renderer::render(*stage_, composed, 0x102030);
    EXPECT_EQ(firstDifference(direct, composed), -1) << "frame " << frame;
    plans.push_back(composed.canvas().lastBackdropPlan().kind);
  }
  // The panel is drawn over the scene's backdrop until it has settled; the backdrop made with
  // it covers all the output; once it closes, the scene's is used again at once.
  std::vector<Kind> want = {Kind::Direct, Kind::Direct, Kind::Rebuild, Kind::Reuse, Kind::Reuse, Kind::Reuse,
                            Kind::Rebuild, Kind::Reuse, Kind::Reuse, Kind::Reuse, Kind::Reuse, Kind::Reuse};
  EXPECT_EQ(plans, want);
}

}  // namespace
