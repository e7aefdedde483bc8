#pragma once
// The game's puzzles: the dial puzzles and the swap puzzles, by solved flag.
#include <string>
#include <vector>

namespace tob::game {

struct DialRow {
  const char* flag;             // solved flag, set and stored
  std::vector<int> answers;     // the frame each dial ddK must show
  std::vector<const char*> needs;  // every flag that must hold
  std::vector<int> removes;     // items taken out of the inventory, in this order
  const char* reward;           // the hotspot played from frame 2
};

enum class SwapMode { Swap, Slide, Gap };
enum class SwapTest { EachOnOwn, Listed, Groups };

struct SwapRow {
  const char* flag;
  SwapMode mode;
  int pieces, holes;
  SwapTest test;
  std::vector<int> listed;              // Listed: the hole of piece k; Groups: the sizes of group 1 and 2
  unsigned glowColor;                   // 0 and strength 0: no glow
  double glowStrength;
  std::vector<const char*> needs;
  int removes;                          // item number, or 0
  const char* reward;
  int rewardFrom;
  std::vector<std::vector<int>> paths;  // paths[h - 1]: the holes next to hole h, in test order
  bool holeMustBeFree;                  // slide: a press on a taken hole is ignored
  bool clearsSelection;                 // after a move no piece stays selected
  bool turns;                           // the piece turns once as it moves
};

class PuzzleTable {
 public:
  static const std::vector<DialRow>& dials();
  static const std::vector<SwapRow>& swaps();
  static const DialRow* dial(const std::string& flag);
  static const SwapRow* swap(const std::string& flag);
  // Every flag of the list holds.
  static bool holds(const std::vector<const char*>& flags);
};

}  // namespace tob::game
