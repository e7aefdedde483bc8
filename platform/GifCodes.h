#pragma once
// The compressed pixels of one GIF frame, checked before the decoder sees them. The decoder
// follows each code's chain of earlier codes onto a fixed stack and trusts the file to build
// those chains from older entries only; a code that names an entry not made yet can tie two
// entries into a loop, and following it runs the stack over the decoder's own memory. A sound
// stream names, after each clear, first a plain colour and then only entries already made or
// the one being made.
#include <string_view>

namespace tob {

class GifCodes {
 public:
  static constexpr int kMaxBits = 12;  // the widest code a GIF has

  // `minBits` is the frame's first code size byte; `data` its sub-blocks joined, without their
  // length bytes. True when decoding cannot loop.
  static bool sound(int minBits, std::string_view data);
};

}  // namespace tob
