/*
 * Moves display object properties from start to end values over time given in milliseconds.
 * Starting a tween captures the current values, strips the same properties from the target's older
 * tweens and queues the new one. Each update turns elapsed time into progress from 0 to 1, writes
 * the eased values and drops what has finished. Completions run last, once the list is whole
 * again.
 */
#include "TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "DisplayObject.h"

namespace tob {

namespace {
// Needs at least two points, since the segment count less one must not wrap below zero. With three
// points and t = 0.75, u is 1.5, so the result lies halfway along the second segment.
Point catmullRom(const std::vector<Point>& pts, double t) {
  std::size_t segs = pts.size() - 1;
  double u = std::clamp(t, 0.0, 1.0) * double(segs);
  // At t = 1 the index would be one past the last segment; capping it gives f = 1 there, the end
  // point.
  std::size_t i = std::min<std::size_t>(std::size_t(u), segs - 1);
  double f = u - double(i);
  auto at = [&](std::ptrdiff_t k) {
    // The end points stand in for the neighbours missing at either end of the curve.
    k = std::clamp<std::ptrdiff_t>(k, 0, std::ptrdiff_t(pts.size()) - 1);
    return pts[std::size_t(k)];
  };
  Point p0 = at(std::ptrdiff_t(i) - 1), p1 = at(std::ptrdiff_t(i)), p2 = at(std::ptrdiff_t(i) + 1),
        p3 = at(std::ptrdiff_t(i) + 2);
  auto cr = [f](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * f + (2 * a - 5 * b + 4 * c - d) * f * f + (-a + 3 * b - 3 * c + d) * f * f * f);
  };
  return Point{cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)};
}
}  // namespace

double TweenEngine::get(const DisplayObject& o, int p) {
  switch (p) {
    case X: return o.x;
    case Y: return o.y;
    case SX: return o.scaleX;
    case SY: return o.scaleY;
    case ROT: return o.rotation;
    default: return o.alpha;
  }
}

void TweenEngine::set(DisplayObject& o, int p, double v) {
  switch (p) {
    case X: o.x = v; break;
    case Y: o.y = v; break;
    case SX: o.scaleX = v; break;
    case SY: o.scaleY = v; break;
    case ROT: o.rotation = v; break;
    default: o.alpha = v; break;
  }
}

TweenId TweenEngine::to(DisplayObject& target, double seconds, TweenVars v, std::int64_t now) {
  Tween t;
  t.id = nextId_++;
  t.target = target.weak_from_this();
  t.raw = &target;
  t.start = now;
  t.duration = std::max<std::int64_t>(0, std::llround(seconds * 1000.0));
  t.ease = v.ease;
  t.visible = v.visible;
  t.onComplete = std::move(v.onComplete);
  if (!v.path.empty()) {
    t.curve.push_back(Point{target.x, target.y});
    t.curve.insert(t.curve.end(), v.path.begin(), v.path.end());
    // The last path point replaces any x and y given, so the tween ends there.
    v.x = v.path.back().x;
    v.y = v.path.back().y;
  }
  const std::optional<double>* ends[COUNT] = {&v.x, &v.y, &v.scaleX, &v.scaleY, &v.rotation, &v.alpha};
  for (int p = 0; p < COUNT; ++p)
    if (*ends[p]) {
      t.has[p] = true;
      t.from[p] = get(target, p);
      t.to[p] = **ends[p];
    }
  // Take over these properties from the object's running tweens.
  for (auto& o : tweens_) {
    // An expired target may have had the same address as this new object, so the pointer alone
    // doesn't prove a match.
    if (o.raw != &target || o.target.expired()) continue;
    for (int p = 0; p < COUNT; ++p)
      if (t.has[p]) o.has[p] = false;
    if (t.has[X] || t.has[Y]) o.curve.clear();
    if (t.visible) o.visible.reset();
  }
  // A tween left with nothing to change goes away here without its completion being called.
  std::erase_if(tweens_, [&](const Tween& o) {
    return o.raw == &target && !o.visible && std::none_of(std::begin(o.has), std::end(o.has), [](bool b) { return b; });
  });
  if (t.duration == 0) {
    apply(t, target, 1.0);
    if (t.onComplete) t.onComplete();
    return 0;
  }
  if (heldTarget_ && heldTarget_(target)) {
    t.held = true;
    t.ran = 0;
  }
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

bool TweenEngine::busy() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.held; });
}

// Shifts the start so that held time doesn't count: started at 1000 and held at 1400, a tween has
// run 400; let go at 9000, it starts from 8600.
void TweenEngine::holdWhere(const HeldTarget& which, bool held, std::int64_t now) {
  for (auto& t : tweens_) {
    auto target = t.target.lock();
    if (!target || t.held == held || !which(*target)) continue;
    t.held = held;
    if (held)
      t.ran = now - t.start;
    else
      t.start = now - t.ran;
  }
}

void TweenEngine::apply(Tween& t, DisplayObject& o, double progress) {
  double e = applyEase(t.ease, progress);
  // The end value is written directly, so neither rounding nor the ease can leave the property
  // slightly off.
  for (int p = 0; p < COUNT; ++p)
    if (t.has[p]) set(o, p, progress >= 1.0 ? t.to[p] : t.from[p] + (t.to[p] - t.from[p]) * e);
  if (t.curve.size() >= 2 && t.has[X] && t.has[Y] && progress < 1.0) {
    Point q = catmullRom(t.curve, e);
    o.x = q.x;
    o.y = q.y;
  }
  if (progress >= 1.0 && t.visible) o.visible = *t.visible;
}

void TweenEngine::update(std::int64_t now) {
  // No game code runs inside the loop (completions run after it), so one pass is safe.
  std::vector<std::function<void()>> done;
  std::vector<Tween> running;
  running.reserve(tweens_.size());
  for (auto& t : tweens_) {
    auto target = t.target.lock();
    // A tween whose target is gone or off the stage is dropped, and its completion never runs.
    if (!target || !target->onStage()) continue;
    if (t.held) {
      running.push_back(std::move(t));
      continue;
    }
    double progress = std::clamp(double(now - t.start) / double(t.duration), 0.0, 1.0);
    apply(t, *target, progress);
    if (progress < 1.0)
      running.push_back(std::move(t));
    else if (t.onComplete)
      done.push_back(std::move(t.onComplete));
  }
  // The list is swapped in before the completions, which may themselves start or kill tweens.
  tweens_.swap(running);
  for (auto& fn : done) fn();
}

void TweenEngine::killTweensOf(const DisplayObject* target) {
  std::erase_if(tweens_, [target](const Tween& t) { return t.raw == target; });
}

}  // namespace tob
