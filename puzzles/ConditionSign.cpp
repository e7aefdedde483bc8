/*
 * Turns solved flags into a picture: `show` picks the frame by its label and sets a mark for each
 * needed flag, and `nudge` reads the flags afresh to swell the marks still unmet. `show` must come
 * first, since it fills the list that `nudge` walks.
 */
#include "ConditionSign.h"

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

void ConditionSign::onCreated() {
  addFrameScript(1, [this] { stop(); });
}

void ConditionSign::show(const char* flag, const std::vector<const char*>& needs) {
  // Only the pointers are copied, so the flag names must outlive the sign, as string literals do.
  needs_ = needs;
  if (!gotoAndStop(flag)) {
    gotoAndStop(1);
    return;
  }
  for (std::size_t k = 0; k < needs.size(); ++k)
    if (auto* mark = childAs<Clip>("m" + std::to_string(k + 1))) mark->gotoAndStop(Gamevar::flag(needs[k]) ? 2 : 1);
}

void ConditionSign::nudge() {
  Runtime* rt = runtime();
  if (!rt) return;
  for (std::size_t k = 0; k < needs_.size(); ++k) {
    DisplayObject* mark = child("m" + std::to_string(k + 1));
    if (!mark || Gamevar::flag(needs_[k])) continue;
    TweenVars grow;
    grow.scaleX = grow.scaleY = 1.3;
    // The mark may be gone when its growth ends, so only a weak pointer is held.
    grow.onComplete = [rt, weak = std::weak_ptr<DisplayObject>(mark->self())] {
      auto m = weak.lock();
      if (!m) return;
      TweenVars back;
      back.scaleX = back.scaleY = 1.0;
      back.ease = Ease::QuadIn;
      rt->tween(*m, 0.25, back);
    };
    rt->tween(*mark, 0.2, grow);
  }
}

ConditionSign* ConditionSign::showOn(Clip& holder, const char* flag, const std::vector<const char*>& needs) {
  auto* sign = holder.childAs<ConditionSign>("sign");
  if (sign) sign->show(flag, needs);
  return sign;
}

}  // namespace tob::game
