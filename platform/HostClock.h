#pragma once
// How much wall time moves the game's clock at each pass of the window's loop. Wall time that
// passes while the clock may not move on (drawing between a replay's zero-time commands, or a
// step cut short at the end of a replayed wait) is owed, not lost: the next wait spends it
// first, so a replay keeps real time. In free play a stall of more than kMaxStepMs (a suspended
// machine, a debugger) is dropped rather than raced through.
#include <cstdint>

namespace tob {

class HostClock {
 public:
  static constexpr std::int64_t kMaxStepMs = 1000;  // the most one step moves, and the most owed

  // Counts from wall time `ticks` (milliseconds), owing nothing.
  void restart(std::uint64_t ticks) { last_ = ticks; }
  // Wall time passed and not yet given to the game clock, at `ticks` (at most kMaxStepMs).
  std::int64_t pending(std::uint64_t ticks) const;
  // The milliseconds to move the game clock by at `ticks`, at most `limit`. What is left over is
  // owed to the next step when `keepRest` (a replay), else dropped.
  std::int64_t step(std::uint64_t ticks, std::int64_t limit, bool keepRest);

 private:
  std::uint64_t last_ = 0;  // the wall time up to which the game clock has been moved
};

}  // namespace tob
