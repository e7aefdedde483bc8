#pragma once
// How often the window may draw: never more often than the display refreshes. A burst of
// changes (a mouse dragging an item sends a hundred motions a second) is drawn once per refresh,
// its last state; a change after a quiet spell is drawn at once.
#include <cstdint>

namespace tob {

class FramePacer {
 public:
  static constexpr int kDefaultHz = 60;  // when the display does not tell its rate

  // The display's refresh rate in Hz (0 or less: unknown).
  void setRefresh(int hz);
  // Milliseconds from `ticks` until a frame may be drawn (0: now).
  std::int64_t wait(std::uint64_t ticks) const;
  // A frame was drawn at `ticks`.
  void drew(std::uint64_t ticks) { last_ = ticks, drawn_ = true; }
  std::int64_t intervalMs() const { return interval_; }

 private:
  std::int64_t interval_ = (1000 + kDefaultHz - 1) / kDefaultHz;  // rounded up: never faster
  std::uint64_t last_ = 0;
  bool drawn_ = false;
};

}  // namespace tob
