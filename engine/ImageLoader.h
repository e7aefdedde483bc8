#pragma once
// Pictures from web addresses, downloaded and decoded off the display thread, handed back as
// art that the canvas can draw.
#include <functional>
#include <memory>
#include <string>

#include "Symbol.h"

namespace tob {

class ImageLoader {
 public:
  // The art (drawn at its pixel size; its picture lives while the pointer does), or null with
  // the reason in `error`.
  using Done = std::function<void(std::shared_ptr<const ArtDef> art, const std::string& error)>;
  virtual ~ImageLoader() = default;
  // Starts loading `url`; `done` runs once on the display thread, never from inside load().
  virtual void load(const std::string& url, Done done) = 0;
};

}  // namespace tob
