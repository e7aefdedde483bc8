/*
 * Turns the argument list into an Options in one pass from left to right, starting from the
 * defaults in the struct. Flags set a field at once, while options with a value take the following
 * argument and may check it. The first bad argument ends the pass with a message and no result, so
 * a caller never gets a half-filled Options. Parsing only records what was asked; even --help does
 * not stop the loop, and a bad argument after it still fails.
 */
#include "Options.h"

#include <cstdio>
#include <stdexcept>

namespace tob {

const char* Options::usage() {
  return "Usage: tobrisen [options]\n"
         "  --windowed          start in a window (default)\n"
         "  --fullscreen        start full screen (F11 toggles)\n"
         "  --headless          no window: run on the virtual clock at full speed\n"
         "  --script FILE       play a driver script (headless, or replayed in a window)\n"
         "  --out DIR           folder for the script's screenshots and dumps (default .)\n"
         "  --seed N            make every random draw repeatable\n"
         "  --store PATH        the save file (default: the per-user data folder)\n"
         "  --write-log FILE    also append every store write to FILE (for durability tests)\n"
         "  --frame-times FILE  in a window, write each frame's drawing and loop times to FILE\n"
         "  --assets DIR        the asset folder\n"
         "  --size WxH          window size, or screenshot size headless (default 800x480)\n"
         "  --ads none|house    the advertising service: our own (house, default) or none\n"
         "  --feed-url URL      the more-games feed (default: the build setting)\n"
         "  --check-assets      load every asset, report missing references, exit\n"
         "  --version           print the version\n"
         "  --help              this text\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    // Steps k past the value so that the loop does not read it as an option. The next argument is
    // taken whatever it looks like: "--script --headless" makes "--headless" the script name. The
    // reference `a` was bound before the step and still names the option.
    auto value = [&]() -> std::optional<std::string> {
      if (k + 1 >= args.size()) {
        error = a + " needs a value";
        return std::nullopt;
      }
      return args[++k];
    };
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--check-assets") o.checkAssets = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--windowed") o.fullscreen = false;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--write-log" || a == "--frame-times") {
      auto v = value();
      if (!v) return std::nullopt;
      (a == "--write-log" ? o.writeLog : o.frameTimes) = *v;
    } else if (a == "--ads" || a == "--feed-url") {
      auto v = value();
      if (!v) return std::nullopt;
      if (a == "--feed-url") {
        o.feedUrl = *v;
      } else if (*v == "none" || *v == "house") {
        o.ads = *v;
      } else {
        error = "--ads takes none or house, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--script" || a == "--store" || a == "--assets" || a == "--out" || a == "--seed" || a == "--size") {
      auto v = value();
      if (!v) return std::nullopt;
      if (a == "--script") o.script = *v;
      else if (a == "--store") o.store = *v;
      else if (a == "--assets") o.assets = *v;
      else if (a == "--out") o.out = *v;
      else if (a == "--seed") {
        try {
          std::size_t used = 0;
          // stoull stops at the first character it cannot use, so "7x" gives 7 with used = 1
          // against a length of 2 and is refused below. Text without a number, or one too large,
          // throws and lands in the same handler.
          o.seed = std::stoull(*v, &used);
          if (used != v->size()) throw std::invalid_argument(*v);
        } catch (const std::exception&) {
          error = "--seed needs a whole number, not '" + *v + "'";
          return std::nullopt;
        }
      } else {
        int w = 0, h = 0;
        char tail = 0;
        // The %c catches trailing text, so only a count of exactly 2 is a clean WxH: "800" gives 1
        // and "1920x1080p" gives 3. Both sides must then lie within 16 to 8192 inclusive, which is
        // why "8x8" fails.
        if (std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
          error = "--size needs WxH, for example 1920x1080, not '" + *v + "'";
          return std::nullopt;
        }
        o.width = w;
        o.height = h;
      }
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace tob
