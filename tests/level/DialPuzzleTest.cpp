// The eleven dial locks of the shipped level, checked against the table of the locks: how many
// dials each has, the code that opens it, what it waits for (each condition tried false on its
// own while the code is right), the items it uses up and the hotspot it plays.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "puzzles/DialPuzzle.h"
#include "puzzles/PuzzleHotspot.h"

namespace tobtest {
namespace {

struct DialCase {
  const char* flag;
  std::vector<int> answers;
  std::vector<const char*> needs;
  std::vector<int> removes;
  const char* hotspot;
};

const std::vector<DialCase>& dials() {
  static const std::vector<DialCase> rows = {
      {"clickNum1_Corrected", {5, 3, 7, 6}, {"clickNum3_Corrected"}, {}, "pz1"},
      {"clickNum2_Corrected", {3, 10, 5, 7}, {"clickNum6_Corrected"}, {}, "pz1"},
      {"clickNum3_Corrected", {4, 3, 6, 2}, {"t54", "t55", "t56", "t57"}, {6, 7, 8, 9}, "pz2"},
      {"clickNum4_Corrected", {9, 6, 8, 2, 7}, {"Clue8_Saw"}, {}, "pz3"},
      {"clickNum5_Corrected", {4, 3, 5, 2}, {"win12click"}, {}, "pz1"},
      {"clickNum6_Corrected", {3, 2, 6, 5}, {"win3click"}, {11}, "pz2"},
      {"clickNum7_Corrected", {2, 1, 2, 1, 2, 2}, {"win2click"}, {4}, "pz3"},
      {"clickNum8_Corrected", {4, 7, 3, 6}, {"Clue7_Saw"}, {}, "pz1"},
      {"clickNum9_Corrected", {2, 1, 3, 2}, {"win5click"}, {14}, "pz2"},
      {"clickNum10_Corrected", {4, 5, 2, 8, 3, 6}, {"clickNum11_Corrected"}, {}, "pz1"},
      {"clickNum11_Corrected", {3, 2, 1, 4}, {"clickNum2_Corrected"}, {}, "pz1"},
  };
  return rows;
}

const char* const kPlaces[] = {"pg1", "pg2", "pg3", "pg4", "pg5", "pg6", "pg7",
                               "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"};

class DialLocks : public LevelFixture {
 protected:
  // Shows the place whose hotspot `name` is solved by `flag`; false when no place has one.
  bool showPlaceOf(const char* name, const char* flag) {
    for (const char* place : kPlaces) {
      screen().gotoAndStop(place);
      auto* spot = screen().childAs<tob::game::PuzzleHotspot>(name);
      if (spot && spot->flag() == flag) return true;
    }
    return false;
  }
  tob::game::DialPuzzle* open(const DialCase& c) {
    auto* spot = screen().child(c.hotspot);
    if (!spot || !spot->child("hits")) return nullptr;
    tap(*spot->child("hits"));
    auto* panel = screen().childAs<tob::game::DialPuzzle>(std::string(c.hotspot) + "0");
    return panel && panel->currentFrame() == 2 ? panel : nullptr;
  }
  void enter(tob::game::DialPuzzle& p, const std::vector<int>& answers) {
    for (std::size_t k = 0; k < answers.size(); ++k) {
      auto* d = p.childAs<tob::Clip>("dd" + std::to_string(k + 1));
      ASSERT_NE(d, nullptr);
      for (int guard = 0; d->currentFrame() != answers[k] && guard < 20; ++guard) tap(*d);
      ASSERT_EQ(d->currentFrame(), answers[k]) << "dial " << k + 1;
    }
  }
  void close(tob::game::DialPuzzle& p) {
    tap(*p.child("exitbtn"));
    rt->advance(50);
  }
};

TEST_F(DialLocks, EachLockHasItsDialsAndOpensOnlyOnItsCodeWithEveryConditionMet) {
  for (const auto& c : dials()) {
    SCOPED_TRACE(c.flag);
    play();
    ASSERT_TRUE(showPlaceOf(c.hotspot, c.flag));
    for (int n : c.removes) {
      Gamevar::t(n) = true;
      rt->pointer().move({300, 240});
      screen().clickFunction(n);
      rt->advance(1000);
    }
    auto* p = open(c);
    ASSERT_NE(p, nullptr) << "the panel does not open";
    EXPECT_TRUE(screen().zoomsvar);
    for (std::size_t k = 1; k <= c.answers.size(); ++k) EXPECT_NE(p->child("dd" + std::to_string(k)), nullptr) << k;
    EXPECT_EQ(p->child("dd" + std::to_string(c.answers.size() + 1)), nullptr);
    close(*p);
    // The right code while one condition fails: nothing opens, every condition in turn.
    for (std::size_t miss = 0; miss < c.needs.size(); ++miss) {
      for (std::size_t k = 0; k < c.needs.size(); ++k) Gamevar::flag(c.needs[k]) = k != miss;
      p = open(c);
      ASSERT_NE(p, nullptr);
      sounds.played.clear();
      enter(*p, c.answers);
      EXPECT_FALSE(Gamevar::flag(c.flag)) << "opened without " << c.needs[miss];
      EXPECT_EQ(p->currentFrame(), 2);
      for (const auto& s : sounds.played) EXPECT_EQ(s, "change");
      for (int n : c.removes) EXPECT_TRUE(Gamevar::i(n)) << "item " << n << " used without " << c.needs[miss];
      close(*p);
    }
    // Every condition met: the code opens it.
    for (const char* need : c.needs) Gamevar::flag(need) = true;
    p = open(c);
    ASSERT_NE(p, nullptr);
    enter(*p, c.answers);
    EXPECT_TRUE(Gamevar::flag(c.flag));
    EXPECT_EQ(std::get<bool>(*disk->read(c.flag)), true);
    EXPECT_FALSE(screen().zoomsvar);
    for (int n : c.removes) EXPECT_FALSE(Gamevar::i(n)) << "item " << n << " still held";
    auto* spot = screen().childAs<tob::Clip>(c.hotspot);
    EXPECT_EQ(spot->currentFrame(), 1);  // the reward waits 250 ms
    rt->advance(260);
    EXPECT_GE(spot->currentFrame(), 2);
    EXPECT_LE(spot->currentFrame(), 3);
    EXPECT_EQ(p->currentFrame(), 1);
    rt->advance(5000);
    EXPECT_EQ(spot->currentFrame(), spot->totalFrames()) << "the hotspot rests on its solved look";
    Gamevar::resets();
    disk->clear();
  }
}

}  // namespace
}  // namespace tobtest
