/*
 * Turns the bytes of a picture file into a small surface for the caller to own. The header is
 * judged first, so that an oversized or damaged file is turned away before SDL_image allocates its
 * pixels. Each failure returns null with the reason in `error`; success leaves `error` as it was.
 */
#include "platform/PictureDecoder.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/ImageHeader.h"
#include "platform/MemoryImages.h"

namespace tob {

SurfacePtr PictureDecoder::decode(std::string_view bytes, std::string& error) {
  auto header = ImageHeader::read(bytes);
  if (!header) {
    error = "not a PNG, JPEG, GIF or BMP picture";
    return nullptr;
  }
  if (header->width <= 0 || header->height <= 0 || header->width > kMaxSide || header->height > kMaxSide) {
    error = "picture of " + std::to_string(header->width) + "x" + std::to_string(header->height) +
            " pixels is past the limit of " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
    return nullptr;
  }
  if (!header->damage.empty()) {
    error = "damaged " + header->format + " picture: " + header->damage;
    return nullptr;
  }
  // The decoder of the format the header names, never one guessed from the bytes: a file that
  // claims to be a JPEG and holds "<svg" must not reach the vector decoder.
  SDL_Surface* (*load)(SDL_RWops*) = header->format == "png"    ? IMG_LoadPNG_RW
                                     : header->format == "jpeg" ? IMG_LoadJPG_RW
                                     : header->format == "gif"  ? IMG_LoadGIF_RW
                                                                : IMG_LoadBMP_RW;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr s(rw ? load(rw) : nullptr);
  // The typed loaders leave the stream open, so it is closed here whether or not the load worked.
  if (rw) SDL_RWclose(rw);
  if (!s) {
    error = std::string("cannot decode the ") + header->format + " picture (" + IMG_GetError() + ")";
    return nullptr;
  }
  // Measured again, since until now the limit rested on the header's word alone.
  if (s->w > kMaxSide || s->h > kMaxSide) {
    error = "decoded picture is past the size limit";
    return nullptr;
  }
  // Never enlarges: 1024x512 gives k = 0.25 and 256x128, while 1024x1 would round to a height of 0
  // and is held at 1.
  double k = std::min(1.0, double(kKeptSide) / std::max(s->w, s->h));
  int w = std::max(1, int(std::lround(s->w * k))), h = std::max(1, int(std::lround(s->h * k)));
  SurfacePtr kept = MemoryImages::shrink(s.get(), w, h);
  if (!kept) error = std::string("cannot convert the picture (") + SDL_GetError() + ")";
  return kept;
}

}  // namespace tob
