/*
 * Turns art into surfaces: the library gives the path, `source` the cached text and SDL_image the
 * pixels. A path whose reading or parsing fails enters `failed_`, and from then on `text` and
 * `rasterize` return null before they reach the disk.
 */
#include "platform/SvgRasterizer.h"

#include <SDL_image.h>

#include "engine/RegularFile.h"

namespace tob {

const std::string* SvgRasterizer::source(const ArtDef& art, const std::string& path) {
  if (auto it = sources_.find(path); it != sources_.end()) return &it->second;
  std::string error;
  auto text = RegularFile::read(path, kMaxSvgBytes, error);
  if (!text) {
    fail(art, path, error);
    return nullptr;
  }
  // The pointer outlasts later insertions into the map; it dies when `fail` erases the entry.
  return &(sources_[path] = std::move(*text));
}

void SvgRasterizer::fail(const ArtDef& art, const std::string& path, const std::string& why) {
  failed_.insert(path);
  sources_.erase(path);
  log_.trace("art '" + art.name + "': " + path + " " + why + "; it is not drawn");
}

const std::string* SvgRasterizer::text(const ArtDef& art) {
  std::string path = library_.path(art.file);
  return failed_.count(path) ? nullptr : source(art, path);
}

SurfacePtr SvgRasterizer::rasterizeText(const std::string& svg, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
  // The SVG loader leaves the stream open, so it is closed here.
  if (rw) SDL_RWclose(rw);
  return s;
}

SurfacePtr SvgRasterizer::rasterize(const ArtDef& art, int w, int h) {
  std::string path = library_.path(art.file);
  // An empty size returns here, or the null surface below would mark a good file as failed.
  if (failed_.count(path) || w <= 0 || h <= 0) return nullptr;
  const std::string* svg = source(art, path);
  if (!svg) return nullptr;
  SurfacePtr s = rasterizeText(*svg, w, h);
  if (!s) fail(art, path, std::string("is not a readable SVG (") + IMG_GetError() + ")");
  return s;
}

}  // namespace tob
