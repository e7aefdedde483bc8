/*
 * Ends play when the gate's animation finishes: removes the game screen, then sends the root to
 * "cong".
 */
#include "MainGate.h"

#include "app/AppRoot.h"
#include "game/GameScreen.h"

namespace tob::game {

void MainGate::onLastFrame() {
  AppRoot* root = AppRoot::of(*this);
  if (!root) return;
  if (auto* screen = dynamic_cast<GameScreen*>(root->gameMc())) screen->removel();
  root->gotoAndStop("cong");
}

}  // namespace tob::game
