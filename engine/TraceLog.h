#pragma once
// The runtime's trace log: diagnostic lines for developers, never shown to the player.
#include <functional>
#include <string>
#include <vector>

namespace tob {

class TraceLog {
 public:
  using Sink = std::function<void(const std::string&)>;
  // A warning or an error (a damaged save, a missing asset, a failed service): written to the
  // sink (standard error by default) always, and kept among the last lines. Control characters
  // in it are escaped: a line never splits.
  void trace(const std::string& line);
  // A developer's note (a puzzle's counts, "success", service ids, the renderer): kept among the
  // last lines always, written to the sink only when the log is verbose.
  void note(const std::string& line);
  // Off by default, so that a player's terminal shows only what went wrong.
  void setVerbose(bool verbose) { verbose_ = verbose; }
  bool verbose() const { return verbose_; }
  void setSink(Sink s) { sink_ = std::move(s); }
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  // Escapes the line and keeps it; returns what was kept.
  std::string keep(const std::string& text);
  void write(const std::string& line);

  Sink sink_;
  std::vector<std::string> lines_;
  bool verbose_ = false;
};

}  // namespace tob
