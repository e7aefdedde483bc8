// The seven boards of the shipped level, checked against the boards' table: pieces and holes,
// the path lists, where the pieces belong, what each board waits for, the item it uses up, and
// the hotspot it plays as its panel closes.
#include <sstream>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "puzzles/PuzzleHotspot.h"
#include "puzzles/SwapPuzzle.h"

namespace tobtest {
namespace {

// The fields are filled by position in boards(), so their order here must match the rows there.
struct SwapCase {
  const char* flag;
  int pieces, holes;
  std::vector<int> homes;  // the hole on which piece k stands when the board is solved
  const char* need;        // empty: none
  // The item's number. start() gives the item to the player, and the solve must take it away
  // again.
  int removes;             // 0: none
  const char* hotspot;
  // The hotspot frame from which the reward starts to play once the panel has closed.
  int rewardFrom;
  // Written as "hole: neighbours", so "2: 1, 3" lets a piece on hole 2 go to 1 or 3. The text is
  // compared whole, so the order inside a list counts as well: "5: 4, 6, 2, 9" is not the same as
  // "5: 2, 4, 6, 9".
  const char* paths;
};

// For boards where piece k belongs on hole k: upTo(4) gives 1, 2, 3, 4.
std::vector<int> upTo(int n) {
  std::vector<int> v;
  for (int k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

// The first three boards have as many pieces as holes, so no hole is ever free on them. The other
// four leave 2, 4, 5 and 1 holes free.
const std::vector<SwapCase>& boards() {
  static const std::vector<SwapCase> rows = {
      {"clickNum12_Corrected", 4, 4, upTo(4), "t7", 0, "pz1", 3, "1: 2; 2: 1, 3; 3: 2, 4; 4: 3"},
      {"clickNum13_Corrected", 5, 5, upTo(5), "Clue2_Saw", 5, "pz2", 3, "1: 2; 2: 1, 3; 3: 2, 4; 4: 3, 5; 5: 4"},
      {"clickNum14_Corrected", 10, 10, upTo(10), "Clue1_Saw", 3, "pz3", 3,
       "1: 2; 2: 1, 3, 5, 6; 3: 2; 4: 5; 5: 4, 6, 2, 9; 6: 2, 5, 7, 9; 7: 6; 8: 9; 9: 8, 10, 5, 6; 10: 9"},
      {"win12click", 21, 23, upTo(21), "win4click", 12, "pz4", 2,
       "1: 2, 8; 2: 1, 3, 7; 3: 2, 4, 6; 4: 3, 5; 5: 4, 6, 22; 6: 5, 7, 3, 13; 7: 12, 2, 6, 8; 8: 7, 9, 1, 11; "
       "9: 8, 10; 10: 9, 11, 14; 11: 10, 12, 8, 15; 12: 11, 13, 7, 16; 13: 12, 22, 6, 17; 14: 10, 15, 18; "
       "15: 14, 16, 11, 19; 16: 15, 17, 12, 20; 17: 16, 13, 21, 23; 18: 14, 19; 19: 15, 18, 20; 20: 19, 21, 16; "
       "21: 17, 20; 22: 5, 23, 13; 23: 17, 22"},
      {"win13click", 6, 10, {1, 3, 5, 6, 8, 10}, "Clue3_Saw", 10, "pz2", 2,
       "1: 2, 4; 2: 1, 3, 5, 6; 3: 2, 7; 4: 1, 8; 5: 2, 9; 6: 2, 9; 7: 3, 10; 8: 4, 9; 9: 5, 6, 8, 10; 10: 7, 9"},
      {"win14click", 10, 15, upTo(10), "", 0, "pz3", 2,
       "1: 11; 2: 11; 3: 11; 4: 11; 5: 11; 6: 15; 7: 15; 8: 15; 9: 15; 10: 15; 11: 1, 2, 3, 4, 5, 12, 13, 14; "
       "12: 11, 15; 13: 11, 15; 14: 11, 15; 15: 12, 13, 14, 6, 7, 8, 9, 10"},
      {"win15click", 6, 7, upTo(6), "Clue4_Saw", 13, "pz2", 2,
       "1: 2, 6, 7; 2: 1, 3, 7; 3: 2, 4, 7; 4: 3, 5, 7; 5: 4, 6, 7; 6: 5, 7, 1; 7: 1, 2, 3, 4, 5, 6"},
  };
  return rows;
}

// The path lists written as the table writes them.
std::string written(const std::vector<std::vector<int>>& paths) {
  // Hole numbers start at 1 but the lists are indexed from 0, hence h + 1. Separators go in front
  // of every entry but the first, so none trails: the lists {2} and {1, 3} come out as "1: 2; 2:
  // 1, 3".
  std::ostringstream out;
  for (std::size_t h = 0; h < paths.size(); ++h) {
    out << (h ? "; " : "") << h + 1 << ":";
    for (std::size_t k = 0; k < paths[h].size(); ++k) out << (k ? ", " : " ") << paths[h][k];
  }
  return out.str();
}

const char* const kPlaces[] = {"pg1", "pg2", "pg3", "pg4", "pg5", "pg6", "pg7",
                               "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"};

class Boards : public LevelFixture {
 protected:
  // Hotspot names repeat between places (three of these boards are behind a "pz2"), so only name
  // and flag together find the right one. On success the screen is left on that place, which
  // panelOf() and open() depend on.
  bool showPlaceOf(const SwapCase& c) {
    for (const char* place : kPlaces) {
      screen().gotoAndStop(place);
      auto* spot = screen().childAs<tob::game::PuzzleHotspot>(c.hotspot);
      if (spot && spot->flag() == c.flag) return true;
    }
    return false;
  }
  // A panel stands beside its hotspot and has its name with a 0 added: "pz1" opens "pz10".
  tob::Clip* panelOf(const SwapCase& c) { return screen().childAs<tob::Clip>(std::string(c.hotspot) + "0"); }
  // Needs the board's place on screen. A panel is open on frame 2; if a part is missing or the tap
  // leaves the panel on another frame, the result is null and the caller's assertion reports it.
  tob::game::SwapPuzzle* open(const SwapCase& c) {
    auto* spot = screen().child(c.hotspot);
    if (!spot || !spot->child("hits")) return nullptr;
    tap(*spot->child("hits"));
    auto* panel = panelOf(c);
    return panel && panel->currentFrame() == 2 ? panel->childAs<tob::game::SwapPuzzle>("puzzle") : nullptr;
  }
  // Stands every piece on its home hole, as a run of moves would leave them.
  static void standAtHome(tob::game::SwapPuzzle& p, const SwapCase& c) {
    for (int k = 1; k <= c.pieces; ++k) {
      auto* piece = p.child("m" + std::to_string(k));
      // Pieces count from 1 and homes from 0. On win13click piece 2 reads homes[1] and goes to
      // hole 3.
      auto* hole = p.child("h" + std::to_string(c.homes[std::size_t(k - 1)]));
      piece->x = hole->x;
      piece->y = hole->y;
    }
  }
  void start(const SwapCase& c) {
    play();
    // A failed ASSERT leaves only start(), not the test that called it, and it compiles only in a
    // function returning void.
    ASSERT_TRUE(showPlaceOf(c));
    if (c.removes) {
      // The player must hold the item before the board is solved, or its removal would prove
      // nothing. The second on the clock gives the pickup time to run.
      Gamevar::t(c.removes) = true;
      rt->pointer().move({300, 240});
      screen().clickFunction(c.removes);
      rt->advance(1000);
    }
  }
  // One test runs through several boards, so flags and stored values must not reach the next one:
  // a condition set for one board would otherwise still hold there. After this rt is empty until
  // play() is called again.
  void end() {
    rt.reset();
    Gamevar::resets();
    disk->clear();
  }
};

TEST_F(Boards, EachBoardHasItsPiecesHolesAndPathLists) {
  for (const auto& c : boards()) {
    SCOPED_TRACE(c.flag);
    start(c);
    auto* p = open(c);
    ASSERT_NE(p, nullptr) << "the panel does not open";
    for (int k = 1; k <= c.pieces; ++k) EXPECT_NE(p->child("m" + std::to_string(k)), nullptr) << "piece " << k;
    // One number past the last must be missing, which makes the count exact.
    EXPECT_EQ(p->child("m" + std::to_string(c.pieces + 1)), nullptr);
    for (int h = 1; h <= c.holes; ++h) EXPECT_NE(p->child("h" + std::to_string(h)), nullptr) << "hole " << h;
    EXPECT_EQ(p->child("h" + std::to_string(c.holes + 1)), nullptr);
    ASSERT_NE(p->row(), nullptr);
    EXPECT_EQ(written(p->row()->paths), c.paths);
    // Each piece stands on one hole of its own as drawn, and the board does not start solved.
    std::vector<int> on;
    for (int k = 1; k <= c.pieces; ++k) on.push_back(p->holeOf(*p->child("m" + std::to_string(k))));
    // adjacent_find sees only equal neighbours, so the hole numbers must be sorted first.
    std::sort(on.begin(), on.end());
    EXPECT_EQ(std::adjacent_find(on.begin(), on.end()), on.end()) << "two pieces start on one hole";
    // The smallest number comes first after sorting, so this one comparison shows that every piece
    // is on a hole.
    EXPECT_EQ(on.front() > 0, true);
    // With the condition met, only the positions of the pieces can keep the board unsolved.
    if (c.need[0]) Gamevar::flag(c.need) = true;
    p->checkfunc();
    EXPECT_FALSE(Gamevar::flag(c.flag)) << "solved as drawn";
    end();
  }
}

TEST_F(Boards, PiecesAtHomeSolveTheBoardOnlyWithItsConditionAndThePanelClosesAfter250ms) {
  for (const auto& c : boards()) {
    SCOPED_TRACE(c.flag);
    start(c);
    auto* p = open(c);
    ASSERT_NE(p, nullptr);
    standAtHome(*p, c);
    for (int k = 1; k <= c.pieces; ++k)
      ASSERT_EQ(p->holeOf(*p->child("m" + std::to_string(k))), c.homes[std::size_t(k - 1)]) << "piece " << k;
    if (c.need[0]) {
      // First the pass that must change nothing: pieces at home but the condition unmet, so the
      // flag stays off, the panel stays open and the item stays held.
      Gamevar::flag(c.need) = false;
      p->checkfunc();
      EXPECT_FALSE(Gamevar::flag(c.flag)) << "solved without " << c.need;
      EXPECT_EQ(panelOf(c)->currentFrame(), 2);
      if (c.removes) EXPECT_TRUE(Gamevar::i(c.removes));
      Gamevar::flag(c.need) = true;
    }
    p->checkfunc();
    EXPECT_TRUE(Gamevar::flag(c.flag));
    // The solve is stored at once, before the panel closes, so stopping the game in between does
    // not lose it.
    EXPECT_EQ(std::get<bool>(*disk->read(c.flag)), true);
    EXPECT_FALSE(screen().zoomsvar);
    if (c.removes) EXPECT_FALSE(Gamevar::i(c.removes)) << "item " << c.removes << " still held";
    auto* spot = screen().childAs<tob::Clip>(c.hotspot);
    // The two steps enclose the 250 ms delay: still open at 240, closed at 260.
    rt->advance(240);
    EXPECT_EQ(panelOf(c)->currentFrame(), 2);
    EXPECT_EQ(spot->currentFrame(), 1);
    rt->advance(20);
    EXPECT_EQ(panelOf(c)->currentFrame(), 1) << "the panel is still open 260 ms after the solve";
    EXPECT_GE(spot->currentFrame(), c.rewardFrom);
    // The clock is about 10 ms past the closing, less than a frame at 24 a second, so the clip can
    // be one frame on at most.
    EXPECT_LE(spot->currentFrame(), c.rewardFrom + 1);
    rt->advance(5000);
    EXPECT_EQ(spot->currentFrame(), spot->totalFrames()) << "the hotspot rests on its solved look";
    end();
  }
}

}  // namespace
}  // namespace tobtest
