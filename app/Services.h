#pragma once
// What the shell needs from outside the runtime, filled in by the program's entry point:
// the save store's opener, the stage's device settings, and the build settings.
#include <functional>
#include <memory>
#include <string>

#include "engine/KeyValueStore.h"

namespace tob::game {

struct Services {
  // Opens the save store "tobrisen" (never fails: a store that cannot be opened lives in memory).
  std::function<std::unique_ptr<KeyValueStore>()> openStore;
  // Keeps the screen awake, turns keyboard tab navigation off, stretches the stage to fill the
  // screen exactly and fixes landscape; the window host does what the device allows.
  std::function<void()> stageSetup;
  std::string walkthroughUrl;

  static Services& get();
};

}  // namespace tob::game
