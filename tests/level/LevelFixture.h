#pragma once
// The real game on the shipped level: the library read from the asset folder once, the game page
// entered on a memory store, and a few helpers to press things as a player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppRoot.h"
#include "app/GameClasses.h"
#include "app/Services.h"
#include "common/SharedMemoryStore.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tobtest {

using tob::game::Gamevar;

class LevelFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!shipped) shipped = std::make_unique<tob::Library>(tob::Library::load(TOBRISEN_ASSETS));
  }
  void SetUp() override {
    log.setSink([](const std::string&) {});
    tob::game::registerGameClasses(classes);
    Gamevar::resets();
    Gamevar::timeCount = 0;
    auto data = disk;
    tob::game::Services::get().openStore = [data] { return std::make_unique<SharedMemoryStore>(data); };
  }
  void TearDown() override {
    rt.reset();
    Gamevar::stageIns.reset();
  }

  // Starts the application on the game page, with play started, showing `scene`; `continued`:
  // the game saved in the store is continued.
  tob::game::GameScreen& play(const std::string& scene = "pg1", bool continued = false) {
    rt = std::make_unique<tob::Runtime>(*shipped, classes, sounds, log);
    rt->start();
    root().gotoAndStop("start");
    if (continued) root().sharedAfn();  // the saved progress into the registry, as continue does
    root().gotoAndStop("gamepage");
    rt->advance(20);
    if (scene != "pg1") screen().gotoAndStop(scene);
    return screen();
  }
  tob::game::AppRoot& root() { return *dynamic_cast<tob::game::AppRoot*>(rt->root()); }
  tob::game::GameScreen& screen() { return *dynamic_cast<tob::game::GameScreen*>(root().gameMc()); }
  static tob::Point centre(const tob::DisplayObject& o) {
    tob::Rect b = o.bounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  void tap(tob::Point p) {
    rt->pointer().move(p);
    rt->pointer().press(p);
    rt->pointer().release(p);
  }
  void tap(const tob::DisplayObject& o) { tap(centre(o)); }

  static inline std::unique_ptr<tob::Library> shipped;
  std::shared_ptr<tob::MemoryStore> disk = std::make_shared<tob::MemoryStore>();
  tob::ClassRegistry classes;
  tob::NullSoundPlayer sounds;
  tob::TraceLog log;
  std::unique_ptr<tob::Runtime> rt;
};

}  // namespace tobtest
