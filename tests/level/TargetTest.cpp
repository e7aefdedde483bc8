// The reaction clips and placement groups of the shipped level, checked against the targets'
// tables: each stands in its place with its frames, slots and navigation children; played, it
// holds input from frame 2 to its unlock frame (where it has a lock), marks its clue on frame 2,
// and rests on its last frame, with its way on, when its place is shown again.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "scene/PlacementGroup.h"
#include "scene/ReactionClip.h"

namespace tobtest {
namespace {

struct TargetCase {
  const char* name;
  const char* place;
  std::vector<int> flags;  // h flags: one for a reaction clip, the members for a group
  int playFrom, unlockOn, stopOn;  // unlockOn 0: no lock; stopOn 0: the last frame, by wrapping
  const char* clue;                // marked on frame 2, or null
  const char* child;               // a navigation control or a slot beside the members, or null
};

const std::vector<TargetCase>& reactions() {
  static const std::vector<TargetCase> rows = {
      {"boxes", "pg1", {49}, 2, 14, 15, nullptr, nullptr},       {"stars", "pg1", {35}, 2, 14, 15, nullptr, "pg3"},
      {"stones1", "pg1", {47}, 2, 15, 16, nullptr, nullptr},     {"faces", "pg1", {40}, 2, 15, 16, nullptr, nullptr},
      {"doors3ds", "pg3", {51}, 2, 14, 15, nullptr, "pg4"},      {"drums", "pg4", {44}, 2, 55, 56, nullptr, nullptr},
      {"holes", "pg4", {45}, 2, 40, 41, nullptr, nullptr},       {"doors5", "pg5", {50}, 2, 14, 15, nullptr, "pg6"},
      {"flowers", "pg5", {41}, 2, 14, 15, nullptr, "pg7"},       {"boxes2", "pg6", {52}, 2, 11, 12, nullptr, nullptr},
      {"knifes", "pg6", {46}, 2, 21, 22, nullptr, nullptr},      {"coats", "pg7", {42}, 2, 0, 0, nullptr, nullptr},
      {"carrots", "pg7", {43}, 2, 18, 19, nullptr, "obj43"},
  };
  return rows;
}

const std::vector<TargetCase>& groups() {
  static const std::vector<TargetCase> rows = {
      {"hearts", "pg7", {15, 16, 17, 18}, 2, 24, 25, nullptr, nullptr},
      {"tortorise", "pg5", {19, 20, 21}, 2, 0, 0, "Clue8_Saw", nullptr},
      {"butterflys", "pg5", {22, 23, 24, 25}, 2, 0, 0, nullptr, nullptr},
      {"buggs", "pg2", {26, 27, 28}, 2, 0, 0, nullptr, nullptr},
      {"fishes", "pg1", {29, 30}, 2, 0, 0, nullptr, nullptr},
      {"doors3", "pg3", {31, 32}, 2, 14, 15, nullptr, "pg5"},
      {"chillys", "pg6", {33, 34}, 3, 0, 0, nullptr, nullptr},
      {"masskss", "pg3", {36, 37, 38, 39}, 2, 0, 0, "Clue7_Saw", nullptr},
  };
  return rows;
}

class Targets : public LevelFixture {
 protected:
  void check(const TargetCase& c, bool group) {
    SCOPED_TRACE(c.name);
    play(c.place);
    auto* t = screen().childAs<tob::Clip>(c.name);
    ASSERT_NE(t, nullptr) << "not in " << c.place;
    if (group) EXPECT_NE(dynamic_cast<tob::game::PlacementGroup*>(t), nullptr);
    else EXPECT_NE(dynamic_cast<tob::game::ReactionClip*>(t), nullptr);
    const int last = t->totalFrames();
    if (c.stopOn) EXPECT_EQ(last, c.stopOn);
    EXPECT_EQ(t->currentFrame(), 1);
    if (group)
      for (int k : c.flags) {
        auto* slot = t->child("obj" + std::to_string(k));
        ASSERT_NE(slot, nullptr) << "slot " << k;
        EXPECT_FALSE(slot->visible) << "slot " << k << " shown while empty";
      }
    EXPECT_EQ(group ? t->child("obj" + std::to_string(c.flags.back() + 1)) : nullptr, nullptr);
    // Filled and played as the drop rules do.
    for (int k : c.flags) Gamevar::h(k) = true;
    std::shared_ptr<tob::DisplayObject> keep = t->self();
    t->gotoAndPlay(c.playFrom);
    rt->advance(1);
    if (c.clue) EXPECT_TRUE(Gamevar::flag(c.clue));
    for (int guard = 0; guard < 400 && !(t->currentFrame() == last && !t->playing()); ++guard) {
      int f = t->currentFrame();
      EXPECT_EQ(Gamevar::locked(), c.unlockOn && f >= 2 && f < c.unlockOn) << "frame " << f;
      rt->advance(1000 / 24 + 1);
    }
    EXPECT_EQ(t->currentFrame(), last);
    EXPECT_FALSE(Gamevar::locked());
    // Shown again: on its last frame at once, every slot shown.
    screen().gotoAndStop("main");
    screen().gotoAndStop(c.place);
    rt->advance(20);
    auto* again = screen().childAs<tob::Clip>(c.name);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), again->totalFrames());
    if (c.child) EXPECT_NE(again->child(c.child), nullptr) << c.child << " on the last frame";
    if (group)
      for (int k : c.flags)
        if (auto* slot = again->child("obj" + std::to_string(k))) EXPECT_TRUE(slot->visible) << "slot " << k;
    rt.reset();
    Gamevar::resets();
    disk->clear();
  }
};

TEST_F(Targets, EachReactionClipPlaysOnceWithItsLockAndKeepsItsLastFrame) {
  for (const auto& c : reactions()) check(c, false);
}

TEST_F(Targets, EachGroupHasItsSlotsPlaysOnceWithItsLockAndKeepsItsLastFrame) {
  for (const auto& c : groups()) check(c, true);
}

// A game stopped after a group's last slot was stored but before its completion marked the clue:
// the full group, shown again, marks its clue, so the lock that waits for it can still open.
TEST_F(Targets, AFullGroupShownAgainMarksItsClue) {
  for (const auto& c : groups()) {
    if (!c.clue) continue;
    SCOPED_TRACE(c.name);
    play(c.place);
    for (int k : c.flags) Gamevar::h(k) = true;  // stored, and the game stopped before frame 2
    screen().gotoAndStop("main");
    screen().gotoAndStop(c.place);
    EXPECT_TRUE(Gamevar::flag(c.clue));
    EXPECT_EQ(disk->read(c.clue), std::optional<tob::StoreValue>(true));
    rt.reset();
    Gamevar::resets();
    disk->clear();
  }
}

}  // namespace
}  // namespace tobtest
