/*
 * Reads the language codes from the runtime's string tables, steps through them and passes the
 * chosen one to the runtime.
 */
#include "Languages.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace tob::game {

std::vector<std::string> Languages::offered(const Runtime& runtime) { return runtime.library().strings().languages(); }

std::string Languages::next(const Runtime& runtime, const std::string& code) {
  auto all = offered(runtime);
  if (all.empty()) return code;
  auto it = std::find(all.begin(), all.end(), code);
  // The last code and an unknown one both lead to the first.
  if (it == all.end() || ++it == all.end()) return all.front();
  return *it;
}

void Languages::apply(Runtime& runtime, const std::string& code) { runtime.setLanguage(code); }

}  // namespace tob::game
