#pragma once
// The game binary's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tob {

struct Options {
  bool help = false, version = false, checkAssets = false;
  bool headless = false, fullscreen = false;
  std::string script, store, assets, out = ".";
  std::string writeLog;  // every store write is also appended here (for durability tests)
  std::string frameTimes;  // in a window, every frame's times are written here (bench/frametimes.sh)
  std::optional<std::uint64_t> seed;
  int width = 800, height = 480;  // screenshot size headless, window size otherwise
  std::string ads = "house";  // the advertising service: "house" (our own) or "none"
  std::string feedUrl;        // the more-games feed; empty: the build setting

  // Parses argv; on a bad argument returns nothing and sets `error`.
  static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

}  // namespace tob
