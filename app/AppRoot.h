#pragma once
// The root timeline: intro (frame 2), title "start" (9), instructions "inst" (16), game page
// "gamepage" (24) and score screen "cong" (31). It opens the save store, decides whether a
// saved game can be continued, and resets or restores the registry. It is the game's host: the
// game screen and everything on it reach the store, the settings and the other screens through
// GameHost.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Clip.h"
#include "engine/Scheduler.h"
#include "game/GameHost.h"
#include "state/SaveStore.h"
#include "state/Settings.h"

namespace tob::game {

class StoreNotice;

class AppRoot : public Clip, public GameHost {
 public:
  void onCreated() override;

  // The root of the runtime that holds `o`, or null.
  static AppRoot* of(const DisplayObject& o);

  // The game's host (see GameHost).
  SaveStore* sharedA() const override { return sharedA_.get(); }
  // The player's settings, open from the root's creation on; they survive a new game.
  Settings& settings() const override { return *settings_; }
  Clip* gameMc() const override;
  void showScreen(const std::string& label) override;
  void showOver(const std::shared_ptr<DisplayObject>& layer) override;
  void pictureShape(bool keep) override;
  bool canFillScreen() const override;
  void toggleFullScreen() override;

  bool pressed() const { return pressed_; }
  const std::string& score() const { return score_; }

  void playfn();        // continue the saved game
  void playfn1();       // new game, from the dialog
  void playfn2();       // the title screen's new-game button
  void Playgame2fun();  // instructions to the game page
  void sharedAfn();     // copies the saved progress into the registry
  // The menu's way back to the title screen: the game screen shuts down with all progress kept
  // in the store, so that Continue resumes it.
  void backToTitle() override;
  // The player cannot play now (the window is minimised or hidden, the app or the tab in the
  // background, or the window lost the focus): the game pauses on its menu.
  void away();
  // Escape or the back action: opens or closes the game's menu; false when there is none.
  bool backKey();
  // While the game is paused the full-screen schedule waits too (its cadence counts play time).
  void holdAds(bool held) override;

  // Advertising (driven by the advertising service in Services; its errors are swallowed).
  bool adIsVisible() const { return adIsVisible_; }  // the banner-visible flag
  TimerId id() const { return id_; }                  // the repeating full-screen timer (0: none)
  void bannerAd();            // starts the full-screen timers (220000 ms repeating, 5000 ms once) and the banner
  void ad();                  // requests a full-screen advertisement now, where the service exists
  void showInterstitialAd();  // shows the loading overlay and loads a full-screen advertisement
  void showAdTopLeft();       // shows the banner at the top left
  void toggleAdVisibility();  // inverts the banner-visible flag and tells the service
  // Advertising events: the loading overlay `gameMc1` follows them.
  void onFailedReceiveAd();
  void onReceiveAd();
  void onScreenPresented();
  void onScreenDismissed();
  static constexpr std::int64_t kAdRepeatMs = 220000;
  static constexpr std::int64_t kFirstAdMs = 5000;

  // The score text for a play time: 12000000 / seconds, rounded, halves up; "" for 0 seconds.
  static std::string scoreFor(int seconds);
  // The frames (digit + 1) that L1..L5 show for a score text.
  static std::array<int, 5> digitFrames(const std::string& score);

 private:
  void intro();
  void title();
  void instructions();
  void gamePage();
  void scoreScreen();
  void newGame();
  void connect(const char* child, void (AppRoot::*handler)());
  void closeDialog();

  // Advertising and push steps of the shell.
  void adsAtConstruction();
  void adsAtIntro();
  void adsAtGamePage();
  void adsAtScore();
  // The loading overlay `gameMc1` on this screen, or null.
  Clip* overlay();
  static void passTapsThrough(Clip& overlay);
  // Runs a call into an outside service, swallowing (and tracing) what it raises; false then.
  bool guarded(const char* what, const std::function<void()>& call);

  void applySettings();  // the stored sound switch over a reset registry

  std::unique_ptr<SaveStore> sharedA_;
  // Says so while progress cannot be saved; kept above every screen.
  std::shared_ptr<StoreNotice> notice_;
  void raiseNotice();
  std::unique_ptr<Settings> settings_;
  TimerId firstAd_ = 0;
  bool pressed_ = false;
  std::weak_ptr<DisplayObject> sclip_;
  std::string score_;
  bool adIsVisible_ = true;
  TimerId id_ = 0;
};

}  // namespace tob::game
