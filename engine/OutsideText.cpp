/*
 * Writes bytes that could break a line or an encoding as visible escapes. oneLine looks at single
 * bytes and replaces control codes, while validUtf8 asks sequence() how many bytes to copy and
 * escapes one byte when the answer is 0. Backslashes already in the text stay as they are, so the
 * escaping cannot be reliably undone.
 */
#include "OutsideText.h"

#include <cstdint>

namespace tob {

namespace {
void hexByte(std::string& out, unsigned char c) {
  static const char* hex = "0123456789abcdef";
  out += "\\x";
  out += hex[c >> 4];
  out += hex[c & 15];
}

// The length of the valid UTF-8 sequence at `at`, or 0 (overlong forms, surrogates and code points
// past U+10FFFF are invalid).
std::size_t sequence(std::string_view t, std::size_t at) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[at + k]); };
  unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
  // Checked before any following byte is read, so a sequence cut off at the end counts as invalid.
  if (n == 0 || at + n > t.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((b(k) & 0xc0) != 0x80) return 0;
  if (c == 0xe0 && b(1) < 0xa0) return 0;  // overlong
  if (c == 0xed && b(1) > 0x9f) return 0;  // surrogate
  if (c == 0xf0 && b(1) < 0x90) return 0;  // overlong
  if (c == 0xf4 && b(1) > 0x8f) return 0;  // past U+10FFFF
  return n;
}
}  // namespace

std::string OutsideText::oneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7f) out += ch;
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else hexByte(out, c);
  }
  return out;
}

std::string OutsideText::validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (std::size_t n = sequence(text, at)) {
      out.append(text.substr(at, n));
      at += n;
    } else {
      // Only one byte is skipped, so e2 41 becomes \xe2 followed by a kept "A".
      hexByte(out, static_cast<unsigned char>(text[at++]));
    }
  }
  return out;
}

}  // namespace tob
