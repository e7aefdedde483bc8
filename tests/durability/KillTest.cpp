// The game killed with SIGKILL at random moments of a whole play-through: afterwards the save
// store opens without error and holds every write that the game made before the kill.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/TraceLog.h"
#include "platform/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

// What the log says the store must hold: every confirmed write (a clear forgets what came
// before it), and the one write that was under way when the kill came, if any.
struct Expected {
  std::map<std::string, tob::StoreValue> sure;
  std::optional<std::pair<std::string, std::optional<tob::StoreValue>>> inDoubt;  // key, value (none: clear)
};

Expected expectedFrom(const fs::path& log) {
  Expected e;
  std::ifstream in(log);
  std::string line;
  std::optional<std::pair<std::string, std::optional<tob::StoreValue>>> pending;
  while (std::getline(in, line)) {
    if (line == "ok") {
      if (pending && !pending->second) e.sure.clear();
      else if (pending) e.sure[pending->first] = *pending->second;
      pending.reset();
      continue;
    }
    if (line == "-clear") {
      pending.emplace("", std::nullopt);
      continue;
    }
    auto sp = line.find(' ');
    if (sp == std::string::npos) continue;
    std::string key = line.substr(0, sp), rest = line.substr(sp + 1);
    if (rest == "true" || rest == "false")
      pending.emplace(key, tob::StoreValue(rest == "true"));
    else if (rest.rfind("text ", 0) == 0)
      pending.emplace(key, tob::StoreValue(rest.substr(5)));
  }
  e.inDoubt = pending;
  return e;
}

}  // namespace

TEST(Durability, EveryWriteBeforeAKillIsInTheStore) {
  int kills = 30;
  if (const char* k = std::getenv("TOBRISEN_KILLS")) kills = std::max(1, std::atoi(k));
  const std::string script = std::string(TOBRISEN_TEST_DATA) + "/walkthrough/walkthrough.tob";
  ASSERT_TRUE(fs::exists(script));
  fs::path base = fs::temp_directory_path() / ("tob-kill-" + std::to_string(getpid()));
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> when(20, 450);
  int midPlay = 0;
  for (int round = 0; round < kills; ++round) {
    fs::path dir = base / std::to_string(round);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string store = (dir / "tobrisen.db").string(), log = (dir / "writes.log").string();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl(TOBRISEN_BINARY, TOBRISEN_BINARY, "--headless", "--ads", "none", "--seed", "7", "--store", store.c_str(),
            "--write-log", log.c_str(), "--script", script.c_str(), "--out", dir.c_str(), nullptr);
      _exit(127);
    }
    // The kill lands anywhere from start-up to the score screen, in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(when(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    Expected want = expectedFrom(log);
    if (WIFSIGNALED(status) && want.sure.size() > 1) ++midPlay;
    tob::TraceLog trace;
    trace.setSink([](const std::string&) {});
    auto reopened = tob::SqliteStore::open(store, trace);
    EXPECT_FALSE(trace.contains("damaged")) << "round " << round;
    bool doubtfulClear = want.inDoubt && !want.inDoubt->second;
    for (const auto& [key, value] : want.sure) {
      auto got = reopened->read(key);
      bool doubtful = want.inDoubt && want.inDoubt->first == key;
      if (doubtfulClear && !got) continue;  // the clear under way reached the store
      if (doubtful && got && *got == *want.inDoubt->second) continue;  // so did the write under way
      ASSERT_TRUE(got.has_value()) << "round " << round << ": " << key << " was written before the kill and is gone";
      EXPECT_EQ(*got, value) << "round " << round << ": " << key;
    }
  }
  fs::remove_all(base);
  EXPECT_GT(midPlay, kills / 4) << "too few kills landed during play";
}
