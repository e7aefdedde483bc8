#include "platform/SdlSystem.h"

#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace tob {

SdlSystem::SdlSystem(bool video) : video_(video) {
  Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (video ? SDL_INIT_VIDEO : 0u);
  if (SDL_Init(flags) != 0) throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
  // SVG is built into SDL_image; PNG is only needed for screenshots, so a failure here is not fatal.
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) {
    std::string why = TTF_GetError();
    IMG_Quit();
    SDL_Quit();
    throw std::runtime_error("SDL_ttf cannot start: " + why);
  }
}

SdlSystem::~SdlSystem() {
  Mix_Quit();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace tob
