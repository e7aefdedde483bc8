#include "GameFixture.h"

using namespace tobtest;

namespace {
// Dereferences the lookup unchecked, so the screen must already be on a frame that holds the named
// clip.
tob::Clip& clipOf(tob::game::GameScreen& s, const char* name) { return *s.childAs<tob::Clip>(name); }
}  // namespace

TEST_F(GameFixture, SingleTargetTakesItsItemOnlyInItsScene) {
  play();
  collect(49);
  screen().gotoAndStop("pg2");
  screen().gotoAndStop("pg1");
  // On pg1 now; first try from pg2: the crate is not there.
  screen().gotoAndStop("pg2");
  // The crate stands at (100, 100) on pg1 and is 100 wide and high, so this is its centre there.
  // On pg2 the same point has no crate.
  drop(49, tob::Point{150, 150});
  EXPECT_FALSE(Gamevar::h(49));
  EXPECT_TRUE(Gamevar::i(49));
  screen().gotoAndStop("pg1");
  // With a puzzle panel open the crate refuses too.
  screen().zoomsvar = true;
  drop(49, clipOf(screen(), "boxes"));
  EXPECT_FALSE(Gamevar::h(49));
  // No time passes between the drop and this check, so a refused item is put back at once and not
  // by a tween.
  EXPECT_DOUBLE_EQ(item(49).y, screen().inventory().home(49).y);  // back home
  screen().zoomsvar = false;
  drop(49, clipOf(screen(), "boxes"));
  EXPECT_TRUE(Gamevar::h(49));
  // Reads the store itself, which shows the change was written out and not only kept in memory.
  EXPECT_EQ(std::get<bool>(*disk->read("h49")), true);
  EXPECT_FALSE(Gamevar::i(49));
  EXPECT_FALSE(item(49).visible);
  EXPECT_EQ(clipOf(screen(), "boxes").currentFrame(), 2);
  EXPECT_TRUE(Gamevar::locked());  // the crate locks input while it opens
  // Frame 2 to frame 15 is 13 steps; 15 steps of 34 ms leave some slack.
  rt->advance(15 * 34);
  EXPECT_EQ(clipOf(screen(), "boxes").currentFrame(), 15);
  EXPECT_FALSE(Gamevar::locked());
  EXPECT_NE(clipOf(screen(), "boxes").child("p35"), nullptr);  // the star lies in the opened crate
}

TEST_F(GameFixture, AUsedTargetShowsItsLastFrameOnTheNextVisit) {
  play();
  Gamevar::h(35) = true;
  // Leaving and coming back makes the target appear again with its flag already set, without any
  // drop.
  screen().gotoAndStop("pg2");
  screen().gotoAndStop("pg1");
  EXPECT_EQ(clipOf(screen(), "stars").currentFrame(), 15);
  EXPECT_FALSE(Gamevar::locked());
  // The revealed way to pg3 works.
  tap(*clipOf(screen(), "stars").child("pg3"));
  EXPECT_EQ(screen().currentLabel(), "pg3");
}

TEST_F(GameFixture, BuggsTakesItsBeetleWithAPanelOpen) {
  play();
  collect(26);
  screen().gotoAndStop("pg2");
  screen().zoomsvar = true;
  // Beetle 26 is dropped on slot 27 on purpose. The open panel, which makes the crate refuse, does
  // not stop this group.
  drop(26, *clipOf(screen(), "buggs").child("obj27"));
  EXPECT_TRUE(Gamevar::h(27));  // any beetle fills any empty slot
  EXPECT_TRUE(clipOf(screen(), "buggs").child("obj27")->visible);
  EXPECT_FALSE(Gamevar::h(26));
}

TEST_F(GameFixture, MaskSlotsTakeOnlyTheirOwnMask) {
  play();
  collect(37);
  screen().gotoAndStop("pg3");
  // Mask 37 is aimed at slot 36 and refused. It stays in the bag, so the second drop can pick it
  // up again.
  drop(37, *clipOf(screen(), "masskss").child("obj36"));
  EXPECT_FALSE(Gamevar::h(36));
  EXPECT_FALSE(Gamevar::h(37));
  EXPECT_TRUE(Gamevar::i(37));
  drop(37, *clipOf(screen(), "masskss").child("obj37"));
  EXPECT_TRUE(Gamevar::h(37));
}

TEST_F(GameFixture, LastSlotStartsTheGroup250msLater) {
  play();
  for (int n : {15, 16, 17, 18}) collect(n);
  screen().gotoAndStop("pg7");
  auto& hearts = clipOf(screen(), "hearts");
  // The slots are filled out of order, since only the filling of the last free one may start the
  // group.
  for (int n : {17, 15, 16}) drop(n, *hearts.child("obj" + std::to_string(n)));
  EXPECT_TRUE(Gamevar::h(15) && Gamevar::h(16) && Gamevar::h(17));
  drop(18, *hearts.child("obj18"));
  EXPECT_EQ(hearts.currentFrame(), 1);
  // 249 ms and then 1 ms pin the delay to exactly 250 ms.
  rt->advance(249);
  EXPECT_EQ(hearts.currentFrame(), 1);
  rt->advance(1);
  EXPECT_EQ(hearts.currentFrame(), 2);
  EXPECT_TRUE(Gamevar::locked());
  rt->advance(30 * 34);
  EXPECT_EQ(hearts.currentFrame(), 25);
  EXPECT_FALSE(Gamevar::locked());
}

TEST_F(GameFixture, ChillysPlaysFromItsThirdFrameAndRestsOnItsLast) {
  play();
  for (int n : {33, 34}) collect(n);
  screen().gotoAndStop("pg6");
  auto& chillys = clipOf(screen(), "chillys");
  drop(33, *chillys.child("obj33"));
  drop(34, *chillys.child("obj34"));
  rt->advance(250);
  EXPECT_EQ(chillys.currentFrame(), 3);
  // Frame 3 to frame 20 is 17 steps and the wrap is one more, so 25 steps are enough to reach the
  // rest.
  rt->advance(25 * 34);  // no stop frame: it wraps to frame 1, which sends it to its last
  EXPECT_EQ(chillys.currentFrame(), 20);
  EXPECT_FALSE(chillys.playing());
}

TEST_F(GameFixture, TortoiseMarksItsClueWhenItPlays) {
  play();
  for (int n : {19, 20, 21}) collect(n);
  screen().gotoAndStop("pg5");
  auto& t = clipOf(screen(), "tortorise");
  for (int n : {19, 20, 21}) drop(n, *t.child("obj" + std::to_string(n)));
  EXPECT_FALSE(Gamevar::clue(8));
  rt->advance(260);
  EXPECT_TRUE(Gamevar::clue(8));
  EXPECT_EQ(std::get<bool>(*disk->read("Clue8_Saw")), true);
  // Shown again complete: straight to the last frame, and a clue lost with a game stopped
  // before frame 2 (here forgotten by hand) is marked all the same.
  Gamevar::clue(8) = false;
  screen().gotoAndStop("pg4");
  screen().gotoAndStop("pg5");
  EXPECT_EQ(clipOf(screen(), "tortorise").currentFrame(), 30);
  EXPECT_TRUE(Gamevar::clue(8));
}

TEST_F(GameFixture, CarrotShowsItsSlotAndPlays) {
  play();
  collect(43);
  screen().gotoAndStop("pg7");
  auto& carrots = clipOf(screen(), "carrots");
  EXPECT_FALSE(carrots.child("obj43")->visible);
  drop(43, *carrots.child("obj43"));
  EXPECT_TRUE(Gamevar::h(43));
  EXPECT_TRUE(carrots.child("obj43")->visible);
  // A single target starts at once: frame 2 is reached with no time passed, unlike the 250 ms wait
  // of a group.
  EXPECT_EQ(carrots.currentFrame(), 2);
  rt->advance(20 * 34);
  EXPECT_EQ(carrots.currentFrame(), 19);
  screen().gotoAndStop("pg6");
  screen().gotoAndStop("pg7");
  EXPECT_TRUE(clipOf(screen(), "carrots").child("obj43")->visible);
}

TEST_F(GameFixture, CoatsWrapsToItsLastFrameWithoutLocking) {
  play();
  collect(42);
  screen().gotoAndStop("pg7");
  drop(42, clipOf(screen(), "coats"));
  EXPECT_FALSE(Gamevar::locked());
  // Frame 2 to 20 and the wrap take 19 steps, fewer than the 25 allowed here.
  rt->advance(25 * 34);
  EXPECT_EQ(clipOf(screen(), "coats").currentFrame(), 20);
  EXPECT_FALSE(clipOf(screen(), "coats").playing());
}

TEST_F(GameFixture, PressingASecondItemDuringADragDoesNothing) {
  play();
  collect(49);
  collect(35);
  tob::Point from = centre(item(49));
  // The gesture is spelled out because drop() would end with a release, and here the pointer
  // leaves during the drag.
  rt->pointer().move(from);
  rt->pointer().press(from);
  rt->pointer().move({300, 300});
  EXPECT_TRUE(screen().clicked);
  EXPECT_NEAR(centre(item(49)).x, 300, 0.5);
  // Leaving the stage ends the drag and sends the item back to its place in the bag, unused.
  rt->pointer().leave();
  EXPECT_FALSE(screen().clicked);
  EXPECT_DOUBLE_EQ(item(49).x, screen().inventory().home(49).x);
  EXPECT_DOUBLE_EQ(item(49).y, screen().inventory().home(49).y);
  EXPECT_TRUE(Gamevar::i(49));
}

TEST_F(GameFixture, InspectItemsNeverStartADrag) {
  play();
  collect(3);
  tob::Point from = centre(item(3));
  rt->pointer().move(from);
  rt->pointer().press(from);
  rt->pointer().move({300, 300});
  // Checked once while the button is down and again after release, so neither a drag nor a late
  // jump goes unnoticed.
  EXPECT_NEAR(centre(item(3)).x, from.x, 0.5);
  rt->pointer().release({300, 300});
  EXPECT_NEAR(centre(item(3)).x, from.x, 0.5);
}

TEST_F(GameFixture, OneItemFillsOneSlotEvenOverTwo) {
  play();
  collect(15);
  screen().gotoAndStop("pg7");
  auto& hearts = clipOf(screen(), "hearts");
  tob::Point a = centre(*hearts.child("obj15")), b = centre(*hearts.child("obj16"));
  // In the group's own coordinates the slots span 0 to 50 and 60 to 110. The 60 wide item centred
  // at 55 spans 25 to 85 and covers 25 of each, and its own slot wins.
  drop(15, tob::Point{(a.x + b.x) / 2, a.y});  // over the gap: it overlaps both slots
  EXPECT_TRUE(hearts.child("obj15")->visible);
  EXPECT_FALSE(hearts.child("obj16")->visible);
  EXPECT_TRUE(Gamevar::h(15));
  EXPECT_FALSE(Gamevar::h(16));
}

// Let go over two free slots, an item lands in its own slot, else in the one it covers most.
struct AimCase {
  int item;
  double towardObj16;  // 0: over obj15's centre, 1: over obj16's
  const char* filled;
};

class AimedDrop : public GameFixture, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimedDrop, AnItemOverTwoSlotsLandsWhereItWasAimed) {
  const AimCase& c = GetParam();
  play();
  collect(c.item);
  screen().gotoAndStop("pg7");
  auto& hearts = clipOf(screen(), "hearts");
  tob::Point a = centre(*hearts.child("obj15")), b = centre(*hearts.child("obj16"));
  // Moves the aim linearly between the two centres, 25 and 85. At 0.3 the item is centred at 43
  // and spans 13 to 73, covering 37 of obj15 and 13 of obj16; at 0.7 it is the other way round.
  drop(c.item, tob::Point{a.x + (b.x - a.x) * c.towardObj16, a.y + (b.y - a.y) * c.towardObj16});
  // Both slots are checked, so filling the wrong one or both of them fails.
  for (const char* slot : {"obj15", "obj16"}) EXPECT_EQ(hearts.child(slot)->visible, std::string(slot) == c.filled) << slot;
}

// Items 16 and 15 go to their own slot although they cover the other one more. Item 17's slot
// begins at 120, out of reach, so the larger overlap decides.
INSTANTIATE_TEST_SUITE_P(Hearts, AimedDrop,
                         ::testing::Values(AimCase{16, 0.3, "obj16"}, AimCase{15, 0.7, "obj15"},
                                           AimCase{17, 0.3, "obj15"}, AimCase{17, 0.7, "obj16"}));

TEST_F(GameFixture, LeavingAPlaceWithItsPanelOpenLetsDropsWorkAgain) {
  play();
  collect(49);
  tap(*screen().child("pz2")->child("hits"));
  // Without an open panel the rest would prove nothing, so the test stops here.
  ASSERT_TRUE(screen().zoomsvar);
  tap(*screen().child("pg2"));  // the way out is not under the panel
  EXPECT_EQ(screen().currentLabel(), "pg2");
  EXPECT_FALSE(screen().zoomsvar);
  screen().gotoAndStop("pg1");
  // The crate refuses drops while zoomsvar is set, so a drop that works shows the flag was really
  // cleared.
  drop(49, clipOf(screen(), "boxes"));
  EXPECT_TRUE(Gamevar::h(49));
}
