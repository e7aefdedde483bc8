#include <gtest/gtest.h>

#include "app/AppRoot.h"

using tob::game::AppRoot;

struct ScoreCase {
  int seconds;
  const char* score;
  std::array<int, 5> frames;  // digit + 1 on L1..L5
};

class ScoreTable : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTable, ScoreAndDigits) {
  const auto& c = GetParam();
  EXPECT_EQ(AppRoot::scoreFor(c.seconds), c.score);
  EXPECT_EQ(AppRoot::digitFrames(AppRoot::scoreFor(c.seconds)), c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    PlayTimes, ScoreTable,
    ::testing::Values(ScoreCase{1200, "10000", {2, 1, 1, 1, 1}},          // exact
                      ScoreCase{3600, "3333", {1, 4, 4, 4, 4}},           // rounded down, leading zero
                      ScoreCase{100, "120000", {2, 3, 1, 1, 1}},          // six digits: first five
                      ScoreCase{1, "12000000", {2, 3, 1, 1, 1}},          // eight digits
                      ScoreCase{0, "", {1, 1, 1, 1, 1}},                  // no quotient: 00000
                      ScoreCase{24000001, "0", {1, 1, 1, 1, 1}},          // below one half
                      ScoreCase{16000000, "1", {1, 1, 1, 1, 2}},          // 0.75 rounds up: 0000d
                      ScoreCase{24000000, "1", {1, 1, 1, 1, 2}},          // exactly one half rounds up
                      ScoreCase{7, "1714286", {2, 8, 2, 5, 3}}));         // 1714285.71 rounds up
