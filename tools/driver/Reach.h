#pragma once
// Where a player can put the pointer: a mouse or a finger goes only over the stage, and a tap
// lands on whatever takes the pointer there, which may be something lying over the object aimed
// at (the inventory column's caps over an item scrolled half out of view). The driver aims only
// where a player could.
#include <optional>
#include <string>

#include "engine/Runtime.h"

namespace tob::driver {

class Reach {
 public:
  static constexpr int kGrid = 9;  // points across and down an object's bounds that tapPoint tries

  explicit Reach(Runtime& runtime) : runtime_(runtime) {}

  // `p` lies on the stage: 0 <= x < width and 0 <= y < height.
  bool onStage(Point p) const;
  // A tap at `p` reaches `o` (or something inside it).
  bool reaches(const DisplayObject& o, Point p) const;
  // What takes the pointer at `p` while drawn above `o` (it lies over `o` there), or null: a
  // tap there then reaches `o`, or, when `o` takes no pointer there (hidden, say), what lies
  // beneath it.
  DisplayObject* cover(const DisplayObject& o, Point p) const;
  // Why no player can put the pointer at `p` aiming at `o` (named `name`): `p` lies off the
  // stage, or, when `pressing` (the button goes down there), something lies over `o` there and
  // would take the press; nothing when one can.
  std::optional<std::string> blocked(const DisplayObject& o, const std::string& name, Point p, bool pressing) const;
  // Why no player can put the pointer at the stage point `p`; nothing when one can.
  std::optional<std::string> offStage(Point p) const;
  // A point on the stage where a tap reaches `o`: the centre of its bounds, else the point of a
  // grid over them nearest to the centre (something may lie over part of it); nothing when no
  // such point exists.
  std::optional<Point> tapPoint(const DisplayObject& o) const;

  // A point in messages: "(x, y)".
  static std::string spot(Point p);

 private:
  std::string offStageReason() const;

  Runtime& runtime_;
};

}  // namespace tob::driver
