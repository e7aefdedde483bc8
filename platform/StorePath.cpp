/*
 * Joins SDL's folder, which already ends in a separator, with the file name.
 */
#include "StorePath.h"

#include <SDL.h>

namespace tob {

std::string defaultStorePath() {
  char* dir = SDL_GetPrefPath("Tobrisen", "tobrisen");
  if (!dir) return "tobrisen.db";
  std::string path = std::string(dir) + "tobrisen.db";
  SDL_free(dir);
  return path;
}

}  // namespace tob
