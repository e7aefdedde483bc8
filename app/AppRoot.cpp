#include "AppRoot.h"

#include "StoreNotice.h"

#include "Services.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void AppRoot::onCreated() {
  auto& open = Services::get().openSettings;
  settings_ = std::make_unique<Settings>(open ? open() : nullptr);
  applySettings();
  if (auto& shape = Services::get().pictureShape) shape(settings_->keepShape());
  std::weak_ptr<DisplayObject> weak = self();
  runtime()->keys().setHandler([weak](Key key) {
    auto r = std::dynamic_pointer_cast<AppRoot>(weak.lock());
    return r && key == Key::Back && r->backKey();
  });
  addFrameScript(2, [this] { intro(); });
  addFrameScript(9, [this] { title(); });
  addFrameScript(16, [this] { instructions(); });
  addFrameScript(24, [this] { gamePage(); });
  addFrameScript(31, [this] { scoreScreen(); });
  adsAtConstruction();
}

// Gives null both when `o` has no runtime and when the runtime's root is of another class, so
// callers test the result.
AppRoot* AppRoot::of(const DisplayObject& o) {
  Runtime* rt = o.runtime();
  return rt ? dynamic_cast<AppRoot*>(rt->root()) : nullptr;
}

Clip* AppRoot::gameMc() const { return childAs<Clip>("gameMc"); }

void AppRoot::showScreen(const std::string& label) { gotoAndStop(label); }

void AppRoot::showOver(const std::shared_ptr<DisplayObject>& layer) { addChild(layer); }

void AppRoot::pictureShape(bool keep) {
  if (auto& apply = Services::get().pictureShape) apply(keep);
}

bool AppRoot::canFillScreen() const { return bool(Services::get().toggleFullscreen); }

void AppRoot::toggleFullScreen() {
  if (auto& toggle = Services::get().toggleFullscreen) toggle();
}

void AppRoot::intro() {
  stop();
  if (auto& setup = Services::get().stageSetup) setup();
  adsAtIntro();
  // The first launch shows the intro whole; from the second on a tap skips it.
  if (settings_->introSeen()) {
    std::weak_ptr<DisplayObject> weak = self();
    auto id = std::make_shared<ListenerId>(0);
    *id = runtime()->stage().on(EventType::Click, [weak, id](PointerEvent&) {
      auto r = std::dynamic_pointer_cast<AppRoot>(weak.lock());
      if (!r) return;
      r->runtime()->stage().off(*id);
      if (r->currentFrame() == 2) r->gotoAndStop("start");
    });
  } else {
    settings_->setIntroSeen();
  }
}

void AppRoot::title() {
  stop();
  Gamevar::WalkThrough_url = Services::get().walkthroughUrl;
  pressed_ = false;
  Gamevar::drawPalno(runtime()->random().next());
  connect("continuebtn", &AppRoot::playfn);
  connect("Playgame1", &AppRoot::playfn2);
  // Back on the title from a game, the old notice goes with the store it watched.
  if (notice_) removeChild(notice_.get());
  // The old store lets go of the save file (writing what waits, and its lock) before the file is
  // opened again: opened over it, this copy of the game would find the file held by itself and
  // play on unsaved.
  sharedA_.reset();
  sharedA_ = std::make_unique<SaveStore>(Services::get().openStore());
  notice_ = std::make_shared<StoreNotice>();
  addChild(notice_);
  notice_->watch(&sharedA_->backend());
  if (!sharedA_->hasSave()) {
    Gamevar::resets();
    applySettings();
    sharedA_->clear();
    if (auto* c = child("continuebtn")) c->visible = false;
  }
}

void AppRoot::raiseNotice() {
  if (notice_) moveToTop(notice_.get());
}

// The child is looked up on the frame showing now, so call this from the script of the frame that
// holds the button. A name that is not there is passed over.
void AppRoot::connect(const char* name, void (AppRoot::*handler)()) {
  if (auto* c = child(name)) c->on(EventType::Click, [this, handler](PointerEvent&) { (this->*handler)(); });
}

void AppRoot::closeDialog() {
  if (!pressed_) return;
  // The locked pointer keeps the dialog alive until removeChild returns, which matters because the
  // click that leads here can come from the dialog's own button.
  if (auto d = sclip_.lock()) removeChild(d.get());
}

// Reached from the title's button or the dialog's. The registry is restored before the move, so
// the next screens start from the saved progress.
void AppRoot::playfn() {
  closeDialog();
  sharedAfn();
  gotoAndStop("inst");
}

void AppRoot::applySettings() { Gamevar::effctsound = settings_->sound(); }

void AppRoot::newGame() {
  Gamevar::resets();
  applySettings();
  if (sharedA_) sharedA_->clear();
  gotoAndStop("inst");
}

void AppRoot::playfn1() {
  closeDialog();
  newGame();
}

void AppRoot::playfn2() {
  auto* cont = child("continuebtn");
  if (!cont || !cont->visible) return newGame();
  // A second tap while the dialog is open would stack a second dialog that nothing removes.
  if (pressed_ && !sclip_.expired()) return;
  auto dialog = runtime()->createByClass("Imgs");
  dialog->x = 555;
  dialog->y = 260;
  // The reference is weak, so once the dialog is destroyed the test above finds it expired and
  // lets a new one open.
  sclip_ = dialog;
  addChild(dialog);
  pressed_ = true;
}

void AppRoot::sharedAfn() {
  if (sharedA_) sharedA_->restore();
}

void AppRoot::backToTitle() {
  if (auto* screen = dynamic_cast<GameScreen*>(gameMc()); screen && !screen->ended()) {
    screen->closeMenu();
    screen->removel();
  }
  if (sharedA_) sharedA_->flush();
  gotoAndStop("start");
}

void AppRoot::away() {
  if (auto* screen = dynamic_cast<GameScreen*>(gameMc()); screen && !screen->ended()) screen->openMenu();
}

bool AppRoot::backKey() {
  auto* screen = dynamic_cast<GameScreen*>(gameMc());
  if (!screen || screen->ended()) return false;
  if (screen->paused())
    screen->closeMenu();
  else
    screen->openMenu();
  return true;
}

void AppRoot::holdAds(bool held) {
  for (TimerId t : {id_, firstAd_})
    if (t) runtime()->timers().hold(t, held);
}

void AppRoot::instructions() {
  stop();
  raiseNotice();
  Gamevar::stageIns = self();
  connect("Playgame2", &AppRoot::Playgame2fun);
  // While the card is up the board's play button would only look pressable: it shows once the
  // card has gone and input is free again.
  if (child("conshet"))
    if (auto* play = child("Playgame2")) play->visible = false;
}

void AppRoot::Playgame2fun() { gotoAndStop("gamepage"); }

void AppRoot::gamePage() {
  stop();
  raiseNotice();
  // The loading overlay stands on one of its two pictures; it never plays by itself (a hidden
  // clip that plays would wake the game every tick while the player only looks).
  if (Clip* o = overlay()) {
    o->stop();
    passTapsThrough(*o);
  }
  adsAtGamePage();
}

std::string AppRoot::scoreFor(int seconds) {
  if (seconds <= 0) return "";
  long long t = seconds;
  // Adding half the divisor first rounds halves up in whole numbers: 1800 seconds gives (24000000
  // + 1800) / 3600 = 6667. The 64-bit type keeps 2 * t from overflowing for large times.
  return std::to_string((2LL * 12000000 + t) / (2 * t));
}

// Aligns the score to the right, with frame 1 standing for digit 0: "6667" gives 1, 7, 7, 7, 8. A
// longer score keeps its first five digits and an empty one gives all zeros. The text must hold
// digits only.
std::array<int, 5> AppRoot::digitFrames(const std::string& score) {
  std::array<int, 5> frames{1, 1, 1, 1, 1};
  std::string shown = score.size() > 5 ? score.substr(0, 5) : score;
  std::size_t pad = 5 - shown.size();
  for (std::size_t k = 0; k < shown.size(); ++k) frames[pad + k] = shown[k] - '0' + 1;
  return frames;
}

void AppRoot::scoreScreen() {
  stop();
  raiseNotice();
  if (Clip* o = overlay()) passTapsThrough(*o);
  adsAtScore();
  score_ = scoreFor(Gamevar::timeCount);
  auto frames = digitFrames(score_);
  if (auto* display = child("scoremc"))
    for (int k = 0; k < 5; ++k)
      if (auto* digit = display->childAs<Clip>("L" + std::to_string(k + 1))) digit->gotoAndStop(frames[std::size_t(k)]);
  runtime()->sounds().stopAll();
}

// ---- advertising and push ----

bool AppRoot::guarded(const char* what, const std::function<void()>& call) {
  // The first handler can quote the reason; the second is needed for thrown values that are not a
  // std::exception.
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    if (runtime()) runtime()->trace(std::string("ads: ") + what + ": " + e.what() + " (ignored)");
  } catch (...) {
    if (runtime()) runtime()->trace(std::string("ads: ") + what + " failed (ignored)");
  }
  return false;
}

void AppRoot::adsAtConstruction() {
  // Starts true so that the first toggle, in `adsAtIntro`, makes it false and hides the banner.
  adIsVisible_ = true;
  auto& ads = Services::get().ads;
  if (!ads || !ads->supported()) return;
  guarded("init", [&] { ads->init(Services::get().bannerId); });
  // The service outlives roots (tests start many): a handler does nothing once its root is gone.
  std::weak_ptr<DisplayObject> weak = self();
  // Turns a member function into a callback that holds no strong reference; the lock keeps the
  // root alive while the member runs.
  auto handler = [weak](void (AppRoot::*fn)()) {
    return [weak, fn] {
      if (auto r = std::dynamic_pointer_cast<AppRoot>(weak.lock())) ((*r).*fn)();
    };
  };
  ads->on(AdEvent::FailedToReceive, handler(&AppRoot::onFailedReceiveAd));
  ads->on(AdEvent::Received, handler(&AppRoot::onReceiveAd));
  ads->on(AdEvent::ScreenPresented, handler(&AppRoot::onScreenPresented));
  ads->on(AdEvent::ScreenDismissed, handler(&AppRoot::onScreenDismissed));
}

void AppRoot::adsAtIntro() {
  toggleAdVisibility();
  const Services& s = Services::get();
  if (!s.push) {
    runtime()->note("push: no push service here; not registered");
    return;
  }
  try {
    s.push->init(s.pushAppId, s.pushProjectNumber, true);
  } catch (const std::exception& e) {
    runtime()->trace(std::string("push: registration failed: ") + e.what() + " (ignored)");
  }
}

void AppRoot::adsAtGamePage() { bannerAd(); }

void AppRoot::adsAtScore() { ad(); }

// The flag is inverted first because the service is told the new value. With no service, or when
// the call throws, it is put back.
void AppRoot::toggleAdVisibility() {
  adIsVisible_ = !adIsVisible_;
  auto& ads = Services::get().ads;
  bool shown = adIsVisible_;
  if (!ads || !guarded("banner visibility", [&] { ads->setBannerVisible(shown); })) adIsVisible_ = !adIsVisible_;
}

void AppRoot::bannerAd() {
  // The schedule starts once a run: back on the game page after the title screen, it goes on.
  if (!id_ || !runtime()->timers().active(id_)) {
    id_ = runtime()->every(kAdRepeatMs, *this, [this] { ad(); });
    firstAd_ = runtime()->after(kFirstAdMs, *this, [this] { ad(); });
  }
  showAdTopLeft();
}

void AppRoot::ad() {
  auto& ads = Services::get().ads;
  if (ads && ads->supported()) showInterstitialAd();
}

// The overlay goes up before the request, so an event raised during loadInterstitial can still
// hide it; in the other order it would be shown again afterwards.
void AppRoot::showInterstitialAd() {
  if (Clip* o = overlay()) {
    o->visible = true;
    o->gotoAndStop(1);
    o->x = 430;
    o->y = 240;
  }
  auto& ads = Services::get().ads;
  if (ads) guarded("full-screen advertisement", [&] { ads->loadInterstitial(Services::get().interstitialId, true); });
}

void AppRoot::showAdTopLeft() {
  auto& ads = Services::get().ads;
  if (ads) guarded("banner", [&] { ads->showBanner(BannerPlace::TopLeft); });
}

Clip* AppRoot::overlay() { return childAs<Clip>("gameMc1"); }

void AppRoot::passTapsThrough(Clip& overlay) {
  // The "Loading…" box only tells that an advertisement is coming: taps go through it to the
  // game, so it never holds the player's hand while the picture loads.
  overlay.mouseEnabled = false;
  overlay.mouseChildren = false;
}

// Hides the overlay and parks it on its last frame; the next request or presentation sends it back
// to frame 1.
void AppRoot::onFailedReceiveAd() {
  if (Clip* o = overlay()) {
    o->visible = false;
    o->gotoAndStop(o->lastFrame());
  }
}

void AppRoot::onReceiveAd() {
  if (Clip* o = overlay()) o->visible = false;
}

void AppRoot::onScreenPresented() {
  if (Clip* o = overlay()) {
    o->visible = true;
    o->x = 400;
    o->y = 240;
    o->gotoAndStop(1);
  }
}

void AppRoot::onScreenDismissed() {
  if (Clip* o = overlay()) {
    o->visible = false;
    o->gotoAndStop(o->lastFrame());
  }
}

}  // namespace tob::game
