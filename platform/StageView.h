#pragma once
// How the logical stage fills an output of any size: stretched independently in width and
// height so that it covers the output exactly (no border).
#include "engine/Geometry.h"

namespace tob {

class StageView {
 public:
  // An output of 0 pixels (a minimised window) counts as 1.
  StageView(double stageWidth, double stageHeight, int outputWidth, int outputHeight);

  double scaleX() const { return sx_; }  // output pixels per stage unit
  double scaleY() const { return sy_; }
  double scale() const { return (sx_ + sy_) / 2; }  // the mean of both, for sizes that have no axis
  // An output pixel position to stage coordinates.
  Point toStage(double px, double py) const { return Point{px / sx_, py / sy_}; }
  // A position normalised to 0..1 over the output (touch) to stage coordinates.
  Point normalizedToStage(double nx, double ny) const { return Point{nx * w_, ny * h_}; }
  // Stage coordinates to output pixels.
  Matrix stageToOutput() const { return Matrix{sx_, 0, 0, sy_, 0, 0}; }

 private:
  double w_, h_, sx_, sy_;
};

}  // namespace tob
