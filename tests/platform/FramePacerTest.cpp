// The window draws at most once per display refresh: a change within a refresh of the last
// frame waits for the rest of it.
#include <gtest/gtest.h>

#include "platform/FramePacer.h"

using namespace tob;

TEST(FramePacerTest, AFrameWaitsForTheRestOfTheRefreshAfterTheLast) {
  struct Case {
    int hz;
    std::uint64_t since;  // ms since the last frame
    std::int64_t wait;
  };
  for (Case c : {Case{60, 0, 17}, Case{60, 5, 12}, Case{60, 17, 0}, Case{60, 400, 0}, Case{144, 3, 4},
                 Case{0, 10, 7} /* unknown: 60 Hz */, Case{-1, 16, 1}}) {
    FramePacer pacer;
    pacer.setRefresh(c.hz);
    pacer.drew(1000);
    EXPECT_EQ(pacer.wait(1000 + c.since), c.wait) << c.hz << " Hz, " << c.since << " ms after";
  }
}

TEST(FramePacerTest, TheFirstFrameNeverWaits) {
  FramePacer pacer;
  EXPECT_EQ(pacer.wait(0), 0);
  EXPECT_EQ(pacer.wait(5), 0);
}
