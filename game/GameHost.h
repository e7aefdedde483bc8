#pragma once
// What the game asks of the application that holds it: the save store, the player's settings,
// the game screen, a move to another screen of the application, the menu's way back to the
// title, a layer over every screen, the advertising schedule's pause, the picture's shape and
// full screen.
// The application's root clip is the host (AppRoot); the game's screens, places and puzzles find
// it through the runtime that holds them and never see the application itself. A test puts a
// small host of its own at the root.
#include <memory>
#include <string>

#include "state/SaveStore.h"
#include "state/Settings.h"

namespace tob {
class Clip;
class DisplayObject;
}  // namespace tob

namespace tob::game {

class GameHost {
 public:
  GameHost() = default;
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;
  virtual ~GameHost() = default;

  // The host at the root of the runtime that holds `o`, or null.
  static GameHost* of(const DisplayObject& o);
  // Progress written where the player acts: the registry flag and the same key in the store
  // (the registry alone while there is no host or no store).
  static void record(const DisplayObject& from, const std::string& flag, bool value);
  // Groups the records of one action into one write of the save store (see SaveStore::Action).
  static SaveStore::Action action(const DisplayObject& from);

  // The save store, or null until the title screen has opened it.
  virtual SaveStore* sharedA() const = 0;
  // The player's settings; they survive a new game.
  virtual Settings& settings() const = 0;
  // The game screen on the game page, or null.
  virtual Clip* gameMc() const = 0;
  // Moves the application to one of its screens by its label ("cong": the score screen).
  virtual void showScreen(const std::string& label) = 0;
  // The menu's way back to the title screen, all progress kept in the store.
  virtual void backToTitle() = 0;
  // Shows `layer` over every screen (the game's menu); removing it from its parent takes it away.
  virtual void showOver(const std::shared_ptr<DisplayObject>& layer) = 0;
  // While the game is paused the full-screen advertising schedule waits too.
  virtual void holdAds(bool held) = 0;
  // Shows the stage at its own proportion (true) or stretched to fill the screen (false), where
  // the device can.
  virtual void pictureShape(bool keep) = 0;
  // Whether there is a screen to fill here (a window can go full screen; a headless run cannot).
  virtual bool canFillScreen() const = 0;
  // Turns full screen on or off, where there is a screen to fill.
  virtual void toggleFullScreen() = 0;
};

}  // namespace tob::game
