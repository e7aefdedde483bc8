#pragma once
// Decodes a downloaded picture file with SDL_image, within limits: a file that is no PNG, JPEG,
// GIF or BMP, or whose picture is past kMaxSide, fails; pictures are kept at most kKeptSide
// pixels on their longer side (thumbnails are shown small). Any thread.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/SdlPtr.h"

namespace tob {

class PictureDecoder {
 public:
  static constexpr std::size_t kMaxBytes = 2u << 20;  // of a picture file
  static constexpr int kMaxSide = 1024;                // of the picture in the file
  static constexpr int kKeptSide = 256;                // of the picture kept in memory

  // The picture, or null with the reason in `error`.
  static SurfacePtr decode(std::string_view bytes, std::string& error);
};

}  // namespace tob
