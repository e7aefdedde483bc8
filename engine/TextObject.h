#pragma once
// A line or block of text drawn with the library's font.
#include <functional>
#include <string>

#include "DisplayObject.h"
#include "Symbol.h"

namespace tob {

// Measures text for bounds; the platform sets a real one, the default estimates.
using TextMeasure = std::function<Point(const TextStyle&, const std::string&)>;

class TextObject : public DisplayObject {
 public:
  TextObject(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}
  std::string className() const override { return "Text"; }
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  const TextStyle& style() const { return style_; }
  bool interactive() const override { return false; }
  // Size of the text block in local units.
  Point size() const;
  Rect ownRect() const override;

  static void setMeasure(TextMeasure m);

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace tob
