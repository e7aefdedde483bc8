// Art through SdlCanvas on a headless picture: where it lands, how sharp, alpha, glow, and
// what a broken file does.
#include "PlatformFixture.h"
#include "platform/HeadlessCanvas.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace tob;
using tobtest::isBlack;
using tobtest::isBlue;
using tobtest::isRed;

namespace {

class SdlCanvasTest : public tobtest::PlatformFixture {
 protected:
  HeadlessCanvas& canvas(int w, int h) {
    canvas_ = std::make_unique<HeadlessCanvas>(w, h, library(), log_);
    return *canvas_;
  }
  void TearDown() override {
    canvas_.reset();
    PlatformFixture::TearDown();
  }
  // Puts the canvas in the window's mode (new rasters on a worker), counting finished rasters.
  void rasterInBackground(HeadlessCanvas& c) {
    c.canvas().rasterInBackground([this] {
      std::lock_guard<std::mutex> lock(mutex_);
      ++made_;
      done_.notify_all();
    });
  }
  // Waits (at most 30 s) until the worker has finished `n` rasters.
  bool madeBackground(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_for(lock, std::chrono::seconds(30), [&] { return made_ == n; });
  }
  std::unique_ptr<HeadlessCanvas> canvas_;
  std::mutex mutex_;
  std::condition_variable done_;
  int made_ = 0;
};

struct OutputCase {
  int w, h;
};

class DotOnAnyOutput : public SdlCanvasTest, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(DotOnAnyOutput, StretchesTheStageAndRasterisesAtTheShownSize) {
  auto [w, h] = GetParam();
  HeadlessCanvas& c = canvas(w, h);
  addArt("dot", 200, 150);
  Renderer::render(*stage_, c, 0x000000);
  double sx = w / 800.0, sy = h / 480.0;
  auto at = [&](double x, double y) { return c.pixel(int(x * sx), int(y * sy)); };
  EXPECT_TRUE(isRed(at(200, 150)));
  EXPECT_TRUE(isRed(at(200 + 36, 150)));
  EXPECT_TRUE(isRed(at(200, 150 - 36)));
  EXPECT_TRUE(isBlack(at(200 + 44, 150)));       // inside the art's box, outside the circle
  EXPECT_TRUE(isBlack(at(200 + 36, 150 + 36)));  // corner of the box
  EXPECT_TRUE(isBlack(at(400, 300)));
  // One texture, rasterised at the larger of the two stretches (the dot's 100 units).
  int side = int(std::ceil(100 * std::max(sx, sy)));
  EXPECT_EQ(c.canvas().artTextures().size(), 1u);
  EXPECT_EQ(c.canvas().artTextures().bytes(), std::size_t(side) * side * 4);
}

INSTANTIATE_TEST_SUITE_P(Outputs, DotOnAnyOutput,
                         ::testing::Values(OutputCase{800, 480}, OutputCase{1600, 960}, OutputCase{1600, 480}));

TEST_F(SdlCanvasTest, TheRasterScaleStepsSoThatTweensDoNotRasteriseEveryFrame) {
  struct Case {
    double k, want;
  } cases[] = {{1.0, 1.0}, {1.0 + 1e-9, 1.0}, {1.01, 1.0625}, {2.0, 2.0}, {2.01, 2.125},
               {5.1, 5.25}, {0.3, 0.3125}, {0.0, 0.0625}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SdlCanvas::rasterScale(c.k), c.want) << "k = " << c.k;

  HeadlessCanvas& c = canvas(800, 480);
  auto dot = addArt("dot", 400, 240);
  for (int step = 0; step <= 10; ++step) {  // a tween from 1 to 1.05: one raster for all steps
    dot->scaleX = dot->scaleY = 1.0 + 0.005 * step;
    Renderer::render(*stage_, c, 0);
  }
  EXPECT_EQ(c.canvas().artTextures().size(), 2u);
}

// A picture growing to three times its size is drawn from a few rasters on the coarse ladder,
// not from a new raster every frame; the size it stops at gets its own.
TEST_F(SdlCanvasTest, AGrowingPictureIsDrawnFromAFewRastersUntilItStops) {
  HeadlessCanvas& c = canvas(800, 480);
  auto dot = addArt("dot", 400, 240);
  for (int step = 0; step <= 30; ++step) {
    dot->scaleX = dot->scaleY = 1.0 + step / 15.0;
    Renderer::render(*stage_, c, 0);
  }
  EXPECT_LE(c.canvas().artTextures().size(), 5u);  // 1, then the ladder's 1.41, 2, 2.83, 4
  std::size_t before = c.canvas().artTextures().size();
  for (int f = 0; f < RasterSizes::kSettleFrames; ++f) Renderer::render(*stage_, c, 0);
  EXPECT_EQ(c.canvas().artTextures().size(), before + 1);  // 3.0 exactly
  EXPECT_TRUE(isRed(c.pixel(400 + 115, 240)));              // the dot's radius of 40, times 3
  EXPECT_TRUE(isBlack(c.pixel(400 + 125, 240)));
}

// Soft art is rasterised at its fraction of the shown size and stretched over the same place.
TEST_F(SdlCanvasTest, SoftArtIsRasterisedAtItsDetailAndFillsTheSamePlace) {
  HeadlessCanvas& c = canvas(800, 480);
  addArt("softdot", 400, 240);
  Renderer::render(*stage_, c, 0);
  EXPECT_EQ(c.canvas().artTextures().bytes(), std::size_t(50) * 50 * 4);
  EXPECT_TRUE(isRed(c.pixel(400 + 36, 240)));
  EXPECT_TRUE(isBlack(c.pixel(400 + 44, 240)));
}

// A picture shown bigger than the whole output is stretched from a raster of the output's size.
TEST_F(SdlCanvasTest, NoRasterIsLongerThanTheOutput) {
  HeadlessCanvas& c = canvas(800, 480);
  auto dot = addArt("dot", 400, 240);
  dot->scaleX = dot->scaleY = 10;  // 1000 pixels across
  Renderer::render(*stage_, c, 0);
  EXPECT_EQ(c.canvas().artTextures().bytes(), std::size_t(800) * 800 * 4);
  EXPECT_TRUE(isRed(c.pixel(400 + 350, 240)));  // the dot's radius is 400 now
  EXPECT_TRUE(isRed(c.pixel(400, 240 - 230)));
}

// A 100 x 20 red bar under a transform lands where the matrix says: points of the bar are red,
// points beside it are not.
struct TransformCase {
  const char* name;
  double px, py, psx, psy, prot;  // parent
  double x, y, sx, sy, rot;       // the bar inside it
};

class BarUnderTransform : public SdlCanvasTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(BarUnderTransform, LandsWhereTheMatrixSays) {
  const TransformCase& t = GetParam();
  HeadlessCanvas& c = canvas(1600, 960);
  auto parent = std::make_shared<DisplayObject>();
  parent->x = t.px, parent->y = t.py, parent->scaleX = t.psx, parent->scaleY = t.psy, parent->rotation = t.prot;
  stage_->addChild(parent);
  auto bar = addArt("bar", t.x, t.y, parent.get());
  bar->scaleX = t.sx, bar->scaleY = t.sy, bar->rotation = t.rot;
  Renderer::render(*stage_, c, 0x000000);
  Matrix m = bar->stageMatrix();
  auto at = [&](double lx, double ly) {
    Point p = m.apply({lx, ly});
    return c.pixel(int(p.x * 2), int(p.y * 2));
  };
  for (Point in : {Point{50, 10}, Point{8, 10}, Point{92, 10}, Point{50, 4}, Point{50, 16}})
    EXPECT_TRUE(isRed(at(in.x, in.y))) << t.name << " inside at " << in.x << "," << in.y;
  for (Point out : {Point{50, -12}, Point{50, 32}, Point{-12, 10}, Point{112, 10}})
    EXPECT_TRUE(isBlack(at(out.x, out.y))) << t.name << " outside at " << out.x << "," << out.y;
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, BarUnderTransform,
    ::testing::Values(TransformCase{"rotated and stretched", 0, 0, 1, 1, 0, 400, 100, 2, 1, 90},
                      TransformCase{"nested, half size, turned", 500, 200, 0.5, 0.5, 45, 40, 0, 2, 3, 0},
                      TransformCase{"mirrored", 0, 0, 1, 1, 0, 600, 300, -1.5, 1, 0},
                      TransformCase{"sheared by a stretched parent", 300, 100, 1, 3, 0, 0, 0, 1.5, 1, 30}),
    [](const auto& tp) {
      std::string n = tp.param.name;
      for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// On an output of the stage's shape a turned picture is a turned rectangle; on a wider one
// (1920 x 1080) the stretch shears it and it is drawn as triangles.
class TurnedArtOnAnyOutput : public SdlCanvasTest, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(TurnedArtOnAnyOutput, ReachingFarPastTheEdgesIsClippedNotCrashed) {
  auto [w, h] = GetParam();
  HeadlessCanvas& c = canvas(w, h);
  auto bar = addArt("bar", 400, 240);
  bar->scaleX = 30, bar->scaleY = 20, bar->rotation = 30;  // 3000 x 400, turned: far past every edge
  Renderer::render(*stage_, c, 0x000000);
  double sx = w / 800.0, sy = h / 480.0;
  auto at = [&](double x, double y) { return c.pixel(int(x * sx), int(y * sy)); };
  EXPECT_TRUE(isRed(at(420, 260)));
  EXPECT_TRUE(isRed(at(790, 470)));
  EXPECT_TRUE(isBlack(at(10, 470)));
}

INSTANTIATE_TEST_SUITE_P(Outputs, TurnedArtOnAnyOutput,
                         ::testing::Values(OutputCase{800, 480}, OutputCase{1920, 1080}));

// A big sheared picture covering the whole output (a sunburst behind a scene) keeps its halves
// where they belong: the software renderer's texture lookup overflows on big triangles of big
// textures, so they are split before they reach it.
TEST_F(SdlCanvasTest, ABigShearedPictureIsDrawnWhole) {
  HeadlessCanvas& c = canvas(1920, 1080);
  auto halves = addArt("halves", 400, 240);
  halves->scaleX = halves->scaleY = 9, halves->rotation = 4;  // 900 x 900 units, a 2160-pixel texture
  Renderer::render(*stage_, c, 0x000000);
  Matrix m = halves->stageMatrix();
  for (double y : {-45.0, -20.0, 0.0, 20.0, 45.0}) {
    for (double x : {-45.0, -25.0, -5.0, 5.0, 25.0, 45.0}) {
      Point p = m.apply({x, y});
      if (p.x < 0 || p.y < 0 || p.x >= 800 || p.y >= 480) continue;
      std::uint32_t rgb = c.pixel(int(p.x * 2.4), int(p.y * 2.25));
      EXPECT_TRUE(x < 0 ? isRed(rgb) : isBlue(rgb)) << "at " << x << "," << y << ": " << std::hex << rgb;
    }
  }
}

// In the window new rasters are made on a worker: a big picture shown for the first time is
// drawn from a quarter-size draft, and from its whole raster once the worker is done.
TEST_F(SdlCanvasTest, InTheBackgroundABigPictureIsDraftedUntilItsRasterIsMade) {
  HeadlessCanvas& c = canvas(1920, 1080);
  rasterInBackground(c);
  auto halves = addArt("halves", 400, 240);
  halves->scaleX = halves->scaleY = 4;  // 400 units at 2.4 pixels each: a 1000-pixel raster
  Renderer::render(*stage_, c, 0x000000);
  EXPECT_EQ(c.canvas().artTextures().bytes(), std::size_t(250 * 250 * 4));
  ASSERT_TRUE(madeBackground(1));
  Renderer::render(*stage_, c, 0x000000);
  EXPECT_EQ(c.canvas().artTextures().bytes(), std::size_t(250 * 250 * 4 + 1000 * 1000 * 4));
  EXPECT_TRUE(isRed(c.pixel(int(330 * 2.4), int(240 * 2.25))));
  EXPECT_TRUE(isBlue(c.pixel(int(470 * 2.4), int(240 * 2.25))));
}

// A glow is blurred on the worker too: the art shows at once, its glow from the frame after.
TEST_F(SdlCanvasTest, InTheBackgroundAGlowFollowsOnceItIsMade) {
  HeadlessCanvas& c = canvas(800, 480);
  rasterInBackground(c);
  auto dot = addArt("dot", 200, 240);
  dot->glow = Glow{0x00ff00, 1, 8, 2, false};
  auto green = [](std::uint32_t p) { return int((p >> 8) & 0xff); };
  Renderer::render(*stage_, c, 0x000000);
  EXPECT_TRUE(isRed(c.pixel(200, 240)));
  EXPECT_TRUE(isBlack(c.pixel(200 + 42, 240)));
  ASSERT_TRUE(madeBackground(1));
  Renderer::render(*stage_, c, 0x000000);
  EXPECT_GT(green(c.pixel(200 + 42, 240)), 60);
  EXPECT_TRUE(isRed(c.pixel(200, 240)));
}

TEST_F(SdlCanvasTest, AlphaFadesTheArt) {
  HeadlessCanvas& c = canvas(800, 480);
  addArt("dot", 200, 240)->alpha = 0.5;
  auto parent = std::make_shared<DisplayObject>();
  parent->alpha = 0.5;
  stage_->addChild(parent);
  addArt("dot", 600, 240, parent.get())->alpha = 0.5;
  Renderer::render(*stage_, c, 0x000000);
  EXPECT_NEAR(double(c.pixel(200, 240) >> 16), 128, 3);
  EXPECT_NEAR(double(c.pixel(600, 240) >> 16), 64, 3);
  EXPECT_EQ(c.pixel(200, 240) & 0xffff, 0u);
}

TEST_F(SdlCanvasTest, OuterGlowSurroundsTheArtAndInnerGlowLiesInsideItsEdge) {
  HeadlessCanvas& c = canvas(800, 480);
  auto outer = addArt("dot", 200, 240);
  outer->glow = Glow{0x00ff00, 1, 8, 2, false};
  auto inner = addArt("dot", 600, 240);
  inner->glow = Glow{0x00ff00, 1, 8, 2, true};
  Renderer::render(*stage_, c, 0x000000);
  auto green = [](std::uint32_t p) { return int((p >> 8) & 0xff); };
  // Outer: green just outside the circle (radius 40), fading to nothing; the art is untouched.
  EXPECT_GT(green(c.pixel(200 + 42, 240)), 60);
  EXPECT_GT(green(c.pixel(200 + 42, 240)), green(c.pixel(200 + 46, 240)));
  EXPECT_TRUE(isBlack(c.pixel(200 + 60, 240)));
  EXPECT_TRUE(isRed(c.pixel(200, 240)));
  // Inner: green just inside the edge, the middle still red, nothing outside.
  EXPECT_GT(green(c.pixel(600 + 38, 240)), 60);
  EXPECT_TRUE(isRed(c.pixel(600, 240)));
  EXPECT_TRUE(isBlack(c.pixel(600 + 44, 240)));
}

TEST_F(SdlCanvasTest, ABrokenOrMissingSvgDrawsNothingAndIsTracedOnce) {
  for (const char* name : {"missing", "garbage"}) {
    log_.clear();
    HeadlessCanvas& c = canvas(800, 480);
    addArt(name, 100, 100);
    for (int frame = 0; frame < 3; ++frame) {
      Renderer::render(*stage_, c, 0x000000);
      stage_->children().back()->scaleX += 0.5;  // new sizes do not retry the file
    }
    std::string file = library().art(name)->file;
    EXPECT_EQ(linesWith(file), 1) << name;
    EXPECT_EQ(linesWith("art '" + std::string(name) + "'"), 1) << name;
    for (int y = 90; y < 200; y += 7)
      for (int x = 90; x < 200; x += 7) ASSERT_TRUE(isBlack(c.pixel(x, y))) << name;
    stage_->removeChild(stage_->children().back().get());
  }
}

TEST_F(SdlCanvasTest, SavesThePictureAsPng) {
  HeadlessCanvas& c = canvas(800, 480);
  addArt("dot", 400, 240);
  Renderer::render(*stage_, c, 0x1b2a3a);
  EXPECT_EQ(c.pixel(5, 5), 0x1b2a3au);
  std::string png = (dir_ / "shot.png").string();
  ASSERT_TRUE(c.savePng(png));
  EXPECT_GT(tobtest::fs::file_size(png), 100u);
  EXPECT_FALSE(c.savePng((dir_ / "no" / "such" / "dir" / "x.png").string()));
  EXPECT_EQ(linesWith("x.png"), 1);
}

}  // namespace
