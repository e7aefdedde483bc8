/*
 * Leaves the intro by frame script; without a Clip parent, nothing happens.
 */
#include "IntroClip.h"

namespace tob::game {

void IntroClip::onCreated() {
  addFrameScript(210, [this] {
    if (auto* root = dynamic_cast<Clip*>(parent())) root->gotoAndStop("start");
  });
}

}  // namespace tob::game
