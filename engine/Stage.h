#pragma once
// The top of the display tree: a fixed logical size, the root clip as its child, and the
// receiver of every pointer event that no object under the pointer takes.
#include "DisplayObject.h"

namespace tob {

class Stage : public DisplayObject {
 public:
  Stage(double width, double height) : width_(width), height_(height) {}
  std::string className() const override { return "Stage"; }
  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  // The stage takes every point on it.
  Rect ownRect() const override { return Rect::of(0, 0, width_, height_); }

 private:
  double width_, height_;
};

}  // namespace tob
