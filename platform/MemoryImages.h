#pragma once
// Pictures decoded at run time (downloaded thumbnails), held in memory for the canvas. Each gets
// art whose file is "memory:" and a number; the canvas draws such art from here instead of from
// an SVG file. A picture stays while its art is held, and leaves with the last holder. One
// registry for the process, used on the display thread.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Symbol.h"
#include "platform/SdlPtr.h"

namespace tob {

class MemoryImages {
 public:
  static constexpr std::string_view kPrefix = "memory:";
  static MemoryImages& get();
  static bool isMemory(std::string_view file) { return file.substr(0, kPrefix.size()) == kPrefix; }

  // Keeps a copy of `picture` (any pixel format) and returns its art: its pixel size in units,
  // or null when it cannot be copied.
  std::shared_ptr<const ArtDef> add(SDL_Surface* picture, const std::string& name);
  // The picture of `file` stretched to `w` x `h` pixels (RGBA), or null when it is gone.
  SurfacePtr scaled(const std::string& file, int w, int h) const;
  std::size_t size() const;
  // `source` resized to `w` x `h` pixels (ARGB8888, smoothly), or null; any thread.
  static SurfacePtr shrink(SDL_Surface* source, int w, int h);

 private:
  void remove(const std::string& file);

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<SDL_Surface>> pictures_;
  std::size_t next_ = 1;
};

}  // namespace tob
