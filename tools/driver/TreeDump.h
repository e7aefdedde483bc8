#pragma once
// The `dump` command's JSON: the clock, the root and game screen frames, the game's state read
// through the probe, and the whole display tree with every object's properties.
#include <string>

#include <nlohmann/json.hpp>

#include "GameProbe.h"
#include "engine/DisplayObject.h"
#include "engine/Runtime.h"

namespace tob::driver {

class TreeDump {
 public:
  // The whole dump document.
  static nlohmann::json document(Runtime& runtime, const GameProbe& probe);
  // One object's fields (name, class, params, frame, label, labels, visible, x, y, scaleX,
  // scaleY, rotation, alpha, mouse, bounds), without its children.
  static nlohmann::json fields(const DisplayObject& o);
  // The fields of `o` and, under "children", of everything beneath it.
  static nlohmann::json tree(const DisplayObject& o);
  // The game screen: the root clip's child "gameMc" when it is a clip, else null.
  static Clip* gameScreen(const Runtime& runtime);
  // Writes the document to `file`; false, with the reason in `error`, when it cannot.
  static bool write(Runtime& runtime, const GameProbe& probe, const std::string& file, std::string& error);
};

}  // namespace tob::driver
