#pragma once
// Textures by key, least recently used first out once their pixels pass a memory cap. The cache
// owns its textures; a texture found or inserted stays valid until the next insert or clear.
// Once frames are counted (nextFrame), the textures of the current and the previous frame stay
// even past the cap: a scene whose pictures need more than the cap would otherwise throw out its
// own textures and make them again every frame.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/SdlPtr.h"

namespace tob {

class TextureCache {
 public:
  explicit TextureCache(std::size_t capBytes) : cap_(capBytes) {}

  // The texture of `key` (now the most recently used), or null.
  SDL_Texture* find(const std::string& key);
  // Stores a texture of `bytes` pixels' memory under `key` and returns it. Older textures leave
  // while the total passes the cap; the newest always stays, however big.
  SDL_Texture* insert(const std::string& key, TexturePtr texture, std::size_t bytes);
  void clear();
  // A new frame begins: what was last found or inserted two frames ago or earlier may go again.
  void nextFrame() { ++frame_; }

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return index_.size(); }
  std::size_t capBytes() const { return cap_; }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    std::size_t bytes;
    std::uint64_t frame;  // last found or inserted
  };
  std::size_t cap_, bytes_ = 0;
  std::uint64_t frame_ = 0;  // 0: frames are not counted
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace tob
