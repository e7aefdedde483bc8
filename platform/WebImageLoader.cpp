#include "platform/WebImageLoader.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/CurlTransfer.h"
#include "platform/ImageHeader.h"
#include "platform/MemoryImages.h"

namespace tob {

HttpLimits WebImageLoader::defaultLimits() {
  HttpLimits l;
  l.maxBytes = kMaxBytes;
  return l;
}

WebImageLoader::WebImageLoader(CompletionQueue& completions, HttpLimits limits)
    : completions_(completions), limits_(limits), workers_(kThreads) {
  CurlTransfer::globalInit();
  // The decoders start here, on the display thread, not lazily on the workers.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SurfacePtr WebImageLoader::decode(std::string_view bytes, std::string& error) {
  auto header = ImageHeader::read(bytes);
  if (!header) {
    error = "not a PNG, JPEG, GIF or BMP picture";
    return nullptr;
  }
  if (header->width <= 0 || header->height <= 0 || header->width > kMaxSide || header->height > kMaxSide) {
    error = "picture of " + std::to_string(header->width) + "x" + std::to_string(header->height) +
            " pixels is past the limit of " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr s(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!s) {
    error = std::string("cannot decode the ") + header->format + " picture (" + IMG_GetError() + ")";
    return nullptr;
  }
  if (s->w > kMaxSide || s->h > kMaxSide) {
    error = "decoded picture is past the size limit";
    return nullptr;
  }
  double k = std::min(1.0, double(kKeptSide) / std::max(s->w, s->h));
  int w = std::max(1, int(std::lround(s->w * k))), h = std::max(1, int(std::lround(s->h * k)));
  SurfacePtr kept = MemoryImages::shrink(s.get(), w, h);
  if (!kept) error = std::string("cannot convert the picture (") + SDL_GetError() + ")";
  return kept;
}

void WebImageLoader::load(const std::string& url, Done done) {
  CompletionQueue* queue = &completions_;
  HttpLimits limits = limits_;
  workers_.submit([url, limits, done = std::move(done), queue](const std::atomic<bool>& stopping) {
    HttpResult r = CurlTransfer::fetch(url, limits, stopping);
    if (stopping) return;
    std::string error = r.error;
    std::shared_ptr<SDL_Surface> picture;
    if (r.ok) {
      SurfacePtr s = decode(r.body, error);
      if (s) picture.reset(s.release(), SdlSurfaceFree{});
    }
    queue->post([done, picture, error, url] {
      if (!picture) return done(nullptr, error);
      auto art = MemoryImages::get().add(picture.get(), url);
      done(art, art ? "" : "cannot keep the picture");
    });
  });
}

}  // namespace tob
