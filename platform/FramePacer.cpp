/*
 * Spaces frames by comparing the current ticks with the last draw plus a whole-millisecond
 * interval.
 */
#include "platform/FramePacer.h"

namespace tob {

void FramePacer::setRefresh(int hz) {
  if (hz <= 0) hz = kDefaultHz;
  // 60 Hz gives 17 ms, not 16.
  interval_ = (1000 + hz - 1) / hz;
}

std::int64_t FramePacer::wait(std::uint64_t ticks) const {
  if (!drawn_ || ticks >= last_ + static_cast<std::uint64_t>(interval_)) return 0;
  return static_cast<std::int64_t>(last_ + static_cast<std::uint64_t>(interval_) - ticks);
}

}  // namespace tob
