#pragma once
// The real root timeline and assets on the virtual clock, with an in-memory save store.
#include <memory>

#include <gtest/gtest.h>

#include "app/AppRoot.h"
#include "common/SharedMemoryStore.h"
#include "engine/MemoryStore.h"
#include "app/GameClasses.h"
#include "app/Services.h"
#include "engine/Runtime.h"
#include "state/Gamevar.h"

class ShellFixture : public ::testing::Test {
 protected:

  void SetUp() override {
    library = tob::Library::load(TOBRISEN_ASSETS);
    tob::game::registerGameClasses(classes);
    auto data = disk;
    tob::game::Services::get().openStore = [data] {
      return std::make_unique<tobtest::SharedMemoryStore>(data);
    };
    tob::game::Gamevar::resets();
  }

  void TearDown() override { tob::game::Gamevar::stageIns.reset(); }

  // Starts a run of the application (a new process, as far as the shell can tell).
  tob::game::AppRoot& launch() {
    rt = std::make_unique<tob::Runtime>(library, classes, sounds, log);
    rt->random().seed(3);
    rt->start();
    return *dynamic_cast<tob::game::AppRoot*>(rt->root());
  }

  tob::game::AppRoot& root() { return *dynamic_cast<tob::game::AppRoot*>(rt->root()); }
  void tapChild(tob::DisplayObject& o) {
    tob::Rect b = o.bounds();
    tob::Point p{b.x + b.w / 2, b.y + b.h / 2};
    rt->pointer().move(p);
    rt->pointer().press(p);
    rt->pointer().release(p);
  }
  // Runs the intro until the title screen shows.
  void toTitle() {
    for (int k = 0; k < 400 && root().currentLabel() != "start"; ++k) rt->advance(33);
    ASSERT_EQ(root().currentLabel(), "start");
  }

  std::shared_ptr<tob::MemoryStore> disk = std::make_shared<tob::MemoryStore>();
  tob::Library library;
  tob::ClassRegistry classes;
  tob::NullSoundPlayer sounds;
  tob::TraceLog log;
  std::unique_ptr<tob::Runtime> rt;
};
