#include "Services.h"

#include "engine/MemoryStore.h"
#include "engine/NoAdService.h"

// Build settings; CMake passes the configured values (see the cache variables TOBRISEN_*).
#ifndef TOBRISEN_WALKTHROUGH_URL
#define TOBRISEN_WALKTHROUGH_URL "https://tobrisen.example/walkthrough/acongra"
#endif
#ifndef TOBRISEN_BANNER_ID
#define TOBRISEN_BANNER_ID "ca-app-pub-0000000000000000/1000000001"
#endif
#ifndef TOBRISEN_INTERTIAL_ID
#define TOBRISEN_INTERTIAL_ID "ca-app-pub-0000000000000000/1000000002"
#endif
#ifndef TOBRISEN_PUSH_APP_ID
#define TOBRISEN_PUSH_APP_ID "tobrisen-push-0001"
#endif
#ifndef TOBRISEN_PUSH_PROJECT_NUMBER
#define TOBRISEN_PUSH_PROJECT_NUMBER "000000000000"
#endif
#ifndef TOBRISEN_DEVELOPER_URL
#define TOBRISEN_DEVELOPER_URL "https://tobrisen.example/games"
#endif
#ifndef TOBRISEN_FEED_HOST
#define TOBRISEN_FEED_HOST "https://tobrisen-games.example/"
#endif

namespace tob::game {

// Does not assign http, images or toggleFullscreen; the panel and the full-screen button test for
// these and write a log line when they are absent.
Services Services::defaults() {
  Services s;
  s.openStore = [] { return std::make_unique<MemoryStore>(); };
  s.openSettings = [] { return std::make_unique<MemoryStore>(); };
  s.stageSetup = [] {};
  s.walkthroughUrl = TOBRISEN_WALKTHROUGH_URL;
  s.ads = std::make_shared<NoAdService>();
  s.bannerId = TOBRISEN_BANNER_ID;
  s.interstitialId = TOBRISEN_INTERTIAL_ID;
  s.pushAppId = TOBRISEN_PUSH_APP_ID;
  s.pushProjectNumber = TOBRISEN_PUSH_PROJECT_NUMBER;
  s.developerUrl = TOBRISEN_DEVELOPER_URL;
  std::string host = TOBRISEN_FEED_HOST;
  // Joins host and path with a slash even if the configured host lacks one. The empty test comes
  // first because back() is undefined on an empty string.
  if (!host.empty() && host.back() != '/') host += '/';
  s.feedUrl = host + "games/walkthrough/android/acongra.xml";
  return s;
}

Services& Services::get() {
  // Built on the first call and returned by reference, so a change made through it is seen by
  // later callers.
  static Services s = defaults();
  return s;
}

}  // namespace tob::game
