#pragma once
// Reads what the hints need of the running game screen: the registry, the place, whether the
// view or a puzzle panel is open, the open puzzle's dials or pieces, the drum pair's count and
// how each held item stands in the bag (a tap at its centre reaches it, or the bag must scroll).
#include <optional>

#include "HintPlanner.h"

namespace tob::game {

class GameScreen;

class HintReader {
 public:
  static HintView read(GameScreen& screen);
  // The hint for the game screen as it stands, from its level plan; nothing when there is none.
  static std::optional<Hint> hintFor(GameScreen& screen);
};

}  // namespace tob::game
