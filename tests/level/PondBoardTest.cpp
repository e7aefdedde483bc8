// The pond board of the shipped level: its holes are larger than its stones, so a press on the
// rim of a hole reaches the hole even when a stone stands on it. A stone moves only into a free
// hole, so the board never holds two stones on one hole, and when it is solved the two holes
// outside both groups are the free ones.
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "LevelFixture.h"
#include "puzzles/SwapPuzzle.h"

namespace tobtest {
namespace {

class PondBoard : public LevelFixture {
 protected:
  tob::game::SwapPuzzle& open() {
    play("pg5");
    Gamevar::win(4) = true;
    tap(*screen().child("pz4")->child("hits"));
    auto* p = screen().child("pz40")->childAs<tob::game::SwapPuzzle>("puzzle");
    EXPECT_NE(p, nullptr);
    return *p;
  }
  static tob::DisplayObject& stone(tob::game::SwapPuzzle& p, int k) { return *p.child("m" + std::to_string(k)); }
  static tob::DisplayObject& hole(tob::game::SwapPuzzle& p, int h) { return *p.child("h" + std::to_string(h)); }
  // A point inside hole h that no stone covers: its rim.
  static std::optional<tob::Point> rim(tob::game::SwapPuzzle& p, int h) {
    tob::Rect b = hole(p, h).bounds();
    const std::vector<tob::Point> tries = {{b.x + 2, b.y + b.h / 2}, {b.right() - 2, b.y + b.h / 2},
                                           {b.x + b.w / 2, b.y + 2}, {b.x + b.w / 2, b.bottom() - 2},
                                           {b.x + 3, b.y + 3},       {b.right() - 3, b.bottom() - 3}};
    for (tob::Point pt : tries) {
      bool covered = false;
      for (int k = 1; k <= 21; ++k) covered = covered || stone(p, k).bounds().contains(pt);
      if (!covered) return pt;
    }
    return std::nullopt;
  }
  // The holes the stones stand on, in stone order.
  static std::vector<int> holes(tob::game::SwapPuzzle& p) {
    std::vector<int> out;
    for (int k = 1; k <= 21; ++k) out.push_back(p.holeOf(stone(p, k)));
    return out;
  }
  static std::set<int> taken(tob::game::SwapPuzzle& p) {
    auto h = holes(p);
    return {h.begin(), h.end()};
  }
};

TEST_F(PondBoard, AStoneSentOntoATakenHoleStaysWhereItIs) {
  auto& p = open();
  ASSERT_EQ(p.row()->paths.size(), 23u);
  int tried = 0;
  for (int k = 1; k <= 21; ++k) {
    int from = p.holeOf(stone(p, k));
    for (int n : p.row()->paths[std::size_t(from - 1)]) {
      if (!taken(p).count(n)) continue;
      auto at = rim(p, n);
      if (!at) continue;
      SCOPED_TRACE("stone " + std::to_string(k) + " onto taken hole " + std::to_string(n));
      auto before = holes(p);
      tap(stone(p, k));
      ASSERT_EQ(p.selected(), &stone(p, k));
      tap(*at);
      EXPECT_FALSE(p.moving());
      rt->advance(400);
      EXPECT_EQ(holes(p), before);
      ++tried;
    }
  }
  EXPECT_GT(tried, 10);  // the shipped board has many stones next to taken holes
}

TEST_F(PondBoard, StonesNeverShareAHoleWhateverThePlayerPresses) {
  auto& p = open();
  EXPECT_EQ(taken(p).size(), 21u);
  std::mt19937 rng(12);
  int moves = 0;
  for (int step = 0; step < 400; ++step) {
    int k = int(rng() % 21) + 1;
    int from = p.holeOf(stone(p, k));
    const auto& next = p.row()->paths[std::size_t(from - 1)];
    int n = next[rng() % next.size()];
    auto at = rim(p, n);
    if (!at) continue;
    bool wasFree = !taken(p).count(n);
    tap(stone(p, k));
    tap(*at);
    rt->advance(301);
    if (wasFree) {
      EXPECT_EQ(p.holeOf(stone(p, k)), n);
      ++moves;
    }
    ASSERT_EQ(taken(p).size(), 21u) << "two stones share a hole after step " << step;
  }
  EXPECT_GT(moves, 20);
}

}  // namespace
}  // namespace tobtest
