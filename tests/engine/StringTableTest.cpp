// Texts placed by key: read in the current language, falling back on the first table, switched
// at run time on everything on the stage; and the library's checks of keys and tables.
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/TextObject.h"

namespace tobtest {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// "late" stands on frame 2 alone, so a test can switch the language before going there; "num"
// carries plain text and no key, so a switch must leave it as it is.
const char* kSign = R"({
  "fonts": { "main": "fonts/main.ttf" },
  "symbols": { "Sign": { "frames": 2, "layers": [ { "items": [
    { "name": "word", "key": "sign.open", "box": [200, 30] },
    { "name": "late", "key": "sign.closed", "from": 2, "to": 2 },
    { "name": "num", "text": "42" } ] } ] } }
})";

class StringTableTest : public EngineFixture {
 protected:
  // The sink is set before the document and the tables are loaded, so what they trace is kept too.
  // English goes in first, which makes it both the starting language and the table to fall back
  // on. German has no sign.closed, which the fallback tests rely on.
  StringTableTest() {
    std::vector<std::string> lines;
    log.setSink([this](const std::string& l) { traced.push_back(l); });
    load(kSign);
    lib.strings().addLanguage("en", R"({"sign.open": "Open", "sign.closed": "Closed"})", "en.json");
    lib.strings().addLanguage("de", R"({"sign.open": "Offen"})", "de.json");
  }
  // When the cast gives null, the answer is a message holding the path, so a comparison fails with
  // a readable reason instead of reading through a null pointer.
  std::string textAt(const std::string& path) {
    auto* t = dynamic_cast<tob::TextObject*>(at(path));
    return t ? t->text() : "(no text at " + path + ")";
  }
  std::vector<std::string> traced;
};

TEST_F(StringTableTest, StartsInTheFirstLanguage) {
  show("Sign");
  EXPECT_EQ(rt().language(), "en");
  EXPECT_EQ(textAt("main.word"), "Open");
  EXPECT_EQ(textAt("main.num"), "42");
}

TEST_F(StringTableTest, SwitchingRereadsTextsOnStageAndTextsMadeLater) {
  auto sign = show("Sign");
  ASSERT_TRUE(rt().setLanguage("de"));
  EXPECT_EQ(rt().language(), "de");
  EXPECT_EQ(textAt("main.word"), "Offen");
  EXPECT_EQ(textAt("main.num"), "42");
  // A text the German table lacks shows the English words.
  sign->gotoAndStop(2);
  EXPECT_EQ(textAt("main.late"), "Closed");
  ASSERT_TRUE(rt().setLanguage("en"));
  EXPECT_EQ(textAt("main.word"), "Open");
}

TEST_F(StringTableTest, UnknownLanguageChangesNothing) {
  show("Sign");
  EXPECT_FALSE(rt().setLanguage("xx"));
  EXPECT_EQ(rt().language(), "en");
  EXPECT_EQ(textAt("main.word"), "Open");
}

TEST_F(StringTableTest, AKeyNoTableHasShowsTheKeyAndIsTracedOnce) {
  EXPECT_EQ(rt().text("nowhere"), "nowhere");
  EXPECT_EQ(rt().text("nowhere"), "nowhere");
  int lines = 0;
  // Each line naming the key adds 1 and the others add 0, so two lookups of the same key must
  // still add up to one.
  for (const auto& l : traced) lines += l.find("nowhere") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(StringTableTest, TextsMadeByCodeFollowTheLanguage) {
  auto t = rt().makeText("sign.open", tob::TextStyle{});
  rt().stage().addChild(t);
  EXPECT_EQ(t->text(), "Open");
  // The default style passed in comes back with the font "main", the one declared in kSign.
  EXPECT_EQ(t->style().font, "main");
  rt().setLanguage("de");
  EXPECT_EQ(t->text(), "Offen");
}

// A placed text the game sets by key, with a placeholder filled by another key's words: both
// follow the language, and a text set empty stays empty.
TEST_F(StringTableTest, TextsShownByKeyWithAFilledPlaceholderFollowTheLanguage) {
  lib.strings().addLanguage("fr", R"({"sign.open": "Ouvert", "sign.closed": "Fermé"})", "fr.json");
  lib.strings().addLanguage("es", R"({"sign.open": "Abierto", "sign.closed": "{shop} {shop}: {none}"})", "es.json");
  show("Sign");
  auto* num = dynamic_cast<tob::TextObject*>(at("main.num"));
  ASSERT_NE(num, nullptr);
  // The map gives keys, not words: {shop} is filled from sign.open and looked up again at a
  // switch, so in Spanish both places read Abierto. {none} points to a key in no table and reads
  // as that key.
  rt().showText(*num, "sign.closed", {{"shop", "sign.open"}, {"none", "sign.nowhere"}});
  EXPECT_EQ(num->text(), "Closed");
  rt().setLanguage("es");
  EXPECT_EQ(num->text(), "Abierto Abierto: sign.nowhere");
  rt().setLanguage("de");  // German lacks the key: the English words
  EXPECT_EQ(num->text(), "Closed");
  // The empty key clears the text's own key along with its words, so the switch to French has
  // nothing to look up.
  rt().showText(*num, "");
  rt().setLanguage("fr");
  EXPECT_EQ(num->text(), "");
  EXPECT_EQ(num->key(), "");
}

TEST_F(StringTableTest, LibraryReportsKeysMissingInALanguageAndWordsWithoutKeys) {
  load(R"({ "symbols": { "Odd": { "layers": [ { "items": [
    { "name": "raw", "text": "Hello" }, { "name": "ghost", "key": "sign.nowhere" },
    { "name": "filled", "text": "", "shows": ["sign.*", "card.*"] } ] } ] } } })", "odd.json");
  auto lines = lib.problems(classes, false);
  // True when one single line holds all the parts, so a file name from one problem and a key from
  // another can't pass for a match.
  auto has = [&](std::vector<const char*> parts) {
    for (const auto& l : lines) {
      bool all = true;
      for (const char* p : parts) all = all && l.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  };
  EXPECT_TRUE(has({"odd.json", "'raw'", "Hello", "key"})) << ::testing::PrintToString(lines);
  // A key in no table is reported per language, so the same item has a line for en.json and
  // another for de.json.
  EXPECT_TRUE(has({"'ghost'", "sign.nowhere", "en.json"})) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has({"'ghost'", "sign.nowhere", "de.json"})) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has({"'late'", "sign.closed", "de.json"})) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has({"de.json", "key 'sign.closed' is missing"})) << ::testing::PrintToString(lines);
  EXPECT_FALSE(has({"'num'"})) << "digits are no words";
  // A pattern is satisfied by keys that match it: sign.* finds sign.open and sign.closed, while
  // card.* finds none and is reported.
  EXPECT_TRUE(has({"'filled'", "shows 'card.*'", "en.json"})) << ::testing::PrintToString(lines);
  EXPECT_FALSE(has({"shows 'sign.*'"})) << ::testing::PrintToString(lines);
}

TEST_F(StringTableTest, ATranslationWithAKeyEnglishLacksIsReported) {
  lib.strings().addLanguage("fr", R"({"sign.open": "Ouvert", "sign.closed": "Fermé", "sign.extra": "En plus"})", "fr.json");
  auto lines = lib.problems(classes, false);
  EXPECT_THAT(lines, Contains(HasSubstr("fr.json: key 'sign.extra' is not in en.json")));
}

TEST(StringTableDocument, RejectsWhatIsNoTableOfTexts) {
  // The three documents fail differently: valid JSON that is no object, an object with a value
  // that is no string, and text that does not parse. After each, the language must not be left
  // registered.
  for (const char* bad : {"[1, 2]", R"({"a": 3})", "{not json"}) {
    tob::StringTable t;
    EXPECT_THROW(t.addLanguage("en", bad, "en.json"), tob::AssetError) << bad;
    EXPECT_FALSE(t.has("en")) << bad;
  }
}

// With a measure of 10 units a character and a line 20 high.
class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A character is half the font size wide. Past the wrap width the lines are rounded up: 30
    // characters at 20 measure 300, which at width 100 gives 3 lines, 60 high. With width 0
    // nothing wraps.
    tob::TextObject::setMeasure([](const tob::TextStyle& s, const std::string& t) {
      double w = s.size / 2 * static_cast<double>(t.size());
      if (s.width > 0 && w > s.width) return tob::Point{s.width, std::ceil(w / s.width) * s.size};
      return tob::Point{w, s.size};
    });
  }
  // The measure belongs to the class, not to one text, so it would carry over into later tests if
  // it were not taken away.
  void TearDown() override { tob::TextObject::setMeasure(nullptr); }
};

// Ten characters at 20 fill the box width of 100 exactly, so a text equal to its box counts as
// fitting.
TEST_F(TextFitTest, ATextThatFitsKeepsItsSize) {
  tob::TextStyle s;
  s.size = 20;
  s.boxW = 100;
  s.boxH = 30;
  tob::TextObject t("ten chars!", s);  // 100 wide
  EXPECT_DOUBLE_EQ(t.style().size, 20);
}

// Size 10 is the largest that fits, 20 characters of 5 units each; the bound of 9 catches
// shrinking too far. The shorter text returns to 20, so fitting starts from the size asked for and
// not from the last shrunken one.
TEST_F(TextFitTest, ATextTooLongForItsBoxShrinksUntilItFits) {
  tob::TextStyle s;
  s.size = 20;
  s.boxW = 100;
  tob::TextObject t("twenty characters...", s);  // 200 wide at 20
  EXPECT_LE(t.size().x, 100.01);
  EXPECT_GT(t.style().size, 9);
  t.setText("short");
  EXPECT_DOUBLE_EQ(t.style().size, 20);
}

// At size s the 30 characters run 15 * s wide: 13.3 gives two lines, 26.7 high, and just above
// that a third line takes the height past 40. The single line fits at 20 and leaves 20 spare
// units, split above and below.
TEST_F(TextFitTest, AWrappedTextShrinksToItsBoxHeightAndCentresInIt) {
  tob::TextStyle s;
  s.size = 20;
  s.width = 100;
  s.boxW = 100;
  s.boxH = 40;
  s.middle = true;
  tob::TextObject t(std::string(30, 'x'), s);  // three lines at 20: 60 high
  EXPECT_LE(t.size().y, 40.01);
  tob::TextObject one("one line", s);
  EXPECT_DOUBLE_EQ(one.style().size, 20);
  EXPECT_DOUBLE_EQ(one.top(), 10);  // (40 - 20) / 2
  EXPECT_DOUBLE_EQ(one.ownRect().y, 10);
}

// Eleven characters at 20 wrap into two lines, 40 high in a box one line high; at 100 / 11 * 2
// = 18.2 they stand on one line, and they are drawn that large, not at half their size.
TEST_F(TextFitTest, AWrappedTextJustOverALineShrinksOnlyAsFarAsItMust) {
  tob::TextStyle s;
  s.size = 20;
  s.width = 100;
  s.boxW = 100;
  s.boxH = 20;
  tob::TextObject t("eleven char", s);
  EXPECT_LE(t.size().y, 20.01);
  EXPECT_GT(t.style().size, 17.5);
  EXPECT_LE(t.style().size, 100.0 / 11 * 2 + 0.01);
}

}  // namespace
}  // namespace tobtest
