#pragma once
// The format and pixel size of a picture, read from its first bytes without decoding it, so that
// a small file that would decode to a huge picture is refused before it takes the memory. The size
// is the one the decoder allocates: for a GIF the largest of its screen and of every frame. A file
// that would lead the decoder astray is named damaged.
#include <optional>
#include <string>
#include <string_view>

namespace tob {

struct ImageHeader {
  std::string format;  // "png", "jpeg", "gif" or "bmp"
  int width = 0, height = 0;
  std::string damage;  // why the decoder must not be given the file, or empty

  // The header of a PNG, JPEG, GIF or BMP file, or nothing for any other (or a broken) file.
  static std::optional<ImageHeader> read(std::string_view bytes);
};

}  // namespace tob
