#include "platform/PointerEvents.h"
#include "platform/SdlWindowHost.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/Renderer.h"
#include "platform/NoDisplay.h"
#include "platform/WindowPlacement.h"
#include "platform/StagePainter.h"

namespace tob {

namespace {

// SDL's offscreen and dummy drivers have no screen to keep a window on.
bool realDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

SdlWindowHost::SdlWindowHost(Runtime& runtime, const Library& library, Options options)
    : runtime_(runtime), library_(library) {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int w = options.width > 0 ? options.width : 800, h = options.height > 0 ? options.height : 480;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Rect usable;
  if (realDisplay() && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    WindowPlacement::Rect area{usable.x, usable.y, usable.w, usable.h};
    if (options.fitDisplay) {
      auto fit = WindowPlacement::defaultSize(area, library.stage().width, library.stage().height);
      w = fit.w;
      h = fit.h;
    }
    auto placed = WindowPlacement::onScreen(area, w, h);
    x = placed.x;
    y = placed.y;
    w = placed.w;
    h = placed.h;
  }
  window_ = SDL_CreateWindow("Tobrisen", x, y, w, h, flags);
  if (!window_) throw NoDisplay(std::string("cannot open the window (") + SDL_GetError() + ")");
  SDL_SetWindowMinimumSize(window_, 160, 96);
  if (!options.icon.empty()) setIcon(options.icon);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot draw in the window: " + why);
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) runtime_.note(std::string("renderer: ") + info.name);
  canvas_ = std::make_unique<SdlCanvas>(renderer_, library, runtime_.log());
  canvas_->rasterInBackground([] { wake(); });
  // The still backdrop only where every frame checked through it (--check-frames) was the frame
  // drawn directly: SDL's OpenGL renderers. Through SDL's software renderer in a window the
  // check finds pictures that differ, so that one draws every frame directly.
  if (info.name && std::strncmp(info.name, "opengl", 6) == 0) canvas_->composeStaticLayers();
  if (options.checkFrames) canvas_->checkComposedFrames(runtime_.log());
  if (!options.frameTimes.empty()) frameTimes_ = FrameTimeLog::open(options.frameTimes, runtime_.log());
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (arrow_) SDL_SetCursor(arrow_);
  SDL_DisableScreenSaver();
  SDL_StopTextInput();  // no keyboard typing here, and no input method popping up
  updateRefresh();
  clock_.restart(SDL_GetTicks64());
}

void SdlWindowHost::setIcon(const std::string& path) {
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    runtime_.trace("window: no icon: cannot read " + path + " (" + IMG_GetError() + ")");
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

// The window manager's frame is known only once the window is shown: a window that then pokes
// out of the usable area, title bar first, is made smaller and moved back in.
void SdlWindowHost::keepOnScreen() {
  int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  WindowPlacement::Frame frame;
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  bool inside = x - frame.left >= usable.x && y - frame.top >= usable.y &&
                x + w + frame.right <= usable.x + usable.w && y + h + frame.bottom <= usable.y + usable.h;
  if (inside) return;
  auto placed = WindowPlacement::onScreen({usable.x, usable.y, usable.w, usable.h}, w, h, frame);
  SDL_SetWindowSize(window_, placed.w, placed.h);
  SDL_SetWindowPosition(window_, placed.x, placed.y);
}

SdlWindowHost::~SdlWindowHost() {
  // The canvas draws through this renderer, so it goes while the renderer still exists, and the
  // renderer goes before its window.
  canvas_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

int SdlWindowHost::run() {
  clock_.restart(SDL_GetTicks64());
  dirty_ = true;
  while (!quit_) pump(std::nullopt);
  finish();
  return 0;
}

bool SdlWindowHost::runFor(std::int64_t ms) {
  std::int64_t end = runtime_.now() + std::max<std::int64_t>(ms, 0);
  dirty_ = true;  // whoever called may have changed the scene since
  do pump(end);
  while (!quit_ && runtime_.now() < end);
  if (quit_) {
    finish();
    return false;
  }
  // What the last commands changed is drawn now, or, within a refresh of the last frame, by the
  // next pass of the loop.
  if (dirty_ && !hidden_ && pacer_.wait(SDL_GetTicks64()) == 0) drawAndRecord();
  return true;
}

void SdlWindowHost::quit() { quit_ = true; }

void SdlWindowHost::wake() {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
}

void SdlWindowHost::finish() {
  if (finished_) return;
  // Set before the callback runs, so that a nested or later call cannot run it twice.
  finished_ = true;
  if (onQuit_) onQuit_();
}

void SdlWindowHost::pump(std::optional<std::int64_t> end) {
  std::uint64_t start = SDL_GetPerformanceCounter();
  std::int64_t drawnAt = runtime_.now();
  bool drew = dirty_ && !hidden_ && pacer_.wait(SDL_GetTicks64()) == 0;
  if (drew) draw();
  std::optional<std::int64_t> due = runtime_.nextDue();
  if (hidden_ && !end) due.reset();  // the clock stands: only an event can bring the game back
  if (end && (!due || *due > *end)) due = end;
  // The wall time to wait: until the due moment, less the wall time already passed that the
  // clock has not taken yet (this pass's drawing); a frame held back by the pacer is drawn when
  // its refresh comes. Ticks count whole milliseconds, so the wait ends on the due moment, not
  // before it.
  std::uint64_t ticks = SDL_GetTicks64();
  std::optional<std::int64_t> wait;
  if (due) wait = *due - runtime_.now() - clock_.pending(ticks);
  if (dirty_ && !hidden_) wait = std::min(wait.value_or(INT_MAX), pacer_.wait(ticks));
  SDL_Event e;
  bool got;
  std::uint64_t waitStart = SDL_GetPerformanceCounter();
  if (!wait)
    got = SDL_WaitEvent(&e) == 1;
  else
    got = *wait <= 0 ? SDL_PollEvent(&e) == 1 : SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::int64_t>(*wait, INT_MAX))) == 1;
  std::uint64_t waitEnd = SDL_GetPerformanceCounter();
  // The clock moves first, so that the events see the time at which they came.
  advanceClock(end);
  if (backgroundWork_ && backgroundWork_()) dirty_ = true;
  if (got) {
    handle(e);
    while (!quit_ && SDL_PollEvent(&e)) handle(e);
  }
  if (got || dirty_) updateCursor();
  if (drew && frameTimes_) {
    std::uint64_t stepUs = FrameTimeLog::micros(start, waitStart) + FrameTimeLog::micros(waitEnd, SDL_GetPerformanceCounter());
    frameTimes_->add(drawnAt, renderUs_, drawUs_, stepUs);
  }
}

void SdlWindowHost::advanceClock(std::optional<std::int64_t> end) {
  // A replay's wait moves the clock exactly to its end; the wall time past it is owed to the next.
  std::int64_t limit = end ? *end - runtime_.now() : kMaxStepMs;
  std::int64_t elapsed = clock_.step(SDL_GetTicks64(), limit, end.has_value());
  if (hidden_ && !end) return;  // no one can play: the time is not the game's
  std::optional<std::int64_t> timer = runtime_.nextTimer();  // a hidden clip's ticks draw nothing
  // Clips move only on a tick, tweens as time passes: the tree is walked only when a tick falls in.
  bool moving = elapsed > 0 && (runtime_.tweens().busy() ||
                                (runtime_.now() + elapsed >= runtime_.nextTickAt() && runtime_.showsMotion()));
  runtime_.advance(elapsed);
  if (runtime_.takeScriptsRan() || moving || (timer && *timer <= runtime_.now())) dirty_ = true;
}

StageView SdlWindowHost::windowView() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return StageView(library_.stage().width, library_.stage().height, w, h, canvas_->fit());
}

void SdlWindowHost::handle(const SDL_Event& e) {
  if (pointerEvents_.handle(e, runtime_.pointer(), windowView())) {
    // A move that nothing answers changes nothing seen (the cursor is no part of the frame).
    bool motion = e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERMOTION;
    if (runtime_.pointer().takeAnswered() || !motion) dirty_ = true;
    return;
  }
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
      setHidden(true);
      if (onBackground_) onBackground_();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setHidden(false);
      dirty_ = true;
      break;
    case SDL_MOUSEWHEEL: {
      int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      runtime_.pointer().wheel(notches);
      dirty_ = true;
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          pointerEvents_.forgetFinger();
          runtime_.pointer().leave();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setHidden(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
          setHidden(false);
          // The frame is there once the window is first shown.
          if (!placed_ && !fullscreen() && realDisplay()) keepOnScreen();
          placed_ = true;
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: updateRefresh(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (focused_ && onAway_) onAway_();
          break;
        default: break;
      }
      dirty_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      canvas_->dropTextures();
      dirty_ = true;
      break;
    case SDL_KEYDOWN: handleKey(e.key); break;
    case SDL_USEREVENT: dirty_ = true; break;
    default: break;
  }
}

void SdlWindowHost::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hidden && onAway_) onAway_();
}

void SdlWindowHost::handleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  switch (key.keysym.sym) {
    case SDLK_F11: setFullscreen(!fullscreen()); break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // The game's menu first; with no menu to open or close, Escape leaves full screen.
      if (!runtime_.keys().press(Key::Back) && fullscreen()) setFullscreen(false);
      dirty_ = true;
      break;
    default: break;
  }
}

void SdlWindowHost::updateCursor() {
  bool hand = runtime_.pointer().handCursor();
  if (hand == handShown_) return;
  handShown_ = hand;
  // If the wanted cursor could not be created, the current one stays.
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

void SdlWindowHost::updateRefresh() {
  SDL_DisplayMode mode{};
  pacer_.setRefresh(SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0);
}

void SdlWindowHost::render() { StagePainter::paint(runtime_.stage(), *canvas_, library_.stage().background); }

void SdlWindowHost::draw() {
  std::uint64_t start = SDL_GetPerformanceCounter();
  render();
  std::uint64_t rendered = SDL_GetPerformanceCounter();
  SDL_RenderPresent(renderer_);
  dirty_ = false;
  pacer_.drew(SDL_GetTicks64());
  renderUs_ = FrameTimeLog::micros(start, rendered);
  drawUs_ = FrameTimeLog::micros(start, SDL_GetPerformanceCounter());
}

void SdlWindowHost::drawAndRecord() {
  draw();
  // No wait happens outside the loop, so the drawing time also stands as the step time.
  if (frameTimes_) frameTimes_->add(runtime_.now(), renderUs_, drawUs_, drawUs_);
}

void SdlWindowHost::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  dirty_ = true;
}

bool SdlWindowHost::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool SdlWindowHost::savePng(const std::string& path) {
  render();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  // The pixels are read before presenting, because the back buffer's contents are not defined
  // afterwards.
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot.get(), path.c_str()) == 0;
  if (!ok) runtime_.trace("cannot save the window picture " + path + ": " + SDL_GetError());
  SDL_RenderPresent(renderer_);
  dirty_ = false;
  return ok;
}

}  // namespace tob
