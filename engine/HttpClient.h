#pragma once
// Text downloads over HTTP(S), off the display thread. The answer always comes later, on the
// display thread, never from inside get().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tob {

// What a download may cost before it is given up.
struct HttpLimits {
  std::int64_t connectTimeoutMs = 5000;  // to reach the server
  std::int64_t totalTimeoutMs = 15000;   // for the whole transfer
  std::size_t maxBytes = 256 * 1024;     // of the body
  int maxRedirects = 3;
};

struct HttpResult {
  bool ok = false;
  long status = 0;     // the HTTP status, 0 when no answer came
  std::string body;    // the document when ok
  std::string error;   // why it failed, for the trace log
};

class HttpClient {
 public:
  using Done = std::function<void(const HttpResult&)>;
  virtual ~HttpClient() = default;
  // Starts downloading `url` (http or https only; anything else fails). `done` runs once on the
  // display thread when the download has finished or failed.
  virtual void get(const std::string& url, const HttpLimits& limits, Done done) = 0;
};

}  // namespace tob
