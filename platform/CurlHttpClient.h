#pragma once
// Downloads with libcurl on worker threads; each answer is posted to the display thread's
// completion queue. Destroying the client gives up running transfers and drops the answers
// not posted yet.
#include <cstddef>

#include "engine/HttpClient.h"
#include "platform/CompletionQueue.h"
#include "platform/WorkerPool.h"

namespace tob {

class CurlHttpClient : public HttpClient {
 public:
  static constexpr std::size_t kThreads = 4;  // downloads at once
  // Answers go to `completions`, which must outlive the client.
  explicit CurlHttpClient(CompletionQueue& completions);

  void get(const std::string& url, const HttpLimits& limits, Done done) override;
  // Downloads queued or running.
  std::size_t busy() const { return workers_.busy(); }

 private:
  CompletionQueue& completions_;
  WorkerPool workers_;
};

}  // namespace tob
