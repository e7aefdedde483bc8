// The order in which feed entries go to the tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "app/FeedShuffle.h"
#include "engine/Random.h"

namespace {

using tob::game::FeedShuffle;

// The position is r * (pending - 1) + 0.5, rounded down. With 3 pending, 0.2499 gives 0.9998 and
// so 0, while 0.25 gives exactly 1. With 12 pending, 0.999999 stays just below 11.5 and takes the
// last index, 11.
TEST(FeedShuffle, TakesThePositionNearestToRTimesTheLastIndexHalvesUpward) {
  struct Case {
    double r;
    int pending, j;
  };
  const Case cases[] = {{0.0, 1, 0}, {0.99, 1, 0}, {0.0, 3, 0}, {0.2499, 3, 0}, {0.25, 3, 1}, {0.7499, 3, 1},
                        {0.75, 3, 2}, {0.999, 3, 2}, {0.49, 2, 0}, {0.5, 2, 1}, {0.125, 5, 1}, {0.999999, 12, 11}};
  for (const auto& c : cases) EXPECT_EQ(FeedShuffle::position(c.r, c.pending), c.j) << c.r << " of " << c.pending;
}

TEST(FeedShuffle, DrawsOncePerIndexAndGivesAPermutation) {
  std::vector<double> draws = {0.9, 0.0, 0.5, 0.3};
  std::size_t k = 0;
  // pending 0123: r .9 -> 3; 012: 0 -> 0; 12: .5 -> 2; 1: -> 1
  EXPECT_EQ(FeedShuffle::order(4, [&] { return draws[k++]; }), (std::vector<int>{3, 0, 2, 1}));
  // The last index costs a draw as well, although only one position is left for it.
  EXPECT_EQ(k, 4u);
  tob::Random random(5);
  auto o = FeedShuffle::order(12, [&] { return random.next(); });
  std::vector<int> sorted = o;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all(12);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(sorted, all);
  EXPECT_TRUE(FeedShuffle::order(0, [] { return 0.5; }).empty());
}

// With three pending, position 0 takes r below 0.25, position 1 takes 0.25 up to 0.75, and
// position 2 the rest, hence the uneven shares. The fixed seed makes the counts repeat on every
// run.
TEST(FeedShuffle, WithThreeEntriesTheFirstDrawTakesIndexOneHalfTheTime) {
  tob::Random random(20240611);
  const int runs = 40000;
  int first[3] = {0, 0, 0};
  for (int n = 0; n < runs; ++n) ++first[FeedShuffle::order(3, [&] { return random.next(); })[0]];
  // Four standard deviations of a proportion near 0.5 over 40000 runs: 0.01.
  EXPECT_NEAR(first[0] / double(runs), 0.25, 0.01);
  EXPECT_NEAR(first[1] / double(runs), 0.50, 0.01);
  EXPECT_NEAR(first[2] / double(runs), 0.25, 0.01);
}

}  // namespace
