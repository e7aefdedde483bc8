// Two things at nearly the same moment in the bag: a tap while the column is still moving after a
// take, a use or a scroll, a carry while the bag writes down its places, two inspect items pressed
// one after the other. Each moment is driven through the real pointer on the runtime's clock; in
// the end every held item stands in its own slot, framed by its box, and is shown.
#include <cmath>
#include <functional>
#include <set>

#include "GameFixture.h"

using namespace tobtest;

class BagMoments;

namespace {

struct Moment {
  const char* name;
  std::vector<int> held;  // collected in this order, then the bag settles
  std::function<void(BagMoments&)> act;
};

std::ostream& operator<<(std::ostream& os, const Moment& m) { return os << m.name; }

}  // namespace

class BagMoments : public GameFixture, public ::testing::WithParamInterface<Moment> {
 public:
  using GameFixture::centre, GameFixture::drop, GameFixture::play, GameFixture::item, GameFixture::rt, GameFixture::screen, GameFixture::tap;
  tob::Clip& clip(const char* name) { return *screen().childAs<tob::Clip>(name); }
  tob::Clip& iner() { return clip("iner"); }
  tob::DisplayObject& heartSlot(int k) { return *clip("hearts").child("obj" + std::to_string(k)); }
  // Presses and lets go at once, as a quick tap does.
  void tapNow(int n) { tap(item(n)); }
  void press(tob::Point p) {
    rt->pointer().move(p);
    rt->pointer().press(p);
  }
  void moveAndRelease(tob::Point p) {
    rt->pointer().move(p);
    rt->pointer().release(p);
  }
  // A pick-up tapped in the scene, the pointer where the player tapped.
  void take(int n) {
    rt->pointer().move({300, 240});
    Gamevar::t(n) = true;
    screen().clickFunction(n);
  }
  void closeWindow() {
    if (!screen().inerClosed()) tap(*iner().child("closeBtn"));
  }

  // Every held item on its box's row, in the middle of the column, no two on one row.
  void expectEachItemInItsOwnSlot() {
    auto& inv = screen().inventory();
    std::set<double> rows;
    for (std::size_t k = 0; k < inv.collectArr().size(); ++k) {
      int n = std::stoi(inv.collectArr()[k].substr(1));
      SCOPED_TRACE("item " + std::to_string(n));
      EXPECT_TRUE(item(n).visible);
      EXPECT_DOUBLE_EQ(item(n).x, 44);
      ASSERT_LT(k, inv.boxArray().size());
      EXPECT_DOUBLE_EQ(item(n).y, box(inv.boxArray()[k]).y + 35);
      EXPECT_DOUBLE_EQ(std::fmod(item(n).y + 700 - 35, 70), 0) << "between two slots";
      EXPECT_TRUE(rows.insert(item(n).y).second) << "two items in one slot";
    }
  }
};

TEST_P(BagMoments, EveryHeldItemEndsInItsOwnSlot) {
  const Moment& m = GetParam();
  play();
  screen().gotoAndStop("pg7");
  for (int n : m.held) collect(n);
  m.act(*this);
  settle();
  closeWindow();
  settle();
  expectEachItemInItsOwnSlot();
  // And the places the bag keeps are those slots: a tap on each item leaves it there.
  for (const auto& name : screen().inventory().collectArr()) {
    int n = std::stoi(name.substr(1));
    tob::Point before{item(n).x, item(n).y};
    tapNow(n);
    closeWindow();
    EXPECT_DOUBLE_EQ(item(n).y, before.y) << name;
  }
  expectEachItemInItsOwnSlot();
}

INSTANTIATE_TEST_SUITE_P(
    Moments, BagMoments,
    ::testing::Values(
        // A heart is used; the items below it slide up for 0.2 s, and the bag notes the new
        // places at 250 ms. A tap on the next item in between must not send it back down.
        Moment{"TapJustAfterTheColumnClosesAGap", {15, 16, 17, 18},
               [](BagMoments& t) {
                 t.drop(15, t.heartSlot(15));
                 t.rt->advance(230);
                 t.tapNow(17);
               }},
        // The same with an inspect item: its view opens, and on closing it is in its slot.
        Moment{"InspectJustAfterTheColumnClosesAGap", {15, 3, 13},
               [](BagMoments& t) {
                 t.drop(15, t.heartSlot(15));
                 t.rt->advance(230);
                 t.tapNow(3);
                 t.closeWindow();
                 t.tapNow(13);
               }},
        // A fifth take lifts the column by one slot; input is back at 700 ms, the places are
        // noted at 750 ms.
        Moment{"TapBetweenTheLandingAndTheNotedPlaces", {15, 16, 17, 18},
               [](BagMoments& t) {
                 t.take(19);
                 t.rt->advance(735);
                 t.tapNow(17);
               }},
        // An item carried over the scene while the bag notes its places, then let go over nothing.
        Moment{"CarriedWhileThePlacesAreNoted", {15, 16},
               [](BagMoments& t) {
                 t.take(17);
                 t.rt->advance(735);
                 t.press(t.centre(t.item(15)));
                 t.rt->pointer().move({300, 200});
                 t.rt->advance(100);
                 t.moveAndRelease({320, 210});
               }},
        // A solved puzzle takes an item above the one in the player's hand: the column closes
        // the gap, the carried item stays in the hand and goes to its new slot when let go.
        Moment{"CarriedWhileAPuzzleTakesAnItemAbove", {15, 16, 17},
               [](BagMoments& t) {
                 t.press(t.centre(t.item(17)));
                 t.rt->pointer().move({300, 200});
                 tob::Point carried = t.centre(t.item(17));
                 t.screen().objremfn("i15");
                 t.rt->advance(300);
                 EXPECT_DOUBLE_EQ(t.centre(t.item(17)).y, carried.y);
                 t.moveAndRelease({320, 210});
               }},
        // A scroll asked for while the column still closes a gap.
        Moment{"ScrollWhileTheColumnClosesAGap", {15, 16, 17, 18, 19, 20},
               [](BagMoments& t) {
                 t.drop(17, t.heartSlot(15));
                 t.rt->advance(100);
                 t.screen().inventory().indownfn();
               }},
        // Two inspect items tapped in one tick of the clock: the first view stays open, the
        // second item stays in its slot, and closing shows the first again.
        Moment{"TwoInspectItemsInOneTick", {3, 13},
               [](BagMoments& t) {
                 t.tapNow(3);
                 t.tapNow(13);
                 EXPECT_EQ(t.iner().currentFrame(), 4);
                 EXPECT_TRUE(t.item(13).visible);
               }},
        // Pressed on one inspect item and let go on another.
        Moment{"PressOnOneReleaseOnAnother", {3, 13},
               [](BagMoments& t) {
                 t.press(t.centre(t.item(3)));
                 t.moveAndRelease(t.centre(t.item(13)));
                 EXPECT_EQ(t.iner().currentFrame(), 4);
               }},
        // A heart used and another item taken before the column has closed the gap, then the
        // game left and continued: the bag is rebuilt from the save, in order.
        Moment{"UseTakeAndContinue", {15, 16, 17, 18},
               [](BagMoments& t) {
                 t.drop(16, t.heartSlot(15));
                 t.rt->advance(100);
                 t.take(19);
                 t.rt->advance(400);
                 t.play();
                 EXPECT_EQ(t.screen().inventory().collectArr(), (std::vector<std::string>{"i15", "i17", "i18", "i19"}));
               }},
        // An item carried and let go over another item of the bag goes back to its own slot.
        Moment{"DragEndsOnAnotherItem", {15, 16, 3},
               [](BagMoments& t) {
                 t.press(t.centre(t.item(15)));
                 t.moveAndRelease(t.centre(t.item(3)));
                 EXPECT_TRUE(t.screen().inerClosed());
               }},
        // A take while the column is scrolled to its top.
        Moment{"TakeWhileScrolled", {15, 16, 17, 18, 19, 20},
               [](BagMoments& t) {
                 for (int k = 0; k < 2; ++k) {
                   t.screen().inventory().indownfn();
                   t.rt->advance(250);
                 }
                 t.take(21);
               }},
        // Taps while a take still flies and while the column scrolls find input locked.
        Moment{"TapDuringAFlightAndAScroll", {15, 16, 17, 18, 19},
               [](BagMoments& t) {
                 t.take(20);
                 t.rt->advance(300);
                 t.press(t.centre(t.item(17)));
                 EXPECT_FALSE(t.screen().clicked);  // the press did not reach the bag
                 t.moveAndRelease(t.centre(t.item(17)));
                 t.rt->advance(700);
                 t.screen().inventory().indownfn();
                 t.rt->advance(100);
                 t.press(t.centre(t.item(18)));
                 EXPECT_FALSE(t.screen().clicked);  // the press did not reach the bag
                 t.moveAndRelease(t.centre(t.item(18)));
               }}));
