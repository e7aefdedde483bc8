// The engine's Button class: hand cursor, over and pressed frames.
#include "EngineFixture.h"
#include "engine/ButtonClip.h"

using namespace tob;
using tobtest::EngineFixture;

namespace {

// The art is 100 by 40 in all three, so (50, 20) is on a button and (300, 20) is off it. Btn2 and
// Btn1 have too few frames to give each state its own.
const char* kButtons = R"({
  "art": { "up": { "file": "up.svg", "w": 100, "h": 40 }, "lit": { "file": "lit.svg", "w": 100, "h": 40 } },
  "symbols": {
    "Btn3": { "class": "Button", "frames": 3, "layers": [ { "items": [
      { "name": "face", "art": "up", "from": 1, "to": 1 }, { "name": "face", "art": "lit", "from": 2, "to": 3 } ] } ] },
    "Btn2": { "class": "Button", "frames": 2, "layers": [ { "items": [ { "art": "up" } ] } ] },
    "Btn1": { "class": "Button", "frames": 1, "layers": [ { "items": [ { "art": "up" } ] } ] }
  }
})";

class ButtonClipTest : public EngineFixture {
 protected:
  void SetUp() override { load(kButtons); }
};

TEST_F(ButtonClipTest, StaysOnFrameOneWithAHandCursorOverIt) {
  auto b = show("Btn3", "b");
  // The "class" entry alone yields a ButtonClip, with no class registered by the test.
  EXPECT_NE(dynamic_cast<ButtonClip*>(b.get()), nullptr);
  rt().advance(200);
  EXPECT_EQ(b->currentFrame(), 1);
  EXPECT_FALSE(b->playing());

  rt().pointer().move({50, 20});
  EXPECT_EQ(rt().pointer().targetAt({50, 20}), b.get());  // not its art
  EXPECT_TRUE(rt().pointer().handCursor());
  rt().pointer().move({300, 20});
  EXPECT_FALSE(rt().pointer().handCursor());
}

struct ButtonCase {
  const char* symbol;
  int over, pressed;  // frames shown
};
// GoogleTest finds this by argument type and prints the symbol, where it would otherwise dump the
// struct's raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.symbol; }

class ButtonFramesTest : public ButtonClipTest, public ::testing::WithParamInterface<ButtonCase> {};

// The steps share one pointer, so each starts from the state the last one left. They include a
// press with no move before it, and a drag off the button while held, which shows frame 1 before
// the release.
TEST_P(ButtonFramesTest, ShowsOverAndPressedFrames) {
  const ButtonCase& k = GetParam();
  auto b = show(k.symbol, "b");
  auto& p = rt().pointer();
  const Point on{50, 20}, off{300, 20};

  // pointer action -> frame afterwards
  const std::vector<std::pair<std::function<void()>, int>> steps = {
      {[&] { p.move(on); }, k.over},     {[&] { p.press(on); }, k.pressed},  {[&] { p.release(on); }, k.over},
      {[&] { p.move(off); }, 1},         {[&] { p.press(on); }, k.pressed},  {[&] { p.move(off); }, 1},
      {[&] { p.release(off); }, 1},      {[&] { p.move(on); }, k.over},      {[&] { p.leave(); }, 1},
  };
  int i = 0;
  for (const auto& [act, frame] : steps) {
    act();
    EXPECT_EQ(b->currentFrame(), frame) << "step " << i++;
  }
}

// Btn2 stays on frame 2 when pressed, and Btn1 has just frame 1 for everything. The symbols serve
// as test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonFramesTest,
                         ::testing::Values(ButtonCase{"Btn3", 2, 3}, ButtonCase{"Btn2", 2, 2},
                                           ButtonCase{"Btn1", 1, 1}),
                         [](const auto& p) { return std::string(p.param.symbol); });

TEST_F(ButtonClipTest, ClickReachesTheButtonAfterItsFramesChanged) {
  auto b = show("Btn3", "b");
  int clicks = 0;
  // Adds 1 only when the target is the button itself. The move has swapped its face from "up" to
  // "lit" and the press has gone on to frame 3, yet press and release must still pair into one
  // click on it.
  b->on(EventType::Click, [&](PointerEvent& e) { clicks += e.target == b.get(); });
  rt().pointer().move({50, 20});
  rt().pointer().press({50, 20});
  rt().pointer().release({50, 20});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
