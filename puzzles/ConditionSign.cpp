/*
 * Turns a sign to the frame labelled with a puzzle's flag, then lights one mark for each needed
 * flag that holds; an unknown label sends it back to frame 1 before any mark is touched.
 */
#include "ConditionSign.h"

#include <string>

#include "state/Gamevar.h"

namespace tob::game {

void ConditionSign::onCreated() {
  addFrameScript(1, [this] { stop(); });
}

void ConditionSign::show(const char* flag, const std::vector<const char*>& needs) {
  if (!gotoAndStop(flag)) {
    gotoAndStop(1);
    return;
  }
  // Marks count from 1, so needs[0] drives m1; a mark the frame lacks is skipped.
  for (std::size_t k = 0; k < needs.size(); ++k)
    if (auto* mark = childAs<Clip>("m" + std::to_string(k + 1))) mark->gotoAndStop(Gamevar::flag(needs[k]) ? 2 : 1);
}

ConditionSign* ConditionSign::showOn(Clip& holder, const char* flag, const std::vector<const char*>& needs) {
  auto* sign = holder.childAs<ConditionSign>("sign");
  if (sign) sign->show(flag, needs);
  return sign;
}

}  // namespace tob::game
