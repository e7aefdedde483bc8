#pragma once
// The sign on a lock or a puzzle board that shows where its answer comes from and what else it
// waits for: the lanterns to light, the gong to strike, the puzzle that shows its code, the clue
// to look at. The sign's frames are labelled with the puzzles' solved flags; on a puzzle's frame
// the marks m1, m2... stand for its needed flags in order, each dark on frame 1 and lit on frame 2.
#include <vector>

#include "engine/Clip.h"

namespace tob::game {

class ConditionSign : public Clip {
 public:
  void onCreated() override;
  // Shows the frame of the puzzle solved by `flag`, its marks lit where the needed flags hold; a
  // sign without a frame for that puzzle stays empty.
  void show(const char* flag, const std::vector<const char*>& needs);
  // The sign named "sign" among the children of `holder`, shown for `needs`, or null.
  static ConditionSign* showOn(Clip& holder, const char* flag, const std::vector<const char*>& needs);
};

}  // namespace tob::game
