#pragma once
// Plays a driver script against the running game through its real event path: the pointer
// goes through the host (the runtime's pointer input headless, the window's or the page's mouse
// events), time through the host. The pointer goes only where a player's could: every point
// lies on the stage, and a tap aimed at an object lands on it, not on something lying over it.
// The whole script is checked before the first command runs.
#include <iostream>
#include <string>
#include <vector>

#include "DriverHost.h"
#include "GameProbe.h"
#include "Navigator.h"
#include "Reach.h"
#include "ScriptCommand.h"
#include "ScriptParser.h"
#include "engine/Runtime.h"

namespace tob::driver {

class ScriptDriver {
 public:
  static constexpr int kOk = 0;            // every command ran and every expect held
  static constexpr int kExpectFailed = 1;  // an expect failed; the script stopped there
  static constexpr int kBadScript = 2;     // a bad line, or a command that could not run
  static constexpr int kDragSteps = 8;     // pointer moves between a drag's press and release
  static constexpr int kRevealTaps = 60;   // scroll taps before a reveal gives up
  static constexpr std::int64_t kRevealStepMs = 260;  // game time after each scroll tap
  static constexpr std::int64_t kAdLoadWaitMs = 10000;  // the longest an `ad` waits for one to load
  static constexpr std::int64_t kAdLookMs = 800;        // how long it looks at one before closing it

  // `outDir` is where relative screenshot and dump files go (made when first needed);
  // messages go to `err`.
  ScriptDriver(Runtime& runtime, GameProbe& probe, DriverHost& host, std::string outDir = ".",
               std::ostream& err = std::cerr);

  // Reads and plays a script; `name` (its file) only appears in a message when it cannot be
  // read. Returns one of the codes above.
  int run(std::istream& in, const std::string& name);
  // Plays a script given as text.
  int runText(const std::string& text);
  // Where a FILE argument is written: relative names go under the output directory.
  std::string outputPath(const std::string& file) const;

  // For a player that runs the commands one at a time (the browser page, over its frames):
  // checks a whole script and keeps its commands; false, with every bad line reported, when a
  // line is bad (then nothing is kept).
  bool load(const std::string& text);
  const std::vector<ScriptCommand>& commands() const { return commands_; }
  const std::vector<ScriptParser::Error>& errors() const { return errors_; }
  // Runs the loaded command `k` and gives in `next` the command to run after it (an if or an
  // else moves it past a block). Returns one of the codes above; a command that throws cannot run.
  int runCommand(std::size_t k, std::size_t& next);

 private:
  int execute(const ScriptCommand& c, std::size_t& next);
  int turn(const ScriptCommand& c);
  // Closes a full-screen advertisement that stands in the way, as a player would: waits while
  // one loads, looks at it for a moment, and taps its close button. False when it cannot.
  bool closeAd(std::string& error);
  int reveal(const ScriptCommand& c);
  // Where a pointer command aims: the point as written, or the centre of the object's bounds;
  // false, with the reason, when it lies off the stage. With `pressing`, a tap at an object's
  // centre must not land on something lying over it.
  bool aim(const ScriptCommand::Aim& a, bool pressing, Point& p, std::string& error) const;
  bool prepareFile(const std::string& file, std::string& path, std::string& error) const;
  int cannotRun(const ScriptCommand& c, const std::string& what);

  Runtime& runtime_;
  GameProbe& probe_;
  DriverHost& host_;
  std::string outDir_;
  std::ostream& err_;
  Navigator navigator_;
  Reach reach_;
  std::vector<ScriptCommand> commands_;
  std::vector<ScriptParser::Error> errors_;
};

}  // namespace tob::driver
