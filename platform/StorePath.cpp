/*
 * Names the save store's file and derives the settings store's name from it, opening neither.
 */
#include "StorePath.h"

#include <SDL.h>

namespace tob {

std::string defaultStorePath() {
  char* dir = SDL_GetPrefPath("Tobrisen", "tobrisen");
  if (!dir) return "tobrisen.db";
  // SDL's folder path already ends in a separator.
  std::string path = std::string(dir) + "tobrisen.db";
  SDL_free(dir);
  return path;
}

std::string settingsPathFor(const std::string& storePath) {
  std::string::size_type slash = storePath.find_last_of('/');
  std::string::size_type dot = storePath.find_last_of('.');
  // A dot in a folder's name starts no extension: "a.b/run" gives "a.b/run-settings".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return storePath + "-settings";
  return storePath.substr(0, dot) + "-settings" + storePath.substr(dot);
}

}  // namespace tob
