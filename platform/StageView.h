#pragma once
// How the logical stage fills an output of any size: stretched independently in width and
// height so that it covers the output exactly (no border), as the game is meant to be seen; or,
// when the player keeps the picture's shape, scaled evenly to fit and centred, the edges left to
// be filled (PictureEdges).
#include "engine/Geometry.h"

namespace tob {

class StageView {
 public:
  enum class Fit { Fill, Keep };
  // An output of 0 pixels (a minimised window) counts as 1.
  StageView(double stageWidth, double stageHeight, int outputWidth, int outputHeight, Fit fit = Fit::Fill);

  double scaleX() const { return sx_; }  // output pixels per stage unit
  double scaleY() const { return sy_; }
  double scale() const { return (sx_ + sy_) / 2; }  // the mean of both, for sizes that have no axis
  Fit fit() const { return fit_; }
  // Where the stage lies on the output, in output pixels (all of it when filling).
  Rect picture() const { return Rect::of(ox_, oy_, w_ * sx_, h_ * sy_); }
  // The output shows more than the stage (edges to fill).
  bool hasEdges() const { return ox_ > 0.5 || oy_ > 0.5; }
  // An output pixel position to stage coordinates (off the stage in the edges).
  Point toStage(double px, double py) const { return Point{(px - ox_) / sx_, (py - oy_) / sy_}; }
  // A position normalised to 0..1 over the output (touch) to stage coordinates.
  Point normalizedToStage(double nx, double ny) const { return toStage(nx * outW_, ny * outH_); }
  // Stage coordinates to output pixels.
  Matrix stageToOutput() const { return Matrix{sx_, 0, 0, sy_, ox_, oy_}; }

 private:
  double w_, h_, outW_, outH_, sx_, sy_, ox_ = 0, oy_ = 0;
  Fit fit_;
};

}  // namespace tob
