/*
 * Draws without replacement: `order` lets `position` pick among the indexes still pending and
 * erases each one taken, so none repeats.
 */
#include "FeedShuffle.h"

#include <algorithm>
#include <cmath>

namespace tob::game {

int FeedShuffle::position(double r, int pending) {
  if (pending <= 1) return 0;
  // With 4 pending, r = 0.5 gives floor(1.5 + 0.5) = 2.
  int j = static_cast<int>(std::floor(r * (pending - 1) + 0.5));
  return std::clamp(j, 0, pending - 1);
}

std::vector<int> FeedShuffle::order(int n, const std::function<double()>& random01) {
  std::vector<int> pending, out;
  for (int k = 0; k < n; ++k) pending.push_back(k);
  while (!pending.empty()) {
    int j = position(random01(), static_cast<int>(pending.size()));
    out.push_back(pending[static_cast<std::size_t>(j)]);
    pending.erase(pending.begin() + j);
  }
  return out;
}

}  // namespace tob::game
