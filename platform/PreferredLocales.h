#pragma once
// The languages the system's user prefers, best first, as "de-DE", "fr", "es-419"... The
// desktop asks SDL (the system locale); in the browser SDL reads navigator.languages.
#include <string>
#include <vector>

namespace tob {

std::vector<std::string> preferredLocales();

}  // namespace tob
