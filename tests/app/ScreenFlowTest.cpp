/*
 * Walks the root timeline from launch over the intro, title and instructions to the game page, and
 * checks where each tap leads. Every launch builds a new Runtime, while the disk store and the
 * Gamevar values live on, so a saved game has to be written before launch. Launching twice in one
 * test stands for closing and reopening the application.
 */
#include "ShellFixture.h"

using tob::game::Gamevar;

// The loop ends on intro frame 209 with the root still on frame 2, so the single step after it
// shows that frame 210 makes the move. The intro pointer is dead after that step.
TEST_F(ShellFixture, IntroReachesTheTitleOnItsFrame210) {
  launch();
  rt->advance(34);  // frame 1 moves on to the intro by itself
  EXPECT_EQ(root().currentFrame(), 2);
  auto* intro = root().childAs<tob::Clip>("intro");
  ASSERT_NE(intro, nullptr);
  while (intro->currentFrame() < 209) rt->advance(33);
  EXPECT_EQ(root().currentFrame(), 2);
  rt->advance(34);
  EXPECT_EQ(root().currentLabel(), "start");
  EXPECT_EQ(root().child("intro"), nullptr);
}

TEST_F(ShellFixture, FirstRunHasNoContinueAndGoesStraightToInstructions) {
  launch();
  toTitle();
  auto* cont = root().child("continuebtn");
  ASSERT_NE(cont, nullptr);
  EXPECT_FALSE(cont->visible);
  tapChild(*root().child("Playgame1"));
  EXPECT_EQ(root().currentLabel(), "inst");
  EXPECT_EQ(Gamevar::stageIns.lock().get(), &root());
  // Starting a first game writes nothing to the store yet.
  EXPECT_TRUE(disk->all().empty());
}

TEST_F(ShellFixture, SavedGameOffersContinueAndTheDialogBeforeANewGame) {
  disk->write("saved", std::string("saved"));
  disk->write("t3", true);
  launch();
  toTitle();
  EXPECT_TRUE(root().child("continuebtn")->visible);
  EXPECT_FALSE(Gamevar::t(3));  // the registry holds its defaults until continue
  tapChild(*root().child("Playgame1"));
  EXPECT_EQ(root().currentLabel(), "start");
  ASSERT_TRUE(root().pressed());
  tob::DisplayObject* dialog = nullptr;
  for (auto& c : root().children())
    if (c->className() == "Imgs") dialog = c.get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_DOUBLE_EQ(dialog->x, 555);
  EXPECT_DOUBLE_EQ(dialog->y, 260);
  // A second tap on the title's button does not stack another dialog.
  tapChild(*root().child("Playgame1"));
  int dialogs = 0;
  for (auto& c : root().children()) dialogs += c->className() == "Imgs";
  EXPECT_EQ(dialogs, 1);

  // This tap takes the dialog off the stage, so the pointer must not be used afterwards.
  tapChild(*dialog->child("continuebtn"));
  EXPECT_EQ(root().currentLabel(), "inst");
  EXPECT_TRUE(Gamevar::t(3));
  for (auto& c : root().children()) EXPECT_NE(c->className(), "Imgs");
}

TEST_F(ShellFixture, NewGameFromTheDialogClearsTheStoreAtOnce) {
  disk->write("saved", std::string("saved"));
  disk->write("h20", true);
  // Set by hand because launch does not load the store into the registry. Without it the later
  // check could not tell whether a new game resets the flag.
  Gamevar::h(20) = true;
  launch();
  toTitle();
  tapChild(*root().child("Playgame1"));
  tob::DisplayObject* dialog = nullptr;
  for (auto& c : root().children())
    if (c->className() == "Imgs") dialog = c.get();
  ASSERT_NE(dialog, nullptr);
  tapChild(*dialog->child("Playgame1"));
  EXPECT_EQ(root().currentLabel(), "inst");
  EXPECT_TRUE(disk->all().empty());
  EXPECT_FALSE(Gamevar::h(20));

  // Closed on the instructions screen: the next start offers no continue.
  launch();
  toTitle();
  EXPECT_FALSE(root().child("continuebtn")->visible);
}

TEST_F(ShellFixture, PalnoIsDrawnAgainEachTimeTheTitleShows) {
  std::set<int> seen;
  for (int run = 0; run < 12; ++run) {
    launch();
    // Seeded after launch, which seeds with 3 itself; otherwise all twelve runs would draw the
    // same number.
    rt->random().seed(std::uint64_t(run) * 7919);
    toTitle();
    EXPECT_GE(Gamevar::palno, 1);
    EXPECT_LE(Gamevar::palno, 5);
    seen.insert(Gamevar::palno);
  }
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(ShellFixture, InstructionCardWaitsForItsButtonThenLeaves) {
  launch();
  toTitle();
  tapChild(*root().child("Playgame1"));
  auto* card = root().childAs<tob::Clip>("conshet");
  ASSERT_NE(card, nullptr);
  // One step of 34 ms for each of the card's 102 frames; the card then waits there with the game
  // unlocked.
  rt->advance(102 * 34);
  EXPECT_EQ(card->currentFrame(), 102);
  EXPECT_FALSE(Gamevar::locked());
  EXPECT_FALSE(root().child("Playgame2")->visible);  // shows once the card has gone
  tapChild(*card->child("con"));
  rt->advance(34);
  EXPECT_TRUE(Gamevar::locked());  // playing out
  // Long enough for the card to play out and be removed, so card is not used from here on.
  rt->advance(40 * 34);
  EXPECT_EQ(root().child("conshet"), nullptr);
  EXPECT_FALSE(Gamevar::locked());
  EXPECT_TRUE(root().child("Playgame2")->visible);
  tapChild(*root().child("Playgame2"));
  EXPECT_EQ(root().currentLabel(), "gamepage");
}
