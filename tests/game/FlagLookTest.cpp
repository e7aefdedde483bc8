// A look that follows a flag: the square's fountain, full until its tiles are solved.
#include "engine/EngineFixture.h"
#include "scene/FlagLook.h"
#include "state/Gamevar.h"

using tob::game::FlagLook;
using tob::game::Gamevar;

namespace {

struct LookCase {
  const char* name;
  const char* flag;
  bool set;
  int frame;
  // True when the log must hold the message about a missing flag.
  bool traced;
};

class FlagLookTest : public tobtest::EngineFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(FlagLookTest, ShowsItsLastFrameOnceItsFlagHolds) {
  const LookCase& c = GetParam();
  // The flags are static and outlive a test, so they are cleared before and after.
  Gamevar::resets();
  // Set before the clip is shown, since no time passes between show() and the checks.
  if (c.set) Gamevar::flag("clickNum13_Corrected") = true;
  classes.add<FlagLook>("FlagLook");
  // The flag name is spliced into the symbol's params, so each case loads its own library.
  load(std::string(R"({ "symbols": { "Look": { "class": "FlagLook", "frames": 2, "params": { "flag": ")") + c.flag +
       R"(" } } } })");
  auto look = show("Look", "fountainwater");
  EXPECT_EQ(look->currentFrame(), c.frame);
  EXPECT_FALSE(look->playing());
  EXPECT_EQ(log.contains("look 'fountainwater' has no flag"), c.traced);
  Gamevar::resets();
}

// The last case sets the real flag but names another one: the look stays on frame 1 and says so in
// the log.
INSTANTIATE_TEST_SUITE_P(Cases, FlagLookTest,
                         ::testing::Values(LookCase{"NotYet", "clickNum13_Corrected", false, 1, false},
                                           LookCase{"Solved", "clickNum13_Corrected", true, 2, false},
                                           LookCase{"UnknownFlag", "clickNum99", true, 1, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
