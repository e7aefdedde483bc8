/*
 * Keeps a registration as a flag and a trace line; the flag, once set, never goes back.
 */
#include "platform/LocalPushService.h"

namespace tob {

void LocalPushService::init(const std::string& appId, const std::string& projectNumber, bool option) {
  registered_ = true;
  log_.note("push: registered app " + appId + " with messaging project " + projectNumber + " (option " +
             (option ? "true" : "false") + ")");
}

}  // namespace tob
