#include "platform/ImageHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/GifCodes.h"

namespace tob {

namespace {
std::uint32_t be16(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 8) | std::uint8_t(b[at + 1]);
}
std::uint32_t be32(std::string_view b, std::size_t at) { return (be16(b, at) << 16) | be16(b, at + 2); }
std::uint32_t le16(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at + 1])) << 8) | std::uint8_t(b[at]);
}
std::int32_t le32(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>((le16(b, at + 2) << 16) | le16(b, at));
}

std::optional<ImageHeader> jpeg(std::string_view b) {
  // Markers up to the first start-of-frame, which holds the size.
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (std::uint8_t(b[at]) != 0xff) return std::nullopt;
    std::uint8_t marker = std::uint8_t(b[at + 1]);
    if (marker == 0xff) {
      ++at;
      continue;
    }
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;
      continue;
    }
    std::size_t length = be16(b, at + 2);
    bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (sof) {
      if (at + 9 > b.size()) return std::nullopt;
      return ImageHeader{"jpeg", int(be16(b, at + 7)), int(be16(b, at + 5)), {}};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

// The decoder makes a picture the size of an image descriptor, which need not agree with the
// logical screen: the size that counts is the largest of the screen and of every frame. Blocks
// are walked as the decoder reads them; stray bytes between blocks are skipped, as it does.
// Each frame's compressed pixels are checked too (GifCodes), and a frame the decoder would skip,
// reading its pixels as blocks where this walk does not, makes the file damaged.
ImageHeader gif(std::string_view b) {
  ImageHeader header{"gif", int(le16(b, 6)), int(le16(b, 8))};
  std::uint32_t w = le16(b, 6), h = le16(b, 8);
  auto colourTable = [](std::uint8_t packed) -> std::size_t {
    return (packed & 0x80) ? 3u * (2u << (packed & 7)) : 0u;
  };
  // Data sub-blocks: a length byte and that many bytes, up to a length of 0. `joined`, when
  // given, gets their bytes.
  auto skipBlocks = [&](std::size_t at, std::string* joined = nullptr) {
    while (at < b.size() && b[at] != 0) {
      if (joined) joined->append(b.substr(std::min(at + 1, b.size()), std::uint8_t(b[at])));
      at += 1 + std::uint8_t(b[at]);
    }
    return at + 1;
  };
  std::size_t at = 13 + (b.size() > 10 ? colourTable(std::uint8_t(b[10])) : 0);
  while (at < b.size()) {
    char block = b[at];
    if (block == ';') break;
    if (block == '!') {
      // The decoder reads a graphic control block whatever its length, an empty one too, and
      // then blocks up to an empty one: after an empty control block it reads one run more.
      std::size_t first = at + 2;
      if (first < b.size() && std::uint8_t(b[at + 1]) == 0xf9)
        at = skipBlocks(first + 1 + std::uint8_t(b[first]));
      else
        at = skipBlocks(first);
    } else if (block == ',') {
      if (at + 10 > b.size()) break;
      std::uint32_t fw = le16(b, at + 5), fh = le16(b, at + 7);
      w = std::max(w, le16(b, at + 1) + fw);
      h = std::max(h, le16(b, at + 3) + fh);
      at += 10 + colourTable(std::uint8_t(b[at + 9]));
      if (at >= b.size()) break;
      std::string pixels;
      int minBits = std::uint8_t(b[at]);
      at = skipBlocks(at + 1, &pixels);
      if (header.damage.empty() && (fw == 0 || fh == 0)) header.damage = "a frame of no pixels";
      if (header.damage.empty() && !GifCodes::sound(minBits, pixels))
        header.damage = "a frame whose compressed pixels name codes not made yet";
    } else {
      ++at;
    }
  }
  header.width = int(w);
  header.height = int(h);
  return header;
}
}  // namespace

std::optional<ImageHeader> ImageHeader::read(std::string_view b) {
  if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) && be32(b, 8) == 13 &&
      b.substr(12, 4) == "IHDR")
    return ImageHeader{"png", int(std::min<std::uint32_t>(be32(b, 16), 1u << 30)),
                       int(std::min<std::uint32_t>(be32(b, 20), 1u << 30))};
  if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
    return gif(b);
  if (b.size() >= 4 && std::uint8_t(b[0]) == 0xff && std::uint8_t(b[1]) == 0xd8) return jpeg(b);
  if (b.size() >= 26 && b.substr(0, 2) == "BM") {
    // The oldest header keeps the size in two 16-bit fields.
    if (le32(b, 14) == 12) return ImageHeader{"bmp", int(le16(b, 18)), int(le16(b, 20)), {}};
    std::int32_t w = le32(b, 18), h = le32(b, 22);
    if (w == INT32_MIN || h == INT32_MIN) return std::nullopt;
    return ImageHeader{"bmp", std::abs(w), std::abs(h), {}};
  }
  return std::nullopt;
}

}  // namespace tob
