#pragma once
// Small 2D geometry: points, axis-aligned rectangles and affine matrices.
#include <algorithm>
#include <cmath>

namespace tob {

struct Point {
  double x = 0, y = 0;
};

// An axis-aligned rectangle; `empty` rectangles overlap nothing and vanish in unions.
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty = true;

  static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, !(w > 0 && h > 0)}; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  bool contains(Point p) const { return !empty && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  // Touching edges count as overlapping, as a bounding-box hit test expects.
  bool overlaps(const Rect& o) const {
    return !empty && !o.empty && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  Rect united(const Rect& o) const {
    if (empty) return o;
    if (o.empty) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return Rect{l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t, false};
  }
};

// Affine transform: [a c tx; b d ty].
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, clockwise on screen), then translate: a display object's transform.
  static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
    double r = rotationDeg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return Matrix{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    return Matrix{a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                  a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double determinant() const { return a * d - b * c; }
  bool invertible() const { return std::abs(determinant()) > 1e-12; }
  Matrix inverted() const {
    double det = determinant();
    if (std::abs(det) <= 1e-12) return Matrix{0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The bounding box of a transformed rectangle; a degenerate transform gives an empty box.
  Rect mapRect(const Rect& r) const {
    if (r.empty || !invertible()) return Rect{};
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y);
    }
    return Rect::of(l, t, rr - l, bb - t);
  }
};

}  // namespace tob
