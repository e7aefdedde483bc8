/*
 * Places advertisement clips on the runtime's stage and reports what happens to them as AdService
 * events, with loading imitated by timers. The stage owns the clips; the service holds weak
 * pointers and looks them up afresh for each use. Both advertisements share one flag that each
 * press on them sets and the following click reads. Calls to show, hide or load need init first,
 * and timers and listeners check a shared token so that they do nothing after the service is
 * destroyed.
 */
#include "HouseAdService.h"

#include "engine/Runtime.h"

namespace tob::game {

namespace {
constexpr const char* kBannerSymbol = "HouseBanner";
constexpr const char* kInterstitialSymbol = "HouseInterstitial";
}  // namespace

HouseAdService::HouseAdService(Runtime& runtime, std::shared_ptr<Browser> browser, std::string advertiserUrl)
    : runtime_(runtime), browser_(std::move(browser)), advertiserUrl_(std::move(advertiserUrl)) {}

HouseAdService::~HouseAdService() = default;

void HouseAdService::requireInit() const {
  if (!initialised_) throw AdError("the house advertising service is not initialised");
}

void HouseAdService::after(std::int64_t ms, std::function<void()> fn) {
  // Captures only a weak copy of the token: a strong one would keep it alive, and the check could
  // then never notice that the service is gone.
  std::weak_ptr<int> alive = alive_;
  runtime_.after(ms, runtime_.stage(), [alive, fn = std::move(fn)] {
    if (alive.lock()) fn();
  });
}

DisplayObject::Listener HouseAdService::guarded(DisplayObject::Listener fn) const {
  std::weak_ptr<int> alive = alive_;
  return [alive, fn = std::move(fn)](PointerEvent& e) {
    if (alive.lock()) fn(e);
  };
}

void HouseAdService::onArmedClick(DisplayObject& part, Clip& ad, std::int64_t* shownAt, std::function<void()> fn) {
  // Added once per advertisement, so two buttons on one card share it. The time is read through
  // the pointer at each press, so a banner shown again gets a new grace. Shown at 1000, a press at
  // 1599 is refused and one at 1600 counts, however late the release comes.
  if (!ad.hasListener(EventType::Press))
    ad.on(EventType::Press, guarded([this, shownAt](PointerEvent&) { pressArmed_ = runtime_.now() - *shownAt >= kGraceMs; }));
  part.on(EventType::Click, guarded([this, fn = std::move(fn)](PointerEvent& e) {
    // Stopped even when the press came too early, so a refused click does not travel on to
    // listeners further up.
    e.stopPropagation();
    if (pressArmed_) fn();
  }));
}

void HouseAdService::init(const std::string& bannerUnitId) {
  if (bannerUnitId.empty()) throw AdError("no banner ad unit");
  bannerId_ = bannerUnitId;
  initialised_ = true;
  runtime_.note("ads: house service started for banner unit " + bannerId_);
}

Clip* HouseAdService::banner() const {
  auto b = banner_.lock();
  // A clip that still exists but has left the stage counts as none.
  return b && b->onStage() ? dynamic_cast<Clip*>(b.get()) : nullptr;
}

Clip* HouseAdService::interstitial() const {
  auto i = interstitial_.lock();
  return i && i->onStage() ? dynamic_cast<Clip*>(i.get()) : nullptr;
}

void HouseAdService::setBannerVisible(bool visible) {
  requireInit();
  bannerVisible_ = visible;
  if (Clip* b = banner()) {
    // Only a change from hidden to visible restarts the grace; repeating the call on a visible
    // banner leaves its time alone.
    if (visible && !b->visible) bannerShownAt_ = runtime_.now();
    b->visible = visible;
  }
}

void HouseAdService::showBanner(BannerPlace place) {
  requireInit();
  if (!runtime_.library().symbol(kBannerSymbol)) {
    after(kBannerLoadMs, [this] { raise(AdEvent::FailedToReceive); });
    return;
  }
  Clip* b = banner();
  if (!b) {
    auto clip = runtime_.create(kBannerSymbol, nullptr, "houseBanner");
    onArmedClick(*clip, *clip, &bannerShownAt_, [this] { openAdvertiser(); });
    // Starts hidden so that the visibility test below sees a new banner as just appearing and
    // records its time.
    clip->visible = false;
    runtime_.stage().addChild(clip);
    banner_ = clip;
    b = clip.get();
  }
  // A new banner stays below a full-screen advertisement that covers the screen.
  if (Clip* i = interstitial()) runtime_.stage().moveToTop(i);
  const Stage& stage = runtime_.stage();
  bool center = place == BannerPlace::TopCenter || place == BannerPlace::BottomCenter;
  bool bottom = place == BannerPlace::BottomLeft || place == BannerPlace::BottomCenter;
  // On a stage 800 by 600, a bottom centre banner lands at x = (800 - 320) / 2 = 240 and y = 600 -
  // 50 = 550.
  b->x = center ? (stage.stageWidth() - kBannerWidth) / 2 : 0;
  b->y = bottom ? stage.stageHeight() - kBannerHeight : 0;
  bannerVisible_ = true;
  if (!b->visible) bannerShownAt_ = runtime_.now();
  b->visible = true;
  after(kBannerLoadMs, [this] { raise(AdEvent::Received); });
}

void HouseAdService::loadInterstitial(const std::string& unitId, bool showWhenLoaded) {
  requireInit();
  if (unitId.empty()) throw AdError("no full-screen ad unit");
  after(kInterstitialLoadMs, [this, showWhenLoaded] { interstitialLoaded(showWhenLoaded); });
}

void HouseAdService::interstitialLoaded(bool show) {
  if (!runtime_.library().symbol(kInterstitialSymbol)) {
    runtime_.trace("ads: no full-screen advertisement in the library");
    raise(AdEvent::FailedToReceive);
    return;
  }
  if (interstitial()) {
    raise(AdEvent::FailedToReceive);  // one is on screen already
    return;
  }
  raise(AdEvent::Received);
  // Checked a second time because a listener to the event just raised may have put an
  // advertisement up.
  if (!show || interstitial()) return;
  auto clip = runtime_.create(kInterstitialSymbol, nullptr, "houseInterstitial");
  interstitialShownAt_ = runtime_.now();
  if (auto* close = clip->child("closeBtn")) onArmedClick(*close, *clip, &interstitialShownAt_, [this] { closeInterstitial(); });
  if (auto* link = clip->child("linkbtn")) onArmedClick(*link, *clip, &interstitialShownAt_, [this] { openAdvertiser(); });
  runtime_.stage().addChild(clip);
  interstitial_ = clip;
  raise(AdEvent::ScreenPresented);
}

void HouseAdService::closeInterstitial() {
  Clip* i = interstitial();
  if (!i) return;
  i->removeFromParent();
  // Forgotten before the event is raised, so a listener that asks for the interstitial finds none.
  interstitial_.reset();
  raise(AdEvent::ScreenDismissed);
}

void HouseAdService::openAdvertiser() {
  if (browser_) browser_->open(advertiserUrl_);
}

}  // namespace tob::game
