#pragma once
// Work finished on other threads, waiting to run on the display thread. Workers post; the
// display thread runs what is pending when its loop passes (the window) or while the driver
// sleeps (headless). Posting can wake the display thread's loop.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace tob {

class CompletionQueue {
 public:
  // Any thread: queues `fn` for the display thread and calls the wake function.
  void post(std::function<void()> fn);
  // Display thread: runs everything posted so far (and what that posts meanwhile is left for the
  // next call); returns how many ran.
  std::size_t runPending();
  // Waits until something is pending or `timeout` has passed; true when something is pending.
  bool waitFor(std::chrono::milliseconds timeout);
  std::size_t pending() const;
  // Called after each post, on the posting thread (the window host's wake()).
  void setWake(std::function<void()> wake);

 private:
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> items_;
  std::function<void()> wake_;
};

}  // namespace tob
