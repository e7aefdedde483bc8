/*
 * Draws pictures on worker threads and hands them over through a shared, locked list. request
 * queues a job, the worker adds its result and calls wake, and take collects the results for the
 * caller.
 */
#include "platform/BackgroundRasters.h"

#include <optional>

#include "platform/GlowImage.h"
#include "platform/SvgRasterizer.h"

namespace tob {

BackgroundRasters::BackgroundRasters(std::function<void()> wake) : wake_(std::move(wake)) {}

BackgroundRasters::~BackgroundRasters() = default;

bool BackgroundRasters::request(const ArtDef& art, const std::string& key, const std::string& svg, int w, int h,
                                const GlowSpec* glow) {
  // A key stays in flight until take collects it, so finished but uncollected pictures still count
  // towards the limit. A failed key is refused from then on.
  if (inFlight_.count(key)) return true;
  if (failed_.count(key) || inFlight_.size() >= kInFlight) return false;
  inFlight_.insert(key);
  // The job keeps its own share of the result list, so it does not reach through this object.
  std::shared_ptr<Finished> finished = finished_;
  std::function<void()> wake = wake_;
  const ArtDef* picture = &art;
  std::optional<GlowSpec> spec;
  if (glow) spec = *glow;
  workers_.submit([finished, wake, picture, key, svg, w, h, spec](const std::atomic<bool>& stopping) {
    SurfacePtr s = SvgRasterizer::rasterizeText(svg, w, h);
    if (s && spec && !stopping)
      s = spec->inner ? GlowImage::inner(s.get(), spec->radius, spec->strength)
                      : GlowImage::outer(s.get(), spec->radius, spec->strength);
    if (stopping) return;
    {
      std::lock_guard<std::mutex> lock(finished->mutex);
      finished->done.push_back(Done{picture, key, w, h, std::move(s), spec.has_value()});
    }
    if (wake) wake();
  });
  return true;
}

std::vector<BackgroundRasters::Done> BackgroundRasters::take() {
  std::vector<Done> done;
  {
    std::lock_guard<std::mutex> lock(finished_->mutex);
    done.swap(finished_->done);
  }
  // A null surface marks a failure.
  for (const Done& d : done) {
    inFlight_.erase(d.key);
    if (!d.surface) failed_.insert(d.key);
  }
  return done;
}

}  // namespace tob
