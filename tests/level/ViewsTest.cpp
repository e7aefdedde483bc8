// The shipped level's close-ups, hotspots and inspection window, checked against their tables:
// where the down arrow of each close-up leads, which flag each hotspot and its panel carry, and
// which view each inspect item opens.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "puzzles/DialPuzzle.h"
#include "puzzles/PuzzleHotspot.h"
#include "puzzles/SwapPuzzle.h"

namespace tobtest {
namespace {

// The labels of the places that the hotspot test walks through.
const char* const kPlaces[] = {"pg1", "pg2", "pg3", "pg4", "pg5", "pg6", "pg7",
                               "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"};

TEST_F(LevelFixture, EachCloseUpSetsItsReturnLabel) {
  struct Row {
    int frame;
    const char* back;
    // Whether showing this close-up also marks clue 5; of the six, only frame 6 does.
    bool mural;
  };
  const Row rows[] = {{3, "pg1", false}, {4, "pg1", false}, {5, "pg2", false},
                      {6, "pg1", true},  {7, "pg1", false}, {8, "pg1", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.frame);
    play("pg7");
    // Emptied so that the label found below can only come from the close-up being shown.
    screen().backFrame = "";
    EXPECT_FALSE(Gamevar::clue(5));
    screen().gotoAndStop(r.frame);
    rt->advance(20);
    // rfind with position 0 looks only at the start of the label, so it returns 0 exactly when the
    // label begins with "zoom". This catches a frame number that no longer lands on a close-up.
    EXPECT_EQ(screen().currentLabel().rfind("zoom", 0), 0u);
    EXPECT_EQ(screen().backFrame, r.back);
    EXPECT_EQ(Gamevar::clue(5), r.mural);
    // The other close-ups must leave no entry in the store at all, not even a false one.
    EXPECT_EQ(disk->read("Clue5_Saw").has_value(), r.mural);
    rt.reset();
    Gamevar::resets();
    disk->clear();
  }
}

TEST_F(LevelFixture, EachHotspotAndItsPanelCarryTheSameFlag) {
  struct Row {
    const char* hotspot;
    const char* flag;
  };
  // Hotspot names repeat between places, but the flags are all different, so a flag names one
  // hotspot.
  const Row rows[] = {{"pz1", "clickNum1_Corrected"},  {"pz1", "clickNum2_Corrected"},  {"pz2", "clickNum3_Corrected"},
                      {"pz3", "clickNum4_Corrected"},  {"pz1", "clickNum5_Corrected"},  {"pz2", "clickNum6_Corrected"},
                      {"pz3", "clickNum7_Corrected"},  {"pz1", "clickNum8_Corrected"},  {"pz2", "clickNum9_Corrected"},
                      {"pz1", "clickNum10_Corrected"}, {"pz1", "clickNum11_Corrected"}, {"pz1", "clickNum12_Corrected"},
                      {"pz2", "clickNum13_Corrected"}, {"pz3", "clickNum14_Corrected"}, {"pz4", "win12click"},
                      {"pz2", "win13click"},           {"pz3", "win14click"},           {"pz2", "win15click"}};
  play();
  int hotspots = 0;
  for (const char* place : kPlaces) {
    screen().gotoAndStop(place);
    for (const char* name : {"pz1", "pz2", "pz3", "pz4"})
      if (screen().childAs<tob::game::PuzzleHotspot>(name)) ++hotspots;
  }
  // As many as there are rows. Since each row must also be found exactly once, no hotspot of these
  // four names can stand in a place without being in the table.
  EXPECT_EQ(hotspots, 18) << "hotspots in all places";
  for (const auto& r : rows) {
    SCOPED_TRACE(r.flag);
    int found = 0;
    for (const char* place : kPlaces) {
      screen().gotoAndStop(place);
      auto* spot = screen().childAs<tob::game::PuzzleHotspot>(r.hotspot);
      if (!spot || spot->flag() != r.flag) continue;
      ++found;
      SCOPED_TRACE(place);
      auto* panel = screen().childAs<tob::Clip>(std::string(r.hotspot) + "0");
      ASSERT_NE(panel, nullptr) << "no panel beside the hotspot";
      tap(*spot->child("hits"));
      ASSERT_EQ(panel->currentFrame(), 2) << "the hotspot does not open its panel";
      // A dial panel is itself the puzzle, while a swap board is a child named "puzzle" inside its
      // panel. If the panel is neither, or its puzzle has no row, the text stays empty and the
      // comparison below fails.
      std::string panelFlag;
      if (auto* dials = dynamic_cast<tob::game::DialPuzzle*>(panel)) panelFlag = dials->row() ? dials->row()->flag : "";
      else if (auto* board = panel->childAs<tob::game::SwapPuzzle>("puzzle")) panelFlag = board->row() ? board->row()->flag : "";
      EXPECT_EQ(panelFlag, r.flag);
      // The panel is closed again before the place is left, so the solved look is tested without
      // an open panel.
      tap(*panel->child("exitbtn"));
      rt->advance(50);
      // Solved, the hotspot shows its solved look each time its place is shown.
      Gamevar::flag(r.flag) = true;
      screen().gotoAndStop("main");
      screen().gotoAndStop(place);
      rt->advance(20);
      // Looked up again by name, because the place was left and shown anew since `spot` was found.
      auto* shown = screen().childAs<tob::Clip>(r.hotspot);
      EXPECT_EQ(shown->currentFrame(), shown->totalFrames());
      // The whole table runs in one game, so a flag left on would make this puzzle count as solved
      // for the rows that follow.
      Gamevar::flag(r.flag) = false;
    }
    // Zero means the hotspot is missing or carries another flag; two means that two places share
    // one puzzle.
    EXPECT_EQ(found, 1);
  }
}

TEST_F(LevelFixture, EachInspectItemOpensItsView) {
  struct Row {
    int item, frame;
    const char* clue;
  };
  // Items 6 to 9 share the view on frame 7, and four of the fourteen items mark a clue when looked
  // at.
  const Row rows[] = {{1, 2, nullptr},  {2, 3, nullptr},  {3, 4, "Clue1_Saw"},  {4, 5, nullptr},
                      {5, 6, "Clue2_Saw"}, {6, 7, nullptr}, {7, 7, nullptr},    {8, 7, nullptr},
                      {9, 7, nullptr},  {10, 8, "Clue3_Saw"}, {11, 9, nullptr}, {12, 10, nullptr},
                      {13, 11, "Clue4_Saw"}, {14, 12, nullptr}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.item);
    play();
    // The item has to be picked up first, since the tap below needs it in the inventory. The
    // second on the clock gives the pickup time to run.
    Gamevar::t(r.item) = true;
    rt->pointer().move({300, 240});
    screen().clickFunction(r.item);
    rt->advance(1000);
    auto* iner = screen().childAs<tob::Clip>("iner");
    auto* it = screen().inventory().item(r.item);
    ASSERT_NE(it, nullptr);
    tap(*it);
    rt->advance(20);
    EXPECT_EQ(iner->currentFrame(), r.frame);
    // The window opens by scale as well as by frame: 1.01 when open, 0 when closed.
    EXPECT_DOUBLE_EQ(iner->scaleX, 1.01);
    // All four clues are compared for every item, so marking a wrong one fails too. Item 3 expects
    // Clue1_Saw on and the other three off. A null clue expects all four off, and the && keeps
    // std::string from being built from null.
    for (const char* clue : {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw"})
      EXPECT_EQ(Gamevar::flag(clue), r.clue && std::string(r.clue) == clue) << clue;
    tap(*iner->child("closeBtn"));
    EXPECT_EQ(iner->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(iner->scaleX, 0);
    // Views and clues must start fresh for the next item, or a clue marked by item 3 would still
    // be on for item 4.
    rt.reset();
    Gamevar::resets();
    disk->clear();
  }
}

}  // namespace
}  // namespace tobtest
