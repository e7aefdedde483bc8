#pragma once
// Text that comes from outside the game (a feed, a link, a save file, a file name) made safe to
// write where it must stay one line or valid UTF-8.
#include <string>
#include <string_view>

namespace tob {

class OutsideText {
 public:
  // Control characters written as \n, \r, \t or \xNN, so that the text stays on its line.
  static std::string oneLine(std::string_view text);
  // Valid UTF-8 kept as it is; every byte that is not part of a valid sequence written as \xNN.
  static std::string validUtf8(std::string_view text);
};

}  // namespace tob
