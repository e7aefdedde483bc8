#include "PickupItem.h"

#include <algorithm>
#include <cmath>

#include "game/GameHost.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void PickupItem::onCreated() {
  item_ = paramInt("item");
  if (item_ < 1 || item_ > 52) {
    if (runtime()) runtime()->trace("pick-up '" + name() + "' has no item number 1..52");
    item_ = 0;
  }
  addFrameScript(1, [this] {
    stop();
    DisplayObject* obj = child("obj");
    if (!obj || !item_) return;
    if (Gamevar::t(item_)) {
      obj->visible = false;
      if (DisplayObject* reach = child("reach")) reach->visible = false;
      return;
    }
    obj->handCursor = true;
    // A finger needs about 44 x 44 stage pixels: a small picture reaches further around itself.
    if (DisplayObject* reach = child("reach")) {
      // the picture's side in its own units, times the pick-up's scale on the stage
      Rect b = obj->bounds(this);
      Point o = localToStage({0, 0}), e = localToStage({1, 0});
      double side = std::min(b.w, b.h) * std::hypot(e.x - o.x, e.y - o.y);
      double k = side > 0 ? std::clamp(kFingerPixels / side, 1.0, kMostReach) : 1.0;
      reach->scaleX = reach->scaleY = k;
      reach->handCursor = true;
    }
    // The pick-up listens for the tap on its picture and on its reach alike.
    listener_ = on(EventType::Click, [this](PointerEvent&) { takeFun(); });
  });
}

void PickupItem::takeFun() {
  DisplayObject* obj = child("obj");
  auto taking = GameHost::action(*this);  // taken and in the bag, or neither
  GameHost::record(*this, "t" + std::to_string(item_), true);
  if (GameScreen* screen = GameScreen::of(*this)) screen->clickFunction(item_);
  if (obj) obj->visible = false;
  if (DisplayObject* reach = child("reach")) reach->visible = false;
  off(listener_);
}

}  // namespace tob::game
