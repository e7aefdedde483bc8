/*
 * Carries out the win of a panel puzzle in two steps: flag, items and record change at once, and a
 * timer then plays the reward and closes the panel.
 */
#include "PuzzleSolve.h"

#include "game/GameHost.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void PuzzleSolve::solve(Clip& panel, GameScreen& screen, const std::string& flag,
                        const std::vector<int>& items, const std::string& reward, int rewardFrom) {
  panel.runtime()->note("success");
  auto solving = GameHost::action(panel);  // solved with its items taken, or neither
  // Set before the timer starts, so presses during the wait already find the puzzle solved.
  Gamevar::flag(flag) = true;
  screen.zoomsvar = false;
  for (int n : items) screen.objremfn("i" + std::to_string(n));
  GameHost::record(panel, flag, true);
  std::weak_ptr<DisplayObject> weakPanel = panel.self();
  std::weak_ptr<DisplayObject> weakScreen = screen.self();
  // The timer holds weak references: a vanished screen ends it, a vanished panel only skips the
  // closing.
  panel.runtime()->after(250, panel, [weakPanel, weakScreen, reward, rewardFrom] {
    auto s = weakScreen.lock();
    if (!s) return;
    if (auto* hotspot = s->childAs<Clip>(reward)) hotspot->gotoAndPlay(rewardFrom);
    if (auto p = weakPanel.lock()) static_cast<Clip*>(p.get())->gotoAndStop(1);
  });
}

}  // namespace tob::game
