/*
 * Runs a dial lock from one table row. Creation finds the row by the flag parameter, frame 2
 * either wires the dials or jumps to the solved look, and each press turns one dial and then
 * checks the whole set again. A full match whose needs hold goes to PuzzleSolve.
 */
#include "DialPuzzle.h"

#include "ConditionSign.h"
#include "PuzzleSolve.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void DialPuzzle::onCreated() {
  row_ = PuzzleTable::dial(paramString("flag"));
  if (!row_ && runtime()) runtime()->trace("dial puzzle '" + name() + "' has no known solved flag");
  if (row_) {
    setParam("answers", row_->answers);
    setParam("reward", row_->reward);
  }
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    if (!row_) return;
    if (solved()) {
      // The code below the branch still runs after this jump, so a solved panel gets its sign and
      // exit too.
      gotoAndStop(lastFrame());
    } else {
      for (std::size_t k = 1; k <= row_->answers.size(); ++k)
        if (auto* dial = childAs<Clip>("dd" + std::to_string(k))) {
          dial->gotoAndStop(1);  // a dial stands still until it is pressed
          dial->handCursor = true;
          dial->mouseChildren = false;
          // Frame 2 can be entered again; without this an old handler would stay and one press
          // would turn the dial twice.
          dial->offAll(EventType::Press);
          dial->on(EventType::Press, [this, dial](PointerEvent&) { pressfunc(*dial); });
        }
    }
    ConditionSign::showOn(*this, row_->flag, row_->needs);
    listenForExit();
  });
}

bool DialPuzzle::solved() const { return row_ && Gamevar::flag(row_->flag); }

void DialPuzzle::pressfunc(Clip& dial) {
  if (!row_ || solved()) return;
  // Wraps after the last frame: a dial of 10 frames goes 9, 10, 1.
  dial.gotoAndStop(dial.currentFrame() >= dial.totalFrames() ? 1 : dial.currentFrame() + 1);
  auto* screen = dynamic_cast<GameScreen*>(parent());
  if (screen) screen->playsound("change");
  std::size_t right = 0;
  for (std::size_t k = 1; k <= row_->answers.size(); ++k)
    if (auto* d = childAs<Clip>("dd" + std::to_string(k)); d && d->currentFrame() == row_->answers[k - 1]) ++right;
  if (right != row_->answers.size()) return;
  if (!PuzzleTable::holds(row_->needs)) return;  // right, but waiting: only the dial's own sound
  if (screen) PuzzleSolve::solve(*this, *screen, row_->flag, row_->removes, row_->reward, 2);
}

}  // namespace tob::game
