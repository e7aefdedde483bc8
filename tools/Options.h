#pragma once
// The game binary's command line. Every flag is one row of `flags()`: the parser knows no other,
// and the help text is written from the same rows, so a new flag is listed as soon as it exists.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tob {

struct Options {
  bool help = false, version = false, checkAssets = false;
  bool headless = false, fullscreen = false;
  bool verbose = false;  // the trace log's notes too, not only its warnings and errors
  std::string script, store, assets, out = ".";
  std::string writeLog;  // every store write is also appended here (for durability tests)
  std::string frameTimes;  // in a window, every frame's times are written here (bench/frametimes.sh)
  bool checkFrames = false;  // in a window, each composed frame is checked against it drawn directly
  std::optional<std::uint64_t> seed;
  int width = 800, height = 480;  // screenshot size headless, window size otherwise
  bool sizeGiven = false;  // --size was given; else a window is sized to the display
  std::string ads = "house";  // the advertising service: "house" (our own) or "none"
  std::string feedUrl;        // the more-games feed; empty: the build setting
  std::string lang;           // the language of the texts; empty: the saved choice, else the system's

  // One flag of the command line. `value` names the flag's argument in the help ("FILE"), or is
  // empty for a switch. `apply` stores the flag (and its value) in the options; it returns an
  // error message for a bad value, or an empty string.
  struct Flag {
    const char* name;
    const char* alias;  // a short form ("-h"), or ""
    const char* value;
    const char* help;
    using Apply = std::function<std::string(Options& o, const std::string& value)>;
    Apply apply;
  };
  static const std::vector<Flag>& flags();

  // Parses argv; on a bad argument returns nothing and sets `error`.
  static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
  static std::string usage();
};

}  // namespace tob
