/*
 * Runs the base button's set-up first, then adds a click handler that reads the address at click
 * time.
 */
#include "DeveloperPageButton.h"

#include "ExternalLink.h"
#include "Services.h"

namespace tob::game {

void DeveloperPageButton::onCreated() {
  ButtonClip::onCreated();
  on(EventType::Click, [this](PointerEvent&) { ExternalLink::open(*this, Services::get().developerUrl); });
}

}  // namespace tob::game
