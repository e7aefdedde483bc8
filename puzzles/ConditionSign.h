#pragma once
// The sign on a lock or a puzzle board that shows what else it waits for: the lanterns to light,
// the gong to strike, the clue to look at. The sign's frames are labelled with the first flag a
// puzzle needs; on that frame its marks m1, m2... stand for the needed flags in order, each dark
// on frame 1 and lit on frame 2.
#include <vector>

#include "engine/Clip.h"

namespace tob::game {

class ConditionSign : public Clip {
 public:
  void onCreated() override;
  // Shows the marks for these needed flags, lit where a flag holds; a sign without a frame for
  // them stays empty.
  void show(const std::vector<const char*>& needs);
  // The puzzle is answered but still waits: the dark marks swell once to say so.
  void nudge();
  // The sign named "sign" among the children of `holder`, shown for `needs`, or null.
  static ConditionSign* showOn(Clip& holder, const std::vector<const char*>& needs);

 private:
  std::vector<const char*> needs_;
};

}  // namespace tob::game
