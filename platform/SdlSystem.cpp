#include "platform/SdlSystem.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "platform/NoDisplay.h"

namespace tob {

namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

SdlSystem::SdlSystem(bool video) : video_(video) {
  // Unless a driver was asked for by name (tests ask for the offscreen one), the window goes on a
  // real display only: without one SDL would fall back on its offscreen driver, and the game would
  // play unseen until killed. Wayland is left out where there can be none: its library would print
  // its own complaint. The browser has its one driver, the page's canvas.
#ifndef __EMSCRIPTEN__
  if (video && !set("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, set("WAYLAND_DISPLAY") || set("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
  Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (video ? SDL_INIT_VIDEO : 0u);
  if (SDL_Init(flags) != 0) {
    std::string why = SDL_GetError();
    if (video) throw NoDisplay("SDL's video cannot start (" + why + ")");
    throw std::runtime_error("SDL cannot start: " + why);
  }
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
