// Which sizes of a picture count as changing (drawn from rasters already made) and which get a
// raster of their own.
#include <gtest/gtest.h>

#include "engine/Library.h"
#include "platform/RasterSizes.h"

using namespace tob;

namespace {

TEST(RasterSizesTest, TheCoarseLadderStepsByTheSquareRootOfTwo) {
  struct Case {
    double k, want;
  } cases[] = {{1.0, 1.0}, {1.0 + 1e-9, 1.0}, {1.01, std::sqrt(2.0)}, {2.4, 2 * std::sqrt(2.0)}, {3.0, 4.0},
               {0.3, std::sqrt(0.125)}, {0.0, 0.0625}};
  for (const auto& c : cases) EXPECT_NEAR(RasterSizes::coarseScale(c.k), c.want, 1e-9) << "k = " << c.k;
}

TEST(RasterSizesTest, ASizeChangesUntilItIsHeldForTheSettlingFrames) {
  ArtDef art, other;
  RasterSizes sizes;
  sizes.nextFrame();
  EXPECT_FALSE(sizes.changing(art, "a@100"));  // just appearing: its own raster at once
  EXPECT_FALSE(sizes.changing(other, "b@50"));
  for (int f = 1; f < RasterSizes::kSettleFrames; ++f) {
    sizes.nextFrame();
    EXPECT_TRUE(sizes.changing(art, "a@110")) << "frame " << f;  // the frame after at another size
    EXPECT_FALSE(sizes.changing(other, "b@50"));                   // held
  }
  sizes.nextFrame();
  EXPECT_FALSE(sizes.changing(art, "a@110"));  // held long enough
  EXPECT_TRUE(sizes.changing(art, "a@200"));   // a second copy at another size, new in this frame
  sizes.nextFrame();
  sizes.nextFrame();
  EXPECT_FALSE(sizes.changing(art, "a@300"));  // not drawn in the frame before: appearing again
}

TEST(RasterSizesTest, TheNearestRasterIsTakenWithinItsBand) {
  ArtDef art;
  RasterSizes sizes;
  int w = 0, h = 0;
  EXPECT_EQ(sizes.nearest(art, 100, true, &w, &h), nullptr);
  sizes.made(art, 80, 40, "a@80");
  sizes.made(art, 130, 65, "a@130");
  sizes.made(art, 300, 150, "a@300");
  const std::string* key = sizes.nearest(art, 100, true, &w, &h);
  ASSERT_NE(key, nullptr);  // 80 is a fifth smaller, out of the band; 130 is in it
  EXPECT_EQ(*key, "a@130");
  EXPECT_EQ(w, 130);
  EXPECT_EQ(h, 65);
  EXPECT_EQ(sizes.nearest(art, 200, true, &w, &h), nullptr);  // 130 and 300 are too far
  ASSERT_NE(sizes.nearest(art, 200, false, &w, &h), nullptr);  // any size: the nearest of all
  EXPECT_EQ(w, 300);
  sizes.forget(art, "a@130");
  EXPECT_EQ(sizes.nearest(art, 100, true, &w, &h), nullptr);
}

}  // namespace
