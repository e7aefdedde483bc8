/*
 * Chains download, decoding and registration as memory art, and reports the outcome through
 * `done`: null with a reason, or the art with an empty text.
 */
#include "platform/web/WebPictureLoader.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/PictureDecoder.h"
#include "platform/MemoryImages.h"

namespace tob {

WebPictureLoader::WebPictureLoader(std::shared_ptr<HttpClient> http) : http_(std::move(http)) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SurfacePtr WebPictureLoader::decode(std::string_view bytes, std::string& error) {
  return PictureDecoder::decode(bytes, error);
}

void WebPictureLoader::load(const std::string& url, Done done) {
  HttpLimits limits;
  limits.maxBytes = kMaxBytes;
  // The lambda copies `url` and `done` and leaves `this` out, so the reply needs nothing from the
  // loader itself.
  http_->get(url, limits, [url, done = std::move(done)](const HttpResult& r) {
    if (!r.ok) return done(nullptr, r.error);
    std::string error;
    SurfacePtr picture = decode(r.body, error);
    if (!picture) return done(nullptr, error);
    auto art = MemoryImages::get().add(picture.get(), url);
    done(art, art ? "" : "cannot keep the picture");
  });
}

}  // namespace tob
