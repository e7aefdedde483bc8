#pragma once
// Loads pictures from web addresses in the browser version: downloaded through an HttpClient
// (the browser's fetch, so a host that does not allow this page gives a failed picture), then
// decoded with SDL_image on the page's thread and handed over as memory art (MemoryImages).
// The same limits as the desktop's loader: a file past kMaxBytes, a picture past kMaxSide or
// one that is no PNG, JPEG, GIF or BMP fails; pictures are kept at most kKeptSide pixels on
// their longer side.
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/HttpClient.h"
#include "engine/ImageLoader.h"
#include "platform/SdlPtr.h"
#include "platform/PictureDecoder.h"

namespace tob {

class WebPictureLoader : public ImageLoader {
 public:
  static constexpr std::size_t kMaxBytes = PictureDecoder::kMaxBytes;
  static constexpr int kMaxSide = PictureDecoder::kMaxSide;
  static constexpr int kKeptSide = PictureDecoder::kKeptSide;

  explicit WebPictureLoader(std::shared_ptr<HttpClient> http);

  void load(const std::string& url, Done done) override;

  // A downloaded file decoded, or null with the reason in `error`.
  static SurfacePtr decode(std::string_view bytes, std::string& error);

 private:
  std::shared_ptr<HttpClient> http_;
};

}  // namespace tob
