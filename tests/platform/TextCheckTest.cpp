// Every text the player reads, in every language, measured with the shipped font at its size
// against its box; and what the check says of a text that overflows, lacks a glyph or a box.
#include <gmock/gmock.h>

#include "engine/Library.h"
#include "platform/TextCheck.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(TextCheck, EveryShippedTextFitsItsBoxInEveryLanguage) {
  tob::Library lib = tob::Library::load(TOBRISEN_ASSETS);
  ASSERT_GE(lib.strings().languages().size(), 4u);
  EXPECT_THAT(tob::TextCheck::problems(lib), IsEmpty());
}

TEST(TextCheck, NamesAnOverflowAMissingGlyphAndAMissingBox) {
  tob::Library lib = tob::Library::load(TOBRISEN_ASSETS);
  lib.addDocument(R"({ "symbols": { "Odd": { "layers": [ { "items": [
    { "name": "tight", "key": "button.play", "size": 20, "box": [20, 30] },
    { "name": "loose", "key": "button.continue", "size": 20 } ] } ] } } })",
                  "odd.json");
  lib.strings().addLanguage("xx", R"({"button.play": "Play on and on", "button.continue": "天"})", "xx.json");
  auto lines = tob::TextCheck::problems(lib);
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("'tight'"), HasSubstr("in en \"Play\""), HasSubstr("shorten it"))));
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("in xx \"Play on and on\""), HasSubstr("shorten it"))));
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("xx.json"), HasSubstr("button.continue"), HasSubstr("U+5929"))));
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("'loose'"), HasSubstr("has no box"))));
}

}  // namespace
