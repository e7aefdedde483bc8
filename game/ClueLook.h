#pragma once
// An item in the bag that opens a close view: until the player has looked at it, it wears a
// small "look at me" eye, child `look`. An item whose view shows a clue (parameter `flag`) wears
// it while that clue flag is unset, across a continue; any other item until its view has been
// opened by this game screen.
#include "engine/Clip.h"

namespace tob::game {

class ClueLook : public Clip {
 public:
  void onCreated() override;
  // Shows the eye while the item is unseen.
  void refresh();
  // Its view has been shown.
  void markLooked();
  // Refreshes every clue item among the children of `bag`.
  static void refreshAll(DisplayObject& bag);

 private:
  bool looked_ = false;
};

}  // namespace tob::game
