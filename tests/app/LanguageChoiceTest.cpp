// The language the game starts in, from the command line, the saved choice and the system.
#include <gtest/gtest.h>

#include "app/LanguageChoice.h"

namespace {

using tob::game::LanguageChoice;
using tob::game::LanguageWishes;

// Gives LanguageChoice::choose sets of wishes against a table of four languages with no strings in
// them, and compares the code it returns. The cases fix the order of precedence: the language
// asked for, the saved one, the system's locales in turn, then English. A last test reads the
// reason written through the optional final argument.
tob::StringTable tables() {
  tob::StringTable t;
  for (const char* code : {"en", "de", "fr", "es"}) t.addLanguage(code, "{}", std::string(code) + ".json");
  return t;
}

struct ChoiceCase {
  const char* name;
  LanguageWishes wishes;
  const char* wanted;
};
// GoogleTest finds this by overload and prints the case's name in its messages.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, Chooses) {
  EXPECT_EQ(LanguageChoice::choose(GetParam().wishes, tables()), GetParam().wanted);
}

// Wishes are listed as asked, saved, system. Region, encoding and letter case don't prevent a
// match: "fr_CA.UTF-8" gives fr and "DE-at" gives de.
INSTANTIATE_TEST_SUITE_P(
    Wishes, LanguageChoiceTest,
    ::testing::Values(
        ChoiceCase{"nothing_is_english", {}, "en"},
        ChoiceCase{"the_system_locale", {"", "", {"de-DE"}}, "de"},
        ChoiceCase{"the_first_served_locale", {"", "", {"pt-BR", "ja", "fr_CA.UTF-8", "de"}}, "fr"},
        ChoiceCase{"no_served_locale_is_english", {"", "", {"pt-BR", "nl"}}, "en"},
        ChoiceCase{"saved_beats_the_system", {"", "es", {"de-DE"}}, "es"},
        ChoiceCase{"asked_beats_saved", {"fr", "es", {"de-DE"}}, "fr"},
        ChoiceCase{"a_region_asked_for", {"DE-at", "", {}}, "de"},
        ChoiceCase{"an_unknown_saved_value_is_passed_over", {"", "klingon", {"es-419"}}, "es"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageChoiceWhy, SaysWhereTheChoiceCameFrom) {
  std::string why;
  LanguageChoice::choose({"", "", {"es-MX"}}, tables(), &why);
  EXPECT_NE(why.find("es-MX"), std::string::npos) << why;
}

}  // namespace
