#pragma once
// The more-games panel: ten tiles L0..L9 filled from the feed. On frame 1 it downloads the feed;
// once parsed, it draws the order of the entries, loads each tile's thumbnail (stretched to
// 132.75 x 132.75 in the tile's units) and makes the tile open its entry's link. Every failure
// is silent to the player: the tiles stay empty (a tile whose thumbnail fails still opens its
// link) and the trace log says why.
#include <memory>
#include <string>
#include <vector>

#include "FeedParser.h"
#include "engine/Clip.h"
#include "engine/HttpClient.h"

namespace tob::game {

class MoreGamesPanel : public Clip {
 public:
  static constexpr int kTiles = 10;                 // L0..L9
  static constexpr double kThumbnailSize = 132.75;  // a thumbnail's square, in the tile's units
  // Limits of the feed download (the picture loader has its own for thumbnails).
  static HttpLimits feedLimits();

  void onCreated() override;

  // The entry index shown on each tile, in tile order; empty until the feed has been parsed.
  const std::vector<int>& shuffledLetters() const { return shuffledLetters_; }
  // The thumbnail and link addresses read from the feed.
  const Feed& feed() const { return feed_; }
  // The set-up on a parsed feed: the order, the thumbnails and the tile handlers.
  void setUp(const Feed& feed);
  // A click on tile `name` ("L" + i): opens the link of its entry.
  void tileClick(const std::string& name);

 private:
  void frame1();
  void feedArrived(const HttpResult& r, const std::string& url);
  void fillTile(int i);

  std::vector<int> shuffledLetters_;
  Feed feed_;
  unsigned download_ = 0;  // the download whose answer is still wanted
};

}  // namespace tob::game
