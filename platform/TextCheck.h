#pragma once
// Checks every text the player reads against the real font, in every language: each glyph is
// in the font, and each text placed by key has a box and fits it at no less than kSmallest of
// its size (a text that would need to shrink further wants shorter words in that language).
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
