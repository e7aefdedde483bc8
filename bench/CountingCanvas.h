#pragma once
// A canvas that draws nothing and counts what it is asked to draw.
#include "engine/Canvas.h"

namespace tobbench {

class CountingCanvas : public tob::Canvas {
 public:
  void clear(unsigned) override {}
  void drawArt(const tob::ArtDef&, const tob::Matrix&, double, const tob::Glow*) override { ++draws; }
  void drawText(const tob::TextObject&, const tob::Matrix&, double) override { ++draws; }
  long draws = 0;
};

}  // namespace tobbench
