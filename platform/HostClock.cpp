#include "platform/HostClock.h"

#include <algorithm>

namespace tob {

std::int64_t HostClock::pending(std::uint64_t ticks) const {
  if (ticks <= last_) return 0;
  return std::min<std::int64_t>(static_cast<std::int64_t>(ticks - last_), kMaxStepMs);
}

std::int64_t HostClock::step(std::uint64_t ticks, std::int64_t limit, bool keepRest) {
  // A debt older than kMaxStepMs is a stall: its oldest part goes.
  if (ticks > last_ + kMaxStepMs) last_ = ticks - kMaxStepMs;
  std::int64_t moved = std::clamp<std::int64_t>(pending(ticks), 0, std::max<std::int64_t>(limit, 0));
  last_ = keepRest ? last_ + static_cast<std::uint64_t>(moved) : std::max(last_, ticks);
  return moved;
}

}  // namespace tob
