// A downloaded thumbnail: any bytes. Decoding either refuses the picture with a reason or keeps a
// small one; it never allocates for a picture past the size limit (libFuzzer's memory limit
// catches a decoder that does), whatever sizes the file's headers and frames claim.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ImageHeader.h"
#include "platform/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto picture = tob::PictureDecoder::decode(bytes, error);
  if (!picture && error.empty()) std::abort();  // a refusal always says why
  if (picture) {
    auto header = tob::ImageHeader::read(bytes);
    if (!header || picture->w > tob::PictureDecoder::kKeptSide || picture->h > tob::PictureDecoder::kKeptSide)
      std::abort();
  }
  return 0;
}
