#pragma once
// A line or block of text drawn with the library's font. A text with a box is drawn smaller
// where its words would not fit the box at their size (a translation longer than the words the
// box was drawn for).
#include <functional>
#include <map>
#include <string>

#include "DisplayObject.h"
#include "Symbol.h"

namespace tob {

// What stands for each {placeholder} of a keyed text: the string-table key of its words
// ({"place": "place.pg1"} fills "Look in {place}." with the words of "place.pg1").
using TextFill = std::map<std::string, std::string>;

// Measures text for bounds; the platform sets a real one, the default estimates.
using TextMeasure = std::function<Point(const TextStyle&, const std::string&)>;

class TextObject : public DisplayObject {
 public:
  TextObject(std::string text, TextStyle style, std::string key = "")
      : text_(std::move(text)), style_(std::move(style)), key_(std::move(key)) {}
  std::string className() const override { return "Text"; }
  const std::string& text() const { return text_; }
  void setText(std::string t);
  // The string-table key the text comes from (empty: a text that is the same in every language).
  const std::string& key() const { return key_; }
  // The keys whose words fill the key's placeholders.
  const TextFill& fill() const { return fill_; }
  // Makes the text come from `key` (its words are set by the caller, see Runtime::showText).
  void setKey(std::string key, TextFill fill = {}) {
    key_ = std::move(key);
    fill_ = std::move(fill);
  }
  // The style as placed in the library.
  const TextStyle& placedStyle() const { return style_; }
  // The style as drawn: the placed one, its size made smaller where the text would overflow its box.
  const TextStyle& style() const;
  bool interactive() const override { return false; }
  // Size of the text block in local units, as drawn.
  Point size() const;
  // The top of the block in local units (below 0 when centred in its box's height).
  double top() const;
  Rect ownRect() const override;

  // The measure every text object uses (null: the engine's estimate); measures made before are dropped.
  static void setMeasure(TextMeasure m);
  // The size of `text` in `style` with the measure in use.
  static Point measure(const TextStyle& style, const std::string& text);
  // The style in which `text` fits the box of `style` (`style` itself when it fits or has no box).
  static TextStyle fitted(const TextStyle& style, const std::string& text);

 private:
  std::string text_;
  TextStyle style_;
  std::string key_;
  TextFill fill_;
  mutable TextStyle drawn_;
  mutable unsigned fittedFor_ = 0;  // the measure's generation `drawn_` was made with; 0 = none
};

}  // namespace tob
