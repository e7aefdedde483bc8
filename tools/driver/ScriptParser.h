#pragma once
// Reads a driver script: one command a line, tokens separated by blanks, blank lines and `#`
// comments ignored. Every line is checked before anything runs.
#include <string>
#include <vector>

#include "ScriptCommand.h"

namespace tob::driver {

class ScriptParser {
 public:
  struct Error {
    int line = 0;
    std::string message;
    std::string text;  // the line as written (for an unpaired if, else or end: its command)
  };

  // The commands of a whole script, or every bad line in `errors` (then the commands are not
  // to be run).
  static std::vector<ScriptCommand> parse(const std::string& text, std::vector<Error>& errors);
  // One line: false with the reason in `error` when it is bad; true with `isCommand` false for
  // blank and comment lines.
  static bool parseLine(const std::string& line, int lineNumber, ScriptCommand& out, bool& isCommand, std::string& error);

 private:
  // Pairs each `if` with its `else` and `end` and sets their jumps; unpaired ones are errors.
  static void matchBlocks(std::vector<ScriptCommand>& commands, std::vector<Error>& errors);
};

}  // namespace tob::driver
