#pragma once
// Checks every text the player reads against the real font, in every language: each glyph is
// in the font, and each text placed by key, or filled by the game with the keys it `shows`, has
// a box and fits it at no less than kSmallest of its size (a text that would need to shrink
// further wants shorter words in that language). A {name} in a text is measured filled with
// each "name.*" text of its table ("Look in {place}." with every place).
#include <string>
#include <vector>

#include "engine/Library.h"

namespace tob {

class TextCheck {
 public:
  static constexpr double kSmallest = 0.8;

  // One line per problem; none when every text is fine. Starts SDL_ttf for itself if needed.
  static std::vector<std::string> problems(const Library& library);
};

}  // namespace tob
