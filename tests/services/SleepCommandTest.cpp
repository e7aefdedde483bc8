// The driver's `sleep`: real time passes, the game clock does not, and finished downloads are
// handed to the game meanwhile.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "platform/CompletionQueue.h"
#include "tools/driver/HeadlessDriverHost.h"
#include "tools/driver/ScriptParser.h"

namespace {

TEST(SleepCommand, ParsesLikeWait) {
  const std::pair<const char*, const char*> cases[] = {
      {"sleep 250", ""},
      {"sleep", "sleep takes MS"},
      {"sleep 2 3", "sleep takes MS"},
      {"sleep soon", "sleep needs a whole number of milliseconds, not 'soon'"},
      {"sleep -5", "sleep needs a whole number of milliseconds, not '-5'"},
  };
  for (const auto& [line, error] : cases) {
    tob::driver::ScriptCommand c;
    bool isCommand = false;
    std::string why;
    bool ok = tob::driver::ScriptParser::parseLine(line, 1, c, isCommand, why);
    EXPECT_EQ(why, error) << line;
    EXPECT_EQ(ok, std::string(error).empty()) << line;
    if (ok) {
      EXPECT_EQ(c.kind, tob::driver::ScriptCommand::Kind::Sleep);
      EXPECT_EQ(c.ms, 250);
    }
  }
}

TEST(SleepCommand, HandsFinishedWorkToTheGameWithoutMovingTheClock) {
  tob::Library library;
  library.addDocument(R"({ "symbols": { "AppRoot": {} } })", "test.json");
  tob::ClassRegistry classes;
  tob::NullSoundPlayer sounds;
  tob::TraceLog log;
  log.setSink([](const std::string&) {});
  tob::Runtime rt(library, classes, sounds, log);
  rt.start();
  tob::CompletionQueue completions;
  tob::driver::HeadlessDriverHost host(rt, library, 16, 16);
  host.setCompletions(&completions);

  int ran = 0;
  std::thread worker([&] { completions.post([&] { ++ran; }); });
  worker.join();
  EXPECT_EQ(ran, 0);  // nothing runs on the display thread by itself
  host.wait(1000);
  EXPECT_EQ(ran, 0);  // nor while game time passes
  host.sleepReal(0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(rt.now(), 1000);
}

}  // namespace
