#pragma once
// Cuts a textured convex quad into triangles that SDL's software renderer draws right: only the
// part inside the output (triangles reaching far past the target go wrong there), and each
// triangle small enough for its texture lookup, which multiplies a triangle's doubled area in
// half pixels by a texel coordinate in 32 bits and overflows on big triangles of big textures.
// The accelerated renderers draw the same triangles. The buffer is kept from quad to quad.
#include <vector>

#include <SDL.h>

namespace tob {

class QuadTriangles {
 public:
  // Output pixels times texels above which a triangle is halved (SDL overflows at 2^28).
  static constexpr double kMaxAreaTexels = double(1 << 26);

  // Three vertices a triangle, covering the part of `quad` (corners in order) that lies inside
  // 0..w x 0..h; `texels` is the larger side of the texture. Texture coordinates of new corners
  // are interpolated (the map is affine, so they are exact).
  const std::vector<SDL_Vertex>& cut(const SDL_Vertex (&quad)[4], int w, int h, int texels);

 private:
  void add(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double texels, int depth);
  std::vector<SDL_Vertex> triangles_;
};

}  // namespace tob
