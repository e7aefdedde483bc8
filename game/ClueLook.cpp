/*
 * Shows an item's eye from a clue flag or, without one, from a mark kept in the object; the frame
 * script and markLooked both go through refresh for that choice.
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
  if (!eye) return;
  std::string flag = paramString("flag");
  if (flag.empty()) {
    // A name that isn't a registered flag leaves the eye as it is.
    eye->visible = !looked_;
  } else if (Gamevar::isFlag(flag)) {
    eye->visible = !Gamevar::flag(flag);
  }
}

void ClueLook::markLooked() {
  looked_ = true;
  refresh();
}

void ClueLook::refreshAll(DisplayObject& bag) {
  for (const auto& c : bag.children())
    if (auto* item = dynamic_cast<ClueLook*>(c.get())) item->refresh();
}

}  // namespace tob::game
