/*
 * Joins SDL's language and country codes with a hyphen; no list from SDL gives an empty vector.
 */
#include "platform/PreferredLocales.h"

#include <SDL.h>

namespace tob {

std::vector<std::string> preferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  for (SDL_Locale* l = list; l->language; ++l) {
    std::string code = l->language;
    if (l->country) code += std::string("-") + l->country;
    out.push_back(code);
  }
  // The list is one block, freed whole.
  SDL_free(list);
  return out;
}

}  // namespace tob
