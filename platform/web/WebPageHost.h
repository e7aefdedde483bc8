#pragma once
// The browser version's page and loop: the game draws on the page's canvas (#canvas), which the
// page sizes to fill the browser window; the stage is stretched to fill it exactly, as in the
// desktop window. The browser runs one step per animation frame (none while the tab is hidden):
// wall time (SDL_GetTicks64) moves the runtime's clock, finished downloads are handed over,
// mouse and touch drive the runtime's one pointer (the first finger down drives it until it
// lifts), and the canvas is drawn only when something changed. A script can take the clock
// over (setClockOwner): it then plays on its own time, the page still drawing every frame.
// Needs a live SdlSystem with video.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/Library.h"
#include "engine/Runtime.h"
#include "platform/SdlCanvas.h"
#include "platform/PointerEvents.h"

namespace tob {

class WebPageHost {
 public:
  // The longest time one step moves the clock: a tab that comes back after a while does not
  // race through the time it was hidden.
  static constexpr std::int64_t kMaxStepMs = 1000;

  // Takes the canvas and makes its renderer (WebGL). Throws std::runtime_error when there is none.
  WebPageHost(Runtime& runtime, const Library& library);
  ~WebPageHost();
  WebPageHost(const WebPageHost&) = delete;
  WebPageHost& operator=(const WebPageHost&) = delete;

  // Called when the page is hidden (another tab, the phone's home screen) or closed.
  void setOnBackground(std::function<void()> fn) { onBackground_ = std::move(fn); }
  // Called when the player cannot play (the tab hidden): the game pauses on its menu. While the
  // tab is hidden the clock stands, and the time it was away is never counted.
  void setOnAway(std::function<void()> fn) { onAway_ = std::move(fn); }
  // Runs at every step after the clock has moved: hands finished background work (downloads)
  // to the game; true when it ran something.
  void setBackgroundWork(std::function<bool()> fn) { backgroundWork_ = std::move(fn); }

  // What a clock owner did in one step.
  enum class OwnedStep { Unchanged, Changed, Released };
  // While set, each step runs `owner` in place of moving the clock by wall time (a script plays
  // the game on its own clock); the rest of the step (background work, events, drawing) stays.
  // Once the owner answers Released, wall time moves the clock again, from that moment on.
  void setClockOwner(std::function<OwnedStep()> owner) { clockOwner_ = std::move(owner); }

  // Hands the pending input events to the game now, so that a script's mouse actions have
  // reached it before its next command.
  void pumpEvents();
  // Draws the current frame and writes the canvas's pixels as a PNG; false (and a trace line)
  // when it cannot.
  bool savePng(const std::string& path);

  // Hands the loop to the browser; returns at once, and the steps follow from the next frame on.
  void start();
  // One step: the clock, background work, the pending events, and a drawing if anything changed.
  void step();

  SdlCanvas& canvas() { return *canvas_; }

 private:
  void handle(const SDL_Event& e);
  void draw();
  void updateCursor();
  StageView windowView() const;  // the window's coordinates to the stage
  void background();

  Runtime& runtime_;
  const Library& library_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  std::function<void()> onBackground_, onAway_;
  std::function<bool()> backgroundWork_;
  std::function<OwnedStep()> clockOwner_;
  std::uint64_t lastTicks_ = 0;
  PointerEvents pointerEvents_;  // mouse and one finger drive the pointer
  bool dirty_ = true, hidden_ = false;
  bool drawn_ = false;  // the first frame is on the canvas
};

}  // namespace tob
