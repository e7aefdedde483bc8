// The fourteen trigger clips of the shipped level, checked against the triggers' table: a tap on
// `m` plays each once, the locking ones hold input from frame 2 to their unlock frame, and each
// rests on its last frame from then on, also when its place is shown again and after a continue.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "scene/TriggerClip.h"

namespace tobtest {
namespace {

struct TriggerCase {
  const char* flag;
  int unlockOn;  // 0: no lock
  int stopOn;    // 0: the last frame, by wrapping
};

const TriggerCase kTriggers[] = {
    {"win1click", 25, 26}, {"win2click", 0, 0},   {"win3click", 0, 0},   {"win4click", 0, 0},
    {"win5click", 0, 0},   {"win6click", 15, 16}, {"win7click", 19, 20}, {"win8click", 15, 16},
    {"win9click", 15, 16}, {"win10click", 14, 15}, {"t54", 0, 0},        {"t55", 0, 0},
    {"t56", 0, 0},         {"t57", 0, 0}};

const char* const kPlaces[] = {"pg1", "pg2", "pg3", "pg4", "pg5", "pg6", "pg7",
                               "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"};

class Triggers : public LevelFixture {
 protected:
  // The trigger of `flag` in the place shown; its place's label into `place`.
  tob::game::TriggerClip* find(const char* flag, std::string& place) {
    for (const char* p : kPlaces) {
      screen().gotoAndStop(p);
      for (const auto& c : screen().children())
        if (auto* t = dynamic_cast<tob::game::TriggerClip*>(c.get()); t && t->flag() == flag) {
          place = p;
          return t;
        }
    }
    return nullptr;
  }
};

TEST_F(Triggers, EachPlaysOnceLocksAsItsRowSaysAndRestsOnItsLastFrame) {
  for (const auto& c : kTriggers) {
    SCOPED_TRACE(c.flag);
    play();
    std::string place;
    auto* t = find(c.flag, place);
    ASSERT_NE(t, nullptr) << "no place holds it";
    const int last = t->totalFrames();
    if (c.stopOn) EXPECT_EQ(last, c.stopOn);
    EXPECT_EQ(t->currentFrame(), 1);
    ASSERT_NE(t->child("m"), nullptr);
    tap(*t->child("m"));
    EXPECT_TRUE(Gamevar::flag(c.flag));
    EXPECT_EQ(std::get<bool>(*disk->read(c.flag)), true);
    // Frame by frame to the end: locked from frame 2 until the unlock frame, never otherwise.
    std::shared_ptr<tob::DisplayObject> keep = t->self();
    for (int guard = 0; guard < 400 && !(t->currentFrame() == last && !t->playing()); ++guard) {
      int f = t->currentFrame();
      bool expectLocked = c.unlockOn && f >= 2 && f < c.unlockOn;
      EXPECT_EQ(Gamevar::locked(), expectLocked) << "frame " << f;
      rt->advance(1000 / 24 + 1);
    }
    EXPECT_EQ(t->currentFrame(), last);
    EXPECT_FALSE(t->playing());
    EXPECT_FALSE(Gamevar::locked());
    // Shown again: it rests on its last frame at once.
    screen().gotoAndStop(place == "pg1" ? "pg2" : "pg1");
    screen().gotoAndStop(place);
    rt->advance(20);
    auto* again = find(c.flag, place);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), again->totalFrames());
    // Continued in a new run: the stored flag puts it on its last frame.
    rt.reset();
    Gamevar::resets();
    play(place, true);
    again = find(c.flag, place);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Gamevar::flag(c.flag));
    EXPECT_EQ(again->currentFrame(), again->totalFrames()) << "after a continue";
    rt.reset();
    Gamevar::resets();
    disk->clear();
  }
}

}  // namespace
}  // namespace tobtest
