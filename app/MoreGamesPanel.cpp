/*
 * Runs a chain of steps that starts when frame 1 plays: download, parse, shuffle, then fill the
 * tiles. The shuffled order is the shared state: filling a tile and clicking it both go through
 * it, so a picture and its link come from the same feed entry. Answers arrive later through
 * callbacks, which hold weak pointers and give up if the panel has gone or has no runtime.
 */
#include "MoreGamesPanel.h"

#include "ExternalLink.h"
#include "FeedShuffle.h"
#include "Services.h"
#include "engine/ImageHolder.h"
#include "engine/Runtime.h"

namespace tob::game {

HttpLimits MoreGamesPanel::feedLimits() {
  HttpLimits l;
  l.connectTimeoutMs = 5000;
  l.totalTimeoutMs = 15000;
  l.maxBytes = 256 * 1024;
  l.maxRedirects = 3;
  return l;
}

void MoreGamesPanel::onCreated() {
  addFrameScript(1, [this] { frame1(); });
}

void MoreGamesPanel::frame1() {
  stop();
  // With the order empty, tileClick ignores clicks until a new feed has been set up.
  shuffledLetters_.clear();
  const Services& s = Services::get();
  // Playing frame 1 again raises the number, so a late answer to an earlier download no longer
  // matches and is dropped.
  unsigned download = ++download_;
  if (!s.http) {
    runtime()->note("more games: no downloads here; the panel stays empty");
    return;
  }
  std::weak_ptr<DisplayObject> weak = self();
  std::string url = s.feedUrl;
  try {
    s.http->get(url, feedLimits(), [weak, download, url](const HttpResult& r) {
      auto me = std::dynamic_pointer_cast<MoreGamesPanel>(weak.lock());
      if (me && me->download_ == download && me->runtime()) me->feedArrived(r, url);
    });
  } catch (const std::exception& e) {
    runtime()->trace(std::string("more games: the feed download did not start: ") + e.what());
  }
}

void MoreGamesPanel::feedArrived(const HttpResult& r, const std::string& url) {
  if (!r.ok) {
    runtime()->trace("more games: feed " + url + ": " + r.error);
    return;
  }
  std::string error;
  auto feed = FeedParser::parse(r.body, error);
  if (!feed) {
    runtime()->trace("more games: feed " + url + ": " + error);
    return;
  }
  setUp(*feed);
}

void MoreGamesPanel::setUp(const Feed& feed) {
  feed_ = feed;
  Random& random = runtime()->random();
  // The order covers the thumbnails only; links may be fewer, which tileClick checks. With three
  // entries and the order 2, 0, 1, tile L0 shows entry 2, L1 entry 0 and L2 entry 1, while L3 to
  // L9 stay unfilled.
  shuffledLetters_ = FeedShuffle::order(static_cast<int>(feed_.thumbnails.size()), [&random] { return random.next(); });
  runtime()->note("more games: " + std::to_string(feed_.thumbnails.size()) + " entries");
  for (int i = 0; i < kTiles; ++i) fillTile(i);
}

void MoreGamesPanel::fillTile(int i) {
  std::string name = "L" + std::to_string(i);
  DisplayObject* tile = child(name);
  // Tiles past the feed's entries have nothing to show or open.
  if (!tile || i >= static_cast<int>(shuffledLetters_.size())) return;
  const std::string& address = feed_.thumbnails[static_cast<std::size_t>(shuffledLetters_[static_cast<std::size_t>(i)])];

  auto holder = std::make_shared<ImageHolder>();
  holder->setName("thumbnail");
  if (auto& images = Services::get().images) {
    // The picture may arrive after the holder or panel is gone, so the callback keeps neither
    // alive.
    std::weak_ptr<DisplayObject> weakHolder = holder;
    std::weak_ptr<DisplayObject> weakPanel = self();
    images->load(address, [weakHolder, weakPanel, address](std::shared_ptr<const ArtDef> art, const std::string& error) {
      auto h = std::dynamic_pointer_cast<ImageHolder>(weakHolder.lock());
      auto panel = weakPanel.lock();
      if (!h || !panel || !panel->runtime()) return;
      if (!art) {
        panel->runtime()->trace("more games: thumbnail " + address + ": " + error);
        return;
      }
      h->show(std::move(art));
      h->setSize(kThumbnailSize, kThumbnailSize);
    });
  } else {
    runtime()->trace("more games: no picture loader; thumbnail " + address + " not loaded");
  }

  // The tile takes the pointer for its picture, so moving onto the picture is no "out".
  tile->mouseChildren = false;
  // Set whether or not the picture loads, so the link does not depend on the thumbnail.
  tile->on(EventType::Click, [this, name](PointerEvent&) { tileClick(name); });
  tile->on(EventType::Over, [tile](PointerEvent&) { tile->alpha = 0.5; });
  tile->on(EventType::Out, [tile](PointerEvent&) { tile->alpha = 1; });
  holder->x = 0;
  holder->y = 0;
  tile->addChild(holder);
  tile->handCursor = true;
}

void MoreGamesPanel::tileClick(const std::string& name) {
  int i = -1;
  try {
    // "L7" gives 7. An empty name makes substr throw, and a name without a number makes stoi
    // throw; both end in the catch and open nothing.
    i = std::stoi(name.substr(1));
  } catch (const std::exception&) {
    return;
  }
  if (i < 0 || i >= static_cast<int>(shuffledLetters_.size())) return;
  auto entry = static_cast<std::size_t>(shuffledLetters_[static_cast<std::size_t>(i)]);
  if (entry >= feed_.links.size()) {
    runtime()->trace("more games: entry " + std::to_string(entry) + " has no link");
    return;
  }
  ExternalLink::open(*this, feed_.links[entry]);
}

}  // namespace tob::game
