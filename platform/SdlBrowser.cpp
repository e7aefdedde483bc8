#include "platform/SdlBrowser.h"

#include <SDL.h>

namespace tob {

bool SdlBrowser::launch(const std::string& url, const std::string& target) {
  // SDL_OpenURL always opens a new window or tab of the system browser: `target` is that.
  if (SDL_OpenURL(url.c_str()) != 0) {
    log().trace("browser: cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  log().note("browser: opened " + url + " (" + target + ")");
  return true;
}

}  // namespace tob
