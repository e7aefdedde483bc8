/*
 * Records and logs each URL instead of opening it, and reports success.
 */
#include "platform/HeadlessBrowser.h"

namespace tob {

bool HeadlessBrowser::launch(const std::string& url, const std::string& target) {
  opened_.push_back(url);
  log().note("browser: would open " + url + " in " + target);
  return true;
}

}  // namespace tob
