// Reading library documents: loading errors and the problems --check-assets reports.
#include <gmock/gmock.h>

#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;
using ::testing::HasSubstr;

namespace {

// A document with one symbol "S": `fields` (ending with a comma) and one layer of `items`.
std::string symbolS(const std::string& items, const std::string& fields = "") {
  // `fields` goes in just before "layers", which is why it must bring its own comma; left empty,
  // the text is still valid JSON. `items` may hold several placements separated by commas, and a
  // loader message counts them from 1.
  return R"({ "symbols": { "S": { )" + fields + R"( "layers": [ { "items": [ )" + items + " ] } ] } } }";
}

// The file name comes first here, while addDocument() takes the JSON first, so the calls below
// swap the two.
struct Doc {
  std::string file, json;
};

// Each fragment in `message` must occur somewhere in the error text. Their order and the words
// between them are not checked, so a message can be reworded around them.
struct LoadErrorCase {
  const char* name;
  std::vector<Doc> docs;  // the last one fails
  std::vector<const char*> message;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const LoadErrorCase& c, std::ostream* os) { *os << c.name; }

class LoadErrorTest : public ::testing::TestWithParam<LoadErrorCase> {};

// The documents before the last are added outside the try block, so an error in one of them fails
// the test instead of passing for the expected one. Writing the bound as i + 1 < size also keeps
// an unsigned size from wrapping below zero.
TEST_P(LoadErrorTest, NamesTheFileAndWhatIsWrong) {
  Library lib;
  const auto& docs = GetParam().docs;
  for (std::size_t i = 0; i + 1 < docs.size(); ++i) lib.addDocument(docs[i].json, docs[i].file);
  try {
    lib.addDocument(docs.back().json, docs.back().file);
    // FAIL() records the failure and returns from the test, so the catch block is reached only by
    // a real AssetError. An exception of another type leaves the test body and is reported by
    // GoogleTest as a failure.
    FAIL() << "no error";
  } catch (const AssetError& e) {
    for (const char* part : GetParam().message) EXPECT_THAT(e.what(), HasSubstr(part));
  }
}

// The number cases sit at different limits. 1e400 is past the largest double, about 1.8e308, so
// parsing itself fails. 1.5e23 is a fine double but far too large for a 32-bit int, and
// -2147483648 is the smallest such int, where subtracting one would overflow. The two key span
// cases step just one frame outside: frame 6 for 1..5 and frame 2 for 3..5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadErrorTest,
    ::testing::Values(
        LoadErrorCase{"BadJson", {{"bad.json", R"({ "symbols": { )"}}, {"bad.json", "not valid JSON"}},
        LoadErrorCase{"NumberPastAnyDouble",
                      {{"big.json", R"({ "symbols": { "S": { "frames": 1e400 } } })"}},
                      {"big.json", "not valid JSON", "number overflow"}},
        LoadErrorCase{"PlacementOfNothing",
                      {{"scene.json", symbolS(R"({ "name": "x" })")}},
                      {"scene.json", "symbol 'S'", "item 1", "exactly one of 'symbol', 'art', 'text'"}},
        LoadErrorCase{"PlacementOfTwoThings",
                      {{"scene.json", symbolS(R"({ "art": "a" }, { "art": "a", "text": "t" })")}},
                      {"scene.json", "item 2", "exactly one of"}},
        LoadErrorCase{"SymbolDefinedTwice",
                      {{"first.json", R"({ "symbols": { "S": {} } })"}, {"second.json", R"({ "symbols": { "S": {} } })"}},
                      {"second.json", "symbol 'S'", "already defined in first.json"}},
        LoadErrorCase{"ArtDefinedTwice",
                      {{"first.json", R"({ "art": { "a": { "file": "a.svg", "w": 1, "h": 1 } } })"},
                       {"second.json", R"({ "art": { "a": { "file": "b.svg", "w": 1, "h": 1 } } })"}},
                      {"second.json", "art 'a'", "already defined in first.json"}},
        LoadErrorCase{"KeyAfterTheSpan",
                      {{"keys.json", symbolS(R"({ "art": "a", "from": 1, "to": 5, "keys": [ { "frame": 6, "x": 1 } ] })",
                                             R"("frames": 9,)")}},
                      {"keys.json", "key frame 6", "1..5"}},
        LoadErrorCase{"KeyBeforeTheSpan",
                      {{"keys.json", symbolS(R"({ "art": "a", "from": 3, "to": 5, "keys": [ { "frame": 2, "x": 1 } ] })",
                                             R"("frames": 9,)")}},
                      {"keys.json", "key frame 2", "3..5"}},
        LoadErrorCase{"KeysGoingBack",
                      {{"keys.json", symbolS(R"({ "art": "a", "keys": [ { "frame": 4, "x": 1 }, { "frame": 3, "x": 2 } ] })",
                                             R"("frames": 9,)")}},
                      {"keys.json", "key frame 3"}},
        LoadErrorCase{"NumberAsText",
                      {{"types.json", symbolS(R"({ "art": "a", "x": "ten" })")}},
                      {"types.json", "'x' must be a number"}},
        LoadErrorCase{"FrameCountPastAnyTimeline",
                      {{"huge.json", R"({ "symbols": { "S": { "frames": 1.5e23 } } })"}},
                      {"huge.json", "symbol 'S'", "'frames' is out of range"}},
        LoadErrorCase{"SpanPastAnyTimeline",
                      {{"huge.json", symbolS(R"({ "art": "a", "from": -2147483648, "keys": [ { "frame": 1 } ] })")}},
                      {"huge.json", "item 1", "'from' is out of range"}},
        LoadErrorCase{"DetailAboveOne",
                      {{"soft.json", R"({ "art": { "a": { "file": "a.svg", "w": 1, "h": 1, "detail": 2 } } })"}},
                      {"soft.json", "art 'a'", "'detail' must be above 0 and at most 1"}},
        LoadErrorCase{"UnknownSection", {{"odd.json", R"({ "sprites": {} })"}}, {"odd.json", "sprites"}}),
    [](const auto& p) { return std::string(p.param.name); });

// A key may sit on the span's own first frame, here 2. Between keys x moves in a straight line:
// frame 4 is two thirds of the way from frame 2 to frame 5, so x = 10 + 30 * 2 / 3 = 30.
TEST_F(EngineFixture, KeyOnTheFirstFrameOfTheSpanIsAccepted) {
  load(R"({ "art": { "a": { "file": "a.svg", "w": 1, "h": 1 } } })", "art.json");
  load(symbolS(R"({ "name": "m", "art": "a", "from": 2, "to": 5,
                    "keys": [ { "frame": 2, "x": 10 }, { "frame": 5, "x": 40 } ] })",
               R"("frames": 5,)"));
  // The first show() makes the runtime from the library, so both documents are loaded before it.
  auto s = show("S");
  s->gotoAndStop(2);
  EXPECT_EQ(s->child("m")->x, 10);
  s->gotoAndStop(4);
  EXPECT_DOUBLE_EQ(s->child("m")->x, 30);
}

// The base for the problem tests, which must report nothing by itself. The label "go" sits on
// frame 2, the last of the two frames, and the class "Button" must pass although the test
// registers no classes.
const char* kClean = R"({
  "fonts": { "main": "fonts/main.ttf" },
  "art": { "a": { "file": "art/a.svg", "w": 10, "h": 10 } },
  "symbols": { "AppRoot": { "frames": 2, "labels": { "go": 2 },
    "layers": [ { "items": [ { "art": "a" }, { "symbol": "Kid" }, { "text": "hi" } ] } ] },
    "Kid": { "class": "Button" } }
})";

struct ProblemCase {
  const char* name;
  std::string json;
  std::vector<const char*> line;  // fragments of one reported line
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ProblemsTest : public ::testing::TestWithParam<ProblemCase> {};

TEST(LibraryProblems, CleanLibraryHasNone) {
  Library lib;
  lib.addDocument(kClean, "clean.json");
  ClassRegistry classes;
  EXPECT_THAT(lib.problems(classes, false), ::testing::IsEmpty());
}

// The clean library is loaded first, so a reported line can come only from adding the odd
// document. One line must hold every fragment, and it must be the sole line: a single mistake may
// not set off further reports.
TEST_P(ProblemsTest, ReportsTheProblem) {
  Library lib;
  lib.addDocument(kClean, "clean.json");
  lib.addDocument(GetParam().json, "odd.json");
  ClassRegistry classes;
  auto lines = lib.problems(classes, false);
  bool found = false;
  for (const auto& l : lines) {
    // Starts afresh for each line, so that fragments spread over two lines do not count as a
    // match.
    bool all = true;
    for (const char* part : GetParam().line) all = all && l.find(part) != std::string::npos;
    found = found || all;
  }
  EXPECT_TRUE(found) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
}

// A case may lean on symbols of the clean library: SpanOutsideTheFrames places its "Kid", so the
// span is the one thing wrong. That span starts inside the three frames, at 2, and only its end,
// 9, lies outside 1..3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProblemsTest,
    ::testing::Values(
        ProblemCase{"MissingSymbol", symbolS(R"({ "symbol": "Nowhere" })"),
                    {"odd.json", "symbol 'S'", "symbol 'Nowhere' is missing"}},
        ProblemCase{"MissingArt", symbolS(R"({ "name": "p", "art": "nope" })"),
                    {"odd.json", "'p'", "art 'nope' is missing"}},
        ProblemCase{"UnregisteredClass", R"({ "symbols": { "S": { "class": "Mystery" } } })",
                    {"odd.json", "class 'Mystery' is not registered"}},
        ProblemCase{"LabelOutsideTheFrames", R"({ "symbols": { "S": { "frames": 3, "labels": { "end": 5 } } } })",
                    {"odd.json", "label 'end' on frame 5"}},
        ProblemCase{"SpanOutsideTheFrames",
                    symbolS(R"({ "symbol": "Kid", "from": 2, "to": 9 })", R"("frames": 3,)"),
                    {"odd.json", "frames 2..9 outside 1..3"}}),
    [](const auto& p) { return std::string(p.param.name); });

// No document is added, so these are the values a library starts with.
TEST(LibraryDefaults, StageAndRootWithoutAManifest) {
  Library lib;
  EXPECT_EQ(lib.rootSymbol(), "AppRoot");
  EXPECT_EQ(lib.stage().width, 800);
  EXPECT_EQ(lib.stage().height, 480);
  EXPECT_EQ(lib.stage().fps, 30);
}

// The directory does not exist, so loading must fail at the manifest, and the message must give
// its full path rather than just the directory.
TEST(LibraryLoad, MissingDirectoryNamesTheManifest) {
  try {
    Library::load("/nonexistent/tobrisen-assets");
    FAIL() << "no error";
  } catch (const AssetError& e) {
    EXPECT_THAT(e.what(), HasSubstr("/nonexistent/tobrisen-assets/manifest.json"));
  }
}

}  // namespace

namespace {

// The chain is the text expected in the message, with quotes and arrows, so it also fixes the
// symbol at which the chain starts.
struct CycleCase {
  const char* name;
  const char* json;
  const char* chain;  // empty: no cycle
};
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class CycleTest : public ::testing::TestWithParam<CycleCase> {};

// A symbol that contains itself could never be built: the loader names the chain instead.
TEST_P(CycleTest, ASymbolThatContainsItselfIsRefusedWithItsChain) {
  Library lib;
  // Adding the document must succeed even when it holds a cycle; the check is a separate call made
  // afterwards.
  lib.addDocument(GetParam().json, "cycle.json");
  // An empty chain has the terminating zero as its first character, which marks the cases that
  // must pass.
  if (!*GetParam().chain) {
    EXPECT_NO_THROW(lib.checkCycles());
    return;
  }
  try {
    lib.checkCycles();
    FAIL() << "no error";
  } catch (const AssetError& e) {
    EXPECT_THAT(e.what(), HasSubstr("cycle.json"));
    EXPECT_THAT(e.what(), HasSubstr("contains itself"));
    EXPECT_THAT(e.what(), HasSubstr(GetParam().chain));
  }
}

// In BelowASoundSymbol the walk can enter from A, but A is not part of the loop, so the chain must
// run from B to C and back to B without it. In SharedChildrenAreNoCycle, C is reached twice from A
// and once through B; meeting a symbol again is an error only when it lies on the path that led
// there. The undefined "Missing" must not upset this check either.
INSTANTIATE_TEST_SUITE_P(
    Cases, CycleTest,
    ::testing::Values(
        CycleCase{"Itself",
                  R"({ "symbols": { "OkButton": { "layers": [ { "items": [ { "name": "me", "symbol": "OkButton" } ] } ] } } })",
                  "'OkButton' -> 'OkButton'"},
        CycleCase{"TwoSymbols",
                  R"({ "symbols": {
                       "Digit": { "layers": [ { "items": [ { "symbol": "Score" } ] } ] },
                       "Score": { "layers": [ { "items": [ { "symbol": "Digit" } ] } ] } } })",
                  "'Digit' -> 'Score' -> 'Digit'"},
        CycleCase{"BelowASoundSymbol",
                  R"({ "symbols": {
                       "A": { "layers": [ { "items": [ { "symbol": "B" } ] } ] },
                       "B": { "layers": [ { "items": [ { "symbol": "C" } ] } ] },
                       "C": { "layers": [ { "items": [ { "art": "x" }, { "symbol": "B" } ] } ] } } })",
                  "'B' -> 'C' -> 'B'"},
        CycleCase{"SharedChildrenAreNoCycle",
                  R"({ "symbols": {
                       "A": { "layers": [ { "items": [ { "symbol": "B" }, { "symbol": "C" }, { "symbol": "C" } ] } ] },
                       "B": { "layers": [ { "items": [ { "symbol": "C" }, { "symbol": "Missing" } ] } ] },
                       "C": {} } })",
                  ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
