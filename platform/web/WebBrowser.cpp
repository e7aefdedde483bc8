/*
 * Asks the browser for a page through window.open and turns the answer into launch()'s result.
 */
#include "platform/web/WebBrowser.h"

#include <emscripten/emscripten.h>

namespace {

// 1 when the browser opened the page, 0 when it refused.
EM_JS(int, tob_open_page, (const char* url, const char* target), {
  var w = null;
  try {
    w = window.open(UTF8ToString(url), UTF8ToString(target));
  } catch (e) {
    return 0;
  }
  if (!w) return 0;
  try {
    // Cuts the new page's link back to the game; if this throws, the page still counts as opened.
    w.opener = null;
  } catch (e) {
  }
  return 1;
});

}  // namespace

namespace tob {

bool WebBrowser::launch(const std::string& url, const std::string& target) {
  if (!tob_open_page(url.c_str(), target.c_str())) {
    log().trace("browser: the browser did not open " + url + " (a pop-up blocker?)");
    return false;
  }
  log().trace("browser: opened " + url + " (" + target + ")");
  return true;
}

}  // namespace tob
