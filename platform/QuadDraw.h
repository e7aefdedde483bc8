#pragma once
// One picture drawn by the canvas: a texture mapped onto a rectangle through a matrix (local to
// output pixels), tinted and faded. Two draws are the same when every field is: the texture is
// told by its serial, since a texture made later may get the address of one gone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <SDL.h>

#include "engine/Geometry.h"

namespace tob {

struct QuadDraw {
  SDL_Texture* texture = nullptr;
  std::uint64_t serial = 0;  // the texture's, given when it was made
  Matrix m;
  Rect local;
  unsigned rgb = 0xffffff;
  double alpha = 1;

  bool operator==(const QuadDraw& o) const {
    return serial == o.serial && texture == o.texture && rgb == o.rgb && alpha == o.alpha && m.a == o.m.a &&
           m.b == o.m.b && m.c == o.m.c && m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty &&
           local.x == o.local.x && local.y == o.local.y && local.w == o.local.w && local.h == o.local.h;
  }
  bool operator!=(const QuadDraw& o) const { return !(*this == o); }

  // The output pixels the draw may touch: its box, out to whole pixels and one more on each side
  // (a filtered edge reaches into the next pixel).
  Rect pixels() const {
    Rect r = m.mapRect(local);
    if (r.empty) return r;
    double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
    return Rect::of(l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t);
  }

  struct Hash {
    std::size_t operator()(const QuadDraw& d) const {
      std::size_t h = std::hash<std::uint64_t>{}(d.serial);
      for (double v : {d.m.a, d.m.b, d.m.c, d.m.d, d.m.tx, d.m.ty, d.local.x, d.local.y, d.local.w, d.local.h, d.alpha})
        h = h * 1000003u ^ std::hash<double>{}(v);
      return h * 1000003u ^ d.rgb;
    }
  };
};

}  // namespace tob
