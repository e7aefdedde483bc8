#pragma once
// Per-frame times of the window's loop, one line a frame, for bench/frametimes.sh: the game
// clock when the frame was drawn (ms); then in microseconds the drawing calls (the canvas's
// work: the display tree, rasters, uploads, up to present), the time from the start of drawing
// to the end of present (present waits for the renderer to finish the frame), and the whole
// pass of the loop around that frame (drawing, moving the clock, the events and the background
// work, without the wait for the next due moment). Lines are buffered and reach the file at the
// latest when the log goes.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/TraceLog.h"

namespace tob {

class FrameTimeLog {
 public:
  // The log writing to `path` (its header line first), or null and a trace line when the file
  // cannot be made.
  static std::unique_ptr<FrameTimeLog> open(const std::string& path, TraceLog& log);

  void add(std::int64_t clockMs, std::uint64_t renderUs, std::uint64_t drawUs, std::uint64_t stepUs);

  // Microseconds between two readings of SDL's performance counter.
  static std::uint64_t micros(std::uint64_t from, std::uint64_t to);

 private:
  explicit FrameTimeLog(std::ofstream out) : out_(std::move(out)) {}
  std::ofstream out_;
};

}  // namespace tob
