#pragma once
// A host for the game without the application around it: the root clip of a test library, with
// the save store and the settings the test gives it, keeping a note of everything the game asked
// of it. The game page's game screen is its child `gameMc`, as on the application's root.
#include <memory>
#include <string>
#include <vector>

#include "engine/Clip.h"
#include "game/GameHost.h"

namespace tobtest {

class TestHost : public tob::Clip, public tob::game::GameHost {
 public:
  void onCreated() override { stop(); }

  // Progress goes to a save store on `backend`; until then (or with null) to the registry alone.
  void open(std::unique_ptr<tob::KeyValueStore> backend) {
    store_ = backend ? std::make_unique<tob::game::SaveStore>(std::move(backend)) : nullptr;
  }

  tob::game::SaveStore* sharedA() const override { return store_.get(); }
  tob::game::Settings& settings() const override { return *settings_; }
  tob::Clip* gameMc() const override { return childAs<tob::Clip>("gameMc"); }
  void showScreen(const std::string& label) override {
    screens.push_back(label);
    gotoAndStop(label);
  }
  void backToTitle() override { ++backsToTitle; }
  void showOver(const std::shared_ptr<tob::DisplayObject>& layer) override { addChild(layer); }
  void holdAds(bool held) override { adsHeld = held; }
  void pictureShape(bool keep) override { shapes.push_back(keep); }
  bool canFillScreen() const override { return fillable; }
  void toggleFullScreen() override { ++fullScreenToggles; }

  // What the game asked for, in order.
  std::vector<std::string> screens;
  std::vector<bool> shapes;
  int backsToTitle = 0;
  int fullScreenToggles = 0;
  bool adsHeld = false;
  // Whether the host says there is a screen to fill.
  bool fillable = false;

 private:
  std::unique_ptr<tob::game::SaveStore> store_;
  std::unique_ptr<tob::game::Settings> settings_ = std::make_unique<tob::game::Settings>(nullptr);
};

}  // namespace tobtest
