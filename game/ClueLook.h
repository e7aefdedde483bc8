#pragma once
// An item in the bag that holds a clue: until the player has looked at it close up (its clue
// flag is set), it wears a small "look at me" eye, child `look`.
#include "engine/Clip.h"

namespace tob::game {

class ClueLook : public Clip {
 public:
  void onCreated() override;
  // Shows the eye while the clue is unseen.
  void refresh();
  // Refreshes every clue item among the children of `bag`.
  static void refreshAll(DisplayObject& bag);
};

}  // namespace tob::game
