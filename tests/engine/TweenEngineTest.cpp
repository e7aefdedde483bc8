// Tweens of display object properties on the runtime's clock.
#include <algorithm>

#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;

namespace {

// Each test gets its own fixture, so the clock, the tweens and the box start fresh every time. The
// box is an empty clip, because these tests read only its numeric properties and its visible flag.
class TweenEngineTest : public EngineFixture {
 protected:
  void SetUp() override {
    load(R"({ "symbols": { "Empty": {} } })");
    box = show("Empty", "box");
  }

  // Takes an absolute time and advances by the difference: at 250, to(1000) advances 750 ms. Times
  // within a test therefore have to rise.
  void to(std::int64_t t) { rt().advance(t - rt().now()); }

  // Shared ownership keeps the object readable after it has left the display list, which the
  // removal test relies on.
  std::shared_ptr<Clip> box;
};

// Pairs an optional field of TweenVars with the property it drives. Pointers to members let one
// test body serve x, alpha and the rest.
struct PropCase {
  const char* name;
  std::optional<double> TweenVars::*var;
  double DisplayObject::*prop;
  double from, to;
};

struct PropEaseCase {
  PropCase prop;
  Ease ease;
  double fractionAtQuarter;  // progress of the value a quarter of the way through
};
// googletest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PropEaseCase& c, std::ostream* os) { *os << c.prop.name; }

class TweenPropTest : public TweenEngineTest, public ::testing::WithParamInterface<PropEaseCase> {};

TEST_P(TweenPropTest, PropertyFollowsItsEaseAndEndsExactly) {
  const PropEaseCase& k = GetParam();
  // The start value is written before tween() is called, as TweenVars is given only the target.
  // The .get() is needed because shared_ptr has no ->* operator.
  box.get()->*k.prop.prop = k.prop.from;
  TweenVars v;
  v.*k.prop.var = k.prop.to;
  v.ease = k.ease;
  rt().tween(*box, 1.0, v);

  to(250);
  // For y from 40 to -60, a linear quarter gives 40 - 100 * 0.25 = 15, and the default ease gives
  // 40 - 43.75 = -3.75.
  EXPECT_NEAR(box.get()->*k.prop.prop, k.prop.from + (k.prop.to - k.prop.from) * k.fractionAtQuarter, 1e-9);
  to(1000);
  // Exact equality, unlike the check above: the last step has to leave the target itself, not a
  // sum that carries rounding error.
  EXPECT_EQ(box.get()->*k.prop.prop, k.prop.to);
  EXPECT_FALSE(rt().tweens().busy());
}

// Rising and falling ranges are both covered. The targets of 0 for scaleY and alpha also show that
// an optional holding 0 counts as set.
const PropCase kProps[] = {
    {"x", &TweenVars::x, &DisplayObject::x, 0, 200},
    {"y", &TweenVars::y, &DisplayObject::y, 40, -60},
    {"scaleX", &TweenVars::scaleX, &DisplayObject::scaleX, 1, 3},
    {"scaleY", &TweenVars::scaleY, &DisplayObject::scaleY, 1, 0},
    {"rotation", &TweenVars::rotation, &DisplayObject::rotation, 0, 360},
    {"alpha", &TweenVars::alpha, &DisplayObject::alpha, 1, 0},
};

std::vector<PropEaseCase> propCases() {
  std::vector<PropEaseCase> out;
  for (const PropCase& p : kProps) {
    out.push_back({p, Ease::Linear, 0.25});
    // The ease is read from a fresh TweenVars, so this row follows the default. Quadratic out at a
    // quarter is 1 - 0.75 * 0.75 = 0.4375; another default would need another number.
    out.push_back({p, TweenVars{}.ease, 0.4375});  // the default: quadratic out
  }
  return out;
}

// Test names in a suite must be unique, so the ease is appended: xLinear, xDefault. If the default
// ever became Linear, the two names would collide.
INSTANTIATE_TEST_SUITE_P(Props, TweenPropTest, ::testing::ValuesIn(propCases()), [](const auto& p) {
  return std::string(p.param.prop.name) + (p.param.ease == Ease::Linear ? "Linear" : "Default");
});

struct EaseCase {
  const char* name;
  Ease ease;
  bool undershoots, overshoots;
};
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseTest : public TweenEngineTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTest, BackEasingsOvershootAndStillEndOnTheTarget) {
  TweenVars v;
  v.x = 100;
  v.ease = GetParam().ease;
  rt().tween(*box, 1.0, v);
  // Both extremes begin at the start value 0, so a curve that stays between 0 and 100 leaves lo at
  // 0 and hi at no more than 100.
  double lo = 0, hi = 0;
  // Samples every 10 ms from 10 to 990. The end is left out and checked on its own below.
  for (int t = 10; t < 1000; t += 10) {
    to(t);
    lo = std::min(lo, box->x);
    hi = std::max(hi, box->x);
  }
  to(1000);
  EXPECT_EQ(lo < 0, GetParam().undershoots) << lo;
  EXPECT_EQ(hi > 100, GetParam().overshoots) << hi;
  EXPECT_EQ(box->x, 100);
}

// Back curves leave the range on the side they ease: in dips below the start, out passes the
// target, and in-out does both. Linear and the quadratic curves stay inside.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, false, false},
                                           EaseCase{"QuadIn", Ease::QuadIn, false, false},
                                           EaseCase{"QuadOut", Ease::QuadOut, false, false},
                                           EaseCase{"QuadInOut", Ease::QuadInOut, false, false},
                                           EaseCase{"BackIn", Ease::BackIn, true, false},
                                           EaseCase{"BackOut", Ease::BackOut, false, true},
                                           EaseCase{"BackInOut", Ease::BackInOut, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenEngineTest, CompletionRunsOnceAtTheEndWithTheEndValues) {
  int done = 0;
  // -1 lies outside the path from 0 to 80, so it cannot be mistaken for a value the tween wrote.
  double xAtDone = -1;
  TweenVars v;
  v.x = 80;
  v.onComplete = [&] {
    ++done;
    xAtDone = box->x;
  };
  rt().tween(*box, 0.5, v);
  // 0.5 s is 500 ms, so 499 and 500 are the last tick before the end and the end itself.
  to(499);
  EXPECT_EQ(done, 0);
  to(500);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(xAtDone, 80);
  to(2000);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenEngineTest, VisibleIsSetWhenTheTweenEnds) {
  TweenVars hide;
  hide.alpha = 0;
  hide.visible = false;
  rt().tween(*box, 0.5, hide);
  to(499);
  EXPECT_TRUE(box->visible);
  to(500);
  EXPECT_FALSE(box->visible);

  // This tween changes no number, yet it still takes its full duration: started at 500, it shows
  // the box at 1000 and not before.
  TweenVars show;
  show.visible = true;
  rt().tween(*box, 0.5, show);
  to(999);
  EXPECT_FALSE(box->visible);
  to(1000);
  EXPECT_TRUE(box->visible);
}

TEST_F(TweenEngineTest, ZeroDurationAppliesAndCompletesAtOnce) {
  int done = 0;
  TweenVars v;
  v.x = 30;
  v.rotation = 90;
  v.visible = false;
  v.onComplete = [&] { ++done; };
  // The checks follow without any advance of the clock, so values, visibility and the callback all
  // have to be done inside this call. The later advance shows that nothing was left queued.
  rt().tween(*box, 0, v);
  EXPECT_EQ(box->x, 30);
  EXPECT_EQ(box->rotation, 90);
  EXPECT_FALSE(box->visible);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(rt().tweens().busy());
  to(1000);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenEngineTest, NewTweenTakesOverOnlyItsOwnProperties) {
  int firstDone = 0;
  TweenVars first;
  first.x = 100;
  first.y = 100;
  first.ease = Ease::Linear;
  first.onComplete = [&] { ++firstDone; };
  rt().tween(*box, 1.0, first);
  to(500);
  TweenVars second;
  second.x = 0;
  second.ease = Ease::Linear;
  // At 500 ms x stands at 50, and the second tween starts from there. The first keeps y, so it
  // still reaches its end at 1000 and runs its callback.
  rt().tween(*box, 1.0, second);

  to(750);
  EXPECT_NEAR(box->x, 37.5, 1e-9);  // from 50 back to 0
  EXPECT_NEAR(box->y, 75, 1e-9);    // still on its way to 100
  to(1000);
  EXPECT_EQ(box->y, 100);
  EXPECT_EQ(firstDone, 1);
  EXPECT_NEAR(box->x, 25, 1e-9);
  to(1500);
  EXPECT_EQ(box->x, 0);
}

TEST_F(TweenEngineTest, PathTweenPassesThroughItsPointsAndEndsAtTheLast) {
  TweenVars v;
  v.path = {{100, 0}, {100, 100}, {0, 100}};
  v.ease = Ease::Linear;
  // With three points in 3 s and a linear ease, each leg takes one second, the first one starting
  // from the box's own position.
  rt().tween(*box, 3.0, v);
  // time -> where the box is
  const std::vector<std::tuple<std::int64_t, double, double>> points = {
      {1000, 100, 0}, {2000, 100, 100}, {3000, 0, 100}};
  for (auto [t, x, y] : points) {
    to(t);
    EXPECT_NEAR(box->x, x, 1e-9) << t;
    EXPECT_NEAR(box->y, y, 1e-9) << t;
  }
  // Between points it bends along the curve rather than cutting the corner.
  TweenVars w;
  w.path = {{100, 0}, {100, 100}};
  w.ease = Ease::Linear;
  // The first path left the box at (0, 100). The second one is judged from the origin, so the
  // position is put back by hand.
  box->x = box->y = 0;
  rt().tween(*box, 2.0, w);
  // The clock already stands at 3000, so the time is given relative to now. 1500 of 2000 ms is
  // halfway along the second of two legs.
  to(rt().now() + 1500);
  EXPECT_GT(box->x, 99);  // a straight line from the start would be at 75
  EXPECT_GT(box->y, 0);
  EXPECT_LT(box->y, 100);
}

TEST_F(TweenEngineTest, TweenOfARemovedObjectDoesNothing) {
  int done = 0;
  TweenVars v;
  v.x = 100;
  v.ease = Ease::Linear;
  v.onComplete = [&] { ++done; };
  rt().tween(*box, 1.0, v);
  to(500);
  // At 500 ms the linear tween has reached 50. The value has to stay there, and the callback must
  // not run although its time passes.
  box->removeFromParent();
  to(2000);
  EXPECT_EQ(box->x, 50);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(rt().tweens().busy());

  // A tween whose object is freed meanwhile is dropped too.
  auto shortLived = show("Empty", "short");
  rt().tween(*shortLived, 1.0, v);
  shortLived->removeFromParent();
  // Gives up the test's own pointer after the parent's, while the tween is still due to run for a
  // second.
  shortLived.reset();
  to(3000);
  EXPECT_EQ(done, 0);
}

}  // namespace
