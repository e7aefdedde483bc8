#pragma once
// What the renderer draws on; the platform implements it (SDL), tests may record it.
#include "DisplayObject.h"
#include "Symbol.h"

namespace tob {

class TextObject;

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void clear(unsigned rgb) = 0;
  // Draws art so that its rectangle (-ox, -oy, w, h) maps through `m` (local to stage units).
  virtual void drawArt(const ArtDef& art, const Matrix& m, double alpha, const Glow* glow) = 0;
  virtual void drawText(const TextObject& text, const Matrix& m, double alpha) = 0;
  // The frame's last draw is made. A canvas may hold draws back until here, to put out at once
  // what it can compose (a window draws the still bottom of the frame from one texture).
  virtual void finish() {}
};

}  // namespace tob
