// The root drives the advertising service: construction, the intro's visibility toggle and push
// registration, the full-screen schedule of the game page (on the virtual clock), the loading
// overlay `gameMc1` following the four events, and errors swallowed.
#include "ServiceFakes.h"
#include "ShellFixture.h"

namespace {

using tob::AdEvent;
using tobtest::FakeAdService;

class AdSchedule : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    log.setSink([](const std::string&) {});
    auto& s = tob::game::Services::get();
    s.ads = ads;
    s.push = push;
  }
  void TearDown() override {
    auto& s = tob::game::Services::get();
    s.ads = tob::game::Services::defaults().ads;
    s.push.reset();
    ShellFixture::TearDown();
  }
  // Runs the shell to the game page; the clock then stands where the page opened.
  void toGamePage() {
    launch();
    toTitle();
    tapChild(*root().child("Playgame1"));
    root().gotoAndStop("gamepage");
    opened = rt->now();
  }
  tob::Clip& overlay() { return *root().childAs<tob::Clip>("gameMc1"); }
  void advanceTo(std::int64_t sinceOpened) { rt->advance(opened + sinceOpened - rt->now()); }

  std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>();
  std::shared_ptr<tobtest::FakePush> push = std::make_shared<tobtest::FakePush>();
  std::int64_t opened = 0;
};

TEST_F(AdSchedule, StartUpInitialisesTheServiceHidesTheBannerAndRegistersForPush) {
  launch();
  EXPECT_EQ(ads->inits, std::vector<std::string>{tob::game::Services::get().bannerId});
  toTitle();
  EXPECT_FALSE(root().adIsVisible());
  EXPECT_EQ(ads->visibility, std::vector<bool>{false});
  EXPECT_EQ(push->calls, std::vector<std::string>{tob::game::Services::get().pushAppId + "|" +
                                                  tob::game::Services::get().pushProjectNumber + "|true"});
}

TEST_F(AdSchedule, AnUnsupportedServiceIsNeverInitialisedAndItsTimersDoNothing) {
  ads->isSupported = false;
  toGamePage();
  EXPECT_TRUE(ads->inits.empty());
  advanceTo(440000);
  EXPECT_TRUE(ads->loads.empty());
  EXPECT_FALSE(overlay().visible);
  EXPECT_FALSE(overlay().playing());
  ads->fire(AdEvent::ScreenPresented);  // no handler was connected
  EXPECT_FALSE(overlay().visible);
}

TEST_F(AdSchedule, FullScreenRequestsComeAt5000And220000MsAfterTheGamePageOpens) {
  toGamePage();
  EXPECT_EQ(ads->banners, 1);
  EXPECT_NE(root().id(), 0u);
  const std::pair<std::int64_t, std::size_t> schedule[] = {
      {4999, 0}, {5000, 1}, {219999, 1}, {220000, 2}, {439999, 2}, {440000, 3}, {660000, 4}};
  for (const auto& [at, loads] : schedule) {
    advanceTo(at);
    EXPECT_EQ(ads->loads.size(), loads) << "at " << at << " ms";
  }
  EXPECT_EQ(ads->loads.front(), tob::game::Services::get().interstitialId + " show");
}

TEST_F(AdSchedule, TheRepeatingRequestKeepsFiringOnTheScoreScreen) {
  toGamePage();
  advanceTo(6000);
  ASSERT_EQ(ads->loads.size(), 1u);
  root().gotoAndStop("cong");
  EXPECT_EQ(ads->loads.size(), 2u);  // the score screen asks once when it opens
  EXPECT_TRUE(overlay().visible);
  advanceTo(220000);
  EXPECT_EQ(ads->loads.size(), 3u);
  advanceTo(440000);
  EXPECT_EQ(ads->loads.size(), 4u);
  EXPECT_EQ(root().currentLabel(), "cong");
}

TEST_F(AdSchedule, TheOverlayFollowsTheFourEvents) {
  toGamePage();
  struct Case {
    AdEvent event;
    bool visible;
    int frame;  // 0: the last frame
    double x, y;
  };
  const Case cases[] = {
      {AdEvent::FailedToReceive, false, 0, 430, 240},
      {AdEvent::Received, false, 1, 430, 240},
      {AdEvent::ScreenPresented, true, 1, 400, 240},
      {AdEvent::ScreenDismissed, false, 0, 430, 240},
  };
  for (const auto& c : cases) {
    root().showInterstitialAd();
    EXPECT_TRUE(overlay().visible);
    EXPECT_EQ(overlay().currentFrame(), 1);
    EXPECT_DOUBLE_EQ(overlay().x, 430);
    EXPECT_DOUBLE_EQ(overlay().y, 240);
    ads->fire(c.event);
    EXPECT_EQ(overlay().visible, c.visible) << static_cast<int>(c.event);
    EXPECT_EQ(overlay().currentFrame(), c.frame ? c.frame : overlay().lastFrame()) << static_cast<int>(c.event);
    EXPECT_DOUBLE_EQ(overlay().x, c.x);
    EXPECT_DOUBLE_EQ(overlay().y, c.y);
  }
}

TEST_F(AdSchedule, ErrorsFromTheServiceAreSwallowed) {
  ads->failCalls = true;
  toGamePage();
  EXPECT_TRUE(root().adIsVisible());  // the toggle failed, so the flag went back
  advanceTo(5000);
  // The load failed: the overlay stays as the request left it, and the game goes on.
  EXPECT_TRUE(overlay().visible);
  EXPECT_EQ(overlay().currentFrame(), 1);
  EXPECT_TRUE(log.contains("ads: full-screen advertisement: no fill (ignored)"));
  EXPECT_TRUE(log.contains("ads: banner visibility: visibility refused (ignored)"));
  EXPECT_EQ(root().currentLabel(), "gamepage");
}

TEST_F(AdSchedule, HandlersOfAGoneRootDoNothing) {
  launch();
  rt.reset();
  ads->fire(AdEvent::ScreenPresented);  // must not touch the freed root
  SUCCEED();
}

}  // namespace
