#pragma once
// Owning pointers to SDL objects, freed with the matching SDL call.
#include <memory>

#include <SDL.h>

namespace tob {

struct SdlSurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct SdlTextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureFree>;

}  // namespace tob
