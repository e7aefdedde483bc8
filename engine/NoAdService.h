#pragma once
// The advertising service of a device that has none: not supported, and every call it gets
// raises AdError, as a missing service does.
#include "AdService.h"

namespace tob {

class NoAdService : public AdService {
 public:
  bool supported() const override { return false; }
  void init(const std::string&) override { fail(); }
  void setBannerVisible(bool) override { fail(); }
  void showBanner(BannerPlace) override { fail(); }
  void loadInterstitial(const std::string&, bool) override { fail(); }

 private:
  [[noreturn]] static void fail() { throw AdError("no advertising service on this device"); }
};

}  // namespace tob
