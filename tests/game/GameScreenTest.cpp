/*
 * Drives the game page with taps, drops and page jumps on a clock moved by rt->advance, then
 * checks the page label, the static Gamevar registry, the disk and the list of played sounds. Most
 * tests call play() first, and what must already hold when the game starts, such as the saved
 * marker, is written before it. A pick-up has to show in the registry and on the disk alike, and
 * stay gone when its page is entered again. The tests on ShellGameFixture run on to the score
 * screen.
 */
#include "GameFixture.h"

using namespace tobtest;

TEST_F(GameFixture, StartWritesTheMarkerAndCountsSeconds) {
  play();
  EXPECT_EQ(std::get<std::string>(*disk->read("saved")), "saved");
  EXPECT_EQ(screen().currentLabel(), "pg1");
  EXPECT_EQ(Gamevar::stageIns.lock().get(), &screen());
  rt->advance(3000);
  EXPECT_EQ(Gamevar::timeCount, 3);
}

// The game page's first drawn frame, before the 10 ms start has hidden and placed the bag's items,
// shows an empty bag: no item stands on its first slot (players took the top one for a gift).
TEST_F(GameFixture, TheFirstFrameShowsAnEmptyBag) {
  rt = std::make_unique<tob::Runtime>(lib, classes, sounds, log);
  rt->start();
  if (TestHost* h = testHost()) h->open(std::make_unique<SharedMemoryStore>(disk));
  root().gotoAndStop("gamepage");
  // One millisecond falls short of the 10 ms start, so the loop below sees the bag as first drawn.
  rt->advance(1);
  for (int n = 1; n <= 52; ++n)
    if (auto* it = screen().inventory().item(n)) EXPECT_FALSE(it->visible) << "item " << n;
}

TEST_F(GameFixture, NavigationByInstanceName) {
  play();
  tap(*screen().child("pg2"));
  EXPECT_EQ(screen().currentLabel(), "pg2");
  EXPECT_EQ(sounds.played.back(), "arrowsnd");
  screen().gotoAndStop("pg1");
  tap(*screen().child("zoom1"));
  EXPECT_EQ(screen().currentLabel(), "zoom1");
  EXPECT_EQ(screen().backFrame, "pg1");
  screen().gotoAndStop("pg2");
  screen().gotoAndStop("zoom3");
  EXPECT_EQ(screen().backFrame, "pg2");
  tap(*screen().child("downbtn"));
  EXPECT_EQ(screen().currentLabel(), "pg2");
}

TEST_F(GameFixture, DownArrowBeforeAnyCloseUpStays) {
  play();
  screen().gotoAndStop("zoom1");
  // Entering zoom1 from pg1 has just recorded pg1 as the way back, so it is cleared to get the
  // state before any close-up.
  screen().backFrame.clear();
  std::size_t before = sounds.played.size();
  tap(*screen().child("downbtn"));
  EXPECT_EQ(screen().currentLabel(), "zoom1");
  EXPECT_EQ(sounds.played.size(), before + 1);
}

TEST_F(GameFixture, CloseUpFourMarksTheSequenceClue) {
  play();
  screen().gotoAndStop("zoom4");
  EXPECT_TRUE(Gamevar::clue(5));
  EXPECT_EQ(std::get<bool>(*disk->read("Clue5_Saw")), true);
}

TEST_F(GameFixture, LockedInputBlocksNavigationAndNoSoundWithEffectsOff) {
  play();
  Gamevar::enablefalse();
  tap(*screen().child("pg2"));
  EXPECT_EQ(screen().currentLabel(), "pg1");
  Gamevar::enabletrue();
  Gamevar::effctsound = false;
  std::size_t before = sounds.played.size();
  tap(*screen().child("pg2"));
  EXPECT_EQ(screen().currentLabel(), "pg2");
  EXPECT_EQ(sounds.played.size(), before);
  // The flag is static and outlives this test's objects, so it is switched on again here.
  Gamevar::effctsound = true;
}

TEST_F(GameFixture, PickupCollectsOnceAndStaysGone) {
  play();
  auto* p = screen().child("p7");
  ASSERT_NE(p, nullptr);
  tap(*p->child("obj"));
  EXPECT_TRUE(Gamevar::t(7));
  EXPECT_TRUE(Gamevar::i(7));
  EXPECT_EQ(std::get<bool>(*disk->read("t7")), true);
  EXPECT_FALSE(p->child("obj")->visible);
  rt->advance(1000);
  screen().gotoAndStop("pg2");
  screen().gotoAndStop("pg1");
  EXPECT_FALSE(screen().child("p7")->child("obj")->visible);
  // Used up and gone from the bag, it still does not come back.
  screen().objremfn("i7");
  screen().gotoAndStop("pg2");
  screen().gotoAndStop("pg1");
  EXPECT_FALSE(screen().child("p7")->child("obj")->visible);
}

TEST_F(ShellGameFixture, TheGateEndsTheGameOnTheScoreScreen) {
  play();
  collect(48);
  screen().gotoAndStop("pg7");
  // The seconds already counted are taken off, so the count comes to 1200 in all: with 5 gone,
  // 1195000 ms are left.
  rt->advance(1200 * 1000 - Gamevar::timeCount * 1000);
  drop(48, *screen().child("maingates"));
  EXPECT_TRUE(Gamevar::locked());
  rt->advance(206 * 34);
  EXPECT_EQ(root().currentLabel(), "cong");
  EXPECT_EQ(host().gameMc(), nullptr);
  // The count is read after the end, so seconds passing during the gate's 206 * 34 ms are allowed
  // for.
  EXPECT_EQ(shell().score(), std::to_string(12000000 / Gamevar::timeCount + 0));
  EXPECT_GT(sounds.stops, 0);
  // After the end the store keeps every flag, the gate's included.
  EXPECT_EQ(std::get<bool>(*disk->read("h48")), true);
}

TEST_F(ShellGameFixture, AnOpenedGateEndsAContinuedGameAtOnce) {
  disk->write("saved", std::string("saved"));
  Gamevar::h(48) = true;
  play();
  rt->advance(5000);
  screen().gotoAndStop("pg7");
  EXPECT_EQ(root().currentLabel(), "cong");
  // Five seconds were played: 12000000 / 5 is 2400000, the same as this integer division gives.
  EXPECT_EQ(shell().score(), std::to_string((24000000 + 5) / 10));
}
