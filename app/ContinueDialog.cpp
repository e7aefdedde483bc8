/*
 * Wires the dialog's buttons when frame 1 runs: `Playgame1` starts afresh through the root's
 * `playfn1`, `continuebtn` resumes through `playfn`. Under another root they stay unwired.
 */
#include "ContinueDialog.h"

#include "AppRoot.h"

namespace tob::game {

void ContinueDialog::onCreated() {
  addFrameScript(1, [this] {
    stop();
    AppRoot* root = AppRoot::of(*this);
    if (!root) return;
    if (auto* b = child("Playgame1")) b->on(EventType::Click, [root](PointerEvent&) { root->playfn1(); });
    if (auto* b = child("continuebtn")) b->on(EventType::Click, [root](PointerEvent&) { root->playfn(); });
  });
}

}  // namespace tob::game
