/*
 * Sets the eye's visibility from the clip's flag when frame 1 runs, and again on each refresh.
 */
#include "ClueLook.h"

#include "state/Gamevar.h"

namespace tob::game {

void ClueLook::onCreated() {
  addFrameScript(1, [this] {
    stop();
    refresh();
  });
}

void ClueLook::refresh() {
  DisplayObject* eye = child("look");
  std::string flag = paramString("flag");
  // Without an eye or a known flag, visibility stays as it was.
  if (!eye || flag.empty() || !Gamevar::isFlag(flag)) return;
  eye->visible = !Gamevar::flag(flag);
}

void ClueLook::refreshAll(DisplayObject& bag) {
  // Looks at direct children only, not at deeper ones.
  for (const auto& c : bag.children())
    if (auto* item = dynamic_cast<ClueLook*>(c.get())) item->refresh();
}

}  // namespace tob::game
