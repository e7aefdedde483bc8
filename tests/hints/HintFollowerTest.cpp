// A player who does only what the hint says: from a new game, from games saved partway through
// the walkthrough and continued, and from a game left by a random player, it follows the hint's
// one action at a time (`dump`'s "hint") and reaches the score screen. Every hint it follows is
// possible when it is given: what it names is there, shown, and takes the tap; a dragged item
// is in the bag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/AppRoot.h"
#include "app/GameClasses.h"
#include "app/Services.h"
#include "driver/HeadlessDriverHost.h"
#include "driver/LiveGameProbe.h"
#include "driver/ObjectPath.h"
#include "driver/Reach.h"
#include "driver/ScriptDriver.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "platform/SdlSystem.h"
#include "platform/SqliteStore.h"
#include "state/Gamevar.h"

namespace fs = std::filesystem;
using nlohmann::json;
using tob::game::Gamevar;

namespace {

std::vector<std::string> lines(const std::string& file) {
  std::ifstream in(std::string(TOBRISEN_TEST_DATA) + "/" + file);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string join(const std::vector<std::string>& v, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t k = from; k < std::min(to, v.size()); ++k) out += v[k] + "\n";
  return out;
}

// The lines that take a run from the intro to the game page: up to the first `expect game.label`.
std::string intoTheGame(const std::string& file) {
  auto l = lines(file);
  for (std::size_t k = 0; k < l.size(); ++k)
    if (l[k].rfind("expect game.label", 0) == 0) return join(l, 0, k + 1);
  return "";
}

// Where a start state comes from, before the follower takes over on a continued game.
struct Start {
  const char* name;
  int walkthroughLines = 0;  // the walkthrough's first lines played, then the game is continued
  unsigned randomSeed = 0;   // random play with this seed, then the game is continued
};

class HintFollower : public ::testing::TestWithParam<Start> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdl_ = std::make_unique<tob::SdlSystem>(false);
    lib_ = tob::Library::load(TOBRISEN_ASSETS);
    tob::game::registerGameClasses(classes_);
    log_.setSink([](const std::string&) {});
    dir_ = fs::temp_directory_path() / ("tob-hints-" + std::to_string(getpid()) + "-" + GetParam().name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    auto& services = tob::game::Services::get();
    services = tob::game::Services::defaults();
    std::string store = (dir_ / "tobrisen.db").string();
    services.openStore = [store, this] { return tob::SqliteStore::open(store, log_); };
  }
  void TearDown() override {
    run_.reset();
    tob::game::Services::get() = tob::game::Services::defaults();
    fs::remove_all(dir_);
  }

  struct Run {
    std::unique_ptr<tob::Runtime> rt;
    std::unique_ptr<tob::driver::LiveGameProbe> probe;
    std::unique_ptr<tob::driver::HeadlessDriverHost> host;
    std::unique_ptr<tob::driver::ScriptDriver> driver;
    std::ostringstream err;
  };

  // A new run of the application on the same store.
  void startRun() {
    run_.reset();
    Gamevar::innerwindow = false;  // it lives only in memory
    run_ = std::make_unique<Run>();
    run_->rt = std::make_unique<tob::Runtime>(lib_, classes_, sounds_, log_);
    run_->rt->random().seed(7);
    run_->probe = std::make_unique<tob::driver::LiveGameProbe>(*run_->rt);
    run_->host = std::make_unique<tob::driver::HeadlessDriverHost>(*run_->rt, lib_);
    run_->driver = std::make_unique<tob::driver::ScriptDriver>(*run_->rt, *run_->probe, *run_->host, dir_.string(), run_->err);
    run_->rt->start();
  }

  int play(const std::string& script) { return run_->driver->runText(script); }

  tob::DisplayObject* game() const { return run_->rt->root() ? run_->rt->root()->child("gameMc") : nullptr; }

  std::string rootLabel() const { return run_->rt->root() ? static_cast<tob::Clip*>(run_->rt->root())->currentLabel() : ""; }

  // Random presses, drags and releases inside the game page for a while.
  void playRandomly(unsigned seed, int events) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> sx(0, 799), sy(0, 479), unit(0, 1);
    tob::PointerInput& p = run_->rt->pointer();
    for (int k = 0; k < events && rootLabel() == "gamepage"; ++k) {
      tob::Point at{sx(rng), sy(rng)};
      if (unit(rng) < 0.6) {
        p.move(at), p.press(at), p.release(at);
      } else {
        tob::Point from{750 + sx(rng) / 40, 100 + sy(rng) * 280 / 480};
        p.move(from), p.press(from), p.move(at), p.release(at);
      }
      // A player who opens the menu by chance closes it again, as it would leave a card.
      if (auto* screen = dynamic_cast<tob::game::GameScreen*>(game()); screen && screen->paused()) screen->closeMenu();
      run_->rt->advance(std::uniform_int_distribution<int>(0, 400)(rng));
    }
    p.leave();
    run_->rt->advance(8000);
  }

  // Why the hint's action cannot be done now, or empty when it can.
  std::string impossible(const json& action) {
    tob::driver::Reach reach(*run_->rt);
    auto target = [&](const std::string& path, bool pressing) -> std::string {
      std::string error;
      auto parsed = tob::driver::ObjectPath::parse(path, error);
      tob::DisplayObject* o = parsed ? parsed->resolve(run_->rt->root()) : nullptr;
      if (!o) return "'" + path + "' is not there";
      // Where an item is let go only has to lie on the stage (an empty slot is not drawn).
      for (tob::DisplayObject* a = o; a && pressing; a = a->parent())
        if (!a->visible) return "'" + path + "' is not shown";
      tob::Rect b = o->bounds();
      if (b.empty) return "'" + path + "' has no size";
      tob::Point c{b.x + b.w / 2, b.y + b.h / 2};
      if (auto why = reach.blocked(*o, path, c, pressing)) return *why;
      if (pressing && !reach.reaches(*o, c)) return "a tap at '" + path + "' does not reach it";
      return "";
    };
    std::string verb = action.value("do", ""), path = action.value("path", "");
    if (verb == "tap" || verb == "turn") return target(path, true);
    if (verb != "drag") return "no action '" + verb + "'";
    if (std::string why = target(path, true); !why.empty()) return why;
    std::string item = path.substr(path.rfind('.') + 1);
    auto bag = run_->probe->inventory();
    if (std::find(bag.begin(), bag.end(), item) == bag.end()) return item + " is not in the bag";
    return target(action.value("to", ""), false);
  }

  std::string commandFor(const json& action) {
    std::string verb = action["do"], path = action["path"];
    if (verb == "tap") return "tap " + path + "\nwait 400\n";
    if (verb == "turn") return "turn " + path + " " + std::to_string(action["to"].get<int>()) + "\nwait 100\n";
    return "drag " + path + " " + action["to"].get<std::string>() + "\nwait 400\n";
  }

  // Follows the hints until the score screen; the number of hints followed.
  int followHints() {
    int followed = 0, waits = 0;
    while (rootLabel() == "gamepage") {
      EXPECT_LT(followed, 2500) << "the hints never end";
      if (followed >= 2500) break;
      for (int k = 0; Gamevar::locked() && k < 300; ++k) run_->rt->advance(100);
      run_->rt->advance(100);
      json hint = run_->probe->hint();
      std::string why = hint.is_null() ? "no hint" : impossible(hint["action"]);
      if (!why.empty()) {
        // An animation may still be on its way to show what the hint names.
        EXPECT_LT(++waits, 40) << why << " (hint " << hint.dump() << ")";
        if (waits >= 40) break;
        run_->rt->advance(250);
        continue;
      }
      waits = 0;
      EXPECT_EQ(hint["steps"].size(), 3u);
      EXPECT_FALSE(hint["goal"].get<std::string>().empty());
      std::string command = commandFor(hint["action"]);
      int code = play(command);
      EXPECT_EQ(code, 0) << command << run_->err.str();
      if (code != 0) break;
      ++followed;
    }
    run_->rt->advance(8000);
    return followed;
  }

  std::unique_ptr<tob::SdlSystem> sdl_;
  tob::Library lib_;
  tob::ClassRegistry classes_;
  tob::TraceLog log_;
  tob::NullSoundPlayer sounds_;
  fs::path dir_;
  std::unique_ptr<Run> run_;
};

TEST_P(HintFollower, ReachesTheScoreScreenDoingOnlyWhatTheHintsSay) {
  const Start& start = GetParam();
  startRun();
  const std::string newGame = intoTheGame("walkthrough/walkthrough.tob");
  const std::string continued = intoTheGame("scripts/walkthrough-continued/2-continue-and-finish.tob");
  ASSERT_FALSE(newGame.empty() || continued.empty()) << "run python3 tools/walkthrough.py";
  if (start.walkthroughLines) {
    ASSERT_EQ(play(join(lines("walkthrough/walkthrough.tob"), 0, std::size_t(start.walkthroughLines))), 0) << run_->err.str();
    run_->rt->advance(8000);
    startRun();
    ASSERT_EQ(play(continued), 0) << run_->err.str();
  } else if (start.randomSeed) {
    ASSERT_EQ(play(newGame), 0) << run_->err.str();
    playRandomly(start.randomSeed, 20000);
    int progress = int(run_->probe->trueFlags().size());
    RecordProperty("flags_set_by_random_play", progress);
    EXPECT_GT(progress, 3) << "the random player should have got somewhere";
    startRun();
    ASSERT_EQ(play(continued), 0) << run_->err.str();
  } else {
    ASSERT_EQ(play(newGame), 0) << run_->err.str();
  }
  int followed = followHints();
  RecordProperty("hints_followed", followed);
  EXPECT_EQ(rootLabel(), "cong") << run_->err.str();
  EXPECT_TRUE(run_->probe->hint().is_null()) << "no hint once the game is over";
}

INSTANTIATE_TEST_SUITE_P(Starts, HintFollower,
                         ::testing::Values(Start{"new"}, Start{"after200lines", 200}, Start{"after520lines", 520},
                                           Start{"after900lines", 900}, Start{"randomplay", 0, 4242}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
