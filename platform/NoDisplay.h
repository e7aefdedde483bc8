#pragma once
// Thrown when the game is to open a window and there is no display to open it on.
#include <stdexcept>
#include <string>

namespace tob {

class NoDisplay : public std::runtime_error {
 public:
  explicit NoDisplay(const std::string& why) : std::runtime_error(why) {}
};

}  // namespace tob
