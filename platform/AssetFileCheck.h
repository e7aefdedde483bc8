#pragma once
// What `--check-assets` finds in the files themselves: every picture, sound and font the library
// names is a regular file within its limit that decodes (an SVG that rasterises, a WAV that
// SDL reads, a font that draws a line of text). Names the art, sound or font and its file.
#include <string>
#include <vector>

#include "engine/Library.h"

namespace tob {

class AssetFileCheck {
 public:
  static std::vector<std::string> check(const Library& library);
};

}  // namespace tob
