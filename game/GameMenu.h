#pragma once
// The menu over the paused game (`gamemenu`, a child of the root above the game screen): a dimmed
// screen that takes every tap, and a panel with `resumebtn`, `soundbtn`, `langbtn`, `shapebtn`,
// `fullbtn` (where there is a screen to fill), `hintbtn` (where the game
// has a hint card) and `titlebtn`. The game screen opens and closes it
// (GameScreen::openMenu); the captions say each setting's state.
#include "engine/Clip.h"

namespace tob::game {

class GameMenu : public Clip {
 public:
  static constexpr const char* kName = "gamemenu";
  void onCreated() override;
  // Sets every caption from the settings as they stand.
  void refresh();

 private:
  void connect(const char* row, void (GameMenu::*fn)());
  void caption(const char* row, const std::string& text);
  void layOut();
  void resume();
  void sound();
  void language();
  void shape();
  void fullScreen();
  void hint();
  void title();
};

}  // namespace tob::game
