#pragma once
// The push-notification service of a desktop: there is no push server to reach, so the
// registration is only recorded in the trace log.
#include "engine/PushService.h"
#include "engine/TraceLog.h"

namespace tob {

class LocalPushService : public PushService {
 public:
  explicit LocalPushService(TraceLog& log) : log_(log) {}
  void init(const std::string& appId, const std::string& projectNumber, bool option) override;
  bool registered() const { return registered_; }

 private:
  TraceLog& log_;
  bool registered_ = false;
};

}  // namespace tob
