/*
 * Pairs a recency list with a map of iterators into it, so that finding, promoting and evicting
 * need no search.
 */
#include "platform/TextureCache.h"

namespace tob {

SDL_Texture* TextureCache::find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Relinks the node without moving it, so the iterator in index_ stays valid.
  order_.splice(order_.begin(), order_, it->second);
  it->second->frame = frame_;
  return it->second->texture.get();
}

SDL_Texture* TextureCache::insert(const std::string& key, TexturePtr texture, std::size_t bytes) {
  if (auto it = index_.find(key); it != index_.end()) {
    bytes_ -= it->second->bytes;
    order_.erase(it->second);
    index_.erase(it);
  }
  order_.push_front(Entry{key, std::move(texture), bytes, frame_});
  index_[key] = order_.begin();
  bytes_ += bytes;
  // In frame 10, an entry last used in frame 8 may go (8 + 1 < 10); one from frame 9 stays.
  while (bytes_ > cap_ && order_.size() > 1 && (frame_ == 0 || order_.back().frame + 1 < frame_)) {
    Entry& last = order_.back();
    bytes_ -= last.bytes;
    index_.erase(last.key);
    order_.pop_back();
  }
  return order_.front().texture.get();
}

void TextureCache::clear() {
  index_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace tob
