// The village's painted pot: every place that has it shows the same one of its five paintings,
// the one drawn for this game.
#include "LevelFixture.h"

namespace tobtest {
namespace {

TEST_F(LevelFixture, EveryPotShowsThePaintingOfThisGame) {
  for (int palno = 1; palno <= 5; ++palno) {
    SCOPED_TRACE(palno);
    play();  // the title screen draws a painting; this game's is set after it
    Gamevar::palno = palno;
    screen().gotoAndStop("main");
    int pots = 0;
    for (const char* place : {"pg1", "pg2", "pg3", "pg4", "pg5", "pg6", "pg7"}) {
      screen().gotoAndStop(place);
      rt->advance(20);
      if (auto* pot = screen().childAs<tob::Clip>("pot")) {
        EXPECT_EQ(pot->className(), "VariantClip") << place;
        EXPECT_EQ(pot->totalFrames(), 5) << place;
        EXPECT_EQ(pot->currentFrame(), palno) << place;
        ++pots;
      }
    }
    EXPECT_GE(pots, 2) << "the pot stands in at least two places";
    rt.reset();
  }
}

}  // namespace
}  // namespace tobtest
