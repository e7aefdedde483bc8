// Timers on the runtime's virtual clock.
#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;

namespace {

class SchedulerTest : public EngineFixture {
 protected:
  void SetUp() override {
    load(R"({ "symbols": { "Empty": {} } })");
    owner = show("Empty", "owner");
  }

  // A timer callback that writes "label@now" to the journal.
  std::function<void()> note(const std::string& label) {
    // The label is copied because the callback outlives this call. The time is read when the timer
    // fires, so the entry shows the clock as the callback sees it.
    return [this, label] { journal.push_back(label + "@" + std::to_string(rt().now())); };
  }

  std::shared_ptr<Clip> owner;
};

TEST_F(SchedulerTest, OnceAndEveryFireAtTheirTimes) {
  rt().after(100, *owner, note("once"));
  rt().every(50, *owner, note("every"));
  rt().advance(99);
  EXPECT_EQ(journalText(), "every@50");
  // Moves the clock from 99 to 175 in one call. Each callback still sees its own due time, not
  // 175. At 100 "once" comes first because it was started before "every".
  rt().advance(76);
  EXPECT_EQ(journalText(), "every@50 once@100 every@100 every@150");
  EXPECT_EQ(rt().now(), 175);
}

// A clock that only counts fires as any timer but never asks for a new picture.
TEST_F(SchedulerTest, AnUnseenTimerFiresButIsNotAReasonToDraw) {
  rt().everyUnseen(1000, *owner, note("count"));
  rt().after(1500, *owner, note("shown"));
  // nextDue() includes the unseen timer and nextTimer() passes over it. After 1600 ms the
  // repeating one is still running, yet nextTimer() has nothing to give.
  EXPECT_EQ(rt().nextDue(), std::optional<std::int64_t>(1000));
  EXPECT_EQ(rt().nextTimer(), std::optional<std::int64_t>(1500));
  rt().advance(1600);
  EXPECT_EQ(journalText(), "count@1000 shown@1500");
  EXPECT_EQ(rt().nextTimer(), std::nullopt);
}

TEST_F(SchedulerTest, TimersDueTogetherFireInTheOrderTheyWereStarted) {
  rt().after(100, *owner, [this] {
    note("x")();
    rt().after(0, *owner, note("v"));  // started last, due now
  });
  rt().after(100, *owner, note("w"));
  rt().advance(40);
  rt().after(60, *owner, note("y"));
  // Started at 40 with a period of 60, so it too is due at 100, after x, w and y. The timer v has
  // no delay but is started while x fires, so it joins the end of the same moment.
  rt().every(60, *owner, note("z"));
  rt().advance(60);
  EXPECT_EQ(journalText(), "x@100 w@100 y@100 z@100 v@100");
}

TEST_F(SchedulerTest, TimerOfAClipOffTheStageDoesNothing) {
  auto inner = rt().create("Empty");
  owner->addChild(inner);
  auto alone = show("Empty", "alone");
  rt().after(10, *inner, note("inner"));
  rt().every(10, *alone, note("alone"));
  {
    auto shortLived = show("Empty", "short");
    rt().every(10, *shortLived, note("freed"));
    shortLived->removeFromParent();
  }
  // `inner` keeps its parent, but that parent has left the stage, and this is what counts.
  owner->removeFromParent();  // takes `inner` with it
  alone->removeFromParent();

  rt().advance(100);
  EXPECT_EQ(journalText(), "");
  // The repeating timer found its clip off the stage during the first advance and was ended there,
  // so putting the clip back does not revive it.
  rt().stage().addChild(alone);
  rt().advance(100);
  EXPECT_EQ(journalText(), "") << "a timer that found its clip gone is over";
}

TEST_F(SchedulerTest, CancelStopsATimer) {
  TimerId once = rt().after(100, *owner, note("once"));
  EXPECT_TRUE(rt().timers().active(once));
  rt().timers().cancel(once);
  EXPECT_FALSE(rt().timers().active(once));

  int fired = 0;
  // Declared before the call because the callback captures it by reference and needs the id to
  // cancel its own timer. That happens on the second firing, at 20 ms.
  TimerId every = 0;
  every = rt().every(10, *owner, [&] {
    if (++fired == 2) rt().timers().cancel(every);
  });
  rt().advance(200);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(journalText(), "");
  // Cancelled timers must also leave the list, including one cancelled from inside its own
  // callback.
  EXPECT_EQ(rt().timers().size(), 0u);
}

}  // namespace
