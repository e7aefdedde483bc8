#pragma once
// Holds a picture loaded at run time (from the network): empty until `show`, then one picture
// drawn from the holder's origin. The picture keeps its art alive. The holder never takes the
// pointer itself: the clip that holds it does.
#include <memory>

#include "DisplayObject.h"
#include "Symbol.h"

namespace tob {

class ImageHolder : public DisplayObject {
 public:
  std::string className() const override { return "ImageHolder"; }
  bool interactive() const override { return false; }

  // Shows `art` (replacing a picture shown before); null shows nothing.
  void show(std::shared_ptr<const ArtDef> art);
  bool loaded() const { return art_ != nullptr; }
  // Scales the holder so that its picture is `w` x `h` in the parent's units (stretching it).
  void setSize(double w, double h);

 private:
  std::shared_ptr<const ArtDef> art_;
  DisplayObject* picture_ = nullptr;
};

}  // namespace tob
