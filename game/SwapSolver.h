#pragma once
// The next move that brings a swap puzzle nearer to solved, from where its pieces stand now: a
// weighted A* over the holes the pieces stand on (the pieces of one group count as alike). A
// pure function of the puzzle's row and the pieces' holes, so the hints can use it anywhere.
#include <optional>
#include <vector>

#include "puzzles/PuzzleTable.h"

namespace tob::game {

struct SwapMove {
  int piece = 0;  // the piece that moves (swap: the first of the two)
  int other = 0;  // swap: the piece it changes places with
  int hole = 0;   // slide and gap: the hole it moves to
};

class SwapSolver {
 public:
  static constexpr int kMaxVisits = 400000;  // states looked at before the search gives up

  // `holes[k - 1]` is the hole piece k stands on (0: none). The first move of a way to the
  // solved layout; nothing when the pieces stand solved already, when a piece stands on no hole
  // or when no way is found.
  static std::optional<SwapMove> next(const SwapRow& row, const std::vector<int>& holes);
  // The holes on which piece k is in place.
  static std::vector<int> targets(const SwapRow& row, int piece);
};

}  // namespace tob::game
