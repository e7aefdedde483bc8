/*
 * Opens the walkthrough address, reading it at each click rather than at creation.
 */
#include "WalkthroughButton.h"

#include "ExternalLink.h"
#include "state/Gamevar.h"

namespace tob::game {

void WalkthroughButton::onCreated() {
  ButtonClip::onCreated();
  on(EventType::Click, [this](PointerEvent&) { ExternalLink::open(*this, Gamevar::WalkThrough_url); });
}

}  // namespace tob::game
