#pragma once
// The game screen (`gameMc`): the clip whose frames are the scenes and close-ups, holding the
// inventory column and the inspection window. It starts play, counts the seconds, moves between
// scenes on clicks, plays sound effects, runs the drag and drop rules and shuts down at the end.
#include <memory>
#include <string>
#include <vector>

#include "InventoryPanel.h"
#include "LevelPlan.h"
#include "engine/Clip.h"
#include "engine/Scheduler.h"
#include "engine/Ease.h"

namespace tob::game {

class GameScreen : public Clip {
 public:
  GameScreen();
  void onCreated() override;

  // The game screen of the runtime that holds `o` (its host's gameMc), or null.
  static GameScreen* of(const DisplayObject& o);

  void playsound(const std::string& name);
  void startgame();
  void interaction();
  void timerfun();
  void zoomFun(PointerEvent& ev);
  void removel();

  // The menu: the game screen pauses (its timers, tweens and clips wait, the play clock
  // stands) and the menu `gamemenu` takes every tap until it closes. An item being carried
  // goes back to the bag first.
  void openMenu();
  void closeMenu();
  bool paused() const { return !menu_.expired(); }
  // The mouse wheel over the game: one slot of the bag a notch (towards the player: later
  // items), one after another as the column's own arrows would.
  void wheelFun(PointerEvent& ev);

  // Inventory operations that scene objects and puzzles call.
  void clickFunction(int n, int unused = 0);
  void objremfn(const std::string& name);

  // The inspection window.
  void openView(DisplayObject& item, int n);
  void openPapers(DisplayObject& item, int n);
  void credits();
  void closeWindow();

  // Drag and drop.
  void downFun(PointerEvent& ev);
  void upFun(PointerEvent& ev);
  void upFun1(PointerEvent& ev);

  std::string backFrame;
  bool zoomsvar = false;
  bool clicked = false;
  std::weak_ptr<DisplayObject> globalMc;
  std::string lastobj;

  InventoryPanel& inventory() { return inventory_; }
  // The inspection window counts as closed at scale 0 and as open at scale 1.01.
  bool inerClosed() const;
  bool inerOpen() const;
  bool ended() const { return ended_; }
  // The level plan, read from the assets when the game screen is made (empty when they hold none).
  const LevelPlan& plan() const { return plan_; }

  // Used by the inventory while it sets up play.
  void listenForPress(DisplayObject& item);
  void listenOnStage();

 private:
  void setBack(const std::string& label, bool clue5);
  void goLabel(const std::string& label, bool sound);
  void startGroupLater(const std::string& group, int fromFrame);
  void scaleIner(double scale, Ease ease, std::function<void()> done);
  void showLastobj();
  void applyDropRule(DisplayObject& item, int n);

  InventoryPanel inventory_;
  LevelPlan plan_;
  TimerId playTimer_ = 0;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, ListenerId>> itemListeners_;
  std::vector<ListenerId> stageListeners_;
  bool ended_ = false;
  void wheelStep();

  std::weak_ptr<DisplayObject> menu_;
  int wheelPending_ = 0;  // notches still to scroll
  TimerId wheelTimer_ = 0;
};

}  // namespace tob::game
