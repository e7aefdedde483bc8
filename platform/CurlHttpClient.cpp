/*
 * Runs each download as a worker job that blocks in the transfer, then queues a closure carrying
 * the result, so `done` runs where the queue is drained, not on the worker.
 */
#include "platform/CurlHttpClient.h"

#include "platform/CurlTransfer.h"

namespace tob {

CurlHttpClient::CurlHttpClient(CompletionQueue& completions) : completions_(completions), workers_(kThreads) {
  CurlTransfer::globalInit();
}

void CurlHttpClient::get(const std::string& url, const HttpLimits& limits, Done done) {
  CompletionQueue* queue = &completions_;
  workers_.submit([url, limits, done = std::move(done), queue](const std::atomic<bool>& stopping) {
    HttpResult r = CurlTransfer::fetch(url, limits, stopping);
    // A transfer cut short by stopping would otherwise be reported as a failed download.
    if (stopping) return;
    queue->post([done, r = std::move(r)] { done(r); });
  });
}

}  // namespace tob
