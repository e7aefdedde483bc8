#pragma once
// The system browser. Only web addresses (http, https) are opened; any other address is refused
// with a trace line. The platform decides how a page is opened (or, headless, only logged).
#include <string>

#include "TraceLog.h"

namespace tob {

class Browser {
 public:
  explicit Browser(TraceLog& log) : log_(log) {}
  virtual ~Browser() = default;
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  // Opens `url` in a new window (`target`, "_blank") of the system browser. False when the
  // address is refused or the system cannot open it; both leave a trace line.
  bool open(const std::string& url, const std::string& target = "_blank");

 protected:
  // Opens a checked web address.
  virtual bool launch(const std::string& url, const std::string& target) = 0;
  TraceLog& log() { return log_; }

 private:
  TraceLog& log_;
};

}  // namespace tob
