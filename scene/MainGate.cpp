/*
 * On the gate's last frame, calls removel on the game screen, if that is what the host shows,
 * before switching to "cong".
 */
#include "MainGate.h"

#include "game/GameHost.h"
#include "game/GameScreen.h"

namespace tob::game {

void MainGate::onLastFrame() {
  GameHost* host = GameHost::of(*this);
  if (!host) return;
  if (auto* screen = dynamic_cast<GameScreen*>(host->gameMc())) screen->removel();
  host->showScreen("cong");
}

}  // namespace tob::game
