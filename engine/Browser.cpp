/*
 * Passes an address to launch only if isWebAddress accepts it; a refused one is logged, cut after
 * 200 characters.
 */
#include "Browser.h"

#include "WebAddress.h"

namespace tob {

bool Browser::open(const std::string& url, const std::string& target) {
  if (!isWebAddress(url)) {
    std::string shown = url.size() > 200 ? url.substr(0, 200) + "..." : url;
    log_.trace("browser: refused to open '" + shown + "': only http and https addresses are opened");
    return false;
  }
  return launch(url, target);
}

}  // namespace tob
