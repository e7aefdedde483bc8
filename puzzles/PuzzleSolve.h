#pragma once
// What every solved panel puzzle does: trace "success", set and store its flag, take its clue
// items out of the inventory, close the panel for the drop rules, and 250 ms later play its
// hotspot's opening animation and close the panel.
#include <string>
#include <vector>

#include "engine/Clip.h"

namespace tob::game {

class GameScreen;

class PuzzleSolve {
 public:
  // `panel` owns the reward's timer (nothing happens if the scene was left meanwhile) and is sent
  // to frame 1; `reward` is the hotspot's instance name on the game screen.
  static void solve(Clip& panel, GameScreen& screen, const std::string& flag,
                    const std::vector<int>& items, const std::string& reward, int rewardFrom);
};

}  // namespace tob::game
