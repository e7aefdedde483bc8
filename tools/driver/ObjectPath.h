#pragma once
// A script's name for a display object: instance names from the root clip joined by dots
// ("gameMc.inventary.i3"). `root` alone is the root clip; a segment `#Class` is the topmost
// child of that class; a leading `~name` is the topmost shown object of that name anywhere.
#include <optional>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"

namespace tob::driver {

class ObjectPath {
 public:
  ObjectPath() = default;
  // Reads a path; nothing, with the reason in `error`, when it is malformed.
  static std::optional<ObjectPath> parse(const std::string& text, std::string& error);

  // The object the path names below `root` (the root clip), or null when it finds nothing.
  DisplayObject* resolve(DisplayObject* root) const;
  // The path as written.
  const std::string& text() const { return text_; }
  // A path that names `o`, for messages: `root`, instance names from the root clip, or, for what
  // stands beside the root, `~` and the names from the stage; `the stage` for the stage itself.
  static std::string of(const DisplayObject& o, const DisplayObject* root);

 private:
  struct Segment {
    bool byClass = false;  // `#Class` rather than an instance name
    std::string value;
  };

  std::string text_;
  bool isRoot_ = false;     // the path is `root`
  std::string shownName_;   // set for paths that start with `~name`
  std::vector<Segment> segments_;
};

}  // namespace tob::driver
