#pragma once
// A push-notification service: the application registers once at start-up.
#include <string>

namespace tob {

class PushService {
 public:
  virtual ~PushService() = default;
  // Registers this device for `appId` and the messaging project `projectNumber`; `option` is
  // passed to the service as it is. May throw; the answer is not used.
  virtual void init(const std::string& appId, const std::string& projectNumber, bool option) = 0;
};

}  // namespace tob
