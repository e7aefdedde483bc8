#pragma once
// Draws the display tree on a canvas, back to front.
#include "Canvas.h"

namespace tob {

class Stage;

class Renderer {
 public:
  // Draws the stage (clear, the tree back to front, finish); returns the number of pictures and texts drawn.
  static int render(Stage& stage, Canvas& canvas, unsigned background);
};

}  // namespace tob
