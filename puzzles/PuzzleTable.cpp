/*
 * Holds the fixed rules of the dial and swap puzzles and finds a row by its solved flag. The rows
 * are function-local statics, built on first use and never changed, so the puzzles can keep plain
 * pointers to them. A row's needs are checked separately through holds, once the pieces or dials
 * are right.
 */
#include "PuzzleTable.h"

#include "state/Gamevar.h"

namespace tob::game {

const std::vector<DialRow>& PuzzleTable::dials() {
  // The length of answers is also the number of dials looked for. Row clickNum3_Corrected reads:
  // dd1 to dd4 show 4, 3, 6, 2, the flags t54 to t57 all hold, items 6 to 9 leave the bag and pz2
  // plays. Needs can name other rows, as 10 waits for 11, 11 for 2 and 2 for 6; such a chain must
  // not close into a loop.
  static const std::vector<DialRow> rows = {
      {"clickNum1_Corrected", {5, 3, 7, 6}, {"clickNum3_Corrected"}, {}, "pz1"},
      {"clickNum2_Corrected", {3, 10, 5, 7}, {"clickNum6_Corrected"}, {}, "pz1"},
      {"clickNum3_Corrected", {4, 3, 6, 2}, {"t54", "t55", "t56", "t57"}, {6, 7, 8, 9}, "pz2"},
      {"clickNum4_Corrected", {9, 6, 8, 2, 7}, {"Clue8_Saw"}, {}, "pz3"},
      {"clickNum5_Corrected", {4, 3, 5, 2}, {"win12click"}, {}, "pz1"},
      {"clickNum6_Corrected", {3, 2, 6, 5}, {"win3click"}, {11}, "pz2"},
      {"clickNum7_Corrected", {2, 1, 2, 1, 2, 2}, {"win2click"}, {4}, "pz3"},
      {"clickNum8_Corrected", {4, 7, 3, 6}, {"Clue7_Saw"}, {}, "pz1"},
      {"clickNum9_Corrected", {2, 1, 3, 2}, {"win5click"}, {14}, "pz2"},
      {"clickNum10_Corrected", {4, 5, 2, 8, 3, 6}, {"clickNum11_Corrected"}, {}, "pz1"},
      {"clickNum11_Corrected", {3, 2, 1, 4}, {"clickNum2_Corrected"}, {}, "pz1"},
  };
  return rows;
}

const std::vector<SwapRow>& PuzzleTable::swaps() {
  // Each row has one path list per hole, and every link stands in both lists, since the neighbour
  // test reads only the list of the starting hole. Group sizes add up to the pieces (13 + 8 = 21
  // for win12click), and a Listed row names one hole per piece.
  static const std::vector<SwapRow> rows = {
      {"clickNum12_Corrected", SwapMode::Swap, 4, 4, SwapTest::EachOnOwn, {}, 0xffffff, 8, {"t7"}, 0, "pz1", 3,
       {{2}, {1, 3}, {2, 4}, {3}}, false, true, false},
      {"clickNum13_Corrected", SwapMode::Swap, 5, 5, SwapTest::EachOnOwn, {}, 0xffffff, 8, {"Clue2_Saw"}, 5, "pz2", 3,
       {{2}, {1, 3}, {2, 4}, {3, 5}, {4}}, false, true, false},
      {"clickNum14_Corrected", SwapMode::Swap, 10, 10, SwapTest::EachOnOwn, {}, 0xffffff, 8, {"Clue1_Saw"}, 3, "pz3", 3,
       {{2}, {1, 3, 5, 6}, {2}, {5}, {4, 6, 2, 9}, {2, 5, 7, 9}, {6}, {9}, {8, 10, 5, 6}, {9}}, false, true, false},
      {"win12click", SwapMode::Slide, 21, 23, SwapTest::Groups, {13, 8}, 0xffffff, 5, {"win4click"}, 12, "pz4", 2,
       {{2, 8}, {1, 3, 7}, {2, 4, 6}, {3, 5}, {4, 6, 22}, {5, 7, 3, 13}, {12, 2, 6, 8}, {7, 9, 1, 11},
        {8, 10}, {9, 11, 14}, {10, 12, 8, 15}, {11, 13, 7, 16}, {12, 22, 6, 17}, {10, 15, 18},
        {14, 16, 11, 19}, {15, 17, 12, 20}, {16, 13, 21, 23}, {14, 19}, {15, 18, 20}, {19, 21, 16},
        {17, 20}, {5, 23, 13}, {17, 22}},
       true, true, true},
      {"win13click", SwapMode::Slide, 6, 10, SwapTest::Listed, {1, 3, 5, 6, 8, 10}, 0x0000ff, 5, {"Clue3_Saw"}, 10,
       "pz2", 2, {{2, 4}, {1, 3, 5, 6}, {2, 7}, {1, 8}, {2, 9}, {2, 9}, {3, 10}, {4, 9}, {5, 6, 8, 10}, {7, 9}},
       true, false, false},
      {"win14click", SwapMode::Slide, 10, 15, SwapTest::Groups, {5, 5}, 0xffffff, 10, {}, 0, "pz3", 2,
       {{11}, {11}, {11}, {11}, {11}, {15}, {15}, {15}, {15}, {15}, {1, 2, 3, 4, 5, 12, 13, 14}, {11, 15},
        {11, 15}, {11, 15}, {12, 13, 14, 6, 7, 8, 9, 10}},
       true, false, false},
      {"win15click", SwapMode::Gap, 6, 7, SwapTest::EachOnOwn, {}, 0, 0, {"Clue4_Saw"}, 13, "pz2", 2,
       {{2, 6, 7}, {1, 3, 7}, {2, 4, 7}, {3, 5, 7}, {4, 6, 7}, {5, 7, 1}, {1, 2, 3, 4, 5, 6}}, false, false, false},
  };
  return rows;
}

// Compares the text, not the pointers; an unknown or empty flag gives null, which the caller must
// test.
const DialRow* PuzzleTable::dial(const std::string& flag) {
  for (const auto& r : dials())
    if (flag == r.flag) return &r;
  return nullptr;
}

const SwapRow* PuzzleTable::swap(const std::string& flag) {
  for (const auto& r : swaps())
    if (flag == r.flag) return &r;
  return nullptr;
}

// An empty list holds, so win14click can be solved without any other progress.
bool PuzzleTable::holds(const std::vector<const char*>& flags) {
  for (const char* f : flags)
    if (!Gamevar::flag(f)) return false;
  return true;
}

}  // namespace tob::game
