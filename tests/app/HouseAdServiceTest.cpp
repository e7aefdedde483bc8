// Our own advertising service as the shell sees it: the banner, the full-screen advertisement
// with its close button, and the events a real service raises, on the virtual clock.
#include "ServiceFakes.h"
#include "ShellFixture.h"
#include "app/HouseAdService.h"

namespace {

using tob::AdEvent;
using tob::game::HouseAdService;

// Runs a HouseAdService on a Runtime moved forward by hand and checks what it leaves behind: clips
// on the stage, events in the order raised, and pages the recording browser would open. SetUp
// builds the runtime first because both the browser's clock and the service use it, then
// subscribes to four events that land in one vector. HouseAdTaps adds a helper that brings up a
// fresh full-screen advertisement, so that its tests can time presses from the moment it appears.
class HouseAds : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    log.setSink([](const std::string&) {});
    rt = std::make_unique<tob::Runtime>(library, classes, sounds, log);
    browser = std::make_shared<tobtest::RecordingBrowser>(log);
    // The browser shares the runtime's clock, so its repeat window runs out through advance() and
    // not in real time.
    browser->setClock([this] { return rt->now(); });
    house = std::make_unique<HouseAdService>(*rt, browser, "https://tobrisen.example/games");
    for (auto e : {AdEvent::FailedToReceive, AdEvent::Received, AdEvent::ScreenPresented, AdEvent::ScreenDismissed})
      house->on(e, [this, e] { events.push_back(e); });
  }
  void TearDown() override {
    // A test may have moved the service out already; resetting the empty pointer then does
    // nothing.
    house.reset();
    ShellFixture::TearDown();
  }
  void tapStage(tob::DisplayObject& o) { tapChild(o); }

  std::shared_ptr<tobtest::RecordingBrowser> browser;
  std::unique_ptr<HouseAdService> house;
  std::vector<AdEvent> events;
};

TEST_F(HouseAds, CallsBeforeInitRaiseErrors) {
  EXPECT_THROW(house->setBannerVisible(false), tob::AdError);
  EXPECT_THROW(house->showBanner(tob::BannerPlace::TopLeft), tob::AdError);
  EXPECT_THROW(house->loadInterstitial("unit", true), tob::AdError);
  house->init("banner-unit");
  // After init the empty unit id alone is the reason for the error.
  EXPECT_THROW(house->loadInterstitial("", true), tob::AdError);
}

TEST_F(HouseAds, TheBannerStandsAtTheTopLeftAboveTheGameAndIsReceived) {
  rt->start();
  house->init("banner-unit");
  house->setBannerVisible(false);
  house->showBanner(tob::BannerPlace::TopLeft);
  tob::Clip* b = house->banner();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->parent(), &rt->stage());
  EXPECT_EQ(rt->stage().children().back().get(), b);
  EXPECT_TRUE(b->visible);  // showing a banner shows it
  tob::Rect r = b->bounds();
  EXPECT_DOUBLE_EQ(r.x, 0);
  EXPECT_DOUBLE_EQ(r.y, 0);
  EXPECT_NEAR(r.w, HouseAdService::kBannerWidth, 1);
  // The clip stands at once, but Received waits until the load time has passed.
  EXPECT_TRUE(events.empty());
  rt->advance(HouseAdService::kBannerLoadMs);
  EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::Received});
  house->setBannerVisible(false);
  EXPECT_FALSE(b->visible);
  b->visible = true;
  rt->advance(HouseAdService::kGraceMs);
  tapStage(*b);
  EXPECT_EQ(browser->opened, std::vector<std::string>{"https://tobrisen.example/games _blank"});
}

TEST_F(HouseAds, AFullScreenAdvertisementLoadsCoversTheScreenAndClosesWithItsButton) {
  rt->start();
  house->init("banner-unit");
  house->loadInterstitial("full-unit", true);
  // Stopping 1 ms short and then adding it pins the load time to the exact millisecond.
  rt->advance(HouseAdService::kInterstitialLoadMs - 1);
  EXPECT_EQ(house->interstitial(), nullptr);
  rt->advance(1);
  tob::Clip* ad = house->interstitial();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ((std::vector<AdEvent>{AdEvent::Received, AdEvent::ScreenPresented}), events);
  // It covers the stage: a tap anywhere lands on it, not on the game.
  EXPECT_TRUE(ad->contains(rt->pointer().targetAt({20, 460})));
  // A second one cannot load while this one is on screen.
  house->loadInterstitial("full-unit", true);
  // No other time passes before the close tap, so this wait must also outlast the grace time of
  // the advertisement on screen.
  rt->advance(HouseAdService::kInterstitialLoadMs);
  EXPECT_EQ(events.back(), AdEvent::FailedToReceive);
  tapStage(*ad->child("closeBtn"));
  EXPECT_EQ(house->interstitial(), nullptr);
  EXPECT_EQ(events.back(), AdEvent::ScreenDismissed);
  EXPECT_TRUE(browser->opened.empty());  // closing opens nothing
}

TEST_F(HouseAds, WithTheRootTheOverlayHidesOnItsLastFrameWhenTheAdvertisementCloses) {
  // Services shares ownership of its advertising service, so the fixture's pointer is emptied
  // here. The fixture's launch() would not do below: it replaces the runtime this service was
  // built on.
  auto keep = std::shared_ptr<HouseAdService>(std::move(house));
  tob::game::Services::get().ads = keep;
  rt->random().seed(3);
  rt->start();
  auto& r = root();
  toTitle();
  tapChild(*r.child("Playgame1"));
  r.gotoAndStop("gamepage");
  rt->advance(HouseAdService::kBannerLoadMs);
  ASSERT_NE(keep->banner(), nullptr);
  // Brings the time since the game page was entered to 5000 ms in total, whatever the banner's
  // load time is.
  rt->advance(5000 - HouseAdService::kBannerLoadMs);
  auto* overlay = r.childAs<tob::Clip>("gameMc1");
  EXPECT_TRUE(overlay->visible);  // loading
  rt->advance(HouseAdService::kInterstitialLoadMs);
  ASSERT_NE(keep->interstitial(), nullptr);
  EXPECT_DOUBLE_EQ(overlay->x, 400);
  rt->advance(HouseAdService::kGraceMs);
  tapChild(*keep->interstitial()->child("closeBtn"));
  EXPECT_FALSE(overlay->visible);
  EXPECT_EQ(overlay->currentFrame(), overlay->lastFrame());
  // Services outlives the test, so the default goes back; otherwise it would keep a service whose
  // runtime dies with the fixture.
  tob::game::Services::get().ads = tob::game::Services::defaults().ads;
}

// A full-screen advertisement that came up 0 ms ago, tapped by the test.
class HouseAdTaps : public HouseAds {
 protected:
  // Can be called repeatedly in one test, starting the runtime just once, but the previous
  // advertisement must be closed first or the new load fails. The reference is good only while the
  // advertisement is up.
  tob::Clip& present() {
    if (!rt->root()) rt->start();
    house->init("banner-unit");
    house->loadInterstitial("full-unit", true);
    rt->advance(HouseAdService::kInterstitialLoadMs);
    EXPECT_NE(house->interstitial(), nullptr);
    return *house->interstitial();
  }
  tob::Point centre(tob::DisplayObject& o) {
    tob::Rect b = o.bounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
};

TEST_F(HouseAdTaps, APressInTheFirst600MsIsNoClickOnAnyPartOfIt) {
  struct Case {
    std::int64_t pressAfter;
    bool acts;
  };
  // The limit is inclusive: a press at 599 ms does nothing, one at 600 ms acts.
  for (Case c : {Case{0, false}, Case{300, false}, Case{599, false}, Case{600, true}, Case{5000, true}}) {
    SCOPED_TRACE(c.pressAfter);
    browser->opened.clear();
    tob::Clip& ad = present();
    rt->advance(c.pressAfter);
    tapStage(*ad.child("linkbtn"));
    EXPECT_EQ(browser->opened.size(), c.acts ? 1u : 0u);
    tapStage(*ad.child("closeBtn"));
    EXPECT_EQ(house->interstitial() == nullptr, c.acts);
    // In the early cases the close tap was ignored, so the advertisement is removed directly to
    // let the next round load its own.
    if (house->interstitial()) house->closeInterstitial();
    // Without this pause the next round's link tap could count as a repeat of this one.
    rt->advance(tob::Browser::kRepeatMs);
  }
}

TEST_F(HouseAdTaps, APressThatBeganBeforeItAppearedIsNoClickOnIt) {
  rt->start();
  house->init("banner-unit");
  house->loadInterstitial("full-unit", true);
  rt->advance(HouseAdService::kInterstitialLoadMs - 1);
  tob::Point p{400, 400};  // where its link button will stand
  rt->pointer().move(p);
  rt->pointer().press(p);
  // The advertisement appears after 1 ms and is then exactly kGraceMs old, when a new press would
  // count. Only the early start of this press can explain that nothing opens.
  rt->advance(HouseAdService::kGraceMs + 1);
  ASSERT_NE(house->interstitial(), nullptr);
  rt->pointer().release(centre(*house->interstitial()->child("linkbtn")));
  EXPECT_TRUE(browser->opened.empty());
}

TEST_F(HouseAdTaps, OnlyTheLinkButtonOpensThePageAndABurstOfTapsOpensItOnce) {
  tob::Clip& ad = present();
  rt->advance(HouseAdService::kGraceMs);
  tapStage(*ad.child("adCard"));
  EXPECT_TRUE(browser->opened.empty()) << "the card itself is no link";
  tob::Rect close = ad.child("closeBtn")->bounds();
  EXPECT_GE(close.w, 44);
  EXPECT_GE(close.h, 44);
  // The taps fall at 0, 150, up to 1650 ms, and just one page opens for all twelve.
  for (int k = 0; k < 12; ++k) {
    tapStage(*ad.child("linkbtn"));
    rt->advance(150);
  }
  EXPECT_EQ(browser->opened.size(), 1u);
  rt->advance(tob::Browser::kRepeatMs);
  tapStage(*ad.child("linkbtn"));
  EXPECT_EQ(browser->opened.size(), 2u);
}

}  // namespace
