/*
 * Sizes text through one measuring function shared by all text objects, and places its box around
 * x = 0 by alignment.
 */
#include "TextObject.h"

namespace tob {

namespace {
TextMeasure& measure() {
  static TextMeasure m = [](const TextStyle& s, const std::string& t) {
    double w = 0.55 * s.size * static_cast<double>(t.size());
    // With size 20 and width 200, 40 bytes estimate to 440 wide, so 3 lines and a height of 72.
    if (s.width > 0 && w > s.width) {
      double lines = std::ceil(w / s.width);
      return Point{s.width, lines * s.size * 1.2};
    }
    return Point{w, s.size * 1.2};
  };
  return m;
}
}  // namespace

void TextObject::setMeasure(TextMeasure m) { measure() = std::move(m); }

Point TextObject::size() const { return measure()(style_, text_); }

Rect TextObject::ownRect() const {
  Point s = size();
  double left = 0;
  double boxW = style_.width > 0 ? style_.width : s.x;
  if (style_.align == TextStyle::Align::Center) left = -boxW / 2;
  if (style_.align == TextStyle::Align::Right) left = -boxW;
  return Rect::of(left, 0, boxW, s.y);
}

}  // namespace tob
