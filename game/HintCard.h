#pragma once
// The hint card (`hintcard`): over a dimmed screen, the goal and three steps for it (where to
// look, what to do there, the exact action). Only the first step shows when it opens; "Another
// hint" (`hintmore`) lights the next one, and `hintclose` closes it. While it is open it takes
// every tap itself, so nothing of the game is touched; it sets no flag and is never saved.
#include <optional>

#include "HintPlanner.h"
#include "engine/Clip.h"

namespace tob::game {

class GameScreen;

class HintCard : public Clip {
 public:
  static constexpr int kSteps = 3;

  // Opens the game screen's card (`hintcard`) on the hint for where the game stands; false when
  // the screen has no card. The hint is read before the card covers the screen.
  static bool openOn(GameScreen& screen);

  void onCreated() override;
  // Shows the card with `hint` (or the words for when there is none), its first step lit. Its
  // words follow the player's language, also when it changes while the card is open.
  void open(const std::optional<Hint>& hint);
  void more();   // lights the next step
  void close();
  bool isOpen() const { return visible; }
  int shown() const { return shown_; }  // steps lit

 private:
  void show(DisplayObject* holder, const std::string& name, const HintText& text);
  void showSteps();

  std::vector<HintText> steps_;
  int shown_ = 0;
};

}  // namespace tob::game
