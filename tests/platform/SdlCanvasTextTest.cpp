// Text through SdlCanvas: drawn inside the box that its measured bounds give, at any output size.
#include <cmath>

#include "PlatformFixture.h"
#include "engine/TextObject.h"
#include "platform/HeadlessCanvas.h"

using namespace tob;

namespace {

struct TextCase {
  const char* name;
  TextStyle::Align align;
  // Zero leaves the text on one line.
  double width;  // wrap width
  int outW, outH;
};

class TextInItsBox : public tobtest::PlatformFixture, public ::testing::WithParamInterface<TextCase> {};

// The ink of the text (lit pixels) in stage units: its extent, and how many pixels lie outside `box`.
struct Ink {
  // The limits start inside out, so the first lit pixel replaces all four. With no lit pixel they
  // stay that way, which is why the test asserts on `lit` before it looks at them.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  int outside = 0, lit = 0;
};

Ink inkOf(HeadlessCanvas& c, double sx, double sy, const Rect& box) {
  Ink ink;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      // Only the green channel is read, so the text has to be drawn in a colour with strong green.
      // Faint edge pixels below 100 do not count as ink.
      if (((c.pixel(x, y) >> 8) & 0xff) < 100) continue;
      // The centre of the pixel is what gets converted: on a 1600-wide output, column 801 is 801.5
      // / 2 = 400.75 stage units. The check below then allows one unit of spill on each side.
      double px = (x + 0.5) / sx, py = (y + 0.5) / sy;
      ++ink.lit;
      ink.left = std::min(ink.left, px), ink.right = std::max(ink.right, px);
      ink.top = std::min(ink.top, py), ink.bottom = std::max(ink.bottom, py);
      if (px < box.x - 1 || px > box.right() + 1 || py < box.y - 1 || py > box.bottom() + 1) ++ink.outside;
    }
  return ink;
}

TEST_P(TextInItsBox, InkFillsTheMeasuredBox) {
  const TextCase& t = GetParam();
  HeadlessCanvas c(t.outW, t.outH, library(), log_);
  TextStyle style;
  style.size = 30;
  style.color = 0x00ff00;
  style.align = t.align;
  style.width = t.width;
  // The wrapped cases need a sentence well over 160 units long, or there would be nothing to
  // break.
  const char* words = t.width > 0 ? "Keys open doors and doors open rooms" : "Keys open doors";
  auto text = std::make_shared<TextObject>(words, style);
  text->x = 400;
  text->y = 100;
  stage_->addChild(text);
  Renderer::render(*stage_, c, 0x000000);

  // The bounds are taken while the canvas is alive, because the text is measured with its font
  // only then. The text lies directly on the stage, so they can be compared with the ink in stage
  // units.
  Rect box = text->bounds();
  double sx = t.outW / 800.0, sy = t.outH / 480.0;
  Ink ink = inkOf(c, sx, sy, box);
  ASSERT_GT(ink.lit, 100) << t.name;
  EXPECT_EQ(ink.outside, 0) << t.name;
  // The measure is the renderer's: the ink reaches near every side of the box.
  if (t.width == 0) {
    EXPECT_NEAR(ink.left, box.x, 4) << t.name;
    EXPECT_NEAR(ink.right, box.right(), 4) << t.name;
  } else {
    EXPECT_NEAR(box.w, t.width, 1e-9);
    EXPECT_GT(box.h, 2.5 * 30) << t.name << ": wrapped onto several lines";
    EXPECT_GT(ink.bottom, box.bottom() - 14) << t.name;
  }
  EXPECT_NEAR(ink.top, box.y, 12) << t.name;  // the line's ascent sits above the capitals
}

// The case names become part of the test names, so they must differ from each other and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Styles, TextInItsBox,
                         ::testing::Values(TextCase{"left", TextStyle::Align::Left, 0, 800, 480},
                                           TextCase{"center", TextStyle::Align::Center, 0, 800, 480},
                                           TextCase{"right", TextStyle::Align::Right, 0, 800, 480},
                                           TextCase{"left_large", TextStyle::Align::Left, 0, 1600, 960},
                                           TextCase{"center_wrapped", TextStyle::Align::Center, 160, 800, 480},
                                           TextCase{"right_wrapped_large", TextStyle::Align::Right, 160, 1600, 960}),
                         [](const auto& tp) { return std::string(tp.param.name); });

class SdlCanvasTextTest : public tobtest::PlatformFixture {
 protected:
  std::shared_ptr<TextObject> addText(const std::string& words, TextStyle style) {
    auto t = std::make_shared<TextObject>(words, style);
    t->x = 100;
    t->y = 100;
    stage_->addChild(t);
    return t;
  }
};

TEST_F(SdlCanvasTextTest, IsRenderedAtTheSizeItIsShown) {
  TextStyle style;
  style.size = 24;
  addText("Sharp", style);
  std::size_t bytes[2];
  int i = 0;
  // The same stage is drawn on both outputs, each with a new canvas, so the cache holds this one
  // text and its byte count is that of a single texture.
  for (int scale : {1, 2}) {
    HeadlessCanvas c(800 * scale, 480 * scale, library(), log_);
    Renderer::render(*stage_, c, 0);
    ASSERT_EQ(c.canvas().textTextures().size(), 1u);
    bytes[i++] = c.canvas().textTextures().bytes();
  }
  // Glyph sizes are rounded to whole pixels, so the ratio is only near 4: anything from 3.4 to 4.6
  // passes.
  EXPECT_NEAR(double(bytes[1]) / double(bytes[0]), 4.0, 0.6);  // twice as wide and twice as tall
}

TEST_F(SdlCanvasTextTest, AnUnknownFontFallsBackToTheLibrarysOwnOnce) {
  HeadlessCanvas c(800, 480, library(), log_);
  TextStyle style;
  style.font = "nosuchfont";
  style.color = 0xffffff;
  addText("Fallback", style);
  Renderer::render(*stage_, c, 0);
  // The second frame shows that the missing font is traced once and not again on every draw.
  Renderer::render(*stage_, c, 0);
  EXPECT_EQ(linesWith("nosuchfont"), 1);
  int lit = 0;
  // The output has the stage's size, so pixels equal stage units and this window starts at the
  // text's own position. Lit pixels in it prove that the other font really drew.
  for (int y = 100; y < 130; ++y)
    for (int x = 100; x < 200; ++x) lit += c.pixel(x, y) != 0;
  EXPECT_GT(lit, 50);
}

TEST_F(SdlCanvasTextTest, MeasuresWithTheFontWhileACanvasLivesAndEstimatesAfter) {
  TextStyle style;
  style.size = 30;
  auto t = addText("iiiiiiii", style);  // narrow letters: far from the estimate
  // No canvas exists yet, so this size is the estimate made without a font.
  Point estimate = t->size();
  Point measured;
  {
    // The block ends the canvas's life before the last check, where the same text must return to
    // exactly its earlier estimate. A size measured earlier is therefore not kept once the canvas
    // has gone.
    HeadlessCanvas c(800, 480, library(), log_);
    measured = t->size();
  }
  EXPECT_LT(measured.x, estimate.x * 0.6);
  EXPECT_GT(measured.y, 30);
  EXPECT_DOUBLE_EQ(t->size().x, estimate.x);
}

}  // namespace
