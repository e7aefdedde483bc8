/*
 * Copies pictures into one ARGB format, files them in a mutex-guarded map under generated names,
 * and hands out art whose deleter takes the entry out again. scaled() looks a picture up by that
 * name and resizes it through shrink(), which touches no shared state. The lock covers only the
 * map and the counter, so pixel work runs outside it.
 */
#include "platform/MemoryImages.h"

namespace tob {

MemoryImages& MemoryImages::get() {
  static MemoryImages images;
  return images;
}

std::shared_ptr<const ArtDef> MemoryImages::add(SDL_Surface* picture, const std::string& name) {
  if (!picture) return nullptr;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!rgba) return nullptr;
  auto* art = new ArtDef();
  art->name = name;
  art->w = rgba->w;
  art->h = rgba->h;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    art->file = std::string(kPrefix) + std::to_string(next_++);
    // rgba gives up the surface here, so its size had to be read above.
    pictures_[art->file] = std::shared_ptr<SDL_Surface>(rgba.release(), SdlSurfaceFree{});
  }
  // The picture goes with the art's last holder.
  return std::shared_ptr<const ArtDef>(art, [](const ArtDef* a) {
    MemoryImages::get().remove(a->file);
    delete a;
  });
}

SurfacePtr MemoryImages::shrink(SDL_Surface* source, int w, int h) {
  if (!source || w <= 0 || h <= 0) return nullptr;
  SurfacePtr step(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
  // Halving first, then one bilinear step: a straight bilinear shrink by a large factor skips pixels.
  while (step && (step->w >= 2 * w || step->h >= 2 * h)) {
    // A side is halved only while it is at least twice its target, so neither falls below it:
    // 1000x300 to 100x100 goes through 500x150, 250x150 and 125x150 before the last stretch.
    int hw = step->w >= 2 * w ? step->w / 2 : step->w, hh = step->h >= 2 * h ? step->h / 2 : step->h;
    SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, hw, hh, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!half || SDL_SoftStretchLinear(step.get(), nullptr, half.get(), nullptr) != 0) return nullptr;
    step = std::move(half);
  }
  if (!step) return nullptr;
  if (step->w == w && step->h == h) return step;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out || SDL_SoftStretchLinear(step.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
  return out;
}

void MemoryImages::remove(const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  pictures_.erase(file);
}

std::size_t MemoryImages::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pictures_.size();
}

SurfacePtr MemoryImages::scaled(const std::string& file, int w, int h) const {
  std::shared_ptr<SDL_Surface> source;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pictures_.find(file);
    if (it == pictures_.end()) return nullptr;
    // This shared pointer keeps the surface alive once the lock is gone, even if its art is
    // dropped during the stretch.
    source = it->second;
  }
  return shrink(source.get(), w, h);
}

}  // namespace tob
