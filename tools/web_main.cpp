// The browser version's entry point: loads the assets packed beside the page (mounted at
// /assets), builds the runtime and the game with the browser's services, and hands the loop to
// the browser. Everything lives as long as the page: main returns, the game goes on.
//
// The page's address can ask for a driver script, as the desktop game's options do:
// `?script=NAME` plays /scripts/NAME (packed beside the assets) on virtual time as fast as the
// page draws (`&pace=MS`: game time a frame), on a save store of its own that starts empty;
// `&seed=N` seeds the game's random numbers; `&ads=none` plays without our advertisements.
// window.tobrisenScript tells how far the script is and how it ended.
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <emscripten/emscripten.h>

#include "app/AppRoot.h"
#include "app/GameClasses.h"
#include "app/HouseAdService.h"
#include "app/Services.h"
#include "state/Settings.h"
#include "driver/LiveGameProbe.h"
#include "driver/TreeDump.h"
#include "driver/web/WebScriptPlayer.h"
#include "app/LanguageChoice.h"
#include "engine/Runtime.h"
#include "platform/CompletionQueue.h"
#include "platform/LocalPushService.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/PreferredLocales.h"
#include "platform/SdlSystem.h"
#include "platform/web/WebBrowser.h"
#include "platform/web/WebFetchClient.h"
#include "platform/web/WebPageHost.h"
#include "platform/web/WebPageMouse.h"
#include "platform/web/WebPageQuery.h"
#include "platform/web/WebPictureLoader.h"
#include "platform/web/WebScreen.h"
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
  std::unique_ptr<tob::WebPageMouse> mouse;
  std::unique_ptr<tob::driver::WebScriptPlayer> script;
};

// The save store of a script's run, apart from the player's.
constexpr std::string_view kScriptStore = "tobrisen-script:";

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

// Sets window.tobrisenScript to a script's report (WebScriptPlayer::report, as JSON text).
EM_JS(void, tob_page_script_report, (const char* json), {
  window.tobrisenScript = JSON.parse(UTF8ToString(json));
});

// A whole number from the page's query: nothing when it is not there, or (with a trace line)
// when it is no number.
std::optional<std::int64_t> queryNumber(const char* name, tob::TraceLog& log) {
  auto text = tob::WebPageQuery::get(name);
  if (!text) return std::nullopt;
  if (!text->empty() && text->size() <= 15 && text->find_first_not_of("0123456789") == std::string::npos)
    return std::stoll(*text);
  log.trace(std::string("page: ") + name + "=" + *text + " is no whole number; ignored");
  return std::nullopt;
}

// A script packed beside the assets, by its file name; nothing when there is none of that name.
std::optional<std::string> packedScript(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::ifstream in("/scripts/" + name, std::ios::binary);
  std::ostringstream text;
  if (!(in && text << in.rdbuf())) return std::nullopt;
  return text.str();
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

  std::optional<std::string> script = tob::WebPageQuery::get("script");
  std::optional<std::int64_t> seed = queryNumber("seed", g->log);
  std::optional<std::int64_t> pace = queryNumber("pace", g->log);
  std::string ads = tob::WebPageQuery::get("ads").value_or("house");
  if (ads != "house" && ads != "none") {
    g->log.trace("page: ads=" + ads + " is neither house nor none; our advertisements are shown");
    ads = "house";
  }

  auto& services = tob::game::Services::get();
  tob::TraceLog* log = &g->log;
  // A script plays on a store of its own, emptied first: the player's progress stays as it was.
  std::string_view storePrefix = script ? kScriptStore : tob::WebStore::kPrefix;
  if (script) tob::WebStore::open(g->log, storePrefix)->clear();
  services.openStore = [log, storePrefix] { return tob::WebStore::open(*log, storePrefix); };
  // The settings live apart from progress; a script's run keeps its own, emptied first too.
  std::string_view settingsPrefix = script ? "tobrisen-script-settings:" : "tobrisen-settings:";
  if (script) tob::WebStore::open(g->log, settingsPrefix)->clear();
  services.openSettings = [log, settingsPrefix] { return tob::WebStore::open(*log, settingsPrefix); };
  auto http = std::make_shared<tob::WebFetchClient>(g->completions);
  services.http = http;
  services.images = std::make_shared<tob::WebPictureLoader>(http);
  services.push = std::make_shared<tob::LocalPushService>(g->log);
  services.browser = std::make_shared<tob::WebBrowser>(g->log);
  services.stageSetup = [] { tob::WebScreen::stageSetup(); };
  services.toggleFullscreen = [] { tob::WebScreen::toggleFullscreen(); };

  g->runtime = std::make_unique<tob::Runtime>(g->library, g->classes, *g->sounds, g->log);
  tob::Runtime& rt = *g->runtime;
  if (seed) rt.random().seed(static_cast<std::uint64_t>(*seed));
  services.browser->setClock([&rt] { return rt.now(); });
  {
    // ?lang=de as --lang; else SDL's preferred locales, which in the browser are navigator.languages.
    tob::game::LanguageWishes wishes;
    wishes.asked = tob::WebPageQuery::get("lang").value_or("");
    wishes.saved = tob::game::Settings(services.openSettings()).lang();
    wishes.preferred = tob::preferredLocales();
    std::string why;
    std::string lang = tob::game::LanguageChoice::choose(wishes, g->library.strings(), &why);
    rt.setLanguage(lang);
    g->log.trace("language " + lang + ": " + why);
  }
  if (ads == "house") services.ads = std::make_shared<tob::game::HouseAdService>(rt, services.browser, services.developerUrl);
  g->probe = std::make_unique<tob::driver::LiveGameProbe>(rt);
  try {
    g->host = std::make_unique<tob::WebPageHost>(rt, g->library);
  } catch (const std::runtime_error& e) {
    return fail(e.what());
  }
  tob::WebPageHost* host = g->host.get();
  services.pictureShape = [host](bool keep) {
    host->canvas().setFit(keep ? tob::StageView::Fit::Keep : tob::StageView::Fit::Fill);
  };
  // Everything written is stored when the page is hidden or closed.
  g->host->setOnBackground([&rt] {
    if (auto* root = dynamic_cast<tob::game::AppRoot*>(rt.root()); root && root->sharedA()) root->sharedA()->flush();
  });
  g->host->setOnAway([&rt] {
    if (auto* root = dynamic_cast<tob::game::AppRoot*>(rt.root())) root->away();
  });
  tob::CompletionQueue* completions = &g->completions;
  g->host->setBackgroundWork([completions] { return completions->runPending() > 0; });
  if (script) {
    g->mouse = std::make_unique<tob::WebPageMouse>(*g->host, g->library.stage().width, g->library.stage().height);
    g->script = std::make_unique<tob::driver::WebScriptPlayer>(
        rt, *g->probe, *g->host, *g->mouse, *script, packedScript(*script), "/out",
        pace.value_or(tob::driver::WebScriptPlayer::kDefaultPaceMs));
    tob::driver::WebScriptPlayer* player = g->script.get();
    tob_page_script_report(player->report().dump().c_str());
    g->host->setClockOwner([player] {
      auto owned = player->step();
      tob_page_script_report(player->report().dump().c_str());
      return owned;
    });
  }
  rt.start();
  g->host->start();
  game = g.release();
  return 0;
}
