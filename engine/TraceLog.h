#pragma once
// The runtime's trace log: diagnostic lines for developers, never shown to the player.
#include <functional>
#include <string>
#include <vector>

namespace tob {

class TraceLog {
 public:
  using Sink = std::function<void(const std::string&)>;
  // Writes a line to every sink (standard error by default) and keeps the last lines. Control
  // characters in it are escaped: a line never splits.
  void trace(const std::string& line);
  void setSink(Sink s) { sink_ = std::move(s); }
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  Sink sink_;
  std::vector<std::string> lines_;
};

}  // namespace tob
