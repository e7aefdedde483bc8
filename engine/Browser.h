#pragma once
// The system browser. Only web addresses (http, https) are opened; any other address is refused
// with a trace line. No address opens more than once in kRepeatMs, whatever taps arrive: a burst
// of taps opens one window. The platform decides how a page is opened (or, headless, only logged).
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "TraceLog.h"

namespace tob {

class Browser {
 public:
  explicit Browser(TraceLog& log) : log_(log) {}
  virtual ~Browser() = default;
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  static constexpr std::int64_t kRepeatMs = 2000;
  using Clock = std::function<std::int64_t()>;  // milliseconds

  // Opens `url` in a new window (`target`, "_blank") of the system browser. False when the
  // address is refused, opened less than kRepeatMs ago, or the system cannot open it; each
  // leaves a trace line.
  bool open(const std::string& url, const std::string& target = "_blank");
  // The clock that spaces the openings (the game's, where there is one; else the wall clock).
  void setClock(Clock clock) { clock_ = std::move(clock); }

 protected:
  // Opens a checked web address.
  virtual bool launch(const std::string& url, const std::string& target) = 0;
  TraceLog& log() { return log_; }

 private:
  TraceLog& log_;
  Clock clock_;
  std::map<std::string, std::int64_t> lastOpened_;  // by address
};

}  // namespace tob
