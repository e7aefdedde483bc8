#include "TraceLog.h"

#include <cstdio>

#include "OutsideText.h"

namespace tob {

std::string TraceLog::keep(const std::string& text) {
  // Lines often carry outside text (a feed's address, a file name): a control character in it must
  // not start a line of its own.
  std::string line = OutsideText::oneLine(text);
  if (lines_.size() >= 4096) lines_.erase(lines_.begin(), lines_.begin() + 1024);
  lines_.push_back(line);
  return line;
}

void TraceLog::write(const std::string& line) {
  if (sink_)
    sink_(line);
  else
    std::fprintf(stderr, "[trace] %s\n", line.c_str());
}

void TraceLog::trace(const std::string& text) { write(keep(text)); }

void TraceLog::note(const std::string& text) {
  std::string line = keep(text);
  if (verbose_) write(line);
}

bool TraceLog::contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace tob
