#pragma once
// Which language the game starts in: the one asked for on the command line, else the player's
// saved choice, else the first of the system's preferred locales that a string table serves,
// else the first table's (English).
#include <optional>
#include <string>
#include <vector>

#include "engine/StringTable.h"

namespace tob::game {

struct LanguageWishes {
  std::string asked;                    // --lang CODE; empty when not given
  std::string saved;                    // the saved setting; empty when none
  std::vector<std::string> preferred;   // the system's locales, best first ("de-DE", "fr_CA")
};

class LanguageChoice {
 public:
  // The table code that serves a locale ("de-DE", "de_AT", "DE" -> "de"), or nothing.
  static std::optional<std::string> match(const std::string& locale, const StringTable& tables);
  // The language to start in; `why` says where it came from, for the trace log.
  static std::string choose(const LanguageWishes& wishes, const StringTable& tables, std::string* why = nullptr);
};

}  // namespace tob::game
