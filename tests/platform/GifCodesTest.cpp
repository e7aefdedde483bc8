// GIF frames whose compressed pixels would loop the decoder are refused before it sees them;
// every stream a real encoder writes, growing its codes to the widest and clearing a full
// table, decodes as before.
#include <SDL_image.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PlatformFixture.h"
#include "platform/GifCodes.h"
#include "platform/PictureDecoder.h"

namespace {

using tob::GifCodes;

// Codes packed low bit first, each `bits` wide.
class BitWriter {
 public:
  void put(int code, int bits) {
    for (int i = 0; i < bits; ++i, ++at_) {
      if (at_ % 8 == 0) bytes_.push_back('\0');
      bytes_.back() = char(std::uint8_t(bytes_.back()) | (((code >> i) & 1) << (at_ % 8)));
    }
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

// A plain LZW encoder as GIF writers have it: it widens its codes when the decoder will, and
// clears the table when it is full.
std::string compress(const std::vector<std::uint8_t>& pixels, int minBits) {
  const int clear = 1 << minBits;
  BitWriter out;
  std::map<std::pair<int, int>, int> table;
  int bits = minBits + 1, next = clear + 2;
  out.put(clear, bits);
  int prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    auto found = table.find({prefix, pixels[i]});
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    out.put(prefix, bits);
    table[{prefix, pixels[i]}] = next++;
    if (next > (1 << bits) && bits < GifCodes::kMaxBits) ++bits;
    if (next == 1 << GifCodes::kMaxBits) {
      out.put(clear, bits);
      table.clear();
      bits = minBits + 1;
      next = clear + 2;
    }
    prefix = pixels[i];
  }
  out.put(prefix, bits);
  out.put(clear + 1, bits);
  return out.bytes();
}

std::string le16(int v) { return {char(v & 255), char(v >> 8)}; }

// A one-frame GIF of `w`x`h` with a grey palette of 256 entries.
std::string gif(int w, int h, const std::string& codes, int minBits = 8) {
  std::string file = "GIF89a" + le16(w) + le16(h) + "\xf7" + std::string(2, '\0');
  for (int i = 0; i < 256; ++i) file += std::string(3, char(i));
  file += "," + le16(0) + le16(0) + le16(w) + le16(h) + '\0' + char(minBits);
  for (std::size_t at = 0; at < codes.size(); at += 255) {
    std::string block = codes.substr(at, 255);
    file += char(block.size()) + block;
  }
  return file + '\0' + ";";
}

class GifCodesTest : public tobtest::PlatformFixture {};

TEST_F(GifCodesTest, AnEncodersStreamThatFillsTheTableIsSoundAndDecodesToItsPixels) {
  const int w = 128, h = 128;
  std::vector<std::uint8_t> pixels(w * h);
  std::uint32_t seed = 12345;
  for (auto& p : pixels) p = std::uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
  const std::string codes = compress(pixels, 8);
  // The encoder is right: the decoder reads back every pixel.
  const std::string file = gif(w, h, codes);
  tob::SurfacePtr full(IMG_Load_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1));
  ASSERT_TRUE(full);
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) wrong += static_cast<std::uint8_t*>(full->pixels)[y * full->pitch + x] != pixels[y * w + x];
  ASSERT_EQ(wrong, 0);

  EXPECT_TRUE(GifCodes::sound(8, codes));
  std::string error;
  EXPECT_TRUE(tob::PictureDecoder::decode(file, error)) << error;
}

TEST_F(GifCodesTest, CodesNamingEntriesNotMadeYetAreRefused) {
  // Two-bit pictures: clear is 4, end 5, the first entry made is 6; codes are three bits wide.
  auto stream = [](std::initializer_list<int> codes) {
    BitWriter out;
    for (int c : codes) out.put(c, 3);
    return out.bytes();
  };
  const struct {
    int minBits;
    std::string data;
    bool sound;
  } cases[] = {
      {2, stream({4, 1, 5}), true},
      {2, stream({4, 4, 4, 2, 1, 5}), true},  // clears before the first code
      {2, stream({4, 1, 6, 5}), true},        // the entry being made
      {2, stream({4, 1, 7, 5}), false},       // one past it
      {2, stream({4, 7, 1, 5}), false},       // a string for a first code
      {2, stream({4, 1, 2, 4, 6, 5}), false}, // after a clear the table is empty again
      {2, stream({4, 1, 5, 7}), true},        // nothing after the end is read
      {13, stream({0}), false},               // wider than any code: the frame would be skipped
  };
  for (const auto& c : cases) EXPECT_EQ(GifCodes::sound(c.minBits, c.data), c.sound) << testing::PrintToString(c.data);
}

TEST_F(GifCodesTest, AFileThatWouldLoopTheDecoderIsRefusedWithTheReason) {
  // Found by fuzzing: its first code names an entry that does not exist.
  const std::string looping("GIF89a\x02\x00\x40\x00\x00\xff\xff\x2c\x00\x00\x00\x00\x02\x00\xfe\x00\x00\x02\x04\xb7\xbb\x27\x3b", 29);
  std::string empty = gif(4, 4, compress({1, 2, 3}, 8));
  empty[13 + 768 + 5] = empty[13 + 768 + 6] = '\0';  // a frame no pixels wide
  for (const std::string& file : {looping, empty}) {
    std::string error;
    EXPECT_FALSE(tob::PictureDecoder::decode(file, error));
    EXPECT_EQ(error.rfind("damaged gif picture: ", 0), 0u) << error;
  }
}

}  // namespace
