/*
 * Passes an address to the platform's launch only after two gates, the web-address check and then
 * a per-address time limit.
 */
#include "Browser.h"

#include <chrono>

#include "WebAddress.h"

namespace tob {

bool Browser::open(const std::string& url, const std::string& target) {
  if (!isWebAddress(url)) {
    std::string shown = url.size() > 200 ? url.substr(0, 200) + "..." : url;
    log_.trace("browser: refused to open '" + shown + "': only http and https addresses are opened");
    return false;
  }
  std::int64_t now = clock_ ? clock_()
                            : std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
  auto last = lastOpened_.find(url);
  if (last != lastOpened_.end() && now - last->second < kRepeatMs) {
    log_.trace("browser: " + url + " was opened " + std::to_string(now - last->second) + " ms ago; not again");
    return false;
  }
  // Stamped before launch, so a failed launch also holds off repeats; a refused repeat keeps the
  // old stamp, so taps at 0, 1500 and 2000 ms launch at 0 and 2000.
  lastOpened_[url] = now;
  return launch(url, target);
}

}  // namespace tob
