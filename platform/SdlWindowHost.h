#pragma once
// The game's window and main loop. The stage is stretched to fill the window exactly; mouse and
// touch drive the runtime's one pointer; wall time (SDL_GetTicks64) moves the runtime's clock.
// The loop sleeps in SDL_WaitEventTimeout until the runtime's next due moment or an event, and
// draws only when something changed, so an idle still scene costs next to no CPU; a mouse moving
// over it draws only when the move is answered (a hover look, a dragged item), and the window
// never draws more often than the display refreshes (FramePacer). New rasters of
// pictures are made on a worker thread (SdlCanvas::rasterInBackground), so that a big picture
// shown or resized does not stall a frame.
// Needs a live SdlSystem with video.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/Library.h"
#include "engine/Runtime.h"
#include "platform/FramePacer.h"
#include "platform/FrameTimeLog.h"
#include "platform/HostClock.h"
#include "platform/SdlCanvas.h"
#include "platform/StageView.h"
#include "platform/PointerEvents.h"

namespace tob {

class SdlWindowHost {
 public:
  struct Options {
    bool fullscreen = false;  // desktop fullscreen (F11 toggles)
    int width = 800, height = 480;  // window size in windowed mode
    std::string frameTimes;  // when set, every frame's times go to this file (FrameTimeLog)
    bool checkFrames = false;  // every frame drawn through the backdrop is checked (StaticBackdrop::check)
    bool fitDisplay = false;  // ignore width and height: size the window to the display
    std::string icon;        // the window's icon, a PNG; none when empty
  };
  // The longest time one step of `run` moves the clock: after a stall (a suspended machine, a
  // debugger) the game does not race through the missed time.
  static constexpr std::int64_t kMaxStepMs = HostClock::kMaxStepMs;

  // Opens the window titled "Tobrisen" and its renderer (vsync, or software when there is no
  // accelerated one). On a real display the window, its frame included, is kept on the screen
  // (WindowPlacement); on SDL's virtual drivers it has exactly the size asked. Throws NoDisplay
  // when there is no window, std::runtime_error when nothing can draw in it.
  SdlWindowHost(Runtime& runtime, const Library& library, Options options);
  ~SdlWindowHost();
  SdlWindowHost(const SdlWindowHost&) = delete;
  SdlWindowHost& operator=(const SdlWindowHost&) = delete;

  // Called when the system is about to send the game to the background (mobile).
  void setOnBackground(std::function<void()> fn) { onBackground_ = std::move(fn); }
  // Called when the player cannot play: the window minimised, hidden or left for another one,
  // or the app sent to the background. While the window is minimised, hidden or in the
  // background the clock stands: time the player could not play is never counted.
  void setOnAway(std::function<void()> fn) { onAway_ = std::move(fn); }
  // Called once when the loop ends: window closed, system terminating, or quit().
  void setOnQuit(std::function<void()> fn) { onQuit_ = std::move(fn); }

  // Runs on the display thread at every pass of the loop, after the clock has moved: hands
  // finished background work (downloads) to the game; true when it ran something.
  void setBackgroundWork(std::function<bool()> fn) { backgroundWork_ = std::move(fn); }

  // Runs the game until it quits; returns the exit code (0).
  int run();
  // Runs the loop for `ms` of wall time, moving the runtime's clock by exactly `ms` (for a script
  // replayed in real time). The wall time spent since the last call (drawing after zero-time
  // commands) counts as part of these `ms`, so a replay keeps real time. False once the game
  // has quit.
  bool runFor(std::int64_t ms);
  // Ends the loop (run returns, runFor returns false).
  void quit();
  bool quitting() const { return quit_; }
  // Wakes the loop from any thread, to draw after a change it cannot see.
  static void wake();

  void setFullscreen(bool on);
  bool fullscreen() const;
  // Draws the current frame and writes it as a PNG of the window's pixels; false (and a trace
  // line) when it cannot.
  bool savePng(const std::string& path);

  SDL_Window* window() const { return window_; }
  SdlCanvas& canvas() { return *canvas_; }

 private:
  void pump(std::optional<std::int64_t> end);
  void advanceClock(std::optional<std::int64_t> end);
  void handle(const SDL_Event& e);
  void render();
  void draw();
  void drawAndRecord();  // draw, and a line of frame times for a frame drawn outside the loop
  void updateCursor();
  void updateRefresh();
  StageView windowView() const;  // the window's coordinates to the stage
  void finish();
  void setIcon(const std::string& path);
  void keepOnScreen();

  Runtime& runtime_;
  const Library& library_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  void setHidden(bool hidden);
  void handleKey(const SDL_KeyboardEvent& key);

  std::function<void()> onBackground_, onQuit_, onAway_;
  bool focused_ = false;  // the window has had the focus (a loss before that is no leaving)
  std::function<bool()> backgroundWork_;
  HostClock clock_;
  FramePacer pacer_;
  PointerEvents pointerEvents_;  // mouse and one finger drive the pointer
  std::unique_ptr<FrameTimeLog> frameTimes_;
  std::uint64_t renderUs_ = 0, drawUs_ = 0;  // the last frame's drawing, for frameTimes_
  bool dirty_ = true, quit_ = false, finished_ = false, hidden_ = false;
  bool placed_ = false;  // kept on the screen once its frame was known
};

}  // namespace tob
