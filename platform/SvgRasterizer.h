#pragma once
// Rasterises the library's SVG art at any pixel size (SDL_image's nanosvg). Each file is read
// once and kept in memory, so drawing never waits on the disk. A missing or unreadable file (or
// one that is no regular file, or past the budget) gives one trace line naming it, and nothing
// from then on.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Library.h"
#include "engine/TraceLog.h"
#include "platform/SdlPtr.h"

namespace tob {

class SvgRasterizer {
 public:
  // The budget of one picture: the time to rasterise an SVG grows with its size, and the largest
  // of the game's own is 60 KB. A file past it is refused, never drawn (4.5 MB took a minute).
  static constexpr std::size_t kMaxSvgBytes = 1u << 20;

  SvgRasterizer(const Library& library, TraceLog& log) : library_(library), log_(log) {}

  // The art at `w` x `h` pixels (the SVG keeps its aspect ratio inside that box), or null.
  SurfacePtr rasterize(const ArtDef& art, int w, int h);
  // The art's SVG text (read once), or null when it cannot be read.
  const std::string* text(const ArtDef& art);
  // SVG text at `w` x `h` pixels, or null; any thread.
  static SurfacePtr rasterizeText(const std::string& svg, int w, int h);
  // The art's file is known to be missing or unreadable.
  bool failed(const ArtDef& art) const { return failed_.count(library_.path(art.file)) > 0; }

 private:
  const std::string* source(const ArtDef& art, const std::string& path);
  void fail(const ArtDef& art, const std::string& path, const std::string& why);

  const Library& library_;
  TraceLog& log_;
  std::unordered_map<std::string, std::string> sources_;  // path -> SVG text
  std::unordered_set<std::string> failed_;                // paths
};

}  // namespace tob
