#include "platform/WorkerPool.h"

#include <SDL_thread.h>

namespace tob {

WorkerPool::WorkerPool(std::size_t threads) {
  // SDL frees its per-thread state (the error text of a failed decode) only on threads that it
  // started itself; these threads free it as they end.
  for (std::size_t i = 0; i < (threads ? threads : 1); ++i)
    threads_.emplace_back([this] {
      loop();
      SDL_TLSCleanup();
    });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::submit(Job job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::size_t WorkerPool::busy() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size() + running_;
}

void WorkerPool::loop() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
    }
    job(stopping_);
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
  }
}

}  // namespace tob
