// The game binary: loads the assets, builds the runtime and the game, and runs it in a window,
// or headless on the virtual clock under a driver script.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "AssetFolder.h"
#include "Options.h"
#include "driver/LiveGameProbe.h"
#include "app/AppRoot.h"
#include "app/AssetExpectations.h"
#include "app/TapTargetCheck.h"
#include "app/GameClasses.h"
#include "app/LanguageChoice.h"
#include "app/Services.h"
#include "state/Settings.h"
#include "driver/HeadlessDriverHost.h"
#include "driver/ScriptDriver.h"
#include "driver/WriteLogStore.h"
#include "driver/WindowDriverHost.h"
#include "engine/RegularFile.h"
#include "engine/Runtime.h"
#include "app/HouseAdService.h"
#include "platform/AssetFileCheck.h"
#include "platform/CompletionQueue.h"
#include "platform/CurlHttpClient.h"
#include "platform/HeadlessBrowser.h"
#include "platform/LocalPushService.h"
#include "platform/NoDisplay.h"
#include "platform/PreferredLocales.h"
#include "platform/SdlBrowser.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SdlSystem.h"
#include "platform/SdlWindowHost.h"
#include "platform/SqliteStore.h"
#include "platform/TextCheck.h"
#include "platform/StorePath.h"
#include "platform/WebImageLoader.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxScriptBytes = 16u << 20;  // far more than any real script

int play(int argc, char** argv) {
  std::string error;
  auto parsed = tob::Options::parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::fprintf(stderr, "tobrisen: %s\n%s", error.c_str(), tob::Options::usage().c_str());
    return 2;
  }
  tob::Options opt = *parsed;
  if (opt.help) {
    std::fputs(tob::Options::usage().c_str(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("tobrisen %s\n", TOBRISEN_VERSION);
    return 0;
  }
  if (opt.assets.empty()) {
    fs::path exe = tob::AssetFolder::runningBinary(argv[0]);
    auto found = tob::AssetFolder::find(exe);
    if (!found) {
      std::string looked;
      for (const auto& p : tob::AssetFolder::candidates(exe)) looked += (looked.empty() ? "" : ", ") + p.string();
      std::fprintf(stderr, "tobrisen: cannot find the game's assets (looked in %s); give their folder with --assets DIR\n",
                   looked.c_str());
      return 1;
    }
    opt.assets = found->string();
  }
  // What the command line names is checked before anything is made or touched.
  std::string scriptText;
  if (!opt.script.empty()) {
    auto text = tob::RegularFile::read(opt.script, kMaxScriptBytes, error);
    if (!text) {
      std::fprintf(stderr, "tobrisen: the script %s %s\n", opt.script.c_str(), error.c_str());
      return 2;
    }
    scriptText = std::move(*text);
  }
  if (!opt.writeLog.empty()) {
    int fd = ::open(opt.writeLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
      std::fprintf(stderr, "tobrisen: cannot write the write log %s (%s)\n", opt.writeLog.c_str(), std::strerror(errno));
      return 2;
    }
    ::close(fd);
  }

  tob::ClassRegistry classes;
  tob::game::registerGameClasses(classes);
  tob::Library library;
  std::vector<std::string> problems;
  try {
    library = tob::Library::load(opt.assets);
    problems = library.problems(classes);
  } catch (const std::exception& e) {  // AssetError, or a file-system error (a loop of links)
    std::fprintf(stderr, "tobrisen: cannot load the assets: %s\n", e.what());
    return 1;
  }
  if (!opt.lang.empty() && !tob::game::LanguageChoice::match(opt.lang, library.strings())) {
    std::string have;
    for (const auto& c : library.strings().languages()) have += (have.empty() ? "" : ", ") + c;
    std::fprintf(stderr, "tobrisen: --lang %s: there is no such language (there are: %s)\n", opt.lang.c_str(), have.c_str());
    return 2;
  }
  if (opt.checkAssets) {
    for (auto& p : tob::game::AssetExpectations::check(library, classes)) problems.push_back(std::move(p));
    for (auto& p : tob::TextCheck::problems(library)) problems.push_back(std::move(p));
    for (auto& p : tob::AssetFileCheck::check(library)) problems.push_back(std::move(p));
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    // What a phone needs is reported apart: a small target makes the game harder, not broken.
    auto small = tob::game::TapTargetCheck::check(library);
    for (const auto& p : small) std::fprintf(stderr, "phone: %s\n", p.c_str());
    if (!small.empty()) std::fprintf(stderr, "tobrisen: %zu target(s) too small for a phone\n", small.size());
    if (!problems.empty()) {
      std::fprintf(stderr, "tobrisen: %zu asset problem(s)\n", problems.size());
      return 1;
    }
    std::printf("assets ok: %zu symbols, %zu pictures, %zu sounds, %zu fonts\n", library.symbols().size(),
                library.arts().size(), library.sounds().size(), library.fonts().size());
    return 0;
  }
  for (const auto& p : problems) std::fprintf(stderr, "tobrisen: asset problem: %s\n", p.c_str());

  if (opt.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  tob::TraceLog log;
  log.setVerbose(opt.verbose);
  tob::SdlSystem sdl(!opt.headless);
  tob::SdlSoundPlayer sounds(library, log);

  std::string storePath = opt.store.empty() ? tob::defaultStorePath() : opt.store;
  auto& services = tob::game::Services::get();
  std::string writeLog = opt.writeLog;
  services.openStore = [storePath, writeLog, &log]() -> std::unique_ptr<tob::KeyValueStore> {
    auto store = tob::SqliteStore::open(storePath, log);
    if (writeLog.empty()) return store;
    return std::make_unique<tob::driver::WriteLogStore>(std::move(store), writeLog);
  };

  // The settings have their own file beside the save store: a new game never touches them.
  std::string settingsPath = tob::settingsPathFor(storePath);
  services.openSettings = [settingsPath, &log]() -> std::unique_ptr<tob::KeyValueStore> {
    return tob::SqliteStore::open(settingsPath, log);
  };

  // Downloads and pictures run on worker threads; their answers wait here for the display thread.
  tob::CompletionQueue completions;
  services.http = std::make_shared<tob::CurlHttpClient>(completions);
  services.images = std::make_shared<tob::WebImageLoader>(completions);
  if (!opt.feedUrl.empty()) services.feedUrl = opt.feedUrl;
  services.push = std::make_shared<tob::LocalPushService>(log);
  // Headless runs open no browser: they write the address to the trace log.
  if (opt.headless)
    services.browser = std::make_shared<tob::HeadlessBrowser>(log);
  else
    services.browser = std::make_shared<tob::SdlBrowser>(log);

  tob::Runtime rt(library, classes, sounds, log);
  if (opt.seed) rt.random().seed(*opt.seed);
  // Addresses are spaced on the game's clock: a burst of taps in a replay opens one page too.
  services.browser->setClock([&rt] { return rt.now(); });
  {
    tob::game::LanguageWishes wishes;
    wishes.asked = opt.lang;
    wishes.saved = tob::game::Settings(services.openSettings()).lang();
    wishes.preferred = tob::preferredLocales();
    std::string why;
    std::string lang = tob::game::LanguageChoice::choose(wishes, library.strings(), &why);
    rt.setLanguage(lang);
    log.trace("language " + lang + ": " + why);
  }
  if (opt.ads == "house")
    services.ads = std::make_shared<tob::game::HouseAdService>(rt, services.browser, services.developerUrl);
  // The services go before what they use (the queue, the runtime, the log): workers are joined here.
  struct ServicesGone {
    tob::game::Services& s;
    ~ServicesGone() {
      auto keep = tob::game::Services::defaults();
      s.ads = keep.ads;
      s.http.reset();
      s.images.reset();
      s.browser.reset();
      s.push.reset();
      s.pictureShape = nullptr;
    }
  } servicesGone{services};
  tob::driver::LiveGameProbe probe(rt);

  if (opt.headless) {
    tob::driver::HeadlessDriverHost host(rt, library, opt.width, opt.height);
    host.setCompletions(&completions);
    services.pictureShape = [&host](bool keep) { host.setFit(keep ? tob::StageView::Fit::Keep : tob::StageView::Fit::Fill); };
    rt.start();
    std::istringstream in(scriptText);
    tob::driver::ScriptDriver driver(rt, probe, host, opt.out);
    return driver.run(in, opt.script);
  }

  tob::SdlWindowHost::Options wopt;
  wopt.fullscreen = opt.fullscreen;
  wopt.width = opt.width;
  wopt.height = opt.height;
  wopt.fitDisplay = !opt.sizeGiven;
  wopt.icon = (fs::path(opt.assets) / "icon.png").string();
  wopt.frameTimes = opt.frameTimes;
  wopt.checkFrames = opt.checkFrames;
  tob::SdlWindowHost window(rt, library, wopt);
  services.toggleFullscreen = [&window] { window.setFullscreen(!window.fullscreen()); };
  struct FullscreenGone {
    tob::game::Services& s;
    ~FullscreenGone() { s.toggleFullscreen = nullptr; }
  } fullscreenGone{services};
  services.pictureShape = [&window](bool keep) {
    window.canvas().setFit(keep ? tob::StageView::Fit::Keep : tob::StageView::Fit::Fill);
    tob::SdlWindowHost::wake();
  };
  // Everything written is on disk when the app goes to the background or closes.
  auto flushStore = [&rt] {
    if (auto* root = dynamic_cast<tob::game::AppRoot*>(rt.root()); root && root->sharedA()) root->sharedA()->flush();
  };
  window.setOnBackground(flushStore);
  window.setOnAway([&rt] {
    if (auto* root = dynamic_cast<tob::game::AppRoot*>(rt.root())) root->away();
  });
  window.setOnQuit(flushStore);
  window.setBackgroundWork([&completions] { return completions.runPending() > 0; });
  completions.setWake([] { tob::SdlWindowHost::wake(); });
  rt.start();
  if (!opt.script.empty()) {
    std::istringstream in(scriptText);
    tob::driver::WindowDriverHost host(window);
    tob::driver::ScriptDriver driver(rt, probe, host, opt.out);
    int code = driver.run(in, opt.script);
    if (code != 0) return code;
  }
  return window.run();
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Big blocks (rasters, and the GL driver's textures, a few MB each) go back to the system when
  // freed. By default glibc raises its threshold for that to the size of the first big block
  // freed, and from then on keeps such blocks in its heaps, where they fragment: resident memory
  // then grew through a long play in a window, by more than the texture caches hold.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  try {
    return play(argc, argv);
  } catch (const tob::NoDisplay& e) {
    std::fprintf(stderr, "tobrisen: no display: %s; run with a display, or use --headless --script for tests\n",
                 e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tobrisen: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "tobrisen: stopped by an unknown error\n");
  }
  return 1;
}
