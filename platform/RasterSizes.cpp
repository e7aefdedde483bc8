/*
 * Notes for each raster key since when it has been wanted without a gap, and for each picture
 * since when it has been shown; comparing the two tells a settled size from one in flux. It also
 * lists the rasters made for each picture, from which nearest() offers a substitute. Pictures are
 * known by the address of their ArtDef, and no pixels are held here.
 */
#include "platform/RasterSizes.h"

#include <algorithm>
#include <cmath>

namespace tob {

void RasterSizes::nextFrame() {
  ++frame_;
  // Sizes not wanted lately are forgotten, so that the table stays small.
  if (wanted_.size() > 4096) {
    for (auto it = wanted_.begin(); it != wanted_.end();)
      it = it->second.frame + 1 < frame_ ? wanted_.erase(it) : std::next(it);
  }
}

bool RasterSizes::changing(const ArtDef& art, const std::string& key) {
  Picture& p = pictures_[&art];
  if (p.frame + 1 < frame_) p.appeared = frame_;  // not drawn in the frame before: appearing
  p.frame = frame_;
  Wanted& w = wanted_[key];
  if (w.frame + 1 < frame_) w.since = frame_;
  w.frame = frame_;
  // A size wanted since frame 10 counts as held from frame 17 on, as 17 - 10 + 1 = 8.
  bool held = frame_ - w.since + 1 >= kSettleFrames;
  return w.since != p.appeared && !held;
}

const std::string* RasterSizes::nearest(const ArtDef& art, int w, bool inBand, int* madeW, int* madeH) const {
  auto it = pictures_.find(&art);
  if (it == pictures_.end() || w <= 0) return nullptr;
  const Raster* best = nullptr;
  double bestOff = 0;
  for (const Raster& r : it->second.rasters) {
    double ratio = double(r.w) / w;
    if (inBand && (ratio < 0.9 || ratio > std::sqrt(2.0) + 1e-9)) continue;
    // The logarithm weighs both directions alike: half and double the width are equally far off.
    double off = std::abs(std::log(ratio));
    if (!best || off < bestOff) best = &r, bestOff = off;
  }
  if (!best) return nullptr;
  *madeW = best->w;
  *madeH = best->h;
  return &best->key;
}

void RasterSizes::made(const ArtDef& art, int w, int h, const std::string& key) {
  std::vector<Raster>& rasters = pictures_[&art].rasters;
  // Dropping an earlier entry first keeps a key listed once and moves it to the newest place.
  forget(art, key);
  if (rasters.size() >= kRastersKept) rasters.erase(rasters.begin());
  rasters.push_back(Raster{w, h, key});
}

void RasterSizes::forget(const ArtDef& art, std::string key) {
  auto it = pictures_.find(&art);
  if (it == pictures_.end()) return;
  auto& rasters = it->second.rasters;
  rasters.erase(std::remove_if(rasters.begin(), rasters.end(), [&](const Raster& r) { return r.key == key; }), rasters.end());
}

double RasterSizes::coarseScale(double k) {
  if (!(k > 0)) return 1.0 / 16;
  // Rounds the exponent up to a half: k = 1.2 has a log2 of about 0.263, doubled 0.526, rounded up
  // 1, so the result is 2^0.5, about 1.414.
  return std::exp2(std::ceil(2 * std::log2(k) - 1e-6) / 2);
}

}  // namespace tob
