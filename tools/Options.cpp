/*
 * Turns the command line into an Options value, driven by one table whose rows carry a flag's
 * names, its help text and the function that stores it. parse looks each argument up in the table,
 * takes the next one as its value when the row asks for one, and hands both to the row's function,
 * which reports a bad value by returning a message. The first message ends the parse and the
 * half-filled Options is dropped. usage prints the same rows in table order.
 */
#include "Options.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace tob {

namespace {

// stoull stops at the first character it cannot use, so "7x" yields 7 with one of two characters
// used; the throw sends that case to the same message as no digits or a number out of range. The
// seed is already set by then, but parse discards the options on an error.
std::string parseSeed(Options& o, const std::string& v) {
  try {
    std::size_t used = 0;
    o.seed = std::stoull(v, &used);
    if (used != v.size()) throw std::invalid_argument(v);
  } catch (const std::exception&) {
    return "--seed needs a whole number, not '" + v + "'";
  }
  return "";
}

std::string parseSize(Options& o, const std::string& v) {
  int w = 0, h = 0;
  char tail = 0;
  // The %c catches leftovers: "1920x1080" converts two items, "1920x1080p" three and "800" one,
  // and only exactly two pass. The fields are written after the range check (16 to 8192 each way).
  if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192)
    return "--size needs WxH, for example 1920x1080, not '" + v + "'";
  o.width = w;
  o.height = h;
  o.sizeGiven = true;
  return "";
}

std::string parseLang(Options& o, const std::string& v) {
  if (v.empty()) return "--lang needs a language code such as de";
  o.lang = v;
  return "";
}

std::string parseAds(Options& o, const std::string& v) {
  if (v != "none" && v != "house") return "--ads takes none or house, not '" + v + "'";
  o.ads = v;
  return "";
}

// A switch that sets a field to `to`.
Options::Flag::Apply set(bool Options::*field, bool to) {
  return [field, to](Options& o, const std::string&) {
    o.*field = to;
    return std::string();
  };
}

// A flag whose value is kept as it is.
Options::Flag::Apply text(std::string Options::*field) {
  return [field](Options& o, const std::string& v) {
    o.*field = v;
    return std::string();
  };
}

}  // namespace

const std::vector<Options::Flag>& Options::flags() {
  // Built once and kept for the whole run, so the pointer parse takes to a row stays valid.
  static const std::vector<Flag> table = {
      {"--windowed", "", "", "start in a window (default)", set(&Options::fullscreen, false)},
      {"--fullscreen", "", "", "start full screen (F11 toggles)", set(&Options::fullscreen, true)},
      {"--size", "", "WxH", "window size (default: fits the display), or headless screenshot size",
       parseSize},
      {"--headless", "", "", "no window: run on the virtual clock at full speed", set(&Options::headless, true)},
      {"--verbose", "", "", "also print the trace log's notes (puzzle counts, service ids)", set(&Options::verbose, true)},
      {"--script", "", "FILE", "play a driver script (headless, or replayed in a window)", text(&Options::script)},
      {"--out", "", "DIR", "folder for the script's screenshots and dumps (default .)", text(&Options::out)},
      {"--seed", "", "N", "make every random draw repeatable", parseSeed},
      {"--store", "", "PATH", "the save file (default: the per-user data folder)", text(&Options::store)},
      {"--write-log", "", "FILE", "also append every store write to FILE (for durability tests)",
       text(&Options::writeLog)},
      {"--frame-times", "", "FILE", "in a window, write each frame's drawing and loop times to FILE",
       text(&Options::frameTimes)},
      {"--check-frames", "", "", "in a window, draw every frame that uses the still backdrop once more directly and "
       "note whether the two pictures are the same (slow)", set(&Options::checkFrames, true)},
      {"--assets", "", "DIR", "the asset folder (default: the one installed with the game)", text(&Options::assets)},
      {"--ads", "", "none|house", "the advertising service: our own (house, default) or none", parseAds},
      {"--feed-url", "", "URL", "the more-games feed (default: the build setting)", text(&Options::feedUrl)},
      {"--lang", "", "CODE", "the language of the texts: en, de, fr or es (default: the one chosen in the "
       "menu, else the system's, else en)", parseLang},
      {"--check-assets", "", "", "load every asset, report missing references, exit", set(&Options::checkAssets, true)},
      {"--version", "-v", "", "print the version", set(&Options::version, true)},
      {"--help", "-h", "", "this text", set(&Options::help, true)},
  };
  return table;
}

std::string Options::usage() {
  std::string out = "Usage: tobrisen [options]\n";
  for (const Flag& f : flags()) {
    std::string left = f.name;
    if (*f.alias) left = std::string(f.alias) + ", " + left;
    if (*f.value) left += std::string(" ") + f.value;
    // Pads the left column to 24 characters, or to two more than its length when it is longer than
    // 22, so the help text never touches it: "--size WxH" (10) gains 14 spaces.
    left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
    out += "  " + left + f.help + "\n";
  }
  return out;
}

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    const Flag* flag = nullptr;
    // An empty alias is skipped, or an empty argument would match a flag that has no short form.
    for (const Flag& f : flags())
      if (a == f.name || (*f.alias && a == f.alias)) flag = &f;
    if (!flag) {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    std::string value;
    if (*flag->value) {
      if (k + 1 >= args.size()) {
        error = std::string(flag->name) + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken whatever it looks like, and moving k past it keeps it from
      // being read as a flag.
      value = args[++k];
    }
    error = flag->apply(o, value);
    // An empty value would quietly stand for the default (the player's own save file).
    if (error.empty() && *flag->value && value.empty()) error = std::string(flag->name) + " needs a value";
    if (!error.empty()) return std::nullopt;
  }
  // Headless, the script is the player: without one the run would only make the data folder.
  if (o.headless && o.script.empty() && !o.checkAssets && !o.help && !o.version) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace tob
