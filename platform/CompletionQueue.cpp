/*
 * Passes closures from posting threads to the one that drains them. The mutex guards the list and
 * the wake function, but both the wake function and the closures run after it is released, so they
 * can use the queue themselves without a deadlock.
 */
#include "platform/CompletionQueue.h"

namespace tob {

void CompletionQueue::post(std::function<void()> fn) {
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(std::move(fn));
    wake = wake_;
  }
  posted_.notify_all();
  if (wake) wake();
}

std::size_t CompletionQueue::runPending() {
  std::deque<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping leaves the shared list empty at once, so posters wait only for the swap.
    now.swap(items_);
  }
  for (auto& fn : now) fn();
  return now.size();
}

bool CompletionQueue::waitFor(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return posted_.wait_for(lock, timeout, [this] { return !items_.empty(); });
}

std::size_t CompletionQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return items_.size();
}

void CompletionQueue::setWake(std::function<void()> wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = std::move(wake);
}

}  // namespace tob
