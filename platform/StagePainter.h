#pragma once
// Draws the stage on an SDL canvas as the player's setting wants it: filling the output, or
// keeping the picture's shape, centred, with the edges filled by a soft extension of the scene
// (the same frame drawn small, stretched over the whole output so that it blurs, and dimmed).
#include "engine/Stage.h"
#include "platform/SdlCanvas.h"

namespace tob {

class StagePainter {
 public:
  static constexpr int kEdgeWidth = 100, kEdgeHeight = 60;  // the small frame the edges are made of
  static constexpr unsigned char kEdgeDim = 120;             // how much the edges are darkened (of 255)

  static void paint(Stage& stage, SdlCanvas& canvas, unsigned background);
};

}  // namespace tob
