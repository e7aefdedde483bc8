#pragma once
// A panel of dials `dd1`..`ddN` that turn one frame per press; right when every dial shows its
// answer while the puzzle's prerequisite holds.
#include "ZoomPanel.h"
#include "PuzzleTable.h"

namespace tob::game {

class DialPuzzle : public ZoomPanel {
 public:
  void onCreated() override;
  void pressfunc(Clip& dial);
  bool solved() const;
  const DialRow* row() const { return row_; }

 private:
  const DialRow* row_ = nullptr;
};

}  // namespace tob::game
