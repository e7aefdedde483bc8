/*
 * Passes the address to the browser in Services and returns its answer; with no browser it returns
 * false, tracing if `from` has a runtime.
 */
#include "ExternalLink.h"

#include "Services.h"
#include "engine/Runtime.h"

namespace tob::game {

bool ExternalLink::open(const DisplayObject& from, const std::string& url) {
  auto& browser = Services::get().browser;
  if (!browser) {
    if (Runtime* rt = from.runtime()) rt->trace("link " + from.name() + ": no browser to open " + url);
    return false;
  }
  return browser->open(url, "_blank");
}

}  // namespace tob::game
