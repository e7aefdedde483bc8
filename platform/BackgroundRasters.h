#pragma once
// SVG rasters made on a worker thread, for the window: while a picture's new size is made, the
// canvas draws it from a size it already has, so that a big picture growing or settling does
// not stall a frame for the whole rasterisation. Finished rasters wait for the display thread
// (take, at the start of a frame); `wake` is called on the worker as each one is done, so that
// the window draws again. A raster that fails is not asked for again here. A glow picture
// (GlowImage) is made there too, from a raster of its art: blurring a big picture's alpha takes
// longer than rasterising it.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/SdlPtr.h"
#include "platform/WorkerPool.h"

namespace tob {

struct ArtDef;

class BackgroundRasters {
 public:
  static constexpr std::size_t kInFlight = 4;  // asked for and not yet taken

  struct GlowSpec {
    bool inner;
    int radius;
    double strength;
  };
  struct Done {
    const ArtDef* art;
    std::string key;
    int w, h;
    SurfacePtr surface;  // null when it failed
    bool glow;           // a glow picture of the art at w x h, not the art itself
  };

  explicit BackgroundRasters(std::function<void()> wake);
  ~BackgroundRasters();  // waits for the raster being made; the others are dropped
  BackgroundRasters(const BackgroundRasters&) = delete;
  BackgroundRasters& operator=(const BackgroundRasters&) = delete;

  // Display thread. Asks for `svg` at w x h under `key`, unless it is being made already, has
  // failed, or kInFlight are on their way (then the caller asks again later); true while the key
  // is on its way.
  // With `glow`, the glow picture of that raster is made instead.
  bool request(const ArtDef& art, const std::string& key, const std::string& svg, int w, int h,
               const GlowSpec* glow = nullptr);
  bool failed(const std::string& key) const { return failed_.count(key) > 0; }
  // Display thread: the rasters finished since the last call.
  std::vector<Done> take();

 private:
  struct Finished {
    std::mutex mutex;
    std::vector<Done> done;
  };
  std::function<void()> wake_;
  std::shared_ptr<Finished> finished_ = std::make_shared<Finished>();
  std::unordered_set<std::string> inFlight_, failed_;
  WorkerPool workers_{1};  // last: stopped first
};

}  // namespace tob
