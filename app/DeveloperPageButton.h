#pragma once
// A button that opens the developer's page in the app store (a build setting) in a new browser
// window.
#include "engine/ButtonClip.h"

namespace tob::game {

class DeveloperPageButton : public ButtonClip {
 public:
  void onCreated() override;
};

}  // namespace tob::game
