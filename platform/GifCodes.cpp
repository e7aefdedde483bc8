#include "platform/GifCodes.h"

#include <cstddef>
#include <cstdint>

namespace tob {

bool GifCodes::sound(int minBits, std::string_view data) {
  // A wider first size makes the decoder skip the frame and read its data as blocks.
  if (minBits < 0 || minBits > kMaxBits) return false;
  const int clear = 1 << minBits, end = clear + 1, full = 1 << kMaxBits;
  int bits = minBits + 1, next = clear + 2, limit = 2 * clear;
  bool first = true;   // the code read now starts a string of its own and makes no entry
  bool leading = true;  // clears before the very first code are skipped, not read as a first code
  const std::size_t total = data.size() * 8;
  for (std::size_t at = 0; at + bits <= total;) {
    int code = 0;
    for (int i = 0; i < bits; ++i, ++at) code |= ((std::uint8_t(data[at / 8]) >> (at % 8)) & 1) << i;
    if (first) {
      if (leading && code == clear) continue;
      // Taken as it stands, a clear or the end code too.
      if (code > end) return false;
      first = leading = false;
      continue;
    }
    if (code == clear) {
      bits = minBits + 1;
      next = clear + 2;
      limit = 2 * clear;
      first = true;
      continue;
    }
    if (code == end) return true;
    if (code > next) return false;
    if (next < full) {
      ++next;
      if (next >= limit && limit < full) {
        limit *= 2;
        ++bits;
      }
    }
  }
  return true;
}

}  // namespace tob
