/*
 * Checks a fixed order of presses on two drums. Frame 1 resets the count and wires the drums, or
 * jumps to the last frame when already solved; each press moves the count on or back to 1 and
 * redraws the stones. A full count with the clue seen stores the win and starts the opening 300 ms
 * later.
 */
#include "SequencePuzzle.h"

#include "ConditionSign.h"
#include "game/GameHost.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "scene/OneShotClip.h"
#include "state/Gamevar.h"

namespace tob::game {

const std::vector<const char*>& SequencePuzzle::needs() {
  static const std::vector<const char*> flags{"Clue5_Saw"};
  return flags;
}

void SequencePuzzle::onCreated() {
  addFrameScript(1, [this] {
    stop();
    ansArr_ = {2, 1, 2, 1, 1, 2};
    counts = 1;
    if (Gamevar::win(11)) {
      gotoAndStop(lastFrame());
      showBeats();
      return;
    }
    showBeats();
    ConditionSign::showOn(*this, kSolvedFlag, needs());
    for (int k : {1, 2})
      if (DisplayObject* b = child("mc" + std::to_string(k))) {
        if (auto* drum = dynamic_cast<Clip*>(b)) drum->gotoAndStop(1);
        b->mouseChildren = false;
        b->handCursor = false;  // the drums give no hint that they are a lock
        b->on(EventType::Press, [this, k](PointerEvent&) { pressfunc(k); });
      }
  });
  OneShotClip::lockWhilePlaying(*this, 14, 15);
}

void SequencePuzzle::pressfunc(int button) {
  if (Gamevar::win(11)) return;
  // A full order takes counts from 1 to 7. If the clue is unseen it stays at 7, and the bound test
  // makes the next press start over. A wrong press is not taken as a new first step: 2, 2 leaves
  // counts at 1, not 2.
  if (counts <= int(ansArr_.size()) && button == ansArr_[std::size_t(counts - 1)])
    ++counts;
  else
    counts = 1;
  runtime()->note("counts :" + std::to_string(counts));
  showBeats();
  if (counts < 7) return;
  if (!Gamevar::clue(5)) return;  // right, but the mural is unseen
  runtime()->note("success");
  // Set before the delayed opening, so further presses in those 300 ms are ignored.
  Gamevar::win(11) = true;
  if (auto* screen = parent() ? dynamic_cast<GameScreen*>(parent()->parent()) : nullptr) screen->zoomsvar = false;
  GameHost::record(*this, "win11click", true);
  runtime()->after(300, *this, [this] { gotoAndPlay(2); });
}

void SequencePuzzle::showBeats() {
  // counts names the next step, so one fewer are done: counts 4 lights b1 to b3.
  int lit = Gamevar::win(11) ? int(ansArr_.size()) : counts - 1;
  for (int k = 1; k <= int(ansArr_.size()); ++k)
    if (auto* stone = dynamic_cast<Clip*>(child("b" + std::to_string(k)))) stone->gotoAndStop(k <= lit ? 2 : 1);
}

}  // namespace tob::game
