// Holding a branch of the display tree: its timers, tweens and clips wait, the rest runs on.
#include <algorithm>

#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;

namespace {

// Game and menu stand side by side on the stage and inner sits inside game, so holding game must
// stop inner too while menu runs on. Anim has 100 frames, enough to play through the test without
// reaching the end.
class HoldTest : public EngineFixture {
 protected:
  void SetUp() override {
    load(R"({ "symbols": { "Empty": {}, "Anim": { "frames": 100 } } })");
    game = show("Empty", "game");
    inner = rt().create("Anim");
    inner->setName("inner");
    game->addChild(inner);
    menu = show("Empty", "menu");
  }

  // The label is copied into the callback but the time is read when it runs, so an entry shows
  // when the timer fired.
  std::function<void()> note(const std::string& label) {
    return [this, label] { journal.push_back(label + "@" + std::to_string(rt().now())); };
  }

  std::shared_ptr<Clip> game, inner, menu;
};

TEST_F(HoldTest, HeldTimersKeepTheTimeTheyHaveLeftWhileOthersRun) {
  rt().every(1000, *inner, note("tick"));
  rt().after(700, *game, note("once"));
  rt().every(300, *menu, note("menu"));
  rt().advance(500);
  rt().hold(*game, true);
  EXPECT_TRUE(rt().isHeld(*inner));
  EXPECT_FALSE(rt().isHeld(*menu));
  rt().advance(10000);
  // Menu fires every 300 ms, the first time before the hold: 10500 / 300 gives 35 whole periods.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& j) { return j.rfind("menu", 0) == 0; }), 35);
  journal.clear();
  rt().hold(*game, false);  // at 10500: 200 ms left for "once", 500 ms for "tick"
  rt().advance(1000);
  EXPECT_EQ(journalText(), "once@10700 menu@10800 tick@11000 menu@11100 menu@11400");
}

TEST_F(HoldTest, AHeldBranchAsksForNoWakeAndItsNewTimersWait) {
  rt().every(1000, *game, note("count"));
  rt().hold(*game, true);
  EXPECT_EQ(rt().nextDue(), std::nullopt);  // nothing to wake for: the loop may sleep
  rt().after(100, *inner, note("started while held"));
  rt().advance(5000);
  EXPECT_EQ(journalText(), "");
  rt().hold(*game, false);
  rt().advance(1000);
  // Let go at 5000, the timers still have their full 100 and 1000 ms left. Count falls due exactly
  // at the end of the advance and still fires.
  EXPECT_EQ(journalText(), "started while held@5100 count@6000");
}

TEST_F(HoldTest, HeldTweensAndClipsStandWhereTheyAre) {
  TweenVars v;
  v.x = 100;
  v.ease = Ease::Linear;
  rt().tween(*inner, 1.0, v);
  inner->gotoAndPlay(1);
  rt().advance(500);
  double x = inner->x;
  int frame = inner->currentFrame();
  rt().hold(*game, true);
  EXPECT_FALSE(rt().animating());
  rt().advance(3000);
  EXPECT_DOUBLE_EQ(inner->x, x);
  EXPECT_EQ(inner->currentFrame(), frame);
  rt().hold(*game, false);
  rt().advance(250);
  EXPECT_NEAR(inner->x, 75, 1e-6);  // three quarters of the way: the tween lost no time
  EXPECT_GT(inner->currentFrame(), frame);
  // The tween has 250 ms left, so 300 ms runs past its end and x must stop at exactly 100.
  rt().advance(300);
  EXPECT_DOUBLE_EQ(inner->x, 100);
}

TEST_F(HoldTest, LettingGoOfAnInnerBranchKeepsItHeldByItsHeldParent) {
  rt().after(100, *inner, note("inner"));
  rt().hold(*game, true);
  rt().hold(*inner, true);
  // Inner's own hold ends here but game's still covers it, so its 100 ms start to count at 500.
  rt().hold(*inner, false);
  rt().advance(500);
  EXPECT_EQ(journalText(), "");
  rt().hold(*game, false);
  rt().advance(500);
  EXPECT_EQ(journalText(), "inner@600");
}

}  // namespace
