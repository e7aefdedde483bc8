#include "GameFixture.h"
#include "puzzles/DialPuzzle.h"
#include "puzzles/SequencePuzzle.h"
#include "puzzles/SwapPuzzle.h"

using namespace tobtest;

namespace {
tob::Clip& clipOf(tob::DisplayObject& parent, const std::string& name) { return *parent.childAs<tob::Clip>(name); }
}  // namespace

class DialFixture : public GameFixture {
 protected:
  tob::game::DialPuzzle& open() {
    play();
    tap(*screen().child("pz2")->child("hits"));
    EXPECT_TRUE(screen().zoomsvar);
    auto& panel = *screen().childAs<tob::game::DialPuzzle>("pz20");
    EXPECT_EQ(panel.currentFrame(), 2);
    return panel;
  }
  // Presses dial k until it shows frame f.
  void turn(tob::game::DialPuzzle& p, int k, int f) {
    auto& d = clipOf(p, "dd" + std::to_string(k));
    while (d.currentFrame() != f) tap(d);
  }
  void enterAnswer(tob::game::DialPuzzle& p) {
    int k = 1;
    for (int f : {4, 3, 6, 2}) turn(p, k++, f);
  }
};

TEST_F(DialFixture, RightAnswerWithoutThePrerequisiteIsNotAccepted) {
  auto& p = open();
  enterAnswer(p);
  EXPECT_FALSE(Gamevar::clickNum(3));
  // Once the lanterns are lit, the next press that leaves every dial right solves it.
  for (int n : {54, 55, 56, 57}) Gamevar::t(n) = true;
  EXPECT_FALSE(Gamevar::clickNum(3));
  auto& d1 = clipOf(p, "dd1");
  for (int k = 0; k < 10; ++k) tap(d1);  // all the way round back to 4
  EXPECT_EQ(d1.currentFrame(), 4);
  EXPECT_TRUE(Gamevar::clickNum(3));
  EXPECT_TRUE(log.contains("success"));
}

TEST_F(DialFixture, SolvingRemovesItsItemsAndPlaysTheHotspot250msLater) {
  auto& p = open();
  for (int n : {54, 55, 56, 57}) Gamevar::t(n) = true;
  for (int n : {6, 7, 8, 9}) collect(n);
  std::size_t changes = 0;
  enterAnswer(p);
  for (const auto& s : sounds.played) changes += s == "change";
  EXPECT_EQ(changes, 3u + 2u + 5u + 1u);  // every accepted press clicks, the solving one too
  EXPECT_TRUE(Gamevar::clickNum(3));
  EXPECT_EQ(std::get<bool>(*disk->read("clickNum3_Corrected")), true);
  EXPECT_FALSE(screen().zoomsvar);
  for (int n : {6, 7, 8, 9}) EXPECT_FALSE(Gamevar::i(n));
  std::size_t before = sounds.played.size();
  tap(clipOf(p, "dd1"));  // ignored now: no sound, no turn
  EXPECT_EQ(sounds.played.size(), before);
  EXPECT_EQ(clipOf(p, "dd1").currentFrame(), 4);
  // Exit within the 250 ms: the panel closes at once, the reward still plays.
  tap(*p.child("exitbtn"));
  EXPECT_EQ(p.currentFrame(), 1);
  auto& hotspot = clipOf(screen(), "pz2");
  rt->advance(250);
  EXPECT_EQ(hotspot.currentFrame(), 2);
  rt->advance(30 * 34);
  EXPECT_EQ(hotspot.currentFrame(), 20);  // wrapped to frame 1, which sends it to its last
  EXPECT_FALSE(hotspot.playing());
}

TEST_F(DialFixture, LeavingTheSceneBeforeTheRewardDoesNothing) {
  auto& p = open();
  for (int n : {54, 55, 56, 57}) Gamevar::t(n) = true;
  enterAnswer(p);
  screen().gotoAndStop("pg2");
  rt->advance(300);
  screen().gotoAndStop("pg1");
  EXPECT_EQ(clipOf(screen(), "pz2").currentFrame(), 20);
  EXPECT_EQ(clipOf(screen(), "pz20").currentFrame(), 1);
}

TEST_F(DialFixture, ReopeningPutsEveryDialBackOnFrameOne) {
  auto& p = open();
  turn(p, 1, 5);
  tap(*p.child("exitbtn"));
  EXPECT_FALSE(screen().zoomsvar);
  tap(*screen().child("pz2")->child("hits"));
  EXPECT_EQ(clipOf(p, "dd1").currentFrame(), 1);
  rt->advance(2000);  // and it stays there until pressed
  EXPECT_EQ(clipOf(p, "dd1").currentFrame(), 1);
  EXPECT_EQ(clipOf(p, "dd2").currentFrame(), 1);
}

class SwapFixture : public GameFixture {
 protected:
  tob::game::SwapPuzzle& openOn(const char* scene, const char* hotspot, const char* panel) {
    play();
    screen().gotoAndStop(scene);
    tap(*screen().child(hotspot)->child("hits"));
    return *screen().child(panel)->childAs<tob::game::SwapPuzzle>("puzzle");
  }
  tob::DisplayObject& piece(tob::game::SwapPuzzle& p, int k) { return *p.child("m" + std::to_string(k)); }
  tob::DisplayObject& hole(tob::game::SwapPuzzle& p, int k) { return *p.child("h" + std::to_string(k)); }
};

TEST_F(SwapFixture, SwapSelectionRules) {
  auto& p = openOn("pg1", "pz1", "pz10");
  tap(piece(p, 3));
  EXPECT_EQ(p.selected(), &piece(p, 3));
  EXPECT_TRUE(piece(p, 3).glow.has_value());
  tap(piece(p, 3));  // the selected piece itself: still selected
  EXPECT_EQ(p.selected(), &piece(p, 3));
  tap(piece(p, 2));  // hole 1 is no neighbour of hole 3: the selection moves
  EXPECT_EQ(p.selected(), &piece(p, 2));
  EXPECT_FALSE(piece(p, 3).glow.has_value());
  tap(piece(p, 1));  // hole 2 is next to hole 1: they swap
  EXPECT_TRUE(p.moving());
  tap(piece(p, 4));  // ignored while moving
  rt->advance(301);
  EXPECT_EQ(p.holeOf(piece(p, 1)), 1);
  EXPECT_EQ(p.holeOf(piece(p, 2)), 2);
  // In place, but paper 7 has not been taken: not solved, and nothing stays selected.
  EXPECT_FALSE(Gamevar::clickNum(12));
  EXPECT_EQ(p.selected(), nullptr);
  EXPECT_FALSE(p.moving());
  EXPECT_TRUE(log.contains("cc :4"));
}

TEST_F(SwapFixture, SwapSolvesWhenInPlaceWithItsPrerequisite) {
  auto& p = openOn("pg1", "pz1", "pz10");
  Gamevar::t(7) = true;
  tap(piece(p, 1));
  tap(piece(p, 2));
  rt->advance(301);
  EXPECT_TRUE(Gamevar::clickNum(12));
  rt->advance(250);
  EXPECT_EQ(clipOf(screen(), "pz1").currentFrame(), 3);  // swap rewards play from frame 3
  EXPECT_EQ(clipOf(screen(), "pz10").currentFrame(), 1);
}

TEST_F(SwapFixture, GapPuzzleMovesOnlyNeighboursOfTheGap) {
  auto& p = openOn("zoom3", "pz2", "pz20");
  Gamevar::clue(4) = true;
  collect(13);
  EXPECT_EQ(p.hitNum, 1);  // piece 1 stands in the centre: hole 1 is empty
  tap(piece(p, 4));        // hole 4 is no neighbour of hole 1
  EXPECT_FALSE(p.moving());
  tap(piece(p, 1));        // the centre touches every hole
  EXPECT_TRUE(p.moving());
  rt->advance(301);
  EXPECT_EQ(p.hitNum, 7);
  EXPECT_TRUE(Gamevar::win(15));
  EXPECT_FALSE(Gamevar::i(13));
}

TEST_F(SwapFixture, SlideKeepsTheMovedPieceSelectedAndRefusesTakenHoles) {
  auto& p = openOn("pg6", "pz2", "pz20");
  Gamevar::clue(3) = true;
  tap(hole(p, 1));  // no piece selected yet: nothing
  EXPECT_FALSE(p.moving());
  tap(piece(p, 1));  // on hole 2
  EXPECT_EQ(p.hitNum, 2);
  p.hitfunc(3);      // a neighbour, but piece 2 overlaps it (a tap there lands on the piece)
  EXPECT_FALSE(p.moving());
  EXPECT_EQ(p.selected(), &piece(p, 1));
  tap(hole(p, 10));  // free, but not a neighbour of hole 2
  EXPECT_FALSE(p.moving());
  tap(hole(p, 1));   // free neighbour
  EXPECT_TRUE(p.moving());
  tap(hole(p, 4));   // ignored during the move
  rt->advance(301);
  EXPECT_EQ(p.holeOf(piece(p, 1)), 1);
  EXPECT_EQ(p.selected(), &piece(p, 1));
  EXPECT_EQ(p.hitNum, 1);
  EXPECT_TRUE(piece(p, 1).glow.has_value());
  EXPECT_EQ(piece(p, 1).glow->color, 0x0000ffu);
  EXPECT_FALSE(Gamevar::win(13));  // jar 6 still stands on hole 9
  collect(10);
  tap(piece(p, 6));
  tap(hole(p, 10));
  rt->advance(301);
  EXPECT_TRUE(Gamevar::win(13));
  EXPECT_FALSE(Gamevar::i(10));
  EXPECT_TRUE(log.contains("cc :6"));
}

TEST_F(GameFixture, SequenceNeedsTheWholeOrderAndItsClue) {
  play();
  screen().gotoAndStop("pg4");
  auto& seq = *screen().child("drumpair")->childAs<tob::game::SequencePuzzle>("seq");
  auto press = [&](std::initializer_list<int> buttons) {
    for (int b : buttons) tap(*seq.child("mc" + std::to_string(b)));
  };
  auto& mark = clipOf(clipOf(seq, "sign"), "m1");
  EXPECT_EQ(mark.currentFrame(), 1);  // the mural is not seen yet
  press({2, 1, 2, 1, 1, 2});
  EXPECT_EQ(seq.counts, 7);
  EXPECT_FALSE(Gamevar::win(11));  // clue not seen yet
  rt->advance(200);
  EXPECT_DOUBLE_EQ(mark.scaleX, 1.0);  // right, but waiting: the sign stays as it is
  EXPECT_EQ(mark.currentFrame(), 1);
  rt->advance(400);
  press({2});
  EXPECT_EQ(seq.counts, 1);  // no seventh step
  Gamevar::clue(5) = true;
  press({2, 1, 2, 1, 2});  // wrong fifth press restarts, and is not a first step
  EXPECT_EQ(seq.counts, 1);
  press({2, 1, 2, 1, 1});
  EXPECT_FALSE(Gamevar::win(11));
  press({2});
  EXPECT_TRUE(Gamevar::win(11));
  rt->advance(300);
  EXPECT_EQ(seq.currentFrame(), 2);
  EXPECT_TRUE(Gamevar::locked());
  rt->advance(14 * 34);
  EXPECT_EQ(seq.currentFrame(), 15);
  EXPECT_FALSE(Gamevar::locked());
}

// The six beat stones show how far the count has come: lit one a beat, dark again after a miss,
// all lit while a right beat waits for its mural and once the drums have opened.
TEST_F(GameFixture, TheBeatStonesShowHowFarTheBeatHasCome) {
  play();
  screen().gotoAndStop("pg4");
  auto& seq = *screen().child("drumpair")->childAs<tob::game::SequencePuzzle>("seq");
  auto lit = [&] {
    std::string out;
    for (int k = 1; k <= 6; ++k) out += clipOf(seq, "b" + std::to_string(k)).currentFrame() == 2 ? '*' : '.';
    return out;
  };
  struct Step {
    std::vector<int> presses;
    bool clueSeen;
    const char* stones;
  };
  const std::vector<Step> steps{
      {{}, false, "......"},      {{2, 1}, false, "**...."},          {{1}, false, "......"},
      {{2, 1, 2, 1, 1, 2}, false, "******"}, {{2}, false, "......"}, {{2, 1, 2, 1, 1, 2}, true, "******"},
  };
  for (const Step& st : steps) {
    Gamevar::clue(5) = st.clueSeen;
    for (int b : st.presses) tap(*seq.child("mc" + std::to_string(b)));
    EXPECT_EQ(lit(), st.stones) << "after " << st.presses.size() << " presses";
  }
  EXPECT_TRUE(Gamevar::win(11));
  rt->advance(300 + 14 * 34);
  EXPECT_EQ(seq.currentFrame(), 15);
  EXPECT_EQ(lit(), "******");
}

// A miss sets the drums back without counting itself, so the full beat played right after a
// failed one can fail for ever; the hint card's way out, three taps of the small drum, brings the
// count back to the start from wherever it stands.
TEST_F(GameFixture, ThreeSmallBeatsStartTheDrumPairAfreshFromAnyCount) {
  play();
  screen().gotoAndStop("pg4");
  auto& seq = *screen().child("drumpair")->childAs<tob::game::SequencePuzzle>("seq");
  auto press = [&](std::vector<int> buttons) {
    for (int b : buttons) tap(*seq.child("mc" + std::to_string(b)));
  };
  const std::vector<int> beat{2, 1, 2, 1, 1, 2};
  Gamevar::clue(5) = true;
  press({2});  // one stray big beat, and the full beat played three times over
  for (int round = 0; round < 3; ++round) {
    press(beat);
    EXPECT_FALSE(Gamevar::win(11));
    EXPECT_EQ(seq.counts, 2);  // its last big beat counted as a first: the same trap again
  }
  for (int count = 1; count <= 7; ++count) {
    SCOPED_TRACE(count);
    Gamevar::win(11) = false;
    seq.counts = count;
    press({1, 1, 1});
    EXPECT_EQ(seq.counts, 1);
    press(beat);
    EXPECT_TRUE(Gamevar::win(11));
  }
}

TEST_F(GameFixture, TriggersFireOnceAndRestOnTheirLastFrame) {
  play();
  screen().gotoAndStop("pg2");
  auto& lantern = clipOf(screen(), "lantern");
  tap(*lantern.child("m"));
  EXPECT_TRUE(Gamevar::t(56));
  EXPECT_EQ(std::get<bool>(*disk->read("t56")), true);
  EXPECT_TRUE(screen().inventory().collectArr().empty());  // no item
  EXPECT_FALSE(Gamevar::locked());
  rt->advance(20 * 34);
  EXPECT_EQ(lantern.currentFrame(), 12);
  auto& curtain = clipOf(screen(), "curtain");
  tap(*curtain.child("m"));
  EXPECT_TRUE(Gamevar::locked());
  rt->advance(13 * 34);
  EXPECT_FALSE(Gamevar::locked());
  rt->advance(5 * 34);
  EXPECT_EQ(curtain.currentFrame(), 16);
  screen().gotoAndStop("pg1");
  screen().gotoAndStop("pg2");
  EXPECT_EQ(clipOf(screen(), "curtain").currentFrame(), 16);
  EXPECT_FALSE(Gamevar::locked());
}

TEST_F(DialFixture, TheSignLightsTheMarksOfTheLanternsAlreadyLit) {
  auto& p = open();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(clipOf(clipOf(p, "sign"), "m" + std::to_string(k)).currentFrame(), 1) << k;
  tap(*p.child("exitbtn"));
  Gamevar::t(54) = Gamevar::t(56) = true;
  tap(*screen().child("pz2")->child("hits"));
  auto& sign = clipOf(p, "sign");
  EXPECT_EQ(sign.currentLabel(), "clickNum3_Corrected");
  const int expected[] = {2, 1, 2, 1};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(clipOf(sign, "m" + std::to_string(k)).currentFrame(), expected[k - 1]) << k;
  rt->advance(2000);  // the marks stand still
  EXPECT_EQ(clipOf(sign, "m1").currentFrame(), 2);
  EXPECT_EQ(clipOf(sign, "m2").currentFrame(), 1);
}

TEST_F(DialFixture, ARightCodeThatStillWaitsLeavesTheSignAsItIs) {
  auto& p = open();
  tap(*p.child("exitbtn"));
  Gamevar::t(54) = true;
  tap(*screen().child("pz2")->child("hits"));
  auto& sign = clipOf(p, "sign");
  enterAnswer(p);
  EXPECT_FALSE(Gamevar::clickNum(3));
  for (int ms : {0, 200, 400}) {
    rt->advance(ms);
    for (int k = 1; k <= 4; ++k) {
      auto& mark = clipOf(sign, "m" + std::to_string(k));
      EXPECT_DOUBLE_EQ(mark.scaleX, 1.0) << k;
      EXPECT_EQ(mark.currentFrame(), k == 1 ? 2 : 1) << k;  // only the lit lantern shows lit
    }
  }
}

TEST_F(SwapFixture, ABoardShowsWhetherItsClueHasBeenSeen) {
  auto& p = openOn("pg6", "pz2", "pz20");
  auto& sign = clipOf(*screen().child("pz20"), "sign");
  EXPECT_EQ(sign.currentLabel(), "win13click");
  EXPECT_EQ(clipOf(sign, "m1").currentFrame(), 1);
  tap(*screen().child("pz20")->child("exitbtn"));
  Gamevar::clue(3) = true;
  tap(*screen().child("pz2")->child("hits"));
  EXPECT_EQ(clipOf(clipOf(*screen().child("pz20"), "sign"), "m1").currentFrame(), 2);
  (void)p;
}

TEST_F(GameFixture, AClueItemWearsItsEyeUntilItIsLookedAt) {
  play();
  collect(3);
  EXPECT_TRUE(item(3).child("look")->visible);
  tap(item(3));
  EXPECT_FALSE(item(3).child("look")->visible);
  tap(*screen().childAs<tob::Clip>("iner")->child("closeBtn"));
  EXPECT_FALSE(item(3).child("look")->visible);
  // A continued game with the clue seen shows no eye from the start.
  play();
  EXPECT_FALSE(item(3).child("look")->visible);
}

TEST_F(GameFixture, AnItemWithAViewButNoClueFlagWearsItsEyeUntilItsViewIsShown) {
  play();
  collect(4);
  EXPECT_TRUE(item(4).child("look")->visible);
  tap(item(4));
  EXPECT_FALSE(item(4).child("look")->visible);
  tap(*screen().childAs<tob::Clip>("iner")->child("closeBtn"));
  EXPECT_FALSE(item(4).child("look")->visible);
  // Nothing is stored for it: a continued game invites one more look.
  play();
  EXPECT_TRUE(item(4).child("look")->visible);
}
