// The more-games panel with downloads answered by hand: which tile shows which entry, what a
// click opens, and the hover opacity.
#include <set>

#include "ServiceFakes.h"
#include "ShellFixture.h"
#include "app/MoreGamesPanel.h"
#include "engine/ImageHolder.h"

namespace {

using tob::game::MoreGamesPanel;

// Entry k has the picture k.png and a link ending in k, so a tile that mixes two entries shows up
// as two different numbers.
std::string feedOf(int n, const std::string& thumb = "http://img.example/") {
  std::string x = "<games><tracks>";
  for (int k = 0; k < n; ++k)
    x += "<mname>" + thumb + std::to_string(k) + ".png</mname><murl>https://games.example/" + std::to_string(k) + "</murl>";
  return x + "</tracks></games>";
}

// The fakes must be in Services before the panel is created, because it asks for the feed on its
// first frame. When SetUp ends, one request is waiting in http, and each test decides how and when
// to answer it.
class Panel : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    log.setSink([](const std::string&) {});
    rt = std::make_unique<tob::Runtime>(library, classes, sounds, log);
    rt->random().seed(9);
    browser = std::make_shared<tobtest::RecordingBrowser>(log);
    auto& s = tob::game::Services::get();
    s.http = http;
    s.images = images;
    s.browser = browser;
    auto p = rt->create("MoreGamesPanel");
    rt->stage().addChild(p);
    panel = std::dynamic_pointer_cast<MoreGamesPanel>(p);
  }
  void TearDown() override {
    panel.reset();
    // Services is shared by all tests of the process, so the fakes are taken out again.
    auto& s = tob::game::Services::get();
    s.http.reset();
    s.images.reset();
    s.browser.reset();
    ShellFixture::TearDown();
  }
  tob::DisplayObject& tile(int i) { return *panel->child("L" + std::to_string(i)); }
  // Null when the tile has no thumbnail child, as a dynamic_cast of null gives null.
  tob::ImageHolder* thumbnail(int i) { return dynamic_cast<tob::ImageHolder*>(tile(i).child("thumbnail")); }
  bool live(int i) { return tile(i).hasListener(tob::EventType::Click); }
  // The link a click on tile i opens, or "" when it opens nothing.
  std::string clickOpens(int i) {
    // The list of opened links grows over the whole test, so its length is compared; the last link
    // alone could come from an earlier click. The browser records the address, a blank and the
    // target, hence the " _blank" in the expected values.
    std::size_t before = browser->opened.size();
    tapChild(tile(i));
    return browser->opened.size() > before ? browser->opened.back() : "";
  }

  std::shared_ptr<tobtest::FakeHttp> http = std::make_shared<tobtest::FakeHttp>();
  std::shared_ptr<tobtest::FakeImages> images = std::make_shared<tobtest::FakeImages>();
  std::shared_ptr<tobtest::RecordingBrowser> browser;
  std::shared_ptr<MoreGamesPanel> panel;
};

TEST_F(Panel, DownloadsTheFeedOnFrameOneAndStaysInertUntilItArrives) {
  ASSERT_EQ(http->pending.size(), 1u);
  EXPECT_EQ(http->pending[0].first, tob::game::Services::get().feedUrl);
  EXPECT_NE(http->pending[0].first.find("/games/walkthrough/android/acongra.xml"), std::string::npos);
  EXPECT_TRUE(panel->shuffledLetters().empty());
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(live(i));
  EXPECT_EQ(clickOpens(0), "");
}

TEST_F(Panel, OneEntryGoesToL0AndTheOtherTilesStayEmpty) {
  // The feed has to be answered first: only then are there picture requests for answerAll to
  // answer.
  http->answer(true, feedOf(1));
  images->answerAll();
  EXPECT_EQ(panel->shuffledLetters(), std::vector<int>{0});
  ASSERT_NE(thumbnail(0), nullptr);
  EXPECT_TRUE(thumbnail(0)->loaded());
  EXPECT_EQ(clickOpens(0), "https://games.example/0 _blank");
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(thumbnail(i), nullptr);
    EXPECT_FALSE(live(i));
    EXPECT_EQ(clickOpens(i), "");
  }
}

// Pictures are requested in tile order, so request i belongs to tile i, and shuffledLetters tells
// which entry that tile got. The clicks come before any picture is answered, so a link does not
// wait for its thumbnail. Ten different addresses in each set show that no entry is used twice.
TEST_F(Panel, TwelveEntriesShowTenDistinctOnesEachOpeningItsOwnLink) {
  http->answer(true, feedOf(12));
  ASSERT_EQ(images->pending.size(), 10u);
  std::set<std::string> thumbs, links;
  for (int i = 0; i < 10; ++i) {
    int entry = panel->shuffledLetters()[static_cast<std::size_t>(i)];
    EXPECT_EQ(images->pending[static_cast<std::size_t>(i)].first, "http://img.example/" + std::to_string(entry) + ".png");
    thumbs.insert(images->pending[static_cast<std::size_t>(i)].first);
    std::string link = clickOpens(i);
    EXPECT_EQ(link, "https://games.example/" + std::to_string(entry) + " _blank");
    links.insert(link);
  }
  EXPECT_EQ(thumbs.size(), 10u);
  EXPECT_EQ(links.size(), 10u);
  images->answerAll();
  for (int i = 0; i < 10; ++i) {
    // The fake picture is 50 x 40, yet both sides end at kThumbnailSize: width and height are
    // scaled separately and the proportions are not kept. Measuring in the tile's own coordinates
    // leaves out any scaling of the tile itself.
    tob::Rect b = thumbnail(i)->bounds(&tile(i));
    EXPECT_NEAR(b.w, MoreGamesPanel::kThumbnailSize, 1e-9);
    EXPECT_NEAR(b.h, MoreGamesPanel::kThumbnailSize, 1e-9);
  }
}

TEST_F(Panel, HoveringATileHalvesItsOpacityAndLeavingRestoresIt) {
  http->answer(true, feedOf(3));
  images->answerAll();
  tob::Rect b = tile(1).bounds();
  tob::Point centre{b.x + b.w / 2, b.y + b.h / 2};
  rt->pointer().move(centre);
  EXPECT_DOUBLE_EQ(tile(1).alpha, 0.5);
  EXPECT_TRUE(rt->pointer().handCursor());
  rt->pointer().move({centre.x + 20, centre.y + 20});  // still on the tile, over its picture
  EXPECT_DOUBLE_EQ(tile(1).alpha, 0.5);
  rt->pointer().move({b.x - 30, b.y - 30});
  EXPECT_DOUBLE_EQ(tile(1).alpha, 1);
  // A tile without an entry does not react.
  b = tile(5).bounds();
  rt->pointer().move({b.x + b.w / 2, b.y + b.h / 2});
  EXPECT_DOUBLE_EQ(tile(5).alpha, 1);
}

// The word "bad" in the address makes FakeImages answer with no picture and an error. The holder
// is still there but unloaded, and the click works because it depends on the entry alone.
TEST_F(Panel, AFailedThumbnailLeavesItsTileEmptyButClickable) {
  http->answer(true, feedOf(2, "http://bad.example/"));
  images->answerAll();
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(thumbnail(i), nullptr);
    EXPECT_FALSE(thumbnail(i)->loaded());
    EXPECT_NE(clickOpens(i), "");
  }
  EXPECT_TRUE(log.contains("more games: thumbnail http://bad.example/"));
}

// The answers are a failed download, a document that breaks off and a valid feed without entries.
TEST_F(Panel, AFailedOrBrokenFeedLeavesEveryTileInert) {
  const std::pair<bool, std::string> answers[] = {{false, ""}, {true, "<games><tracks>"}, {true, "<games/>"}};
  for (const auto& [ok, body] : answers) {
    http->answer(ok, body);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(live(i)) << body;
    EXPECT_TRUE(images->pending.empty());
    // A panel asks for its feed once, so each pass ends by replacing it. The new panel's request
    // is the one that the next pass answers.
    panel->removeFromParent();
    auto p = rt->create("MoreGamesPanel");
    rt->stage().addChild(p);
    panel = std::dynamic_pointer_cast<MoreGamesPanel>(p);
  }
}

// The expired pointer proves that the waiting download does not keep the panel alive. The late
// answer must then notice that the panel has gone and request no pictures.
TEST_F(Panel, AnAnswerForAPanelThatIsGoneDoesNothing) {
  std::weak_ptr<MoreGamesPanel> weak = panel;
  panel->removeFromParent();
  panel.reset();
  EXPECT_TRUE(weak.expired());
  http->answer(true, feedOf(3));
  EXPECT_TRUE(images->pending.empty());
}

}  // namespace
