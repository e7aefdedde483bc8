// The browser version's entry point: loads the assets packed beside the page (mounted at
// /assets), builds the runtime and the game with the browser's services, and hands the loop to
// the browser. Everything lives as long as the page: main returns, the game goes on.
#include <cstdio>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "app/AppRoot.h"
#include "app/GameClasses.h"
#include "app/HouseAdService.h"
#include "app/Services.h"
#include "driver/LiveGameProbe.h"
#include "driver/TreeDump.h"
#include "engine/Runtime.h"
#include "platform/CompletionQueue.h"
#include "platform/LocalPushService.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SdlSystem.h"
#include "platform/web/WebBrowser.h"
#include "platform/web/WebFetchClient.h"
#include "platform/web/WebPageHost.h"
#include "platform/web/WebPictureLoader.h"
#include "platform/web/WebStore.h"

namespace {

// The game and everything it runs on, in the order they are made.
struct WebGame {
  tob::ClassRegistry classes;
  tob::Library library;
  tob::TraceLog log;
  std::unique_ptr<tob::SdlSystem> sdl;
  std::unique_ptr<tob::SdlSoundPlayer> sounds;
  tob::CompletionQueue completions;
  std::unique_ptr<tob::Runtime> runtime;
  std::unique_ptr<tob::driver::LiveGameProbe> probe;
  std::unique_ptr<tob::WebPageHost> host;
};

WebGame* game = nullptr;

// Tells the page that the game cannot run (it shows the reason instead of the game).
EM_JS(void, tob_page_failed, (const char* why), {
  if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(why));
});

int fail(const std::string& why) {
  std::fprintf(stderr, "tobrisen: %s\n", why.c_str());
  tob_page_failed(why.c_str());
  return 1;
}

}  // namespace

// The game's state and display tree as the driver's `dump` writes it (docs/scripting.md), as
// JSON text; "null" before the game runs. The page's window.tobrisenDump() parses it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tobrisen_dump() {
  static std::string text;
  text = game && game->probe ? tob::driver::TreeDump::document(*game->runtime, *game->probe).dump() : "null";
  return text.c_str();
}

int main() {
  auto g = std::make_unique<WebGame>();
  tob::game::registerGameClasses(g->classes);
  try {
    g->library = tob::Library::load("/assets");
  } catch (const tob::AssetError& e) {
    return fail(std::string("cannot load the assets: ") + e.what());
  }
  for (const auto& p : g->library.problems(g->classes)) std::fprintf(stderr, "tobrisen: asset problem: %s\n", p.c_str());

  try {
    g->sdl = std::make_unique<tob::SdlSystem>(true);
  } catch (const std::runtime_error& e) {
    return fail(e.what());
  }
  // The browser lets the sound start with the player's first tap (the page resumes it).
  g->sounds = std::make_unique<tob::SdlSoundPlayer>(g->library, g->log);

  auto& services = tob::game::Services::get();
  tob::TraceLog* log = &g->log;
  services.openStore = [log] { return tob::WebStore::open(*log); };
  auto http = std::make_shared<tob::WebFetchClient>(g->completions);
  services.http = http;
  services.images = std::make_shared<tob::WebPictureLoader>(http);
  services.push = std::make_shared<tob::LocalPushService>(g->log);
  services.browser = std::make_shared<tob::WebBrowser>(g->log);

  g->runtime = std::make_unique<tob::Runtime>(g->library, g->classes, *g->sounds, g->log);
  tob::Runtime& rt = *g->runtime;
  services.ads = std::make_shared<tob::game::HouseAdService>(rt, services.browser, services.developerUrl);
  g->probe = std::make_unique<tob::driver::LiveGameProbe>(rt);
  try {
    g->host = std::make_unique<tob::WebPageHost>(rt, g->library);
  } catch (const std::runtime_error& e) {
    return fail(e.what());
  }
  // Everything written is stored when the page is hidden or closed.
  g->host->setOnBackground([&rt] {
    if (auto* root = dynamic_cast<tob::game::AppRoot*>(rt.root()); root && root->sharedA()) root->sharedA()->flush();
  });
  tob::CompletionQueue* completions = &g->completions;
  g->host->setBackgroundWork([completions] { return completions->runPending() > 0; });
  rt.start();
  g->host->start();
  game = g.release();
  return 0;
}
