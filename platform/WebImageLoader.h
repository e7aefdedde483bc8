#pragma once
// Loads pictures from web addresses: downloaded with libcurl and decoded with SDL_image on
// worker threads, handed to the display thread as memory art (MemoryImages). A picture whose
// file is too large, whose size is past the cap or that is no PNG, JPEG, GIF or BMP fails.
// Decoded pictures are kept at most kKeptSide pixels on their longer side: thumbnails are
// shown small. Needs SDL (SdlSystem) for its whole life.
#include <cstddef>
#include <string_view>

#include "engine/HttpClient.h"
#include "engine/ImageLoader.h"
#include "platform/CompletionQueue.h"
#include "platform/SdlPtr.h"
#include "platform/WorkerPool.h"
#include "platform/PictureDecoder.h"

namespace tob {

class WebImageLoader : public ImageLoader {
 public:
  static constexpr std::size_t kThreads = 4;          // pictures loaded at once
  static constexpr std::size_t kMaxBytes = PictureDecoder::kMaxBytes;
  static constexpr int kMaxSide = PictureDecoder::kMaxSide;
  static constexpr int kKeptSide = PictureDecoder::kKeptSide;

  // Answers go to `completions`, which must outlive the loader.
  explicit WebImageLoader(CompletionQueue& completions, HttpLimits limits = defaultLimits());
  static HttpLimits defaultLimits();  // the download limits, with kMaxBytes

  void load(const std::string& url, Done done) override;
  std::size_t busy() const { return workers_.busy(); }  // pictures queued or loading

  // A downloaded file decoded (any thread), or null with the reason in `error`.
  static SurfacePtr decode(std::string_view bytes, std::string& error);

 private:
  CompletionQueue& completions_;
  HttpLimits limits_;
  WorkerPool workers_;
};

}  // namespace tob
