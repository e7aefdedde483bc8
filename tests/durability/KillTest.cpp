// The game killed with SIGKILL at random moments of a whole play-through: afterwards the save
// store opens without error and holds every write that the game made before the kill, and the
// game started again on that store continues it and plays it to the score screen (the finisher,
// tests/walkthrough/finish.tob).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <fcntl.h>

#include "engine/TraceLog.h"
#include "platform/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

// What the log says the store must hold: every confirmed write (a clear forgets what came
// before it), and the writes that were under way when the kill came, if any: one write, one
// clear, or the writes of one action, which the store holds all or none of.
struct Write {
  std::string key;
  std::optional<tob::StoreValue> value;  // none: a clear
};
struct Expected {
  std::map<std::string, tob::StoreValue> sure;
  bool cleared = false;  // a clear reached the store
  std::vector<Write> inDoubt;
};

Expected expectedFrom(const fs::path& log) {
  Expected e;
  std::ifstream in(log);
  std::string line;
  std::vector<Write> pending;
  while (std::getline(in, line)) {
    if (line == "ok") {
      for (const auto& w : pending) {
        if (!w.value) {
          e.sure.clear();
          e.cleared = true;
        } else {
          e.sure[w.key] = *w.value;
        }
      }
      pending.clear();
      continue;
    }
    if (line == "-clear") {
      pending.push_back({"", std::nullopt});
      continue;
    }
    auto sp = line.find(' ');
    if (sp == std::string::npos) continue;
    std::string key = line.substr(0, sp), rest = line.substr(sp + 1);
    if (rest == "true" || rest == "false")
      pending.push_back({key, tob::StoreValue(rest == "true")});
    else if (rest.rfind("text ", 0) == 0)
      pending.push_back({key, tob::StoreValue(rest.substr(5))});
  }
  e.inDoubt = pending;
  return e;
}

// Starts the game headless on `store`, playing `script`, logging its writes to `log`; what it
// prints goes to `output`.
pid_t startGame(const std::string& script, const fs::path& dir, const std::string& store, const std::string& log,
                const fs::path& output) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    dup2(fd, 1);
    dup2(fd, 2);
  }
  execl(TOBRISEN_BINARY, TOBRISEN_BINARY, "--headless", "--ads", "none", "--seed", "7", "--store", store.c_str(),
        "--write-log", log.c_str(), "--script", script.c_str(), "--out", dir.c_str(), nullptr);
  _exit(127);
}

// The last lines a run printed, without the game's trace lines.
std::string messages(const fs::path& output) {
  std::ifstream in(output);
  std::string line, out;
  while (std::getline(in, line))
    if (line.rfind("[trace]", 0) != 0) out += line + "\n";
  return out;
}

// Items from 15 on are held or used once taken; a kill between the two writes of a take (taken,
// held) or of a use (not held, used) would leave one neither, and the game could not be finished.
std::string lostItems(const std::string& store) {
  tob::TraceLog trace;
  trace.setSink([](const std::string&) {});
  auto s = tob::SqliteStore::open(store, trace);
  auto yes = [&](const std::string& key) { return s->read(key) == std::optional<tob::StoreValue>(true); };
  std::string out;
  for (int n = 15; n <= 52; ++n) {
    std::string k = std::to_string(n);
    if (yes("t" + k) && !yes("i" + k) && !yes("h" + k)) out += " " + k;
  }
  return out.empty() ? "" : "items taken but neither held nor used:" + out + "\n";
}

}  // namespace

TEST(Durability, EveryWriteBeforeAKillIsInTheStore) {
  // A long run (TOBRISEN_KILLS) finishes the game after every kill, ./test after every sixth.
  int kills = 30, finishEvery = 6;
  if (const char* k = std::getenv("TOBRISEN_KILLS")) {
    kills = std::max(1, std::atoi(k));
    finishEvery = 1;
  }
  const std::string script = std::string(TOBRISEN_TEST_DATA) + "/walkthrough/walkthrough.tob";
  const std::string finisher = std::string(TOBRISEN_TEST_DATA) + "/walkthrough/finish.tob";
  ASSERT_TRUE(fs::exists(script));
  ASSERT_TRUE(fs::exists(finisher)) << "run python3 tools/walkthrough.py";
  fs::path base = fs::temp_directory_path() / ("tob-kill-" + std::to_string(getpid()));
  // The kills are spread over the time one whole unkilled run takes on this machine now, so that
  // most land during play however fast or busy the machine is.
  fs::path timing = base / "timing";
  fs::remove_all(timing);
  fs::create_directories(timing);
  auto started = std::chrono::steady_clock::now();
  pid_t timed = startGame(script, timing, (timing / "tobrisen.db").string(), (timing / "writes.log").string(), timing / "run.txt");
  ASSERT_GE(timed, 0);
  int timedStatus = 0;
  waitpid(timed, &timedStatus, 0);
  ASSERT_TRUE(WIFEXITED(timedStatus) && WEXITSTATUS(timedStatus) == 0) << messages(timing / "run.txt");
  auto wholeRun = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> when(20, std::max(60, int(wholeRun * 9 / 10)));
  int midPlay = 0, finished = 0;
  for (int round = 0; round < kills; ++round) {
    fs::path dir = base / std::to_string(round);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string store = (dir / "tobrisen.db").string(), log = (dir / "writes.log").string();
    pid_t pid = startGame(script, dir, store, log, dir / "killed.txt");
    ASSERT_GE(pid, 0);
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
    bool doubtfulClear = want.inDoubt.size() == 1 && !want.inDoubt.front().value;
    // The writes under way reached the store all together, or none of them did.
    std::size_t arrived = 0, writes = 0;
    for (const auto& w : want.inDoubt) {
      if (!w.value) continue;
      auto got = reopened->read(w.key);
      auto before = want.sure.find(w.key);
      bool isNew = got && *got == *w.value;
      bool isOld = before == want.sure.end() ? !got : (got && *got == before->second);
      if (isNew && isOld) continue;  // a write that changes nothing tells nothing
      ++writes;
      if (isNew) ++arrived;
      else EXPECT_TRUE(isOld) << "round " << round << ": " << w.key << " holds neither its old value nor the one under way";
    }
    EXPECT_TRUE(arrived == 0 || arrived == writes)
        << "round " << round << ": " << arrived << " of the " << writes << " writes of one action reached the store";
    for (const auto& [key, value] : want.sure) {
      auto got = reopened->read(key);
      if (doubtfulClear && !got) continue;  // the clear under way reached the store
      bool doubtful = false;
      for (const auto& w : want.inDoubt) doubtful |= w.value && w.key == key && got && *got == *w.value;
      if (doubtful) continue;  // so did the write under way
      ASSERT_TRUE(got.has_value()) << "round " << round << ": " << key << " was written before the kill and is gone";
      EXPECT_EQ(*got, value) << "round " << round << ": " << key;
    }
    bool saved = reopened->read("saved").has_value();
    reopened.reset();
    if (round % finishEvery != 0) continue;
    std::string lost = lostItems(store);

    // The player starts the game again: it continues the saved game (or starts one when none
    // was saved yet), and the finisher plays it to the score screen.
    std::string finishLog = (dir / "finish.log").string();
    pid = startGame(finisher, dir, store, finishLog, dir / "finish.txt");
    ASSERT_GE(pid, 0);
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "round " << round << ": the finisher did not reach the score screen\n"
        << lost << messages(dir / "finish.txt");
    if (saved) EXPECT_FALSE(expectedFrom(finishLog).cleared) << "round " << round << ": a saved game was started anew";
    auto after = tob::SqliteStore::open(store, trace);
    EXPECT_EQ(after->read("h48"), std::optional<tob::StoreValue>(true)) << "round " << round;
    ++finished;
  }
  fs::remove_all(base);
  EXPECT_GT(midPlay, kills / 4) << "too few kills landed during play";
  EXPECT_GE(finished, kills / finishEvery);
}
