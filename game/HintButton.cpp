/*
 * A tap opens the hint card, provided the button's direct parent is the game screen.
 */
#include "HintButton.h"

#include "GameScreen.h"
#include "HintCard.h"

namespace tob::game {

void HintButton::onCreated() {
  ButtonClip::onCreated();
  on(EventType::Click, [this](PointerEvent&) {
    if (auto* screen = dynamic_cast<GameScreen*>(parent())) HintCard::openOn(*screen);
  });
}

}  // namespace tob::game
