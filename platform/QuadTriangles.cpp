/*
 * Clips the quad against the four sides of the output in turn, fans the polygon that is left into
 * triangles, and halves each triangle until it is small enough for its texture. Results gather in
 * triangles_, which cut() empties first and returns by reference, so a list holds only until the
 * next cut() on the same object.
 */
#include "platform/QuadTriangles.h"

#include <algorithm>
#include <cmath>

namespace tob {

namespace {

// The colour comes from a unblended, which fits quads whose corners share one colour.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  return SDL_Vertex{SDL_FPoint{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
                    a.color,
                    SDL_FPoint{a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

float lengthSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
  float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
  return dx * dx + dy * dy;
}

// A convex quad cut by the four sides of the output has at most 8 corners.
struct Polygon {
  static constexpr int kMax = 8;
  SDL_Vertex v[kMax];
  int n = 0;
};

// How far a point lies inside side 0..3 of the output: x, w - x, y, h - y.
float inside(int side, const SDL_FPoint& p, float w, float h) {
  switch (side) {
    case 0: return p.x;
    case 1: return w - p.x;
    case 2: return p.y;
    default: return h - p.y;
  }
}

}  // namespace

const std::vector<SDL_Vertex>& QuadTriangles::cut(const SDL_Vertex (&quad)[4], int w, int h, int texels) {
  triangles_.clear();
  Polygon poly;
  for (const SDL_Vertex& v : quad) poly.v[poly.n++] = v;
  // With fewer than three corners no area is left, so the other sides are skipped and the fan
  // below adds nothing.
  for (int side = 0; side < 4 && poly.n >= 3; ++side) {
    Polygon next;
    for (int i = 0; i < poly.n; ++i) {
      const SDL_Vertex& a = poly.v[i];
      const SDL_Vertex& b = poly.v[(i + 1) % poly.n];
      float da = inside(side, a.position, float(w), float(h)), db = inside(side, b.position, float(w), float(h));
      if (da >= 0 && next.n < Polygon::kMax) next.v[next.n++] = a;
      // An edge that crosses the side gains a corner at da / (da - db): da = 30 and db = -10 put
      // it 0.75 of the way from a to b. The signs differ here, so the divisor is not zero.
      if ((da < 0) != (db < 0) && next.n < Polygon::kMax) next.v[next.n++] = between(a, b, da / (da - db));
    }
    poly = next;
  }
  for (int i = 1; i + 1 < poly.n; ++i) add(poly.v[0], poly.v[i], poly.v[i + 1], std::max(texels, 1), 0);
  return triangles_;
}

void QuadTriangles::add(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double texels, int depth) {
  double area = std::abs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         double(b.position.y - a.position.y) * (c.position.x - a.position.x)) / 2;
  // 500,000 pixels with 1024 texels give 512,000,000, above 2^26 = 67,108,864; three halvings
  // bring that to 64,000,000. The depth limit bounds the recursion.
  if (area * texels <= kMaxAreaTexels || depth >= 24) {
    triangles_.insert(triangles_.end(), {a, b, c});
    return;
  }
  // Halved across its longest side.
  float ab = lengthSquared(a, b), bc = lengthSquared(b, c), ca = lengthSquared(c, a);
  // Cutting the longest side keeps the pieces from becoming slivers, and each half lists its
  // corners in the same turning direction as the whole.
  if (ab >= bc && ab >= ca) {
    SDL_Vertex m = between(a, b, 0.5f);
    add(a, m, c, texels, depth + 1);
    add(m, b, c, texels, depth + 1);
  } else if (bc >= ca) {
    SDL_Vertex m = between(b, c, 0.5f);
    add(b, m, a, texels, depth + 1);
    add(m, c, a, texels, depth + 1);
  } else {
    SDL_Vertex m = between(c, a, 0.5f);
    add(c, m, b, texels, depth + 1);
    add(m, a, b, texels, depth + 1);
  }
}

}  // namespace tob
