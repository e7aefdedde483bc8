// The more-games panel against a real HTTP server on 127.0.0.1: good and bad feeds, bad
// thumbnails, and links that must not be opened.
#include "ServicesFixture.h"
#include "TestPictures.h"

namespace {

using tobtest::LoopbackServer;

// Writes each pair as an mname followed by an murl, all siblings in one tracks element, so only
// their order ties a link to its thumbnail. Nothing is escaped, so the texts must not contain
// characters such as & or <.
std::string feedOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string x = "<?xml version=\"1.0\"?>\n<games>\n  <tracks>\n";
  for (const auto& [thumb, link] : entries) x += "    <mname>" + thumb + "</mname>\n    <murl>" + link + "</murl>\n";
  return x + "  </tracks>\n</games>\n";
}

// Each test sets its routes first, then calls showPanel() to start the download and settle() to
// have the answers handed over. Checks on tiles and thumbnails belong after settle().
class FeedDownload : public tobtest::ServicesFixture {
 protected:
  const std::string feedPath = "/games/walkthrough/android/acongra.xml";
  void serveFeed(const std::string& xml) { server.route(feedPath, LoopbackServer::Answer{200, xml, "", false, false}); }
  void servePicture(const std::string& path, std::string bytes) {
    server.route(path, LoopbackServer::Answer{200, std::move(bytes), "Content-Type: image/png\r\n", false, false});
  }
  // Tiles with a click handler (the ones that got an entry).
  int liveTiles() {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += tile(i).hasListener(tob::EventType::Click);
    return n;
  }
};

TEST_F(FeedDownload, AGoodFeedFillsTheTilesWithStretchedThumbnails) {
  std::vector<std::pair<std::string, std::string>> entries;
  // The pictures are 40 to 49 wide and 60 high, never square, so equal sides of 132.75 below show
  // that width and height are stretched separately.
  for (int k = 0; k < 10; ++k) {
    servePicture("/t" + std::to_string(k) + ".png", tobtest::pngOf(40 + k, 60));
    entries.push_back({server.url("/t" + std::to_string(k) + ".png"), "https://games.example/g" + std::to_string(k)});
  }
  serveFeed(feedOf(entries));
  showPanel();
  EXPECT_EQ(liveTiles(), 0);  // nothing until the answer is handed over
  ASSERT_TRUE(settle());
  EXPECT_EQ(liveTiles(), 10);
  for (int i = 0; i < 10; ++i) {
    auto* t = thumbnail(i);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->loaded()) << "tile " << i;
    // Measured in the tile's own coordinates, so x is 0 wherever the tile stands in the panel.
    tob::Rect b = t->bounds(&tile(i));
    EXPECT_NEAR(b.w, 132.75, 1e-6);
    EXPECT_NEAR(b.h, 132.75, 1e-6);
    EXPECT_NEAR(b.x, 0, 1e-6);
  }
  click(tile(3));
  ASSERT_EQ(browser->opened().size(), 1u);
  // Entries are dealt to the tiles in shuffled order: the number at index 3 says which feed entry
  // tile 3 shows, so entries[3] would usually be the wrong link to compare.
  auto entry = static_cast<std::size_t>(panel->shuffledLetters()[3]);
  EXPECT_EQ(browser->opened()[0], entries[entry].second);
}

TEST_F(FeedDownload, AFeedThatCannotBeUsedLeavesEveryTileEmptyAndInert) {
  struct Case {
    const char* name;
    LoopbackServer::Answer answer;
    const char* trace;
  };
  // 300 * 1024 is 307200 bytes, over the limit of 262144. It is served with and without a
  // Content-Length, since in the second case the size shows only as the body arrives.
  std::string big(300 * 1024, 'x');
  const Case cases[] = {
      {"malformed", {200, "<games><tracks><mname>http://a/x.png</mname></tracks>", "", false, false}, "not well-formed"},
      {"missing", {404, "gone", "", false, false}, "more games: feed"},
      {"no tracks", {200, "<games><other><mname>http://a/x.png</mname></other></games>", "", false, false}, "0 entries"},
      {"huge with length", {200, big, "", false, false}, "larger than 262144 bytes"},
      {"huge without length", {200, big, "", false, true}, "larger than 262144 bytes"},
      {"redirect loop", {302, "", "Location: /games/walkthrough/android/acongra.xml\r\n", false, false}, "redirects"},
      {"redirect to a file", {302, "", "Location: file:///etc/passwd\r\n", false, false}, "more games: feed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a trace left by an earlier case could satisfy the check; both oversized feeds
    // expect the same text.
    log.clear();
    server.route(feedPath, c.answer);
    showPanel();
    ASSERT_TRUE(settle());
    EXPECT_EQ(liveTiles(), 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(thumbnail(i), nullptr);
    EXPECT_TRUE(traced(c.trace)) << (log.lines().empty() ? "" : log.lines().back());
    panel->removeFromParent();
  }
  // Six cases ask for the feed once each, and the redirect loop asks four times, the first request
  // plus three redirects. The file: target adds no request here.
  EXPECT_EQ(server.requests(feedPath), 6 + 4);  // the loop stopped after three redirects
}

TEST_F(FeedDownload, AStalledServerTimesOutWithoutHoldingTheGame) {
  // A stalled route sends headers promising 100 bytes and then no body, so the client's total time
  // limit has to end the request.
  server.route("/slow.xml", LoopbackServer::Answer{200, "", "", true, false});
  tob::HttpLimits limits;
  limits.totalTimeoutMs = 300;
  std::optional<tob::HttpResult> result;
  // The callback writes to a local through a reference, so settle() must see the request finished
  // before the test returns. Its 5 seconds leave ample room for the 300 ms limit.
  http->get(server.url("/slow.xml"), limits, [&](const tob::HttpResult& r) { result = r; });
  EXPECT_FALSE(result);  // get() returns at once; the answer comes later
  ASSERT_TRUE(settle(std::chrono::seconds(5)));
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
}

TEST_F(FeedDownload, BadThumbnailsLeaveTheirTilesEmptyButStillOpenTheirLinks) {
  std::string bigPng = tobtest::pngOf(8, 8);
  // The zeros follow a complete 8x8 picture, so the file is refused for its size of over 3145728
  // bytes, not for its dimensions.
  bigPng += std::string(3u << 20, '\0');  // a picture file past 2 MB
  servePicture("/good.png", tobtest::pngOf(20, 20));
  // The first 40 bytes keep the PNG signature, so the file is recognised as a PNG and fails only
  // in decoding, unlike text.png, which is not recognised at all.
  servePicture("/broken.png", tobtest::pngOf(20, 20).substr(0, 40) + "the rest is lost");
  servePicture("/wide.png", tobtest::pngOf(2000, 10));
  servePicture("/heavy.png", bigPng);
  servePicture("/text.png", "<html>no picture here</html>");
  // Only entry 0 has a usable picture. No route exists for missing.png, so the server answers it
  // with 404.
  std::vector<std::pair<std::string, std::string>> entries = {
      {server.url("/good.png"), "https://games.example/good"},
      {server.url("/broken.png"), "https://games.example/broken"},
      {server.url("/wide.png"), "https://games.example/wide"},
      {server.url("/heavy.png"), "https://games.example/heavy"},
      {server.url("/missing.png"), "https://games.example/missing"},
      {server.url("/text.png"), "https://games.example/text"},
      {"file:///etc/passwd", "https://games.example/file"},
  };
  serveFeed(feedOf(entries));
  showPanel();
  ASSERT_TRUE(settle());
  EXPECT_EQ(liveTiles(), 7);
  for (int i = 0; i < 7; ++i) {
    // With seven entries, the first seven shuffled numbers must all lie in 0 to 6, or this index
    // would run past the list.
    auto entry = static_cast<std::size_t>(panel->shuffledLetters()[static_cast<std::size_t>(i)]);
    SCOPED_TRACE(entries[entry].second);
    ASSERT_NE(thumbnail(i), nullptr);
    EXPECT_EQ(thumbnail(i)->loaded(), entry == 0);
    // The marker becomes the last opened address, so a click that opens nothing leaves it there
    // and the comparison fails.
    browser->open("https://marker.example/");
    click(tile(i));
    EXPECT_EQ(browser->opened().back(), entries[entry].second);
  }
  EXPECT_TRUE(traced("past the limit of 1024x1024"));
  EXPECT_TRUE(traced("larger than 2097152 bytes"));
  EXPECT_TRUE(traced("cannot decode the png picture"));
  EXPECT_TRUE(traced("not a PNG, JPEG, GIF or BMP picture"));
  EXPECT_TRUE(traced("not an http or https address"));
}

TEST_F(FeedDownload, LinksWithOtherSchemesAreNeverOpened) {
  const std::vector<std::string> links = {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,hi",
                                          "/games/local", "ftp://games.example/x", "  https://games.example/ok"};
  std::vector<std::pair<std::string, std::string>> entries;
  // The thumbnail path has no route, so no picture loads, yet the tiles must still react to
  // clicks.
  for (const auto& l : links) entries.push_back({server.url("/none.png"), l});
  serveFeed(feedOf(entries));
  showPanel();
  ASSERT_TRUE(settle());
  // Every tile with an entry is clicked, so the shuffled order does not matter here.
  for (int i = 0; i < static_cast<int>(links.size()); ++i) click(tile(i));
  // The feed's blanks around a text are dropped, so only the last one is a web address.
  ASSERT_EQ(browser->opened().size(), 1u);
  EXPECT_EQ(browser->opened()[0], "https://games.example/ok");
  // Six links were clicked and one opened, so the other five must each leave one refusal in the
  // log, including "/games/local", which has no scheme at all.
  int refused = 0;
  for (const auto& l : log.lines()) refused += l.find("browser: refused") != std::string::npos;
  EXPECT_EQ(refused, 5);
}

}  // namespace
