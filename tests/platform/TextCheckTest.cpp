// Every text the player reads, in every language, measured with the shipped font at its size
// against its box; and what the check says of a text that overflows, lacks a glyph or a box.
#include <gmock/gmock.h>

#include "engine/Library.h"
#include "platform/TextCheck.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

TEST(TextCheck, EveryShippedTextFitsItsBoxInEveryLanguage) {
  tob::Library lib = tob::Library::load(TOBRISEN_ASSETS);
  ASSERT_GE(lib.strings().languages().size(), 4u);
  EXPECT_THAT(tob::TextCheck::problems(lib), IsEmpty());
}

TEST(TextCheck, NamesAnOverflowAMissingGlyphAndAMissingBox) {
  tob::Library lib = tob::Library::load(TOBRISEN_ASSETS);
  lib.addDocument(R"({ "symbols": { "Odd": { "layers": [ { "items": [
    { "name": "tight", "key": "button.play", "size": 20, "box": [20, 30] },
    { "name": "loose", "key": "button.continue", "size": 20 },
    { "name": "told", "text": "", "shows": ["say.*"], "size": 20, "box": [150, 30] } ] } ] } } })",
                  "odd.json");
  lib.strings().addLanguage("xx", R"({"button.play": "Play on and on", "button.continue": "天",
    "say.it": "Go to {spot}", "spot.near": "it", "spot.far": "the far end of the long road"})", "xx.json");
  auto lines = tob::TextCheck::problems(lib);
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("'tight'"), HasSubstr("in en \"Play\""), HasSubstr("shorten it"))));
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("in xx \"Play on and on\""), HasSubstr("shorten it"))));
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("xx.json"), HasSubstr("button.continue"), HasSubstr("U+5929"))));
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("'loose'"), HasSubstr("has no box"))));
  // A text the game fills by key is measured with each key it shows, each {spot} filled in turn.
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("'told' (say.it)"), HasSubstr("in xx \"Go to the far end of the long road\""),
                                    HasSubstr("shorten it"))));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("\"Go to it\""))));
}

}  // namespace
