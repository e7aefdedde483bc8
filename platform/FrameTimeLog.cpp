/*
 * Writes one space-separated line per frame under a header naming the columns, and converts
 * performance counter readings to microseconds. An existing file is emptied when the log opens.
 */
#include "platform/FrameTimeLog.h"

#include <SDL.h>

namespace tob {

std::unique_ptr<FrameTimeLog> FrameTimeLog::open(const std::string& path, TraceLog& log) {
  std::ofstream out(path, std::ios::trunc);
  if (!out) {
    log.trace("cannot write the frame times to " + path + "; they are not recorded");
    return nullptr;
  }
  out << "clock_ms render_us draw_us step_us\n";
  return std::unique_ptr<FrameTimeLog>(new FrameTimeLog(std::move(out)));
}

void FrameTimeLog::add(std::int64_t clockMs, std::uint64_t renderUs, std::uint64_t drawUs, std::uint64_t stepUs) {
  out_ << clockMs << ' ' << renderUs << ' ' << drawUs << ' ' << stepUs << '\n';
}

std::uint64_t FrameTimeLog::micros(std::uint64_t from, std::uint64_t to) {
  static const std::uint64_t perSecond = SDL_GetPerformanceFrequency();
  // Multiplying first keeps fractions of a second: 50,000 ticks at 10 MHz give 5000. Readings that
  // are equal or reversed give 0.
  return to > from ? (to - from) * 1000000 / perSecond : 0;
}

}  // namespace tob
