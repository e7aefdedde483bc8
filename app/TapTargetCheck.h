#pragma once
// What a finger on a phone needs, checked by `tobrisen --check-assets`: every object that takes a
// tap (pick-ups, triggers, hotspots, the invisible hit areas, buttons: close crosses, arrows, the
// bag's controls) takes it on at least 44 x 44 stage pixels, and every text that carries a digit
// (a code, a count) stands at least 14 stage pixels high (its figures are 0.79 of its size). Sizes are read from the library as placed
// from the root down: art that lets the pointer through does not count.
#include <string>
#include <vector>

#include "engine/Library.h"

namespace tob::game {

class TapTargetCheck {
 public:
  static constexpr double kMinTap = 44;       // stage pixels, each way
  static constexpr double kMinDigitText = 14;  // stage pixels of a figure's height

  // One line per object or text below its size, naming where it stands.
  static std::vector<std::string> check(const Library& library);
};

}  // namespace tob::game
