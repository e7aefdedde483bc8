#pragma once
// A few background threads that run jobs (downloads) in the order they came. A job gets a flag
// that turns true when the pool is being destroyed, so that a long transfer can give up; the
// destructor waits for the threads, and jobs not started by then are dropped.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tob {

class WorkerPool {
 public:
  using Job = std::function<void(const std::atomic<bool>& stopping)>;
  explicit WorkerPool(std::size_t threads);  // starts the threads (at least one)
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void submit(Job job);  // any thread; dropped once the pool is stopping
  // Jobs queued or running.
  std::size_t busy() const;

 private:
  void loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::size_t running_ = 0;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

}  // namespace tob
