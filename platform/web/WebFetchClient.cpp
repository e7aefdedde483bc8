/*
 * Downloads through emscripten_fetch, one heap-allocated Request per download. get() starts the
 * fetch and passes the Request along as userData; succeeded() or failed() then brings it to
 * answer(), which builds the result, posts done and deletes the Request. The destructor does not
 * cancel running fetches, so the shared alive flag tells answer() whether the client still exists.
 */
#include "platform/web/WebFetchClient.h"

#include <cstring>

#include <emscripten/fetch.h>

#include "engine/WebAddress.h"

namespace tob {

namespace {

// What one download needs when its answer comes.
struct Request {
  HttpClient::Done done;
  std::size_t maxBytes;
  CompletionQueue* completions;
  std::shared_ptr<bool> alive;
};

void answer(emscripten_fetch_t* fetch, bool arrived) {
  auto* request = static_cast<Request*>(fetch->userData);
  HttpResult r;
  r.status = static_cast<long>(fetch->status);
  if (!arrived) {
    r.error = r.status == 0 ? "no answer (network error, timeout, or the host does not allow this page)"
                            : "HTTP " + std::to_string(r.status);
  } else if (r.status < 200 || r.status >= 300) {
    r.error = "HTTP " + std::to_string(r.status);
  } else if (static_cast<std::size_t>(fetch->numBytes) > request->maxBytes) {
    r.error = "the document is larger than " + std::to_string(request->maxBytes) + " bytes";
  } else {
    r.ok = true;
    r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  // Closing releases the fetch's data, so the body is copied out before this.
  emscripten_fetch_close(fetch);
  // The queue need only outlive the client, so its pointer is used only while the flag is true.
  if (*request->alive) request->completions->post([done = std::move(request->done), r = std::move(r)] { done(r); });
  delete request;
}

void succeeded(emscripten_fetch_t* fetch) { answer(fetch, true); }
void failed(emscripten_fetch_t* fetch) { answer(fetch, false); }

}  // namespace

WebFetchClient::WebFetchClient(CompletionQueue& completions)
    : completions_(completions), alive_(std::make_shared<bool>(true)) {}

WebFetchClient::~WebFetchClient() { *alive_ = false; }

void WebFetchClient::get(const std::string& url, const HttpLimits& limits, Done done) {
  if (!isWebAddress(url)) {
    // A refused address is answered through the queue too, so callers get done the same way in
    // both cases.
    completions_.post([done = std::move(done)] {
      HttpResult r;
      r.error = "only http and https addresses are downloaded";
      done(r);
    });
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // 0 means no timeout; a negative limit becomes 0 instead of wrapping to a huge unsigned value.
  attr.timeoutMSecs = static_cast<unsigned long>(limits.totalTimeoutMs > 0 ? limits.totalTimeoutMs : 0);
  attr.onsuccess = succeeded;
  attr.onerror = failed;
  attr.userData = new Request{std::move(done), limits.maxBytes, &completions_, alive_};
  emscripten_fetch(&attr, url.c_str());
}

}  // namespace tob
