#include "platform/web/WebPageHost.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL_image.h>
#include <emscripten/emscripten.h>

#include "engine/Renderer.h"
#include "platform/StagePainter.h"
#include "platform/StageView.h"

namespace {

// Tells the page that the game has drawn its first frame (the page takes its loading screen away).
EM_JS(void, tob_page_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

}  // namespace

namespace tob {

WebPageHost::WebPageHost(Runtime& runtime, const Library& library) : runtime_(runtime), library_(library) {
  // Keys reach the game only while the canvas has the focus: the browser's own keys keep working.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  // The page's style sizes the canvas; SDL follows it on every resize, at the screen's pixel density.
  window_ = SDL_CreateWindow("Tobrisen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 480,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot use the page's canvas: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot draw on the page's canvas: " + why);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) runtime_.trace(std::string("renderer: ") + info.name);
  canvas_ = std::make_unique<SdlCanvas>(renderer_, library, runtime_.log());
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (arrow_) SDL_SetCursor(arrow_);
  SDL_StopTextInput();
  // The browser's back action opens and closes the game's menu, as Escape does: one page of
  // history stands for the game, and going back from it comes to the canvas as Escape.
  emscripten_run_script(
      "history.pushState({tobrisen: 1}, '');"
      "window.addEventListener('popstate', function () {"
      "  history.pushState({tobrisen: 1}, '');"
      "  var c = document.getElementById('canvas');"
      "  if (c) c.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', code: 'Escape', keyCode: 27, bubbles: true}));"
      "});");
}

WebPageHost::~WebPageHost() {
  // The loop's callback holds a pointer to this host, so it stops before anything is freed. The
  // canvas then goes before the renderer it draws with.
  emscripten_cancel_main_loop();
  canvas_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WebPageHost::start() {
  // Without this the first step would count the time since SDL started, up to kMaxStepMs.
  lastTicks_ = SDL_GetTicks64();
  dirty_ = true;
  // 0 frames a second: the browser's animation frames pace the loop.
  emscripten_set_main_loop_arg([](void* host) { static_cast<WebPageHost*>(host)->step(); }, this, 0, false);
}

void WebPageHost::step() {
  // The clock moves first, so that the events see the time at which they came.
  std::uint64_t nowTicks = SDL_GetTicks64();
  auto elapsed = std::clamp<std::int64_t>(static_cast<std::int64_t>(nowTicks - lastTicks_), 0, kMaxStepMs);
  lastTicks_ = nowTicks;
  if (clockOwner_) {
    OwnedStep owned = clockOwner_();
    if (owned != OwnedStep::Unchanged) dirty_ = true;
    if (owned == OwnedStep::Released) clockOwner_ = nullptr;
  } else if (hidden_) {
    // A hidden tab gets no frames; the step that brings it back counts none of the time away.
  } else {
    std::optional<std::int64_t> timer = runtime_.nextTimer();  // a hidden clip's ticks draw nothing
    bool moving = runtime_.showsMotion();
    runtime_.advance(elapsed);
    if (runtime_.takeScriptsRan() || moving || (timer && *timer <= runtime_.now())) dirty_ = true;
  }
  if (backgroundWork_ && backgroundWork_()) dirty_ = true;
  pumpEvents();
  if (dirty_) updateCursor();
  if (dirty_ && !hidden_) draw();
}

void WebPageHost::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

StageView WebPageHost::windowView() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return StageView(library_.stage().width, library_.stage().height, w, h, canvas_->fit());
}

void WebPageHost::background() {
  if (onBackground_) onBackground_();
}

void WebPageHost::handle(const SDL_Event& e) {
  if (pointerEvents_.handle(e, runtime_.pointer(), windowView())) {
    dirty_ = true;
    return;
  }
  switch (e.type) {
    case SDL_APP_TERMINATING: background(); break;  // the page is being closed or reloaded
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          pointerEvents_.forgetFinger();
          runtime_.pointer().leave();
          break;
        case SDL_WINDOWEVENT_HIDDEN:
          hidden_ = true;
          background();
          if (onAway_) onAway_();
          break;
        case SDL_WINDOWEVENT_SHOWN:
          hidden_ = false;
          lastTicks_ = SDL_GetTicks64();
          break;
        default: break;
      }
      dirty_ = true;
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
        runtime_.keys().press(Key::Back);
        dirty_ = true;
      }
      break;
    case SDL_MOUSEWHEEL:
      runtime_.pointer().wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      dirty_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      canvas_->dropTextures();
      dirty_ = true;
      break;
    default: break;
  }
}

void WebPageHost::updateCursor() {
  bool hand = runtime_.pointer().handCursor();
  // handShown_ starts false, matching the arrow set in the constructor; SDL is called only on a
  // change.
  if (hand == handShown_) return;
  handShown_ = hand;
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

bool WebPageHost::savePng(const std::string& path) {
  StagePainter::paint(runtime_.stage(), *canvas_, library_.stage().background);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // Read before the frame ends: the browser may clear the canvas once it has shown it.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) runtime_.trace("cannot save the page's picture " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  SDL_RenderPresent(renderer_);
  dirty_ = false;
  return ok;
}

void WebPageHost::draw() {
  StagePainter::paint(runtime_.stage(), *canvas_, library_.stage().background);
  SDL_RenderPresent(renderer_);
  dirty_ = false;
  if (!drawn_) {
    drawn_ = true;
    tob_page_first_frame();
  }
}

}  // namespace tob
