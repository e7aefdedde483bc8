#pragma once
// Plays a driver script against the running game through its real event path: the pointer
// goes through the runtime's PointerInput, time through the host. The whole script is checked
// before the first command runs.
#include <iostream>
#include <string>

#include "DriverHost.h"
#include "GameProbe.h"
#include "Navigator.h"
#include "ScriptCommand.h"
#include "engine/Runtime.h"

namespace tob::driver {

class ScriptDriver {
 public:
  static constexpr int kOk = 0;            // every command ran and every expect held
  static constexpr int kExpectFailed = 1;  // an expect failed; the script stopped there
  static constexpr int kBadScript = 2;     // a bad line, or a command that could not run
  static constexpr int kDragSteps = 8;     // pointer moves between a drag's press and release
  static constexpr int kRevealTaps = 60;   // scroll taps before a reveal gives up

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

 private:
  // Runs one command; `next` is the index of the command to run after it (an if or else moves it).
  int execute(const ScriptCommand& c, std::size_t& next);
  int turn(const ScriptCommand& c);
  bool aim(const ScriptCommand::Aim& a, Point& p, std::string& error) const;
  bool prepareFile(const std::string& file, std::string& path, std::string& error) const;
  int cannotRun(const ScriptCommand& c, const std::string& what);

  Runtime& runtime_;
  GameProbe& probe_;
  DriverHost& host_;
  std::string outDir_;
  std::ostream& err_;
  Navigator navigator_;
};

}  // namespace tob::driver
