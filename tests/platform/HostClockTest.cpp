// The window's clock: wall time moves the game clock; in a replay the time spent between waits
// (drawing after zero-time commands) is owed and spent by the next wait, so that the replay keeps
// real time; in free play a long stall is dropped.
#include <gtest/gtest.h>

#include "platform/HostClock.h"

using namespace tob;

TEST(HostClockTest, FreePlayMovesByTheWallTimeAndDropsAStall) {
  HostClock clock;
  clock.restart(1000);
  EXPECT_EQ(clock.step(1033, HostClock::kMaxStepMs, false), 33);
  EXPECT_EQ(clock.step(1033, HostClock::kMaxStepMs, false), 0);
  EXPECT_EQ(clock.step(9033, HostClock::kMaxStepMs, false), HostClock::kMaxStepMs);  // a suspended machine
  EXPECT_EQ(clock.step(9043, HostClock::kMaxStepMs, false), 10);
  EXPECT_EQ(clock.pending(9050), 7);
}

TEST(HostClockTest, AReplayOwesTheTimeSpentBetweenWaitsAndSpendsItInTheNextWait) {
  HostClock clock;
  clock.restart(0);
  std::int64_t game = 0;
  // Ten zero-time commands, each drawing a frame of 12 ms: the clock may not move.
  for (std::uint64_t t = 12; t <= 120; t += 12) game += clock.step(t, 0, true);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(clock.pending(120), 120);  // the next wait waits this much less
  // A wait of 100 ms: all of it is already owed, and 20 ms stay owed.
  game += clock.step(120, 100, true);
  EXPECT_EQ(game, 100);
  EXPECT_EQ(clock.pending(120), 20);
  // A wait of 500 ms that ends at wall time 600: game and wall time agree again.
  game += clock.step(500, 500, true);
  game += clock.step(600, 500 - (game - 100), true);
  EXPECT_EQ(game, 600);
  EXPECT_EQ(clock.pending(600), 0);
}

TEST(HostClockTest, ADebtOlderThanAStepIsDropped) {
  HostClock clock;
  clock.restart(0);
  EXPECT_EQ(clock.step(5000, 0, true), 0);
  EXPECT_EQ(clock.pending(5000), HostClock::kMaxStepMs);
  EXPECT_EQ(clock.step(5000, 2000, true), HostClock::kMaxStepMs);
  EXPECT_EQ(clock.pending(5000), 0);
}
