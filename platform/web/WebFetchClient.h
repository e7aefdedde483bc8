#pragma once
// Downloads through the browser (emscripten_fetch): each answer is posted to the completion
// queue that the page's loop empties. The browser decides what may be read: a host that does not
// allow this page's origin (CORS) gives a failed download, as does a network error or the
// timeout. The browser follows redirects by its own rules; a body past `maxBytes` fails once it
// has arrived. Answers that come after the client is gone are dropped.
#include <memory>

#include "engine/HttpClient.h"
#include "platform/CompletionQueue.h"

namespace tob {

class WebFetchClient : public HttpClient {
 public:
  // Answers go to `completions`, which must outlive the client.
  explicit WebFetchClient(CompletionQueue& completions);
  ~WebFetchClient() override;
  WebFetchClient(const WebFetchClient&) = delete;
  WebFetchClient& operator=(const WebFetchClient&) = delete;

  void get(const std::string& url, const HttpLimits& limits, Done done) override;

 private:
  CompletionQueue& completions_;
  std::shared_ptr<bool> alive_;  // false once the client is gone
};

}  // namespace tob
