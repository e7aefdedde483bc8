#pragma once
// The order in which feed entries go to the tiles: while indexes are pending, draw r in [0, 1),
// take the one at position j = r * (pending - 1) rounded to the nearest whole number (halves
// upward) and append it. The two end positions are each half as likely as an inner one.
#include <functional>
#include <vector>

namespace tob::game {

class FeedShuffle {
 public:
  // The order of the indexes 0..n-1, drawing from `random01` (uniform in [0, 1)).
  static std::vector<int> order(int n, const std::function<double()>& random01);
  // The position taken from `pending` indexes for a draw `r`.
  static int position(double r, int pending);
};

}  // namespace tob::game
