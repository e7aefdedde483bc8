#include "ImageHolder.h"

#include "ArtObject.h"

namespace tob {

namespace {
// A picture that owns its art, so the art lives exactly as long as whoever draws it.
class OwnedArt : public ArtObject {
 public:
  explicit OwnedArt(std::shared_ptr<const ArtDef> art) : ArtObject(*art), keep_(std::move(art)) {}

 private:
  std::shared_ptr<const ArtDef> keep_;
};
}  // namespace

void ImageHolder::show(std::shared_ptr<const ArtDef> art) {
  if (picture_) removeChild(picture_);
  picture_ = nullptr;
  art_ = std::move(art);
  if (!art_) return;
  auto p = std::make_shared<OwnedArt>(art_);
  p->x = art_->ox;
  p->y = art_->oy;
  addChild(p);
  picture_ = p.get();
}

void ImageHolder::setSize(double w, double h) {
  if (!art_ || !(art_->w > 0) || !(art_->h > 0)) return;
  scaleX = w / art_->w;
  scaleY = h / art_->h;
}

}  // namespace tob
