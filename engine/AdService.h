#pragma once
// An advertising service: a banner and full-screen (interstitial) advertisements, and four
// events. Calls that the service cannot carry out raise AdError; callers swallow it. Events
// arrive on the display thread, never from inside a call.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

namespace tob {

struct AdError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class AdEvent {
  FailedToReceive,  // an advertisement failed to load
  Received,         // an advertisement was received
  ScreenPresented,  // a full-screen advertisement now covers the screen
  ScreenDismissed,  // a full-screen advertisement was closed
};

// Where a banner stands on the screen.
enum class BannerPlace { TopLeft, TopCenter, BottomLeft, BottomCenter };

class AdService {
 public:
  using Listener = std::function<void()>;
  virtual ~AdService() = default;

  // Whether this device has the service at all.
  virtual bool supported() const = 0;
  // Starts the service with the banner's ad-unit identifier.
  virtual void init(const std::string& bannerUnitId) = 0;
  // Connects `fn` to an event, replacing what was connected before.
  void on(AdEvent event, Listener fn) { listeners_[static_cast<std::size_t>(event)] = std::move(fn); }
  // Shows or hides the banner. May raise AdError.
  virtual void setBannerVisible(bool visible) = 0;
  // Shows a standard banner at `place`. May raise AdError.
  virtual void showBanner(BannerPlace place) = 0;
  // Loads a full-screen advertisement for `unitId`, shown as soon as it has loaded when
  // `showWhenLoaded`. May raise AdError.
  virtual void loadInterstitial(const std::string& unitId, bool showWhenLoaded) = 0;

 protected:
  // Runs the listener of `event`, if any.
  void raise(AdEvent event) {
    Listener fn = listeners_[static_cast<std::size_t>(event)];  // a listener may reconnect
    if (fn) fn();
  }

 private:
  std::array<Listener, 4> listeners_;
};

}  // namespace tob
