/*
 * Checks the inventory column: the flight of a collected item into its slot, the row positions,
 * scrolling, restoring and removal. Four rows of 70 fit in the window, with each item 35 below the
 * top of its box, and there are at least four boxes even when fewer items are held. Collecting and
 * scrolling lock input while they run, so tests that look in the middle of a move call the screen
 * directly and advance rt in exact steps. Box and item positions are panel coordinates, while the
 * flying clip is measured on the stage.
 */
#include "GameFixture.h"

using namespace tobtest;

namespace {
// Stage y of the centre of the k-th visible slot (0..3): the column sits at y 100, pitch 70.
double slotY(int k) { return 100 + 70.0 * k + 35; }
}  // namespace

// Past four items the newest stands in the fourth slot, so with n items the first is at 245 - 70 *
// (n - 1). For n = 6 that is 245 - 350 = -105, with its box at -140.
struct LayoutCase {
  std::vector<int> collected;
  std::vector<double> itemY;    // panel y of each collected item, in column order
  std::vector<double> boxY;     // panel y of each box of the column
};

class InventoryLayout : public GameFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InventoryLayout, ItemsAndBoxesStandInTheirRows) {
  const auto& c = GetParam();
  play();
  for (int n : c.collected) collect(n);
  auto& inv = screen().inventory();
  // ASSERT rather than EXPECT, because the loop below indexes collectArr by the expected count.
  ASSERT_EQ(inv.collectArr().size(), c.collected.size());
  for (std::size_t k = 0; k < c.collected.size(); ++k) {
    EXPECT_EQ(inv.collectArr()[k], "i" + std::to_string(c.collected[k]));
    EXPECT_DOUBLE_EQ(item(c.collected[k]).y, c.itemY[k]) << "item " << k;
    EXPECT_DOUBLE_EQ(item(c.collected[k]).x, 44);
    EXPECT_TRUE(item(c.collected[k]).visible);
  }
  ASSERT_EQ(inv.boxArray().size(), c.boxY.size());
  for (std::size_t k = 0; k < c.boxY.size(); ++k) EXPECT_DOUBLE_EQ(box(inv.boxArray()[k]).y, c.boxY[k]) << "box " << k;
  EXPECT_FALSE(Gamevar::locked());
}

INSTANTIATE_TEST_SUITE_P(
    Collects, InventoryLayout,
    ::testing::Values(LayoutCase{{12}, {35}, {0, 70, 140, 210}},
                      LayoutCase{{12, 3, 40, 7}, {35, 105, 175, 245}, {0, 70, 140, 210}},
                      // A fifth item joins box5, goes to the fourth slot and lifts the first above the window.
                      LayoutCase{{12, 3, 40, 7, 9}, {-35, 35, 105, 175, 245}, {-70, 0, 70, 140, 210}},
                      LayoutCase{{12, 3, 40, 7, 9, 30}, {-105, -35, 35, 105, 175, 245}, {-140, -70, 0, 70, 140, 210}}));

TEST_F(GameFixture, CollectLocksInputAndFliesIntoTheSlot) {
  play();
  rt->pointer().move({300, 240});
  // The flags are set and stored at once, before the flight starts to show; only the item itself
  // waits. Input opens again after 700 ms and the item appears by 900 ms.
  screen().clickFunction(49);
  EXPECT_TRUE(Gamevar::locked());
  EXPECT_TRUE(Gamevar::i(49));
  EXPECT_EQ(std::get<bool>(*disk->read("i49")), true);
  EXPECT_FALSE(item(49).visible);
  rt->advance(500);
  // A borrowed pointer into the screen's children. The clip is removed when the flight is over, so
  // it must not be used after that.
  tob::DisplayObject* flight = nullptr;
  for (auto& c : screen().children())
    if (c->className() == "tweenMc") flight = c.get();
  ASSERT_NE(flight, nullptr);
  EXPECT_NEAR(flight->x, 400, 0.5);
  EXPECT_NEAR(flight->scaleX, 2, 0.01);
  EXPECT_EQ(sounds.played.back(), "itemcollect");
  rt->advance(200);
  EXPECT_FALSE(Gamevar::locked());
  EXPECT_FALSE(item(49).visible);  // shows when its 0.2 s visibility tween ends
  rt->advance(200);
  EXPECT_TRUE(item(49).visible);
  for (auto& c : screen().children()) EXPECT_NE(c->className(), "tweenMc");
  EXPECT_NEAR(centre(item(49)).y, slotY(0), 0.5);
}

TEST_F(GameFixture, FifthItemLandsOnTheFourthSlot) {
  play();
  for (int n : {1, 2, 3, 4}) collect(n);
  rt->pointer().move({300, 240});
  screen().clickFunction(5);
  rt->advance(500);
  tob::DisplayObject* flight = nullptr;
  for (auto& c : screen().children())
    if (c->className() == "tweenMc") flight = c.get();
  ASSERT_NE(flight, nullptr);
  // Stops at 699 ms, 1 ms before the flight ends, so that the clip still exists and can be
  // measured. The fourth slot is at y 100 + 210 + 35 = 345, and x is the panel's 706 plus the
  // item's 44.
  rt->advance(199);
  EXPECT_NEAR(flight->y, slotY(3), 1.0);
  EXPECT_NEAR(flight->x, 706 + 44, 1.0);
}

// "inup" lifts the column by one row of 70 and "indown" lowers it, until the last box is at 210 or
// the first at 0.
struct ScrollCase {
  int held;
  std::vector<const char*> clicks;  // "inup" or "indown"
  double firstBoxY;                 // panel y of box 0 afterwards
};

class InventoryScroll : public GameFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(InventoryScroll, MovesOneSlotUntilTheEnd) {
  const auto& c = GetParam();
  play();
  for (int n = 1; n <= c.held; ++n) collect(n + 14);
  for (const char* name : c.clicks) {
    // Compared as std::string, since == on two const char* would compare addresses.
    if (std::string(name) == "inup")
      screen().inventory().inupfn();
    else
      screen().inventory().indownfn();
    EXPECT_TRUE(Gamevar::locked());  // every scroll locks for 250 ms, moving or not
    rt->advance(250);
    EXPECT_FALSE(Gamevar::locked());
  }
  EXPECT_DOUBLE_EQ(box(screen().inventory().boxArray()[0]).y, c.firstBoxY);
}

// Six collected items start with box 0 at -140. The last case goes -140, -70, 0 and back to -70;
// in the third, the final "indown" finds the top already at 0.
INSTANTIATE_TEST_SUITE_P(
    Limits, InventoryScroll,
    ::testing::Values(ScrollCase{3, {"indown"}, 0},                          // top-aligned: nothing moves
                      ScrollCase{4, {"inup"}, 0},                            // last box at 210: nothing moves
                      ScrollCase{6, {"indown", "indown", "indown"}, 0},      // two steps bring the top back
                      ScrollCase{6, {"indown"}, -70},
                      ScrollCase{6, {"indown", "indown", "inup"}, -70}));

TEST_F(GameFixture, RestoreShowsHeldItemsInAscendingOrder) {
  disk->write("saved", std::string("saved"));  // the title screen keeps the registry as it is
  // The i flags record what is held but not when it was taken, so a restored column can only
  // follow the item numbers.
  for (int n : {7, 3, 12}) Gamevar::i(n) = true;  // collected in the order 7, 3, 12
  play();
  EXPECT_EQ(screen().inventory().collectArr(), (std::vector<std::string>{"i3", "i7", "i12"}));
  EXPECT_DOUBLE_EQ(item(3).y, 35);
  EXPECT_DOUBLE_EQ(item(7).y, 105);
  EXPECT_DOUBLE_EQ(item(12).y, 175);
  EXPECT_TRUE(item(12).visible);
  EXPECT_FALSE(item(1).visible);
}

TEST_F(GameFixture, SixRestoredItemsScrollTwiceThenStop) {
  disk->write("saved", std::string("saved"));
  for (int n = 1; n <= 6; ++n) Gamevar::i(n + 20) = true;
  play();
  auto& inv = screen().inventory();
  // Collecting six items one by one would leave the first at -105; restoring starts from the top
  // instead.
  EXPECT_DOUBLE_EQ(item(21).y, 35);  // top-aligned: the four lowest numbers show
  EXPECT_DOUBLE_EQ(box(inv.boxArray().back()).y, 350);
  // The last box goes from 350 to 280 to 210, and the third call moves nothing.
  for (int k = 0; k < 3; ++k) {
    inv.inupfn();
    rt->advance(250);
  }
  EXPECT_DOUBLE_EQ(item(26).y, 245);  // the last item in the fourth slot
  EXPECT_DOUBLE_EQ(box(inv.boxArray().back()).y, 210);
}

TEST_F(GameFixture, RemovingTheOnlyItemLeavesFourBoxes) {
  play();
  collect(33);
  screen().objremfn("i33");
  settle();
  auto& inv = screen().inventory();
  EXPECT_TRUE(inv.collectArr().empty());
  // The emptied box1 goes to the end of the spare list, and box5 joins the column to keep it at
  // four.
  EXPECT_EQ(inv.boxArray(), (std::vector<std::string>{"box2", "box3", "box4", "box5"}));
  EXPECT_EQ(inv.temboxArr().back(), "box1");
  EXPECT_FALSE(Gamevar::i(33));
  EXPECT_EQ(std::get<bool>(*disk->read("i33")), false);
  EXPECT_FALSE(item(33).visible);
  // An item out of the column is parked at y 700, far below the four rows.
  EXPECT_DOUBLE_EQ(item(33).y, 700);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(box(inv.boxArray()[k]).y, 70.0 * double(k));
}

TEST_F(GameFixture, RemovingTheSecondOfFiveRealignsTheRestToTheTop) {
  play();
  for (int n : {15, 16, 17, 18, 19}) collect(n);
  screen().objremfn("i16");
  settle();
  auto& inv = screen().inventory();
  EXPECT_EQ(inv.collectArr(), (std::vector<std::string>{"i15", "i17", "i18", "i19"}));
  // With five held, the first item stood at -35. Four fill the window exactly, so the column comes
  // back down and starts at 35.
  double y = 35;
  for (int n : {15, 17, 18, 19}) {
    EXPECT_DOUBLE_EQ(item(n).y, y) << n;
    y += 70;
  }
  EXPECT_EQ(inv.boxArray().size(), 4u);
  EXPECT_DOUBLE_EQ(box(inv.boxArray()[0]).y, 0);
  EXPECT_FALSE(Gamevar::locked());  // removing never locks
}

TEST_F(GameFixture, RemovingAnItemNeverHeldOnlyStoresItsFlag) {
  play();
  collect(20);
  screen().objremfn("i2");
  settle();
  // The flag is written even though i2 was not in the column, and the held list stays as it was.
  EXPECT_EQ(std::get<bool>(*disk->read("i2")), false);
  EXPECT_EQ(screen().inventory().collectArr(), (std::vector<std::string>{"i20"}));
}
