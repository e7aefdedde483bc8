#pragma once
// Opens an address outside the game in a new window ("_blank") of the system browser.
#include <string>

#include "engine/DisplayObject.h"

namespace tob::game {

class ExternalLink {
 public:
  // Opens `url` through the program's browser; `from` is the control that asked (for the trace
  // log). Refused addresses and a missing browser leave a trace line only.
  static bool open(const DisplayObject& from, const std::string& url);
};

}  // namespace tob::game
