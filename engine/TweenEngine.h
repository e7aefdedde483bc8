#pragma once
// Tweens of display object properties over time. A new tween of an object takes over the
// properties it tweens from the object's running tweens; their other properties keep tweening.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Ease.h"
#include "Geometry.h"

namespace tob {

class DisplayObject;

struct TweenVars {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;  // set when the tween ends
  std::vector<Point> path;      // x and y follow a smooth curve through these points (the last is the end)
  Ease ease = Ease::QuadOut;
  std::function<void()> onComplete;  // bind its arguments when it is made
};

using TweenId = std::uint64_t;

class TweenEngine {
 public:
  // Starts a tween at time `now`; a time of 0 applies the end values (and the completion) at once.
  TweenId to(DisplayObject& target, double seconds, TweenVars vars, std::int64_t now);
  void update(std::int64_t now);
  void killTweensOf(const DisplayObject* target);
  // A tween runs (held tweens wait and need no ticks).
  bool busy() const;

  // Holding: a held tween stands where it is, keeping the time it has run, until it is let go
  // (a paused game screen). `heldTarget`, when set, says which objects are held now; a tween
  // started on one of them is held from its start.
  using HeldTarget = std::function<bool(const DisplayObject&)>;
  void setHeldTarget(HeldTarget fn) { heldTarget_ = std::move(fn); }
  // Holds (or lets go) every tween whose target `which` selects.
  void holdWhere(const HeldTarget& which, bool held, std::int64_t now);
  std::size_t size() const { return tweens_.size(); }

 private:
  enum Prop { X, Y, SX, SY, ROT, ALPHA, COUNT };
  struct Tween {
    TweenId id;
    std::weak_ptr<DisplayObject> target;
    const DisplayObject* raw;
    std::int64_t start, duration;
    bool has[COUNT] = {};
    double from[COUNT] = {}, to[COUNT] = {};
    std::optional<bool> visible;
    std::vector<Point> curve;  // start point followed by the path points
    Ease ease;
    std::function<void()> onComplete;
    bool held = false;
    std::int64_t ran = 0;  // while held: the time it had run
  };
  static void apply(Tween& t, DisplayObject& o, double progress);
  static double get(const DisplayObject& o, int p);
  static void set(DisplayObject& o, int p, double v);

  TweenId nextId_ = 1;
  std::vector<Tween> tweens_;
  HeldTarget heldTarget_;
};

}  // namespace tob
