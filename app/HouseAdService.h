#pragma once
// Our own advertising service, the desktop default: a banner for our games at the top left and
// full-screen advertisements drawn from the library (symbols HouseBanner and HouseInterstitial,
// whose button `closeBtn` closes it). They stand on the stage above the game, as a real
// service's views stand above the app, and the service raises its events as a real one does:
// received once an advertisement has "loaded" (a short time on the runtime's clock), covering
// the screen when the full-screen one shows, closed when the player closes it, failed when it
// cannot load (no art, or one already on screen). Tapping the banner, or the full-screen one's
// link button `linkbtn` (never its whole card), opens our page.
//
// An advertisement never takes a tap meant for the game: a press that began before it appeared
// is no click on it (the pointer's own rule), and neither is a press in its first kGraceMs.
//
// Showing a banner makes it visible, even after its visibility was set to false; setting the
// visibility acts on the banner shown.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/AdService.h"
#include "engine/Browser.h"
#include "engine/Clip.h"

namespace tob {
class Runtime;
}

namespace tob::game {

class HouseAdService : public AdService {
 public:
  static constexpr std::int64_t kBannerLoadMs = 400;         // until a banner is "received"
  static constexpr std::int64_t kInterstitialLoadMs = 1200;  // until a full-screen one has loaded
  static constexpr double kBannerWidth = 320, kBannerHeight = 50;  // a standard banner, in stage units
  static constexpr std::int64_t kGraceMs = 600;  // after it appears, an advertisement takes no press

  // `browser` (may be null) opens `advertiserUrl` when an advertisement is tapped.
  HouseAdService(Runtime& runtime, std::shared_ptr<Browser> browser, std::string advertiserUrl);
  ~HouseAdService() override;

  // The operations of AdService; calls before init raise AdError.
  bool supported() const override { return true; }
  void init(const std::string& bannerUnitId) override;
  void setBannerVisible(bool visible) override;
  void showBanner(BannerPlace place) override;
  void loadInterstitial(const std::string& unitId, bool showWhenLoaded) override;

  // The banner or the full-screen advertisement on the stage, or null.
  Clip* banner() const;
  Clip* interstitial() const;
  // Closes the full-screen advertisement as its close button does.
  void closeInterstitial();

 private:
  void requireInit() const;
  void after(std::int64_t ms, std::function<void()> fn);
  void interstitialLoaded(bool show);
  void openAdvertiser();
  // A pointer listener that does nothing once the service is gone.
  DisplayObject::Listener guarded(DisplayObject::Listener fn) const;
  // A click listener that acts only when the click's press came kGraceMs or more after `ad`
  // appeared (its time in `shownAt`).
  void onArmedClick(DisplayObject& part, Clip& ad, std::int64_t* shownAt, std::function<void()> fn);

  Runtime& runtime_;
  std::shared_ptr<Browser> browser_;
  std::string advertiserUrl_;
  std::string bannerId_;
  bool initialised_ = false;
  bool bannerVisible_ = true;
  std::weak_ptr<DisplayObject> banner_, interstitial_;
  std::int64_t bannerShownAt_ = 0, interstitialShownAt_ = 0;
  bool pressArmed_ = false;  // the last press on an advertisement came after its grace
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // timers do nothing once it is gone
};

}  // namespace tob::game
