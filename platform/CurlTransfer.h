#pragma once
// One blocking HTTP(S) GET with libcurl, for a worker thread: http and https only (redirects
// too), at most `maxRedirects` redirects, connect and total timeouts, the body capped at
// `maxBytes`, and given up as soon as `stopping` turns true.
#include <atomic>
#include <string>

#include "engine/HttpClient.h"

namespace tob {

class CurlTransfer {
 public:
  // Starts libcurl for the process; call once on the main thread before any transfer.
  static void globalInit();
  static HttpResult fetch(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stopping);
};

}  // namespace tob
