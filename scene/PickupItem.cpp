/*
 * Hides an item already taken, or else waits for a click on `obj` that records the flag, hands the
 * number to the game screen and hides the object.
 */
#include "PickupItem.h"

#include "app/AppRoot.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void PickupItem::onCreated() {
  item_ = paramInt("item");
  if (item_ < 1 || item_ > 52) {
    if (runtime()) runtime()->trace("pick-up '" + name() + "' has no item number 1..52");
    // Zero marks the clip as inert: frame 1 returns before it hooks a listener, so takeFun() is
    // not reached by a tap.
    item_ = 0;
  }
  addFrameScript(1, [this] {
    stop();
    DisplayObject* obj = child("obj");
    if (!obj || !item_) return;
    if (Gamevar::t(item_)) {
      obj->visible = false;
      return;
    }
    obj->handCursor = true;
    listener_ = obj->on(EventType::Click, [this](PointerEvent&) { takeFun(); });
  });
}

void PickupItem::takeFun() {
  DisplayObject* obj = child("obj");
  // Must stay alive to the end of the function, as the grouping lasts only as long as this object.
  auto taking = AppRoot::action(*this);  // taken and in the bag, or neither
  AppRoot::record(*this, "t" + std::to_string(item_), true);
  if (GameScreen* screen = GameScreen::of(*this)) screen->clickFunction(item_);
  if (obj) {
    obj->visible = false;
    obj->off(listener_);
  }
}

}  // namespace tob::game
