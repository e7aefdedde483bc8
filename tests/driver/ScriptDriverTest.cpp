/*
 * Plays short scripts through ScriptDriver on the fixture's small stage and checks the result
 * code, the error text and the state left behind. After play(), err is expected to hold the
 * messages of that one script, while the runtime and the probe carry their state into the next
 * play() of the same test, so the order of scripts matters. Three results are told apart: kOk,
 * kBadScript for a line that does not parse or cannot run, and kExpectFailed for an expect whose
 * value differs. The host records waits, pointer events and screenshot paths, which the tests
 * compare with what the script should have caused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "DriverFixture.h"

namespace tob::driver::test {
namespace {

TEST_F(DriverTest, BadLinesStopTheScriptBeforeAnythingRuns) {
  int code = play("goto root game\nwait\nwait 100\ntap 5\n");
  EXPECT_EQ(code, ScriptDriver::kBadScript);
  EXPECT_EQ(err.str(), "script:2: wait takes MS\nscript:4: tap needs both X and Y\n");
  EXPECT_EQ(rt.root()->currentFrame(), 1);
  EXPECT_EQ(rt.now(), 0);
}

TEST_F(DriverTest, TapClicksTheObjectAtAPathOrPoint) {
  std::vector<DisplayObject*> clicked;
  at("panel.btn2")->on(EventType::Click, [&](PointerEvent& ev) { clicked.push_back(ev.target); });
  rt.stage().on(EventType::Click, [&](PointerEvent& ev) { clicked.push_back(ev.target); });
  // btn2's box lies at stage (200, 60) 40 x 20.
  ASSERT_EQ(play("tap panel.btn2\ntap 205 65\ntap 150 300\n"), ScriptDriver::kOk) << err.str();
  DisplayObject* btn2 = at("panel.btn2");
  // A click on btn2 is recorded twice, by its own listener and by the stage's, both times with
  // btn2 as the target; the tap by path and the tap at (205, 65) so give four entries. (150, 300)
  // lies outside its box, and there the stage itself is the target, which adds one.
  EXPECT_EQ(clicked, (std::vector<DisplayObject*>{btn2, btn2, btn2, btn2, &rt.stage()}));
  EXPECT_EQ(rt.pointer().position().x, 150);
}

TEST_F(DriverTest, PressAndReleaseApartGiveNoClick) {
  int clicks = 0;
  rt.stage().on(EventType::Click, [&](PointerEvent&) { ++clicks; });
  // The first pair presses one button and releases over another, which makes no click. The second
  // pair stays inside btn (x 110..150, y 60..80) and clicks once, although the pointer moves by a
  // pixel between press and release.
  ASSERT_EQ(play("press panel.btn\nrelease panel.btn2\nmove panel.btn\npress 115 65\nrelease 116 66\n"),
            ScriptDriver::kOk)
      << err.str();
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, DragCarriesADraggedObjectToAPointOrAnObject) {
  // Bounds are in stage coordinates, so this centre can be compared directly with the X Y of a
  // script.
  auto centre = [&](const char* path) {
    Rect b = at(path)->bounds();
    return Point{b.x + b.w / 2, b.y + b.h / 2};
  };
  ASSERT_EQ(play("drag panel._0_2 400 300"), ScriptDriver::kOk) << err.str();
  EXPECT_NEAR(centre("panel._0_2").x, 400, 1e-9);
  EXPECT_NEAR(centre("panel._0_2").y, 300, 1e-9);
  // The drag must end with a release: an object still held here would follow the pointer into the
  // next script.
  EXPECT_FALSE(rt.pointer().dragged());
  // Starts from where the first drag left the object. An object given as the destination stands
  // for its centre, as it does for a tap.
  ASSERT_EQ(play("drag panel._0_2 panel.btn"), ScriptDriver::kOk) << err.str();
  EXPECT_NEAR(centre("panel._0_2").x, centre("panel.btn").x, 1e-9);
  EXPECT_NEAR(centre("panel._0_2").y, centre("panel.btn").y, 1e-9);
  EXPECT_EQ(rt.now(), 0);
}

TEST_F(DriverTest, GotoSendsAClipToAFrameOrLabelAndStops) {
  ASSERT_EQ(play("goto root game\ngoto gameMc b\n"), ScriptDriver::kOk) << err.str();
  auto* game = rt.root()->childAs<Clip>("gameMc");
  ASSERT_TRUE(game);
  // Label b is on frame 3. The clip has to stand still there, or the next advance of the clock
  // would carry it off the frame that the script asked for.
  EXPECT_EQ(game->currentFrame(), 3);
  EXPECT_FALSE(game->playing());
  ASSERT_EQ(play("goto root 3"), ScriptDriver::kOk) << err.str();
  EXPECT_EQ(rt.root()->currentLabel(), "end");
  // gameMc is gone from root on frame 3, so `game` is last used above, before the second goto.
  EXPECT_FALSE(rt.root()->child("gameMc"));
}

TEST_F(DriverTest, CommandsThatCannotRunNameTheLineAndStop) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Most of these lines are well formed and fail only against the live tree or the flag registry.
  // That is found out when the command is reached, so commands before it have already taken
  // effect, unlike with a line that does not parse.
  const Case cases[] = {
      {"wait 10\ntap panel.nothing\nwait 10", "script:2: tap: no object at path 'panel.nothing'\n"},
      {"drag panel._0_2 ~nothing", "script:1: drag: no object at path '~nothing'\n"},
      {"goto panel.btn._0_0 2", "script:1: goto: 'panel.btn._0_0' is no clip (it is Art)\n"},
      {"goto root nolabel", "script:1: goto: 'root' has no label 'nolabel'\n"},
      {"goto root 9", "script:1: goto: 'root' has 3 frames, not 9\n"},
      {"set h48 maybe", "script:1: set: h48: wants true or false\n"},
      {"expect flag.h99 true", "script:1: expect: flag.h99: no registry flag 'h99'\n"},
      {"expect panel.nothing:x 1", "script:1: expect: panel.nothing:x: no object at path 'panel.nothing'\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play(c.script), ScriptDriver::kBadScript) << c.script;
    EXPECT_EQ(err.str(), c.error) << c.script;
  }
  EXPECT_EQ(host.waits, std::vector<std::int64_t>{10});  // the first case stopped at its line 2
}

TEST_F(DriverTest, WaitAndSetGoThroughTheHostAndTheProbe) {
  ASSERT_EQ(play("wait 250\nset h48 true\nset timeCount 42\nwait 0\n"), ScriptDriver::kOk) << err.str();
  // A wait of 0 is handed to the host too instead of being dropped. The clock ends at 250 + 0.
  EXPECT_EQ(host.waits, (std::vector<std::int64_t>{250, 0}));
  EXPECT_EQ(rt.now(), 250);
  EXPECT_EQ(probe.flag("h48"), true);
  EXPECT_EQ(probe.time, 42);
}

TEST_F(DriverTest, FilesGoUnderTheOutputFolder) {
  outDir = tempDir();
  // An absolute name is kept as it is; the relative ones are joined to outDir.
  std::string absolute = (std::filesystem::path(outDir) / "abs" / "b.png").string();
  ASSERT_EQ(play("screenshot shots/a.png\nscreenshot " + absolute + "\ndump state.json\n"), ScriptDriver::kOk)
      << err.str();
  EXPECT_EQ(host.shots, (std::vector<std::string>{(std::filesystem::path(outDir) / "shots" / "a.png").string(), absolute}));
  // A name with a folder in it needs that folder to be there before anything can be written into
  // it.
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(outDir) / "shots"));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(outDir) / "state.json"));
  // From here on the host reports that it could not write. The script then ends with kBadScript,
  // like any command that cannot run, and not with kExpectFailed.
  host.shotsWork = false;
  EXPECT_EQ(play("screenshot c.png"), ScriptDriver::kBadScript);
  EXPECT_NE(err.str().find("script:1: screenshot: cannot write"), std::string::npos) << err.str();
}

TEST_F(DriverTest, ExpectPassesOrFailsWithTheWantedAndActualValues) {
  probe.items = {"key", "coin"};
  probe.scoreText = "12 of 40";
  // Puts btn slightly off 10 to pin the tolerance of number checks: wanted 10 is 0.004 away and
  // passes, wanted 10.02 is 0.016 away and fails. The bounds check further down allows the same
  // 0.004, as btn's left edge is now at 110.004.
  rt.root()->childAs<Clip>("panel")->child("btn")->x = 10.004;
  struct Case {
    const char* line;
    const char* failure;  // empty: passes
  };
  // Absence has its own word for each kind of value: null for a game or zoomsvar that is not
  // there, absent for a store key, none for an empty inventory, and "" for an empty text, in
  // scripts as in messages. A path without an object is an answer for :exists, whereas :x on such
  // a path is a bad script (see the error cases above). Wanted texts may contain blanks, as in 12
  // of 40.
  const Case cases[] = {
      {"expect root.label start", ""},
      {"expect root.frame 1", ""},
      {"expect root.frame 2", "expect failed: root.frame: wanted 2, got 1\n"},
      {"expect game.label null", ""},
      {"expect game.frame 1", "expect failed: game.frame: wanted 1, got null\n"},
      {"expect flag.h1 true", ""},
      {"expect flag.h48 true", "expect failed: flag.h48: wanted true, got false\n"},
      {"expect store.music false", ""},
      {"expect store.name Ann Lee", ""},
      {"expect store.sound absent", ""},
      {"expect store.name absent", "expect failed: store.name: wanted absent, got Ann Lee\n"},
      {"expect timeCount 5", ""},
      {"expect inventory key,coin", ""},
      {"expect inventory none", "expect failed: inventory: wanted none, got key,coin\n"},
      {"expect locked false", ""},
      {"expect zoomsvar null", ""},
      {"expect zoomsvar true", "expect failed: zoomsvar: wanted true, got null\n"},
      {"expect score 12 of 40", ""},
      {"expect lang \"\"", ""},
      {"expect lang de", "expect failed: lang: wanted de, got \"\"\n"},
      {"expect panel.btn:x 10", ""},
      {"expect panel.btn:x 10.02", "expect failed: panel.btn:x: wanted 10.02, got 10.004\n"},
      {"expect panel.btn:bounds 110,60,40,20", ""},
      {"expect panel.btn:mouse true,false", ""},
      {"expect panel.btn:class Button", ""},
      {"expect panel.btn:label \"\"", ""},
      {"expect panel.btn:labels {}", ""},
      {"expect panel._0_2:params {\"item\":3}", ""},
      {"expect panel._0_2:params {}", "expect failed: panel._0_2:params: wanted {}, got {\"item\":3}\n"},
      {"expect panel.btn._0_0:frame null", ""},
      {"expect ~btn2:visible true", ""},
      {"expect panel.nothing:exists false", ""},
      {"expect panel.btn:exists false", "expect failed: panel.btn:exists: wanted false, got true\n"},
  };
  for (const Case& c : cases) {
    int code = play(c.line);
    // The first character of an empty failure is its terminating zero, which selects kOk; err then
    // has to be empty as well.
    EXPECT_EQ(code, *c.failure ? ScriptDriver::kExpectFailed : ScriptDriver::kOk) << c.line;
    EXPECT_EQ(err.str(), c.failure) << c.line;
  }
}

TEST_F(DriverTest, AFailedExpectStopsTheScriptAtOnce) {
  EXPECT_EQ(play("expect root.frame 2\ngoto root 3\n"), ScriptDriver::kExpectFailed);
  EXPECT_EQ(rt.root()->currentFrame(), 1);
}

TEST_F(DriverTest, IfRunsItsLinesOnlyWhileItsConditionHolds) {
  ASSERT_EQ(play("if flag.h1 true\n"
                 "  wait 1\n"
                 "else\n"
                 "  wait 2\n"
                 "end\n"
                 "if flag.h48 true\n"
                 "  wait 3\n"
                 "else\n"
                 "  wait 4\n"
                 "  if panel.nothing:exists false\n"
                 "    wait 5\n"
                 "    if flag.h7 false\n"
                 "      wait 6\n"
                 "    end\n"
                 "  end\n"
                 "end\n"
                 "wait 7\n"),
            ScriptDriver::kOk)
      << err.str();
  // h1 is set, so 1 runs and its else part is skipped. h48 is not set, so the second block goes to
  // its else: 4, then 5 because panel.nothing does not exist. h7 is set, so 6 is left out, and 7
  // follows after both ends.
  EXPECT_EQ(host.waits, (std::vector<std::int64_t>{1, 4, 5, 7}));
  // A condition reads the state when the if is reached.
  ASSERT_EQ(play("if flag.h48 false\nset h48 true\nend\nif flag.h48 false\nwait 8\nend\n"), ScriptDriver::kOk);
  // The first block sees h48 false and sets it; the second if reads it afresh, finds true and
  // skips its wait. The last recorded wait is therefore still the 7 of the script before.
  EXPECT_EQ(host.waits.back(), 7);
  // A condition that cannot be read is an error and does not count as false. The message names the
  // if, not an expect.
  EXPECT_EQ(play("if flag.h99 true\nwait 9\nend\n"), ScriptDriver::kBadScript);
  EXPECT_EQ(err.str(), "script:1: if: flag.h99: no registry flag 'h99'\n");
}

TEST_F(DriverTest, TurnTapsAClipUntilItShowsTheFrame) {
  ASSERT_EQ(play("goto root game\nturn gameMc.dial 4\n"), ScriptDriver::kOk) << err.str();
  auto* dial = static_cast<Clip*>(at("gameMc.dial"));
  EXPECT_EQ(dial->currentFrame(), 4);
  // With 5 frames the dial goes from 4 over 5 and 1 to 2, since taps only turn it forward. The
  // second turn finds it on 2 already and has to leave it there.
  ASSERT_EQ(play("turn gameMc.dial 2\nturn gameMc.dial 2\n"), ScriptDriver::kOk) << err.str();  // round past the last
  EXPECT_EQ(dial->currentFrame(), 2);
  EXPECT_EQ(rt.now(), 0);
  struct Case {
    const char* script;
    const char* error;
  };
  // A frame beyond the last one is refused with its own message, which differs from the one for a
  // dial that will not turn.
  const Case cases[] = {
      {"turn gameMc.dial 9", "script:1: turn: 'gameMc.dial' has 5 frames, not 9\n"},
      {"turn gameMc.nothing 1", "script:1: turn: no object at path 'gameMc.nothing'\n"},
      {"turn gameMc.dial._0_0 1", "script:1: turn: 'gameMc.dial._0_0' is no clip (it is Art)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play(c.script), ScriptDriver::kBadScript) << c.script;
    EXPECT_EQ(err.str(), c.error) << c.script;
  }
  dial->mouseEnabled = false;  // taps go through it: it never turns
  // The turn has to give up on a dial that does not react, or the script would hang. The message
  // tells the frame on which it stayed.
  EXPECT_EQ(play("turn gameMc.dial 3"), ScriptDriver::kBadScript);
  EXPECT_EQ(err.str(), "script:1: turn: 'gameMc.dial' does not come to frame 3 (it is on frame 2)\n");
}

// The game screen with its bag column at `bagY` (its items 70 apart, i1 at the top; the caps
// cover y 0..100 and 380..480, the arrows lie in them: down at (750, 55), up at (750, 425)).
class BagTest : public DriverTest {
 protected:
  // Opens the game screen first, because the bag hangs under gameMc, and then clears the host's
  // records so that they hold just what the next script causes. ASSERT_EQ leaves this helper
  // alone, not the calling test.
  void showBagAt(double bagY) {
    ASSERT_EQ(play("goto root game\n"), ScriptDriver::kOk) << err.str();
    at("gameMc.bag")->y = bagY;
    host.pointer.clear();
    host.waits.clear();
  }
  Point centre(const std::string& path) {
    Rect b = at(path)->bounds();
    return Point{b.x + b.w / 2, b.y + b.h / 2};
  }
};

TEST_F(BagTest, RevealScrollsUntilTheItemsCentreLiesBetweenTheCaps) {
  struct Case {
    double bagY;
    const char* item;
    std::vector<std::string> taps;  // the arrows' centres
    double endY;
  };
  // Each scroll tap shows up at the host as three events at the arrow's centre. The down arrow
  // moves the column down by 70, the up arrow moves it up by 70.
  const std::vector<std::string> down = {"move 750 55", "press 750 55", "release 750 55"};
  const std::vector<std::string> up = {"move 750 425", "press 750 425", "release 750 425"};
  auto twice = [](const std::vector<std::string>& t) {
    std::vector<std::string> out = t;
    out.insert(out.end(), t.begin(), t.end());
    return out;
  };
  // The centre of i1 lies at bagY + 30 and each further item 70 lower. For i1 at bagY -35 that is
  // -5, then 65 and 135 after two taps, with the bag at 105. For i6 at bagY 100 it is 480, then
  // 410 and 340, with the bag at -40. i4 starts at 340, inside 100..380, and needs no tap.
  const Case cases[] = {
      {-35, "i1", twice(down), 105},  // centre off the stage above, then under the top cap
      {100, "i6", twice(up), -40},    // centre on the stage's edge, then under the bottom cap
      {100, "i4", {}, 100},           // in view already
  };
  for (const Case& c : cases) {
    showBagAt(c.bagY);
    std::string item = std::string("gameMc.bag.") + c.item;
    ASSERT_EQ(play("reveal " + item + " gameMc.bagcover.up gameMc.bagcover.down\n"), ScriptDriver::kOk)
        << c.item << ": " << err.str();
    EXPECT_EQ(at("gameMc.bag")->y, c.endY) << c.item;
    EXPECT_EQ(host.pointer, c.taps) << c.item;
    // One wait is due per tap, and a tap is three events. The parentheses matter: braces would
    // make a list of the two numbers instead of that many equal waits.
    EXPECT_EQ(host.waits, std::vector<std::int64_t>(c.taps.size() / 3, ScriptDriver::kRevealStepMs)) << c.item;
    Point p = centre(item);
    EXPECT_TRUE(p.y > 100 && p.y < 380) << c.item << " at " << p.y;
  }
  // i3's centre is at 270, between the caps, but an invisible item does not count as in view, so
  // the scrolling runs up to its limit. The 60 in the message has to follow kRevealTaps if that
  // changes.
  showBagAt(100);
  at("gameMc.bag.i3")->visible = false;
  EXPECT_EQ(play("reveal gameMc.bag.i3 gameMc.bagcover.up gameMc.bagcover.down"), ScriptDriver::kBadScript);
  EXPECT_EQ(err.str().rfind("script:1: reveal: 'gameMc.bag.i3' does not come into view after 60 scroll taps (", 0), 0u)
      << err.str();
  EXPECT_EQ(host.waits.size(), std::size_t(ScriptDriver::kRevealTaps));
}

TEST_F(BagTest, ATapAimedAtAnObjectMustLandOnIt) {
  struct Case {
    double bagY;
    std::string line;
    std::string error;  // empty: it runs
  };
  const std::string offStage = "lies off the stage (800 x 480), where no player's pointer can go";
  // With i1's centre at bagY + 30, -35 puts it at -5 above the stage, 60 puts it at 90 under the
  // top cap, and 100 puts it at 130 in the open. The stage ends before its size: y 480 is already
  // off it. A pointer off the stage is refused for move as well, while an object that is covered
  // stops only what presses on it.
  const Case cases[] = {
      {-35, "tap gameMc.bag.i1", "tap: 'gameMc.bag.i1' is aimed at (750, -5), which " + offStage},
      {-35, "press gameMc.bag.i1", "press: 'gameMc.bag.i1' is aimed at (750, -5), which " + offStage},
      {-35, "drag 750 200 gameMc.bag.i1", "drag: 'gameMc.bag.i1' is aimed at (750, -5), which " + offStage},
      {60, "tap gameMc.bag.i1",
       "tap: 'gameMc.bag.i1' is aimed at (750, 90), where 'gameMc.bagcover' lies over it and takes the pointer"},
      {60, "drag gameMc.bag.i1 400 300",
       "drag: 'gameMc.bag.i1' is aimed at (750, 90), where 'gameMc.bagcover' lies over it and takes the pointer"},
      {100, "tap 900 10", "tap: (900, 10) " + offStage},
      {100, "move 10 -1", "move: (10, -1) " + offStage},
      {100, "drag gameMc.bag.i1 400 480", "drag: (400, 480) " + offStage},
      {60, "move gameMc.bag.i1", ""},  // the pointer may hover over what covers it
      {60, "release gameMc.bag.i1", ""},
      {100, "tap gameMc.bag.i1", ""},
  };
  for (const Case& c : cases) {
    showBagAt(c.bagY);
    int code = play(c.line);
    if (c.error.empty()) {
      EXPECT_EQ(code, ScriptDriver::kOk) << c.line << ": " << err.str();
      continue;
    }
    EXPECT_EQ(code, ScriptDriver::kBadScript) << c.line;
    EXPECT_EQ(err.str(), "script:1: " + c.error + "\n") << c.line;
    // For a drag this means that both ends are checked before the press; a failure halfway would
    // leave the button down with an object in hand.
    EXPECT_EQ(host.pointer, std::vector<std::string>{}) << c.line;  // nothing reached the pointer
  }
}

TEST_F(DriverTest, LoadedCommandsRunOneAtATime) {
  ScriptDriver driver(rt, probe, host, outDir, err);
  ASSERT_TRUE(driver.load("wait 1\nif flag.h48 true\n  wait 2\nelse\n  wait 3\nend\nexpect root.frame 2\n"));
  ASSERT_EQ(driver.commands().size(), 7u);
  std::vector<std::size_t> ran;
  std::size_t k = 0, next = 0;
  int code = ScriptDriver::kOk;
  // runCommand sets `next`, which is the following command or the target of a jump, so the caller
  // must not count up by itself. The code is looked at after each command, and the first one that
  // is not kOk ends the loop.
  for (; k < driver.commands().size() && code == ScriptDriver::kOk; k = next) {
    ran.push_back(k);
    code = driver.runCommand(k, next);
  }
  // if, else and end are commands with an index of their own. h48 is false, so the if at 1 goes on
  // at 4, behind the else at 3; 5 is the end and 6 the expect, which fails because root is on
  // frame 1.
  EXPECT_EQ(ran, (std::vector<std::size_t>{0, 1, 4, 5, 6}));
  EXPECT_EQ(code, ScriptDriver::kExpectFailed);
  EXPECT_EQ(host.waits, (std::vector<std::int64_t>{1, 3}));
  EXPECT_EQ(driver.commands()[6].text, "expect root.frame 2");

  // A failed load leaves no commands, neither the good first line nor those of the script loaded
  // before, so nothing half-read can be run.
  EXPECT_FALSE(driver.load("wait 1\nwait\n"));
  EXPECT_TRUE(driver.commands().empty());
  ASSERT_EQ(driver.errors().size(), 1u);
  EXPECT_EQ(driver.errors()[0].text, "wait");
}

TEST_F(DriverTest, RunReadsAScriptFromAStream) {
  // The expect sees gameMc only because the goto before it has already run on the same stage.
  std::istringstream in("goto root game\nexpect game.label a\n");
  ScriptDriver driver(rt, probe, host, outDir, err);
  EXPECT_EQ(driver.run(in, "test.tob"), ScriptDriver::kOk) << err.str();
}

}  // namespace
}  // namespace tob::driver::test
