/*
 * Checks that the headless host's wait moves the runtime's clock and that its screenshot writes an
 * image of the size given to the constructor, returning false when the folder is missing.
 */
#include "tools/driver/HeadlessDriverHost.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "DriverFixture.h"
#include "platform/SdlSystem.h"

namespace tob::driver::test {
namespace {

TEST_F(DriverTest, HeadlessHostAdvancesTheClockAndSavesScreenshotsOfItsSize) {
  SdlSystem sdl(false);
  HeadlessDriverHost headless(rt, library, 200, 120);
  headless.wait(1500);
  EXPECT_EQ(rt.now(), 1500);

  std::string dir = tempDir();
  // tempDir only clears the old folder and returns its path, so the folder has to be made before
  // anything is saved in it.
  std::filesystem::create_directories(dir);
  std::string file = dir + "/shot.png";
  ASSERT_TRUE(headless.screenshot(file));
  SDL_Surface* s = IMG_Load(file.c_str());
  ASSERT_TRUE(s) << IMG_GetError();
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->h, 120);
  SDL_FreeSurface(s);
  EXPECT_FALSE(headless.screenshot(dir + "/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace tob::driver::test
