/*
 * Reduces each wish to a bare language code and returns the first that has a string table.
 */
#include "app/LanguageChoice.h"

#include <cctype>

namespace tob::game {

std::optional<std::string> LanguageChoice::match(const std::string& locale, const StringTable& tables) {
  std::string code;
  for (char c : locale) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    // The cast matters because tolower is undefined for negative char values. "fr_CA" stops at the
    // underscore and gives "fr".
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // An empty wish yields no code, so choose moves on to the next source.
  if (!code.empty() && tables.has(code)) return code;
  return std::nullopt;
}

std::string LanguageChoice::choose(const LanguageWishes& wishes, const StringTable& tables, std::string* why) {
  auto say = [&](const std::string& s) {
    if (why) *why = s;
  };
  if (auto c = match(wishes.asked, tables)) {
    say("asked for on the command line");
    return *c;
  }
  if (auto c = match(wishes.saved, tables)) {
    say("the saved setting");
    return *c;
  }
  for (const auto& l : wishes.preferred)
    if (auto c = match(l, tables)) {
      say("the system's locale " + l);
      return *c;
    }
  say("no preferred locale has a table");
  return tables.fallback();
}

}  // namespace tob::game
