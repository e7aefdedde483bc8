#pragma once
// A picture from the library: a leaf that draws one piece of art.
#include "DisplayObject.h"
#include "Symbol.h"

namespace tob {

class ArtObject : public DisplayObject {
 public:
  explicit ArtObject(const ArtDef& art) : art_(&art) {}
  std::string className() const override { return "Art"; }
  const ArtDef& art() const { return *art_; }
  Rect ownRect() const override { return Rect::of(-art_->ox, -art_->oy, art_->w, art_->h); }
  bool hitsOwn(Point p) const override { return art_->hit && ownRect().contains(p); }
  bool interactive() const override { return false; }

 private:
  const ArtDef* art_;
};

}  // namespace tob
