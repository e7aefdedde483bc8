#include "TextObject.h"

#include <algorithm>
#include <cmath>

namespace tob {

namespace {
Point estimate(const TextStyle& s, const std::string& t) {
  double w = 0.55 * s.size * static_cast<double>(t.size());
  if (s.width > 0 && w > s.width) {
    double lines = std::ceil(w / s.width);
    return Point{s.width, lines * s.size * 1.2};
  }
  return Point{w, s.size * 1.2};
}

TextMeasure& current() {
  static TextMeasure m = estimate;
  return m;
}

unsigned& generation() {
  static unsigned g = 1;
  return g;
}

bool fits(const TextStyle& box, Point size) {
  const double slack = 0.01;  // rounding of the measure
  return (box.boxW <= 0 || size.x <= box.boxW + slack) && (box.boxH <= 0 || size.y <= box.boxH + slack);
}
}  // namespace

void TextObject::setMeasure(TextMeasure m) {
  current() = m ? std::move(m) : TextMeasure(estimate);
  if (++generation() == 0) generation() = 1;
}

Point TextObject::measure(const TextStyle& style, const std::string& text) { return current()(style, text); }

TextStyle TextObject::fitted(const TextStyle& style, const std::string& text) {
  TextStyle s = style;
  if ((s.boxW <= 0 && s.boxH <= 0) || text.empty() || !(s.size > 0)) return s;
  // A few steps down, each by the part that overflows (wrapped lines can change on the way).
  double tooBig = 0;
  for (int step = 0; step < 12; ++step) {
    Point m = measure(s, text);
    if (fits(style, m)) break;
    tooBig = s.size;
    double ratio = 1;
    if (style.boxW > 0 && m.x > 0) ratio = std::min(ratio, style.boxW / m.x);
    if (style.boxH > 0 && m.y > 0) ratio = std::min(ratio, style.boxH / m.y);
    double next = std::min(s.size * ratio, s.size * 0.98);
    if (!(next >= 1)) {
      s.size = 1;
      return s;
    }
    s.size = next;
  }
  if (tooBig <= 0 || !fits(style, measure(s, text))) return s;
  // A wrapped text whose lines overflow the box's height drops a whole line when it shrinks, so
  // the step can go far below what it needs: the largest size between that still fits.
  double fitting = s.size;
  for (int step = 0; step < 8 && tooBig - fitting > 0.05; ++step) {
    TextStyle mid = s;
    mid.size = (fitting + tooBig) / 2;
    if (fits(style, measure(mid, text))) fitting = mid.size;
    else tooBig = mid.size;
  }
  s.size = fitting;
  return s;
}

void TextObject::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  fittedFor_ = 0;
}

const TextStyle& TextObject::style() const {
  if (fittedFor_ != generation()) {
    drawn_ = fitted(style_, text_);
    fittedFor_ = generation();
  }
  return drawn_;
}

Point TextObject::size() const { return measure(style(), text_); }

double TextObject::top() const {
  const TextStyle& s = style();
  if (!s.middle || s.boxH <= 0) return 0;
  return (s.boxH - size().y) / 2;
}

Rect TextObject::ownRect() const {
  Point s = size();
  double left = 0;
  double boxW = style_.width > 0 ? style_.width : s.x;
  if (style_.align == TextStyle::Align::Center) left = -boxW / 2;
  if (style_.align == TextStyle::Align::Right) left = -boxW;
  return Rect::of(left, top(), boxW, s.y);
}

}  // namespace tob
