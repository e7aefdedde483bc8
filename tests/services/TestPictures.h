#pragma once
// Pictures made in memory for download tests: a PNG of any size in one colour.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace tobtest {

inline std::string pngOf(int w, int h, Uint32 argb = 0xffcc2020) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  std::string out;
  // SDL has no growing memory stream: write to a buffer big enough for a flat picture.
  std::string buf(static_cast<std::size_t>(w) * h * 4 + 65536, '\0');
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  if (IMG_SavePNG_RW(s, rw, 0) == 0) out = buf.substr(0, static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace tobtest
