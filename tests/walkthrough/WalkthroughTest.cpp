// The whole game played from the intro to the score screen through the real assets and the real
// event path, on the virtual clock: by the walkthrough, and by the finisher, which plays a new
// game as the whole walkthrough.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppRoot.h"
#include "app/GameClasses.h"
#include "app/Services.h"
#include "driver/HeadlessDriverHost.h"
#include "driver/LiveGameProbe.h"
#include "driver/ScriptDriver.h"
#include "engine/Runtime.h"
#include "platform/SdlSystem.h"
#include "platform/SqliteStore.h"
#include "state/Gamevar.h"

namespace fs = std::filesystem;
using tob::game::AppRoot;
using tob::game::Gamevar;

class Walkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(Walkthrough, PlaysTheWholeGameAndScoresItsTime) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  tob::Library lib = tob::Library::load(TOBRISEN_ASSETS);
  tob::ClassRegistry classes;
  tob::game::registerGameClasses(classes);
  tob::TraceLog log;
  log.setSink([](const std::string&) {});
  tob::SdlSystem sdl(false);
  tob::NullSoundPlayer sounds;
  fs::path dir = fs::temp_directory_path() / ("tob-walkthrough-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto& services = tob::game::Services::get();
  services = tob::game::Services::defaults();
  std::string store = (dir / "tobrisen.db").string();
  services.openStore = [store, &log] { return tob::SqliteStore::open(store, log); };
  {
    tob::Runtime rt(lib, classes, sounds, log);
    rt.random().seed(7);
    tob::driver::LiveGameProbe probe(rt);
    tob::driver::HeadlessDriverHost host(rt, lib, 800, 480);
    rt.start();
    std::ifstream script(std::string(TOBRISEN_TEST_DATA) + "/walkthrough/" + GetParam());
    ASSERT_TRUE(script) << GetParam() << " is missing: run python3 tools/walkthrough.py";
    std::ostringstream err;
    tob::driver::ScriptDriver driver(rt, probe, host, dir.string(), err);
    ASSERT_EQ(driver.run(script, GetParam()), 0) << err.str();

    auto* root = dynamic_cast<AppRoot*>(rt.root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->currentLabel(), "cong");
    // Every item collected and used, every trigger fired, every puzzle solved.
    for (int n = 1; n <= 52; ++n) {
      EXPECT_TRUE(Gamevar::t(n)) << "item " << n << " never taken";
      EXPECT_FALSE(Gamevar::i(n)) << "item " << n << " still held";
    }
    for (int n : {6, 7, 8, 9}) EXPECT_TRUE(Gamevar::h(n));
    for (int n = 15; n <= 52; ++n) EXPECT_TRUE(Gamevar::h(n)) << "h" << n;
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(Gamevar::win(n)) << "win" << n << "click";
    for (int n = 1; n <= 14; ++n) EXPECT_TRUE(Gamevar::clickNum(n)) << "clickNum" << n << "_Corrected";
    for (int n : {54, 55, 56, 57}) EXPECT_TRUE(Gamevar::t(n));
    // The score is the seconds of play turned into points, shown on the five digits.
    ASSERT_GT(Gamevar::timeCount, 60);
    EXPECT_LT(Gamevar::timeCount, 3600);
    EXPECT_EQ(root->score(), AppRoot::scoreFor(Gamevar::timeCount));
    auto frames = AppRoot::digitFrames(root->score());
    for (int k = 0; k < 5; ++k) {
      auto* digit = root->child("scoremc")->childAs<tob::Clip>("L" + std::to_string(k + 1));
      ASSERT_NE(digit, nullptr);
      EXPECT_EQ(digit->currentFrame(), frames[std::size_t(k)]);
    }
  }
  services = tob::game::Services::defaults();
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Walkthrough, ::testing::Values("walkthrough.tob", "finish.tob"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });
