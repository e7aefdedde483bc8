/*
 * Checks the inspection window, the screen's child "iner", which rests on frame 1 when closed and
 * goes to a frame chosen by what was tapped. Tapping a held item opens it and hides that item;
 * closeBtn brings the item back or, once certain t flags are set, uses it up. Papers 6 and 8 share
 * one board on frame 7, where a paper is either laid by the opening tap or dropped by hand.
 */
#include "GameFixture.h"

using namespace tobtest;

namespace {
// Looks the window up on each call and dereferences the result unchecked, so the screen must have
// a Clip of that name.
tob::Clip& iner(tob::game::GameScreen& s) { return *s.childAs<tob::Clip>("iner"); }
}  // namespace

TEST_F(GameFixture, AClueViewOpensHidesItsItemAndCloses) {
  play();
  collect(3);
  tap(item(3));
  EXPECT_EQ(iner(screen()).currentFrame(), 4);
  EXPECT_DOUBLE_EQ(iner(screen()).scaleX, 1.01);
  EXPECT_FALSE(item(3).visible);
  EXPECT_TRUE(Gamevar::clue(1));
  EXPECT_EQ(std::get<bool>(*disk->read("Clue1_Saw")), true);
  // Another inspect item while open: nothing.
  collect(5);
  tap(item(5));
  EXPECT_EQ(iner(screen()).currentFrame(), 4);
  tap(*iner(screen()).child("closeBtn"));
  EXPECT_EQ(iner(screen()).currentFrame(), 1);
  EXPECT_DOUBLE_EQ(iner(screen()).scaleX, 0);
  EXPECT_TRUE(item(3).visible);
  EXPECT_EQ(sounds.played.back(), "arrowsnd");
}

TEST_F(GameFixture, ClosingItemOneUsesItUpOnceFiveIsTaken) {
  play();
  collect(1);
  tap(item(1));
  tap(*iner(screen()).child("closeBtn"));
  EXPECT_TRUE(Gamevar::i(1));
  EXPECT_TRUE(item(1).visible);
  // The same two taps are repeated with only t(5) changed, so that flag alone decides whether item
  // 1 is kept.
  Gamevar::t(5) = true;
  tap(item(1));
  tap(*iner(screen()).child("closeBtn"));
  EXPECT_FALSE(Gamevar::i(1));
  EXPECT_EQ(std::get<bool>(*disk->read("i1")), false);
}

TEST_F(GameFixture, ItemTwoNeedsBothTwentyAndThirtyFour) {
  play();
  collect(2);
  Gamevar::t(34) = true;
  tap(item(2));
  tap(*iner(screen()).child("closeBtn"));
  EXPECT_TRUE(Gamevar::i(2));
  Gamevar::t(20) = true;
  tap(item(2));
  tap(*iner(screen()).child("closeBtn"));
  EXPECT_FALSE(Gamevar::i(2));
}

TEST_F(GameFixture, TheFirstPaperLaysItselfOnTheBoard) {
  play();
  for (int n : {6, 8}) collect(n);
  tap(item(8));
  EXPECT_EQ(iner(screen()).currentFrame(), 7);
  EXPECT_TRUE(Gamevar::innerwindow1);
  EXPECT_FALSE(item(8).visible);
  // The paper is laid after the window opens, so time has to move on before the board is read.
  rt->advance(1);
  auto& papers = *iner(screen()).childAs<tob::Clip>("papers");
  EXPECT_TRUE(papers.child("obj8")->visible);
  EXPECT_EQ(std::get<bool>(*disk->read("h8")), true);
  EXPECT_EQ(std::get<bool>(*disk->read("i57")), true);
  EXPECT_TRUE(Gamevar::i(8));  // laid, not used up
  tap(*iner(screen()).child("closeBtn"));
  EXPECT_TRUE(item(8).visible);
  // Later: the board opens with paper 8 hidden and 6 shown; 6 can then be dropped on the board.
  tap(item(6));
  EXPECT_EQ(iner(screen()).currentFrame(), 7);
  EXPECT_FALSE(item(8).visible);
  EXPECT_TRUE(item(6).visible);
  EXPECT_TRUE(Gamevar::innerwindow);
  auto& board = *iner(screen()).childAs<tob::Clip>("papers");
  drop(6, *board.child("obj6"));
  EXPECT_TRUE(Gamevar::h(6));
  // A dropped paper leaves the bag, unlike paper 8, which was laid by its tap and is still held.
  EXPECT_FALSE(Gamevar::i(6));
  EXPECT_TRUE(board.child("obj6")->visible);
}

TEST_F(GameFixture, APaperDroppedWithTheWindowClosedGoesHome) {
  play();
  collect(7);
  Gamevar::innerwindow = true;  // as if the board were open, but the window is closed
  // The flag alone must not let the paper land: h(7) stays false and the item is kept.
  drop(7, tob::Point{150, 250});
  EXPECT_FALSE(Gamevar::h(7));
  EXPECT_TRUE(Gamevar::i(7));
}

TEST_F(GameFixture, CreditsOpenOnTheEndFrameAndShowNoItemOnClose) {
  play();
  screen().gotoAndStop("main");
  tap(*screen().child("credits"));
  EXPECT_EQ(iner(screen()).currentLabel(), "end");
  // lastobj now names something that is not an item, so closing has no item to show again.
  EXPECT_EQ(screen().lastobj, "credits");
  tap(*iner(screen()).child("closeBtn"));
  EXPECT_EQ(iner(screen()).currentFrame(), 1);
}
