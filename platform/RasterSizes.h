#pragma once
// Which raster a picture is drawn from while its shown size keeps changing (a scale tween), so
// that a tween does not rasterise the SVG again every frame. A size that a picture took on
// after it appeared, wanted for fewer than kSettleFrames frames running, is "changing": the
// canvas draws it from the nearest raster of that picture already made (from a tenth smaller to
// a factor √2 larger), else from one on a coarse ladder of scales (steps of √2, stretched down).
// The size a picture appears at, and a size held for kSettleFrames frames, get their own raster.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tob {

struct ArtDef;

class RasterSizes {
 public:
  static constexpr int kSettleFrames = 8;
  static constexpr std::size_t kRastersKept = 8;  // rasters of one picture remembered

  // Call once per frame, before its first picture.
  void nextFrame();
  // Counts `key` (the picture at its exact raster size) as wanted in this frame, and tells
  // whether that size is changing. A picture counts as appearing when it was not drawn in the
  // frame before.
  bool changing(const ArtDef& art, const std::string& key);
  // The key of the raster of `art` made nearest to `w` pixels wide (nullptr when there is none),
  // and its size; `inBand`: only one within the band above.
  const std::string* nearest(const ArtDef& art, int w, bool inBand, int* madeW, int* madeH) const;
  // A raster of `art` of w x h pixels was made under `key` / has gone from the textures.
  void made(const ArtDef& art, int w, int h, const std::string& key);
  void forget(const ArtDef& art, std::string key);  // a copy: `key` may be one of its own
  // The coarse ladder: `k` rounded up to a power of √2.
  static double coarseScale(double k);

 private:
  struct Wanted {
    std::uint64_t frame = 0;  // last wanted
    std::uint64_t since = 0;  // wanted in every frame since
  };
  struct Raster {
    int w, h;
    std::string key;
  };
  struct Picture {
    std::uint64_t frame = 0;     // last drawn
    std::uint64_t appeared = 0;  // drawn in every frame since
    std::vector<Raster> rasters;  // oldest first
  };
  std::uint64_t frame_ = 1;
  std::unordered_map<std::string, Wanted> wanted_;
  std::unordered_map<const ArtDef*, Picture> pictures_;
};

}  // namespace tob
