#include "InspectionWindow.h"

#include "ClueLook.h"
#include "GameHost.h"

namespace tob::game {

int InspectionWindow::viewFrame(int item) {
  if (item >= 1 && item <= 5) return item + 1;
  // Item 5 maps to frame 6 and item 10 to frame 8, which leaves frame 7 to the papers board.
  if (item >= 10 && item <= 14) return item - 2;
  return 0;
}

void InspectionWindow::onCreated() {
  addFrameScript(1, [this] { stop(); });
  // The views of items 3, 5, 10 and 13 show clues.
  const std::pair<int, const char*> clues[] = {{4, "Clue1_Saw"}, {6, "Clue2_Saw"}, {8, "Clue3_Saw"}, {11, "Clue4_Saw"}};
  for (const auto& [frame, flag] : clues) {
    std::string f = flag;
    addFrameScript(frame, [this, f] {
      GameHost::record(*this, f, true);
      if (DisplayObject* bag = parent() ? parent()->child("inventary") : nullptr) ClueLook::refreshAll(*bag);
    });
  }
  // Every item view, clue or not, takes the eye off its item in the bag.
  for (int item : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14}) {
    addFrameScript(viewFrame(item), [this, item] {
      DisplayObject* bag = parent() ? parent()->child("inventary") : nullptr;
      if (auto* look = bag ? dynamic_cast<ClueLook*>(bag->child("i" + std::to_string(item))) : nullptr) look->markLooked();
    });
  }
}

}  // namespace tob::game
