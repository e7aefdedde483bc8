// Random presses, moves, releases and pointer-leaves at random times over the real game, with
// the game closed and continued now and then: nothing crashes, no check of the game fails, and
// input is never left locked once the animations have had time to end. Afterwards the finisher
// (tests/walkthrough/finish.tob) plays the game to its score screen from whatever was left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "app/AppRoot.h"
#include "app/GameClasses.h"
#include "app/Services.h"
#include "driver/HeadlessDriverHost.h"
#include "driver/LiveGameProbe.h"
#include "driver/ScriptDriver.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "platform/SdlSystem.h"
#include "platform/SqliteStore.h"
#include "state/Gamevar.h"

namespace fs = std::filesystem;
using tob::game::Gamevar;

namespace {

struct GameRun {
  std::unique_ptr<tob::Runtime> rt;
  tob::game::AppRoot* root = nullptr;
};

// Starts the application and walks it into the game page: continue when it is offered.
void startAndEnter(GameRun& run, const tob::Library& lib, const tob::ClassRegistry& classes, tob::SoundPlayer& sounds,
                   tob::TraceLog& log, std::mt19937& rng) {
  // A game started again starts with nothing open: the papers view's flag lives only in memory.
  Gamevar::innerwindow = false;
  run.rt = std::make_unique<tob::Runtime>(lib, classes, sounds, log);
  run.rt->random().seed(rng());
  run.rt->start();
  run.rt->advance(7200);
  run.root = dynamic_cast<tob::game::AppRoot*>(run.rt->root());
  auto tapChild = [&](tob::DisplayObject* o) {
    if (!o) return;
    tob::Rect b = o->bounds();
    tob::Point p{b.x + b.w / 2, b.y + b.h / 2};
    run.rt->pointer().move(p);
    run.rt->pointer().press(p);
    run.rt->pointer().release(p);
  };
  tob::DisplayObject* cont = run.root->child("continuebtn");
  tapChild(cont && cont->visible ? cont : run.root->child("Playgame1"));
  for (auto& c : run.root->children())
    if (c->className() == "Imgs") tapChild(c->child(rng() % 2 ? "continuebtn" : "Playgame1"));
  run.rt->advance(3500);
  if (auto* card = run.root->child("conshet")) tapChild(card->child("con"));
  run.rt->advance(1300);
  tapChild(run.root->child("Playgame2"));
  run.rt->advance(20);
}

// Plays the finisher on the running game from where it stands; the script's messages go to `err`.
int finish(GameRun& run, const tob::Library& lib, const std::string& outDir, std::ostream& err) {
  std::ifstream script(std::string(TOBRISEN_TEST_DATA) + "/walkthrough/finish.tob");
  if (!script) {
    err << "the finisher is missing: run python3 tools/walkthrough.py\n";
    return tob::driver::ScriptDriver::kBadScript;
  }
  tob::driver::LiveGameProbe probe(*run.rt);
  tob::driver::HeadlessDriverHost host(*run.rt, lib);
  tob::driver::ScriptDriver driver(*run.rt, probe, host, outDir, err);
  return driver.run(script, "finish.tob");
}

// Where the game stands, for a message: the root's label, the game screen's and the true flags.
std::string whereItStands(GameRun& run) {
  tob::driver::LiveGameProbe probe(*run.rt);
  std::string out = "root " + run.root->currentLabel();
  if (auto* game = run.root->gameMc()) out += ", game " + game->currentLabel();
  out += ", flags:";
  for (const auto& f : probe.trueFlags()) out += " " + f;
  return out;
}

}  // namespace

TEST(RandomPlay, TheGameSurvivesAPlayerWhoTapsAnywhere) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  tob::SdlSystem sdl(false);
  int events = 120000;
  if (const char* e = std::getenv("TOBRISEN_RANDOM_EVENTS")) events = std::max(1000, std::atoi(e));
  tob::Library lib = tob::Library::load(TOBRISEN_ASSETS);
  tob::ClassRegistry classes;
  tob::game::registerGameClasses(classes);
  tob::TraceLog log;
  log.setSink([](const std::string&) {});
  tob::NullSoundPlayer sounds;
  fs::path dir = fs::temp_directory_path() / ("tob-random-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto& services = tob::game::Services::get();
  services = tob::game::Services::defaults();
  std::string store = (dir / "tobrisen.db").string();
  services.openStore = [store, &log] { return tob::SqliteStore::open(store, log); };

  unsigned seed = 4242;
  if (const char* s = std::getenv("TOBRISEN_RANDOM_SEED")) seed = unsigned(std::strtoul(s, nullptr, 10));
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> sx(0, 800), sy(0, 480), unit(0, 1);
  GameRun run;
  startAndEnter(run, lib, classes, sounds, log, rng);
  int continues = 0, settles = 0, ended = 0, inGame = 0;
  const int continueEvery = std::min(20000, events / 2);
  for (int k = 0; k < events; ++k) {
    tob::PointerInput& p = run.rt->pointer();
    double r = unit(rng);
    tob::Point at{sx(rng), sy(rng)};
    if (r < 0.45) {  // a tap
      p.move(at);
      p.press(at);
      p.release(at);
    } else if (r < 0.65) {  // a drag out of the bag into the scene
      tob::Point from{750 + sx(rng) / 40, 100 + sy(rng) * 280 / 480};
      p.move(from);
      p.press(from);
      p.move(at);
      p.release(at);
    } else if (r < 0.8) {
      p.move(at);
    } else if (r < 0.88) {
      p.press(at);
    } else if (r < 0.96) {
      p.release(at);
    } else {
      p.leave();
    }
    run.rt->advance(std::uniform_int_distribution<int>(0, 400)(rng));

    // Now and then let every animation end: input must be free again while the game goes on.
    if (k % 500 == 499) {
      p.leave();
      run.rt->advance(8000);
      ++settles;
      bool playing = run.root->gameMc() != nullptr;
      if (playing) EXPECT_FALSE(Gamevar::locked()) << "input still locked after event " << k;
      auto* screen = dynamic_cast<tob::game::GameScreen*>(run.root->gameMc());
      if (screen) {
        EXPECT_LE(screen->inventory().collectArr().size(), 52u);
        for (const auto& name : screen->inventory().collectArr()) EXPECT_TRUE(Gamevar::flag(name)) << name;
      }
      if (!playing) ++ended;
      inGame += playing;
    }
    // Now and then the player closes the game and comes back to it (not after the last event:
    // the finisher starts from what the random player left).
    if (k + 1 < events && ((k + 1) % continueEvery == 0 || (run.root->currentLabel() == "cong" && k % 500 == 0))) {
      run = GameRun{};
      startAndEnter(run, lib, classes, sounds, log, rng);
      ++continues;
    }
  }
  EXPECT_GT(inGame, settles / 2) << "the random player should spend most of its time in the game";
  int taken = 0;
  for (int n = 1; n <= 52; ++n) taken += Gamevar::t(n);
  RecordProperty("items_taken", taken);
  EXPECT_GT(settles, 0);
  EXPECT_GT(continues, 0);

  // However far the random player got, the finisher plays the game to its end from there.
  std::string before = whereItStands(run);
  RecordProperty("finished_from", before);
  std::ostringstream err;
  EXPECT_EQ(finish(run, lib, dir.string(), err), tob::driver::ScriptDriver::kOk) << err.str() << "from " << before;
  EXPECT_EQ(run.root->currentLabel(), "cong") << "from " << before;
  run = GameRun{};
  services = tob::game::Services::defaults();
  fs::remove_all(dir);
}
