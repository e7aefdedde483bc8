/*
 * Checks the game's static flags and the few other static values kept beside them. Each numbered
 * flag can be reached by a name built at run time or by a number, and the tests write through one
 * route and read through the other, with a count of true flags to expose side effects. The input
 * lock is tested with real presses on a small stage. Since the state is static and shared by the
 * tests, the fixture resets it before and after each one.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/DisplayObject.h"
#include "engine/PointerInput.h"
#include "engine/Stage.h"
#include "state/Gamevar.h"

using tob::game::Gamevar;

namespace {

// One numbered family of flags. Its valid numbers run from 1 to `count`, and a name is the prefix,
// the number without padding, and the suffix.
struct FamilyCase {
  const char* prefix;
  const char* suffix;
  int count;
  // Returns a reference to the flag itself, so a test can assign through it.
  bool& (*byNumber)(int);
};

// The counts add up to 234, which is the number of names that `familyNames()` has to list.
const FamilyCase kFamilies[] = {
    {"t", "", 60, &Gamevar::t},
    {"i", "", 60, &Gamevar::i},
    {"h", "", 75, &Gamevar::h},
    {"win", "click", 15, &Gamevar::win},
    {"clickNum", "_Corrected", 14, &Gamevar::clickNum},
    {"Clue", "_Saw", 10, &Gamevar::clue},
};

// For the `clickNum` row and 14 this gives `clickNum14_Corrected`.
std::string nameOf(const FamilyCase& f, int n) { return f.prefix + std::to_string(n) + f.suffix; }

// The two `innerwindow` flags are added by hand because `familyNames()` lists only the numbered
// families.
int trueCount() {
  int c = 0;
  for (const auto& n : Gamevar::familyNames()) c += Gamevar::flag(n) ? 1 : 0;
  return c + (Gamevar::innerwindow ? 1 : 0) + (Gamevar::innerwindow1 ? 1 : 0);
}

// A square that takes the pointer, standing for a control inside the locked clip.
struct Button : tob::DisplayObject {
  // The square covers (10, 10), the point that the lock test presses.
  tob::Rect ownRect() const override { return tob::Rect::of(0, 0, 50, 50); }
};

class GamevarTest : public ::testing::Test {
 protected:
  void SetUp() override { Gamevar::resets(); }
  void TearDown() override {
    Gamevar::resets();
    // `resets()` leaves this weak reference as it is, so it has to be dropped separately or it
    // would carry over into the next test.
    Gamevar::stageIns.reset();
  }
};

TEST_F(GamevarTest, EveryMemberHasItsOwnStorageReachedByNameAndByNumber) {
  std::size_t members = 0;
  for (const auto& f : kFamilies) {
    for (int n = 1; n <= f.count; ++n, ++members) {
      const std::string name = nameOf(f, n);
      SCOPED_TRACE(name);
      ASSERT_TRUE(Gamevar::isFlag(name));
      f.byNumber(n) = true;
      EXPECT_TRUE(Gamevar::flag(name));
      // One flag at a time is true, so a count of 2 would mean that setting this one also changed
      // another.
      EXPECT_EQ(trueCount(), 1) << "another member shares its storage";
      Gamevar::flag(name) = false;
      EXPECT_FALSE(f.byNumber(n));
    }
  }
  // Together with the `isFlag` checks in the loop, this catches a list that is too short or too
  // long.
  EXPECT_EQ(Gamevar::familyNames().size(), members);
  for (const char* single : {"innerwindow", "innerwindow1"}) {
    Gamevar::flag(single) = true;
    EXPECT_EQ(trueCount(), 1) << single;
    Gamevar::flag(single) = false;
  }
  // One name is the start of the other, so a lookup that compared only the beginning would set the
  // wrong flag.
  Gamevar::flag("innerwindow1") = true;
  EXPECT_TRUE(Gamevar::innerwindow1);
  EXPECT_FALSE(Gamevar::innerwindow);
}

TEST_F(GamevarTest, HeldItemsReadTheSameByBuiltNameAndByField) {
  for (int n = 1; n <= 52; ++n) Gamevar::i(n) = n % 3 == 0;
  for (int n = 1; n <= 52; ++n) EXPECT_EQ(Gamevar::flag("i" + std::to_string(n)), n % 3 == 0) << n;
  // The second pattern overwrites the first in both directions: 3 goes from true to false, 2 from
  // false to true, and 6 stays true.
  for (int n = 1; n <= 52; ++n) Gamevar::flag("i" + std::to_string(n)) = n % 2 == 0;
  for (int n = 1; n <= 52; ++n) EXPECT_EQ(Gamevar::i(n), n % 2 == 0) << n;
}

// Names must match exactly: zero padding, signs, spaces, the wrong letter case and numbers outside
// the family all fail, as does a number too large for an int. Other static members, such as
// `timeCount`, are no flags either.
TEST_F(GamevarTest, NamesThatAreNoFlagThrow) {
  for (const char* name :
       {"h76", "t0", "x5", "win16click", "t05", "i61", "t61", "win0click", "clickNum15_Corrected", "Clue0_Saw",
        "Clue11_Saw", "Clue01_Saw", "", "t", "h-1", "h+1", "T1", "t1 ", " t1", "win1", "click",
        "clickNum_Corrected", "innerwindow2", "timeCount", "h1000000000000", "saved"}) {
    EXPECT_FALSE(Gamevar::isFlag(name)) << name;
    EXPECT_THROW(Gamevar::flag(name), std::logic_error) << name;
  }
  // A refused lookup must not have set some other flag on its way to the exception.
  EXPECT_EQ(trueCount(), 0);
  for (const auto& f : kFamilies) {
    EXPECT_THROW(f.byNumber(0), std::logic_error) << f.prefix;
    EXPECT_THROW(f.byNumber(f.count + 1), std::logic_error) << f.prefix;
  }
}

TEST_F(GamevarTest, ResetsClearsEveryFlagAndKeepsTheRest) {
  for (const auto& n : Gamevar::familyNames()) Gamevar::flag(n) = true;
  Gamevar::innerwindow = Gamevar::innerwindow1 = true;
  // Set to the opposite of what `resets()` leaves, so the check below shows that it is switched
  // back on.
  Gamevar::effctsound = false;
  Gamevar::timeCount = 321;
  Gamevar::palno = 4;
  Gamevar::WalkThrough_url = "https://example.org/walk";
  auto root = std::make_shared<Button>();
  Gamevar::stageIns = root;

  Gamevar::resets();

  EXPECT_EQ(trueCount(), 0);
  EXPECT_TRUE(Gamevar::effctsound);
  EXPECT_EQ(Gamevar::timeCount, 321);
  EXPECT_EQ(Gamevar::palno, 4);
  EXPECT_EQ(Gamevar::WalkThrough_url, "https://example.org/walk");
  EXPECT_EQ(Gamevar::stageIns.lock(), root);
}

TEST_F(GamevarTest, InputLockIsNotCountedAndTheLastCallWins) {
  auto stage = std::make_shared<tob::Stage>(800, 480);
  auto root = std::make_shared<tob::DisplayObject>();
  auto button = std::make_shared<Button>();
  stage->addChild(root);
  root->addChild(button);
  tob::PointerInput pointer(*stage);
  int clicks = 0;
  button->on(tob::EventType::Click, [&](tob::PointerEvent&) { ++clicks; });
  auto click = [&] {
    pointer.press({10, 10});
    pointer.release({10, 10});
  };
  Gamevar::stageIns = root;

  struct Case {
    const char* calls;  // f = enablefalse, t = enabletrue
    bool locked;
  } cases[] = {{"", false}, {"f", true}, {"ff", true}, {"fft", false}, {"ft", false}, {"tf", true}, {"tft", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calls);
    // The lock outlives a row of the table, so each row has to start unlocked.
    Gamevar::enabletrue();
    // In `fft` two locks are undone by one release. A counter would still stand at 1 and block the
    // click.
    for (const char* p = c.calls; *p; ++p) *p == 'f' ? Gamevar::enablefalse() : Gamevar::enabletrue();
    EXPECT_EQ(Gamevar::locked(), c.locked);
    clicks = 0;
    click();
    EXPECT_EQ(clicks, c.locked ? 0 : 1);
  }

  // Without a clip to act on, or once that clip is gone, the lock does nothing.
  Gamevar::stageIns.reset();
  Gamevar::enablefalse();
  EXPECT_FALSE(Gamevar::locked());
  clicks = 0;
  click();
  EXPECT_EQ(clicks, 1);
  {
    auto gone = std::make_shared<tob::DisplayObject>();
    // `gone` is destroyed at the closing brace, which leaves `stageIns` pointing at an expired
    // clip.
    Gamevar::stageIns = gone;
  }
  Gamevar::enablefalse();
  Gamevar::enabletrue();
  EXPECT_FALSE(Gamevar::locked());
}

// The rows fit five equal steps of 0.2: 0.1999 gives 1, 0.2 gives 2 and 0.8 gives 5. Values of 1
// or more stay at 5, and negative values and NaN give 1.
TEST_F(GamevarTest, PalnoIsOneToFive) {
  EXPECT_GE(Gamevar::palno, 1);
  EXPECT_LE(Gamevar::palno, 5);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double r;
    int palno;
  } cases[] = {{0.0, 1}, {0.1999, 1}, {0.2, 2}, {0.5, 3}, {0.7999, 4}, {0.8, 5}, {0.999999, 5},
               {1.0, 5}, {7.5, 5},    {-0.3, 1}, {nan, 1}};
  for (const auto& c : cases) {
    Gamevar::drawPalno(c.r);
    EXPECT_EQ(Gamevar::palno, c.palno) << c.r;
  }
}

}  // namespace
