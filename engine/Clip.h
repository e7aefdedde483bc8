#pragma once
// A timeline clip: numbered frames from 1, labels, a play head, frame scripts, and the children
// that its symbol places on each frame. Classes of the game derive from it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "DisplayObject.h"
#include "Symbol.h"

namespace tob {

class Clip : public DisplayObject {
 public:
  Clip() = default;

  std::string className() const override { return className_; }
  const Clip* asClip() const override { return this; }
  const Symbol* symbol() const { return symbol_; }

  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
  int lastFrame() const { return totalFrames(); }
  // The label of the current frame or of the nearest labelled frame before it ("" if none).
  std::string currentLabel() const;
  // The frame of a label, or 0 when the clip has no such label.
  int frameOf(std::string_view label) const;
  const std::map<std::string, int>& labels() const;
  bool playing() const { return playing_; }

  void play() { playing_ = totalFrames() > 1; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame) { goTo(frame, false); }
  void gotoAndPlay(int frame) { goTo(frame, true); }
  // A missing label does nothing (and returns false).
  bool gotoAndStop(std::string_view label);
  bool gotoAndPlay(std::string_view label);
  void nextFrameAndPlay();  // one tick of a playing clip: wraps from the last frame to frame 1

  // Runs `fn` each time `frame` is shown, after that frame's children exist and have run their
  // own frame scripts. Several scripts on one frame run in the order they were added.
  void addFrameScript(int frame, std::function<void()> fn);

  // Per-instance parameters from the asset (placement params over symbol params).
  const nlohmann::json& params() const { return params_; }
  int paramInt(const std::string& key, int fallback = 0) const;
  std::string paramString(const std::string& key, const std::string& fallback = "") const;
  std::vector<int> paramInts(const std::string& key) const;
  void setParam(const std::string& key, nlohmann::json value) { params_[key] = std::move(value); }

  // Called once when the clip and its frame-1 children exist, before any frame script runs.
  virtual void onCreated() {}

  // Changes on every frame change; a tick skips clips moved since it began.
  std::uint64_t moveSerial() const { return serial_; }

  // Used by the runtime when it builds a clip.
  void bind(const Symbol* symbol, std::string className, nlohmann::json params);
  void buildFirstFrame();
  bool pendingEnter() const override { return pendingEnter_; }
  void runPendingEnter() override;

 private:
  void goTo(int frame, bool play);
  void reconcile(int oldFrame, int newFrame);
  void applyMotion(DisplayObject& child, const Placement& p, int frame) const;
  // Runs pending children's scripts; false when a script moved or removed this clip meanwhile.
  bool runChildrenPending(std::uint64_t serial, DisplayObject* parentThen);
  void runScripts(int frame);

  const Symbol* symbol_ = nullptr;
  std::string className_ = "Clip";
  nlohmann::json params_ = nlohmann::json::object();
  int frame_ = 1;
  bool playing_ = false;
  bool pendingEnter_ = false;
  std::uint64_t serial_ = 0;
  std::map<int, std::vector<std::shared_ptr<std::function<void()>>>> scripts_;
};

}  // namespace tob
