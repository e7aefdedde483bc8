// The texture cache lets the least recently used textures go past its memory cap, but not those
// of the frame being drawn and the one before.
#include <gtest/gtest.h>

#include "platform/SdlPtr.h"
#include "platform/TextureCache.h"

using namespace tob;

namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override { SDL_DestroyRenderer(renderer_); }
  TexturePtr texture() {
    return TexturePtr(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4));
  }
  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextureCacheTest, DropsTheLeastRecentlyUsedPastTheCap) {
  TextureCache cache(300);
  cache.insert("a", texture(), 100);
  cache.insert("b", texture(), 100);
  cache.insert("c", texture(), 100);
  ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent; "b" the oldest
  cache.insert("d", texture(), 100);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("a"), nullptr);
  EXPECT_NE(cache.find("c"), nullptr);
  EXPECT_NE(cache.find("d"), nullptr);
  EXPECT_EQ(cache.bytes(), 300u);
}

TEST_F(TextureCacheTest, KeepsTheNewestEvenWhenItAloneIsOverTheCap) {
  TextureCache cache(300);
  cache.insert("a", texture(), 100);
  SDL_Texture* big = cache.insert("big", texture(), 1000);
  EXPECT_EQ(cache.find("big"), big);
  EXPECT_EQ(cache.size(), 1u);
  cache.insert("big", texture(), 50);  // replacing a key counts its new size only
  EXPECT_EQ(cache.bytes(), 50u);
}

TEST_F(TextureCacheTest, KeepsTheTexturesOfTheLastTwoFramesPastTheCap) {
  TextureCache cache(300);
  cache.nextFrame();
  cache.insert("old", texture(), 100);
  cache.nextFrame();
  cache.nextFrame();
  cache.insert("a", texture(), 100);
  cache.insert("b", texture(), 100);
  cache.insert("c", texture(), 100);  // "old" goes: it was last used two frames ago
  EXPECT_EQ(cache.find("old"), nullptr);
  cache.insert("d", texture(), 100);  // all of this frame: past the cap
  EXPECT_EQ(cache.size(), 4u);
  cache.nextFrame();
  cache.insert("e", texture(), 100);  // and of the frame before: still past it
  EXPECT_EQ(cache.size(), 5u);
  ASSERT_NE(cache.find("c"), nullptr);
  cache.nextFrame();
  cache.insert("f", texture(), 100);  // "a", "b", "d" were last used two frames ago
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(cache.find("d"), nullptr);
  EXPECT_NE(cache.find("c"), nullptr);
  EXPECT_NE(cache.find("e"), nullptr);
  EXPECT_EQ(cache.bytes(), 300u);
}

}  // namespace
