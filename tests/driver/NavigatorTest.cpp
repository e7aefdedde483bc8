/*
 * Drives the travel command over the fixture's game screen and checks which controls it taps,
 * where it ends and what it reports. kWays declares the ways between the places as script lines,
 * so a test plays it in front of its travel line. Most tests first put the screen on place a with
 * startAtA, then move, hide or show objects to open or close a way. The evidence is the game
 * screen's label, the names of the clicked objects and the fake host's record of pointer actions
 * and waits.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "DriverFixture.h"

namespace tob::driver::test {
namespace {

// The fixture's game screen: a leads to b and (by a shortcut hidden at first) to c, b to c, c to a.
const std::string kWays =
    "way a b gameMc.tob\n"
    "way a c gameMc.shortcut\n"
    "way b c gameMc.toc\n"
    "way c a gameMc.toa\n"
    "way a gate gameMc.toend\n"
    "closer gameMc.cover\n";

// Listens on the stage, where clicks on the objects below arrive too, so one handler records the
// name of whatever each tap hit.
class TravelTest : public DriverTest {
 protected:
  TravelTest() {
    rt.stage().on(EventType::Click, [this](PointerEvent& ev) { clicked.push_back(ev.target->name()); });
  }
  // The game screen on its place a, nothing clicked yet.
  void startAtA() {
    // The root must go first: gameMc is placed only on the root's game frame.
    ASSERT_EQ(play("goto root game\ngoto gameMc a\n"), ScriptDriver::kOk) << err.str();
    clicked.clear();
  }
  // Needs the root on its game frame; elsewhere at() gives null.
  std::string place() { return static_cast<Clip*>(at("gameMc"))->currentLabel(); }

  std::vector<std::string> clicked;
};

TEST_F(TravelTest, WalksAShortestOpenWayWithTapsOnItsControls) {
  struct Case {
    bool shortcut;
    std::vector<std::string> taps;
  };
  // With the shortcut shown one tap leads from a to c; with it hidden the walk goes by b and takes
  // two.
  const Case cases[] = {{true, {"shortcut"}}, {false, {"tob", "toc"}}};
  for (const Case& c : cases) {
    startAtA();
    at("gameMc.shortcut")->visible = c.shortcut;
    ASSERT_EQ(play(kWays + "travel c\n"), ScriptDriver::kOk) << err.str();
    EXPECT_EQ(place(), "c");
    EXPECT_EQ(clicked, c.taps) << "shortcut " << c.shortcut;
  }
  ASSERT_EQ(play(kWays + "travel c\ntravel a\n"), ScriptDriver::kOk) << err.str();  // already there, then back
  EXPECT_EQ(place(), "a");
  EXPECT_EQ(rt.now(), 0);
}

TEST_F(TravelTest, ClosesWhatCoversThePlaceFirst) {
  // The second target is the place the screen is already on: the cover must be closed even when
  // there is nowhere to walk.
  for (const char* to : {"b", "a"}) {
    startAtA();
    at("gameMc.cover")->visible = true;
    ASSERT_EQ(play(kWays + "travel " + to + "\n"), ScriptDriver::kOk) << err.str();
    EXPECT_EQ(place(), to);
    EXPECT_EQ(clicked.front(), "cover");
    EXPECT_FALSE(at("gameMc.cover")->visible);
  }
  // One step of waiting for each of the two plays, as the host's record runs on through the loop.
  EXPECT_EQ(host.waits, (std::vector<std::int64_t>{Navigator::kStepMs, Navigator::kStepMs}));
}

TEST_F(TravelTest, TapsThePartOfAControlThatATapReaches) {
  startAtA();
  // The blot spans x 0 to 40 and tob 10 to 50, so only the strip from 40 to 50 is left for a tap.
  at("gameMc.blot")->visible = true;  // over the left of tob and its centre
  EXPECT_EQ(play("tap gameMc.tob\n"), ScriptDriver::kBadScript);
  EXPECT_EQ(err.str(),
            "script:1: tap: 'gameMc.tob' is aimed at (30, 410), where 'gameMc.blot' lies over it and takes the pointer\n");
  ASSERT_EQ(play(kWays + "travel b\n"), ScriptDriver::kOk) << err.str();
  EXPECT_EQ(place(), "b");
  EXPECT_EQ(clicked, (std::vector<std::string>{"tob"}));
  // A hidden object takes no tap: one at its centre reaches what lies beneath.
  startAtA();
  // The blot's centre (20, 410) lies within tob, which is why tob gets the click.
  at("gameMc.blot")->visible = false;
  ASSERT_EQ(play("tap gameMc.blot\n"), ScriptDriver::kOk) << err.str();
  EXPECT_EQ(clicked, (std::vector<std::string>{"tob"}));
}

TEST_F(TravelTest, TapsOnlyThePartOfAControlOnTheStage) {
  struct Case {
    double x;              // tob's, 40 wide
    std::string error;     // empty: the walk reaches b
  };
  // At -30 tob still shows x 0 to 10, though its centre is off the stage; at -40 it ends at x 0
  // and nothing is left to tap, so the way counts as closed.
  const Case cases[] = {{-30, ""}, {-40, "no open way from a to b (closed: gameMc.tob)"}};
  for (const Case& c : cases) {
    startAtA();
    at("gameMc.tob")->x = c.x;
    host.pointer.clear();
    int code = play(kWays + "travel b\n");
    for (const std::string& action : host.pointer) {
      std::istringstream in(action);
      std::string verb;
      // An entry without a point, such as "leave", keeps 0, 0 and passes the check.
      double x = 0, y = 0;
      in >> verb >> x >> y;
      EXPECT_TRUE(x >= 0 && x < 800 && y >= 0 && y < 480) << action;
    }
    if (c.error.empty()) {
      ASSERT_EQ(code, ScriptDriver::kOk) << err.str();
      EXPECT_EQ(place(), "b");
      EXPECT_EQ(clicked, (std::vector<std::string>{"tob"}));
    } else {
      EXPECT_EQ(code, ScriptDriver::kBadScript);
      EXPECT_NE(err.str().find("travel: " + c.error + "\n"), std::string::npos) << err.str();
      EXPECT_TRUE(host.pointer.empty());
    }
  }
}

TEST_F(TravelTest, EndsWhereTheGameLeavesTheGamePage) {
  startAtA();
  // No frame is labelled gate: toend sends the root to its end frame, which takes gameMc away, and
  // travel counts that as arrival.
  ASSERT_EQ(play(kWays + "travel gate\nexpect root.label end\n"), ScriptDriver::kOk) << err.str();
}

TEST_F(TravelTest, AWalkThatCannotBeMadeNamesTheReason) {
  struct Case {
    std::string script;
    std::string error;
  };
  // The last case declares a way that tob does not keep: it leads to b, and travel reports where
  // it really came out.
  const Case cases[] = {
      {kWays + "travel zz", "no open way from a to zz"},
      {"way a c gameMc.shortcut\ntravel c", "no open way from a to c (closed: gameMc.shortcut)"},
      {"way a c gameMc.tob\ntravel c", "'gameMc.tob' in a led to b, not c"},
  };
  for (const Case& c : cases) {
    startAtA();
    EXPECT_EQ(play(c.script), ScriptDriver::kBadScript) << c.script;
    EXPECT_NE(err.str().find("travel: " + c.error + "\n"), std::string::npos) << err.str();
  }
  startAtA();
  probe.isLocked = true;
  EXPECT_EQ(play(kWays + "travel b"), ScriptDriver::kBadScript);
  EXPECT_NE(err.str().find("travel: input stays locked for 30000 ms"), std::string::npos) << err.str();
  // The record spans the whole test, so this also shows that the cases above waited for nothing.
  EXPECT_EQ(std::accumulate(host.waits.begin(), host.waits.end(), std::int64_t{0}), Navigator::kLockLimitMs);
  EXPECT_EQ(place(), "a");
  ASSERT_EQ(play("goto root start"), ScriptDriver::kOk);
  EXPECT_EQ(play("travel a"), ScriptDriver::kBadScript);
  EXPECT_EQ(err.str(), "script:1: travel: no game screen to travel in\n");
}

}  // namespace
}  // namespace tob::driver::test
