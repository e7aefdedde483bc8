#pragma once
// What the shell needs from outside the runtime, filled in by the program's entry point:
// the save store's opener, the stage's device settings, the outside services and the build
// settings.
#include <functional>
#include <memory>
#include <string>

#include "engine/AdService.h"
#include "engine/Browser.h"
#include "engine/HttpClient.h"
#include "engine/ImageLoader.h"
#include "engine/KeyValueStore.h"
#include "engine/PushService.h"

namespace tob::game {

struct Services {
  // Opens the save store "tobrisen" (never fails: a store that cannot be opened lives in memory).
  std::function<std::unique_ptr<KeyValueStore>()> openStore;
  // Opens the settings store "tobrisen-settings" (never fails, as openStore).
  std::function<std::unique_ptr<KeyValueStore>()> openSettings;
  // Shows the stage at its own proportion (true) or stretched to fill the screen (false); the
  // window host does it, where there is one.
  std::function<void(bool keep)> pictureShape;
  // Keeps the screen awake, turns keyboard tab navigation off, stretches the stage to fill the
  // screen exactly and fixes landscape; the window host does what the device allows.
  std::function<void()> stageSetup;
  // Turns full screen on or off (the full-screen buttons); null where the device has no screen
  // to fill (headless runs), which the button tells the trace log.
  std::function<void()> toggleFullscreen;
  std::string walkthroughUrl;

  // Outside services; a missing one (null) is skipped with a trace line. `ads` is never null:
  // by default the device has no advertising service.
  std::shared_ptr<AdService> ads;
  std::shared_ptr<PushService> push;
  std::shared_ptr<Browser> browser;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<ImageLoader> images;

  // Build settings.
  std::string bannerId;           // Banner_ID: the banner ad unit
  std::string interstitialId;     // Intertial_ID: the full-screen ad unit
  std::string pushAppId;          // the push application identifier
  std::string pushProjectNumber;  // the messaging project number
  std::string developerUrl;       // the developer's page in the app store
  std::string feedUrl;            // the more-games feed

  static Services& get();
  // The services and settings a program starts with (no outside services, no advertising).
  static Services defaults();
};

}  // namespace tob::game
