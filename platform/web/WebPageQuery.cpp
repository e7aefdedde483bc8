/*
 * Asks the browser for one query parameter and copies the answer out of the malloc buffer that the
 * JavaScript side fills.
 */
#include "platform/web/WebPageQuery.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

namespace {

// The value as a string from malloc, or null.
EM_JS(char*, tob_page_query, (const char* name), {
  var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  var n = lengthBytesUTF8(value) + 1, s = _malloc(n);
  stringToUTF8(value, s, n);
  return s;
});

}  // namespace

namespace tob {

std::optional<std::string> WebPageQuery::get(const std::string& name) {
  char* raw = tob_page_query(name.c_str());
  // Null means that the name is absent; `?seed=` gives an empty string instead.
  if (!raw) return std::nullopt;
  std::string value(raw);
  std::free(raw);
  return value;
}

}  // namespace tob
