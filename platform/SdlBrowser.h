#pragma once
// The system browser through SDL_OpenURL (never a shell). Each opening leaves a trace line.
#include "engine/Browser.h"

namespace tob {

class SdlBrowser : public Browser {
 public:
  using Browser::Browser;

 protected:
  bool launch(const std::string& url, const std::string& target) override;
};

}  // namespace tob
