// Where the game finds its assets: beside itself, under its own prefix, or (a build folder only)
// in the source tree that the build's note names; never anywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/AssetFolder.h"

namespace fs = std::filesystem;
using tob::AssetFolder;

namespace {

TEST(AssetFolderTest, TheGameLooksOnlyBesideItselfAndUnderItsPrefix) {
  struct Case {
    const char* what;
    const char* exe;
    std::vector<const char*> folders;  // made under the scratch folder
    const char* note;                  // written beside the binary, when set
    const char* found;                 // nullptr: nothing
  } cases[] = {
      {"installed in bin/", "usr/bin/tobrisen", {"usr/share/tobrisen/assets"}, nullptr, "usr/share/tobrisen/assets"},
      {"installed in games/", "usr/games/tobrisen", {"usr/share/tobrisen/assets"}, nullptr, "usr/share/tobrisen/assets"},
      {"a folder of its own", "game/tobrisen", {"game/assets", "share/tobrisen/assets"}, nullptr, "game/assets"},
      {"a build folder", "build/tobrisen", {"src/assets"}, "src/assets", "src/assets"},
      {"installed, its assets gone", "usr/games/tobrisen", {"src/assets"}, nullptr, nullptr},
      {"a build whose source moved", "build/tobrisen", {}, "src/assets", nullptr},
  };
  for (const auto& c : cases) {
    // Its own folder: other runs of the suite may be at work beside this one.
    fs::path root = fs::path(testing::TempDir()) / ("asset-folder-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::path exe = root / c.exe;
    fs::create_directories(exe.parent_path());
    std::ofstream(exe) << "";
    for (const char* f : c.folders) fs::create_directories(root / f);
    if (c.note) std::ofstream(exe.parent_path() / AssetFolder::kSourceNote) << (root / c.note).string() << "\n";
    auto found = AssetFolder::find(exe);
    if (c.found) {
      ASSERT_TRUE(found) << c.what;
      EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(root / c.found)) << c.what;
    } else {
      EXPECT_FALSE(found) << c.what << ": " << found->string();
    }
    fs::remove_all(root);
  }
}

TEST(AssetFolderTest, TheInstalledFolderIsFoundRelativeToTheBinary) {
  // Nothing of the build is compiled in: a prefix moved elsewhere still finds its own assets.
  auto looked = AssetFolder::candidates("/opt/moved/games/tobrisen");
  ASSERT_GE(looked.size(), 2u);
  EXPECT_EQ(looked[0], fs::path("/opt/moved/games/assets"));
  EXPECT_EQ(looked[1], fs::path("/opt/moved/share/tobrisen/assets"));
}

}  // namespace
