#pragma once
// Glow pictures made from a piece of art on the CPU: white, with an alpha that spreads the art's
// alpha by a blur. Drawn colour-modulated, they give the glow of tob::Glow.
#include "platform/SdlPtr.h"

namespace tob {

class GlowImage {
 public:
  // Pixels that the outer glow adds on each side of the art for a blur `radius`.
  static int padding(int radius) { return 2 * radius; }
  // The glow around the art: its alpha blurred by `radius` px and multiplied by `strength`,
  // on a picture `padding(radius)` px larger than the art on every side.
  static SurfacePtr outer(SDL_Surface* art, int radius, double strength);
  // The glow inside the art's edges, the art's size: strongest at the edges, fading inwards.
  static SurfacePtr inner(SDL_Surface* art, int radius, double strength);
};

}  // namespace tob
