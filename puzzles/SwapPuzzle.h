#pragma once
// Pieces `m1`..`mN` moved between holes `h1`..`hH` along their path lists: swapped with a
// neighbour, slid to a free neighbouring hole after selecting them, or slid into the gap. Solved
// when the pieces stand where they belong while the prerequisite holds. Sits in a ZoomPanel.
#include "PuzzleTable.h"
#include "engine/Clip.h"

namespace tob::game {

class GameScreen;

class SwapPuzzle : public Clip {
 public:
  void onCreated() override;
  void pressfunc(DisplayObject& piece);
  void hitfunc(int hole);  // slide: a press on a hole
  void findGap();          // gap: the empty hole into hitNum
  void checkfunc();

  // The hole a piece stands on: the highest-numbered hole that its box overlaps, or 0.
  int holeOf(DisplayObject& piece) const;
  int count() const;      // what the test counts (group 1 for group puzzles)
  bool inPlace() const;
  const SwapRow* row() const { return row_; }
  DisplayObject* selected() const { return temp1_.lock().get(); }
  bool moving() const { return pressed_; }
  int hitNum = 0, hitNum1 = 0;

 private:
  DisplayObject* piece(int k) const;
  DisplayObject* hole(int k) const;
  bool solved() const;
  bool neighbours(int from, int to) const;
  void setGlow(DisplayObject* o, bool on);
  void movePieceTo(DisplayObject& p, Point to);
  int groupCount(int first, int last) const;  // pairs of the group's pieces and holes overlapping
  GameScreen* screen() const;

  const SwapRow* row_ = nullptr;
  std::weak_ptr<DisplayObject> temp1_, temp2_;
  bool pressed_ = false;   // a move is in progress
  bool pressed1_ = false;  // slide: a piece is selected
};

}  // namespace tob::game
