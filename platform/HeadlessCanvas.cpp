/*
 * Lets an SDL canvas draw through a software renderer into a surface in memory, which can then be
 * saved or sampled. The surface, renderer and canvas each depend on the one before, so they are
 * made in that order and released in reverse. Both ways of reading the picture flush the renderer
 * first, since SDL may still hold queued drawing commands.
 */
#include "platform/HeadlessCanvas.h"

#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

namespace tob {

HeadlessCanvas::HeadlessCanvas(int width, int height, const Library& library, TraceLog& log)
    : log_(log), surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) throw std::runtime_error(std::string("cannot make a picture to draw on: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (!renderer_) throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
  canvas_ = std::make_unique<SdlCanvas>(renderer_, library, log);
}

HeadlessCanvas::~HeadlessCanvas() {
  // The canvas goes while its renderer still exists; the surface is a member and is freed only
  // after this body.
  canvas_.reset();
  SDL_DestroyRenderer(renderer_);
}

int HeadlessCanvas::width() const { return surface_->w; }
int HeadlessCanvas::height() const { return surface_->h; }

bool HeadlessCanvas::savePng(const std::string& path) {
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
    log_.trace("cannot save the picture " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::uint32_t HeadlessCanvas::pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  SDL_RenderFlush(renderer_);
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  std::uint32_t argb = 0;
  // ARGB8888 is a native 32-bit value, so copying four bytes gives 0xAARRGGBB in either byte
  // order; the mask then drops the alpha.
  std::memcpy(&argb, row + x * 4, 4);
  return argb & 0xffffff;
}

}  // namespace tob
