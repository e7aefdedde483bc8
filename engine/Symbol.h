#pragma once
// The asset library's data: art, text styles, timeline placements and symbols.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tob {

// A picture: an SVG file drawn at w x h, with its registration point at (ox, oy).
struct ArtDef {
  std::string name, file;
  double w = 0, h = 0, ox = 0, oy = 0;
  bool hit = true;  // takes the pointer inside its rectangle
  // Rasters are made at this fraction (0..1] of the size the art is shown at and stretched:
  // soft art (a glow, light rays) needs few pixels to look the same.
  double detail = 1;
};

struct TextStyle {
  std::string font;  // font name in the library; empty = the manifest's
  double size = 20;
  unsigned color = 0xffffff;
  enum class Align { Left, Center, Right } align = Align::Left;
  double width = 0;  // wrap width, 0 = one line
  // The space the text must fit in (0 = no limit on that side): a text that would not fit is
  // drawn smaller until it does. `middle` centres the block in the box's height.
  double boxW = 0, boxH = 0;
  bool middle = false;
};

// Transform values a placement or a keyframe can set. Unset fields keep what they were.
struct TransformSpec {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;
};

enum class KeyEase { Linear, In, Out, InOut };

struct Keyframe {
  int frame = 1;
  TransformSpec values;
  KeyEase ease = KeyEase::Linear;
};

// One child on a symbol's timeline: a clip of another symbol, a picture or a text.
struct Placement {
  enum class Kind { Symbol, Art, Text } kind = Kind::Symbol;
  std::string name;       // instance name (generated when the asset gives none)
  std::string ref;        // symbol or art name
  std::string text;       // for text placements
  std::string key;        // for text placements: the string-table key (empty: `text` as it is)
  // For a text the game fills by key as it plays: the keys it may show ("hint.*.goal"), so
  // every one of them can be checked against its box.
  std::vector<std::string> shows;
  TextStyle style;        // for text placements
  int from = 1, to = 1;   // frames on which the child exists
  TransformSpec base;     // values at `from`
  std::vector<Keyframe> keys;
  nlohmann::json params;  // per-instance parameters (object or null)
  int layer = 0, index = 0;  // position in the drawing order
  bool covers(int frame) const { return frame >= from && frame <= to; }
};

struct Layer {
  std::string name;
  std::vector<Placement> items;
};

struct Symbol {
  std::string name;
  std::string className = "Clip";
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<Layer> layers;
  nlohmann::json params;  // defaults for the class
  std::string file;       // library file that defined it, for messages
};

}  // namespace tob
