#pragma once
// Textures by key, least recently used first out once their pixels pass a memory cap. The cache
// owns its textures; a texture found or inserted stays valid until the next insert or clear.
#include <cstddef>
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

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return index_.size(); }
  std::size_t capBytes() const { return cap_; }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    std::size_t bytes;
  };
  std::size_t cap_, bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace tob
