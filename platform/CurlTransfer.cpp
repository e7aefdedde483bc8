/*
 * Performs one blocking GET on a fresh curl handle and turns the outcome into a result holding
 * either the body or a readable error. While curl runs, its callbacks share one sink on the stack:
 * the write callback fills it up to the cap, and the progress callback watches the stop flag
 * through it. Afterwards the sink and curl's code together decide which error is reported.
 */
#include "platform/CurlTransfer.h"

#include <mutex>

#include <curl/curl.h>

#include "engine/WebAddress.h"

namespace tob {

namespace {
struct Sink {
  std::string body;
  std::size_t cap = 0;
  bool overflow = false;
  const std::atomic<bool>* stopping = nullptr;
};

// Returning anything but the size received makes curl stop. A body of exactly `cap` bytes still
// passes; one byte more sets `overflow`, and the chunk that crossed the cap is not kept.
std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  std::size_t n = size * count;
  if (sink->body.size() + n > sink->cap) {
    sink->overflow = true;
    return 0;  // ends the transfer with CURLE_WRITE_ERROR
  }
  sink->body.append(data, n);
  return n;
}

// A nonzero return ends the transfer with CURLE_ABORTED_BY_CALLBACK.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Sink*>(user)->stopping->load() ? 1 : 0;
}
}  // namespace

void CurlTransfer::globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult CurlTransfer::fetch(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stopping) {
  HttpResult r;
  if (!isWebAddress(url)) {
    r.error = "not an http or https address: '" + url.substr(0, 200) + "'";
    return r;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "libcurl cannot start a transfer";
    return r;
  }
  Sink sink;
  sink.cap = limits.maxBytes;
  sink.stopping = &stopping;
  char why[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we run on a worker thread
  // Statuses of 400 and above become errors instead of delivering the error page as a body.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Refuses early when the server declares a length over the limit; the cap in `write` covers
  // bodies whose length is not declared.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // Curl calls the progress callback only when this is 0.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tobrisen");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, why);
  CURLcode code = curl_easy_perform(curl);
  // The status must be read before the cleanup frees the handle; it is filled in for failed
  // transfers too.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_cleanup(curl);

  if (code == CURLE_OK) {
    r.ok = true;
    r.body = std::move(sink.body);
    return r;
  }
  // The flag is checked first because curl reports our own refusal only as a general write error.
  if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
    r.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
  else if (code == CURLE_ABORTED_BY_CALLBACK)
    r.error = "given up: the game is closing";
  else if (code == CURLE_OPERATION_TIMEDOUT)
    r.error = std::string("timed out (") + (why[0] ? why : curl_easy_strerror(code)) + ")";
  else if (code == CURLE_TOO_MANY_REDIRECTS)
    r.error = "more than " + std::to_string(limits.maxRedirects) + " redirects";
  else
    r.error = why[0] ? why : curl_easy_strerror(code);
  return r;
}

}  // namespace tob
