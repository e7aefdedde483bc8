// The game binary's command line: every option lands in its field, bad ones name the problem.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/Options.h"

using tob::Options;

namespace {

// One command line that must parse, with a predicate over the resulting Options, so a row can
// check several fields at once, or that a neighbouring field stayed untouched.
struct GoodCase {
  std::vector<std::string> args;
  std::function<bool(const Options&)> holds;
};

TEST(OptionsTest, EachOptionLandsInItsField) {
  // The row with no arguments pins the defaults. --fullscreen followed by --windowed shows that
  // the later switch wins, since both write the same field. --headless appears only together with
  // --script or --check-assets, because parse refuses it alone. The --write-log and --frame-times
  // rows each check that the other's field stays empty, as both are plain text flags that differ
  // only in the field they name.
  const GoodCase cases[] = {
      {{}, [](const Options& o) { return !o.headless && !o.fullscreen && o.width == 800 && o.height == 480 && !o.sizeGiven && o.out == "." && o.ads == "house" && !o.verbose; }},
      {{"--help"}, [](const Options& o) { return o.help; }},
      {{"-h"}, [](const Options& o) { return o.help; }},
      {{"--version"}, [](const Options& o) { return o.version; }},
      {{"-v"}, [](const Options& o) { return o.version; }},
      {{"--check-assets"}, [](const Options& o) { return o.checkAssets; }},
      {{"--headless", "--script", "a.tob"}, [](const Options& o) { return o.headless; }},
      {{"--headless", "--check-assets"}, [](const Options& o) { return o.headless && o.checkAssets; }},
      {{"--verbose"}, [](const Options& o) { return o.verbose; }},
      {{"--fullscreen", "--windowed"}, [](const Options& o) { return !o.fullscreen; }},
      {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }},
      {{"--script", "a.tob"}, [](const Options& o) { return o.script == "a.tob"; }},
      {{"--store", "s.db"}, [](const Options& o) { return o.store == "s.db"; }},
      {{"--assets", "/a"}, [](const Options& o) { return o.assets == "/a"; }},
      {{"--out", "shots"}, [](const Options& o) { return o.out == "shots"; }},
      {{"--seed", "42"}, [](const Options& o) { return o.seed && *o.seed == 42u; }},
      {{"--size", "1920x1080"}, [](const Options& o) { return o.width == 1920 && o.height == 1080 && o.sizeGiven; }},
      {{"--ads", "none"}, [](const Options& o) { return o.ads == "none"; }},
      {{"--feed-url", "http://127.0.0.1:9/"}, [](const Options& o) { return o.feedUrl == "http://127.0.0.1:9/"; }},
      {{"--lang", "de"}, [](const Options& o) { return o.lang == "de"; }},
      {{"--write-log", "w.log"}, [](const Options& o) { return o.writeLog == "w.log" && o.frameTimes.empty(); }},
      {{"--frame-times", "f.txt"}, [](const Options& o) { return o.frameTimes == "f.txt" && o.writeLog.empty(); }},
      {{"--check-frames"}, [](const Options& o) { return o.checkFrames && o.frameTimes.empty(); }},
  };
  for (const auto& c : cases) {
    std::string error;
    auto o = Options::parse(c.args, error);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    // ASSERT stops the test here, because the next line dereferences `o`; a failed predicate is
    // only recorded, and the remaining rows still run.
    ASSERT_TRUE(o) << line << ": " << error;
    EXPECT_TRUE(c.holds(*o)) << line;
  }
}

TEST(OptionsTest, ABadArgumentIsNamed) {
  // The rows cover several stages of parsing: a name that matches no flag, a missing value, a
  // value its own parser refuses (8x8 has the right form but is below the minimum of 16), an empty
  // value, and the --headless rule applied after the last argument.
  struct Case {
    std::vector<std::string> args;
    // Only a fragment of the message: the test searches for it, so the rejected value that parse
    // quotes after it need not be repeated here.
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frame-times"}, "--frame-times needs a value"},
      {{"--seed", "7x"}, "--seed needs a whole number"},
      {{"--size", "800"}, "--size needs WxH"},
      {{"--size", "8x8"}, "--size needs WxH"},
      {{"--ads", "many"}, "--ads takes none or house"},
      {{"--lang", ""}, "--lang needs a language code"},
      {{"--lang"}, "--lang needs a value"},
      {{"--store", ""}, "--store needs a value"},
      {{"--script", "", "--headless"}, "--script needs a value"},
      {{"--write-log", ""}, "--write-log needs a value"},
      {{"--assets", ""}, "--assets needs a value"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--headless", "--seed", "3"}, "--headless needs --script FILE"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Options::parse(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// The help is written from the flag table; each flag has its line there, and the manual page
// (written by hand) names each one too.
TEST(OptionsTest, TheHelpAndTheManualPageListEveryFlag) {
  std::string help = Options::usage();
  std::ifstream in(std::string(TOBRISEN_TEST_DATA) + "/../packaging/linux/tobrisen.6");
  ASSERT_TRUE(in) << "the manual page is missing";
  std::stringstream manual;
  manual << in.rdbuf();
  // groff writes a hyphen in a flag as "\-".
  std::string page;
  // Drops the backslash of each "\-" pair; the hyphen itself is copied on the next turn, so
  // "\-\-seed" becomes "--seed".
  for (std::size_t k = 0; k < manual.str().size(); ++k) {
    if (manual.str().compare(k, 2, "\\-") == 0) continue;
    page += manual.str()[k];
  }
  for (const auto& f : Options::flags()) {
    // The newline put in front below ties the match to the start of a line, so a flag mentioned
    // within another flag's description does not count; the alias comes first, as in "-h, --help".
    std::string line = std::string("  ") + (*f.alias ? std::string(f.alias) + ", " : "") + f.name;
    EXPECT_NE(help.find("\n" + line), std::string::npos) << f.name << " has no line in the help";
    EXPECT_NE(page.find(f.name), std::string::npos) << f.name << " is not in the manual page";
    if (*f.alias) EXPECT_NE(page.find(f.alias), std::string::npos) << f.alias << " is not in the manual page";
  }
}

}  // namespace
