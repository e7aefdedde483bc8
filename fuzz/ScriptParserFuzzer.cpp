// A driver script from anyone (a bug report, a hand-edited test): any bytes. Every line is
// either a command or an error with its line number; nothing is run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/driver/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<tob::driver::ScriptParser::Error> errors;
  auto commands = tob::driver::ScriptParser::parse(text, errors);

  int lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  int last = 0;
  for (const auto& c : commands) {
    if (c.line <= last || c.line > lines || c.verb.empty()) std::abort();
    last = c.line;
  }
  last = 0;
  for (const auto& e : errors) {
    if (e.line <= last || e.line > lines || e.message.empty()) std::abort();
    last = e.line;
  }
  return 0;
}
