/*
 * Looks up the full-screen toggle at each click, not at creation, so a toggle installed later
 * still takes effect.
 */
#include "FullScreenButton.h"

#include "Services.h"
#include "engine/Runtime.h"

namespace tob::game {

void FullScreenButton::onCreated() {
  ButtonClip::onCreated();
  on(EventType::Click, [this](PointerEvent&) {
    if (auto& toggle = Services::get().toggleFullscreen)
      toggle();
    else if (Runtime* rt = runtime())
      rt->trace("full screen: this device has no screen to fill");
  });
}

}  // namespace tob::game
