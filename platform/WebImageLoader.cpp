/*
 * Loads a picture in two halves: a worker downloads and decodes it, then a callback posted to the
 * completion queue adds the pixels to MemoryImages and calls done.
 */
#include "platform/WebImageLoader.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/CurlTransfer.h"
#include "platform/PictureDecoder.h"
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
  return PictureDecoder::decode(bytes, error);
}

void WebImageLoader::load(const std::string& url, Done done) {
  CompletionQueue* queue = &completions_;
  HttpLimits limits = limits_;
  workers_.submit([url, limits, done = std::move(done), queue](const std::atomic<bool>& stopping) {
    HttpResult r = CurlTransfer::fetch(url, limits, stopping);
    // The pool is being destroyed: the result is dropped and done is not called.
    if (stopping) return;
    std::string error = r.error;
    // Shared by the copies of the posted callback; the last one to go frees the surface.
    std::shared_ptr<SDL_Surface> picture;
    if (r.ok) {
      SurfacePtr s = decode(r.body, error);
      if (s) picture.reset(s.release(), SdlSurfaceFree{});
    }
    queue->post([done, picture, error, url] {
      if (!picture) return done(nullptr, error);
      // Runs when the queue is emptied, not on the worker, so MemoryImages is not touched from
      // here.
      auto art = MemoryImages::get().add(picture.get(), url);
      done(art, art ? "" : "cannot keep the picture");
    });
  });
}

}  // namespace tob
