/*
 * Decides whether a player's pointer can get to an object, by asking the runtime's pointer input
 * what it would hit at a point and comparing that with the object in the display tree. The same
 * hit test serves three ends: confirming that a tap lands, naming what lies in the way, and
 * searching an object's bounds for a free point. Drawing order is worked out from the tree, where
 * later children are drawn above earlier ones. Nothing is stored between calls, so an answer holds
 * just until the display changes.
 */
#include "Reach.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "ObjectPath.h"
#include "engine/Stage.h"

namespace tob::driver {

namespace {
// The objects from the top of the tree down to `o`.
std::vector<const DisplayObject*> line(const DisplayObject& o) {
  std::vector<const DisplayObject*> out;
  for (const DisplayObject* at = &o; at; at = at->parent()) out.push_back(at);
  std::reverse(out.begin(), out.end());
  return out;
}

std::size_t indexIn(const DisplayObject& parent, const DisplayObject* child) {
  const auto& kids = parent.children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == child) return i;
  // A child that is not found gets an index past the last one.
  return kids.size();
}

// `a` is drawn after `b`, neither holding the other.
bool drawnAbove(const DisplayObject& a, const DisplayObject& b) {
  if (a.contains(&b) || b.contains(&a)) return false;
  auto la = line(a), lb = line(b);
  // Skip the ancestors both share; the first pair that differs are siblings, and their order
  // decides. For stage, root, a, x against stage, root, b, that is a against b inside root,
  // however deep x lies.
  std::size_t i = 0;
  while (i < la.size() && i < lb.size() && la[i] == lb[i]) ++i;
  if (i == 0) return false;  // not in one tree
  return indexIn(*la[i - 1], la[i]) > indexIn(*la[i - 1], lb[i]);
}
}  // namespace

std::string Reach::spot(Point p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ")";
  return out.str();
}

bool Reach::onStage(Point p) const {
  const Stage& s = runtime_.stage();
  return p.x >= 0 && p.y >= 0 && p.x < s.stageWidth() && p.y < s.stageHeight();
}

bool Reach::reaches(const DisplayObject& o, Point p) const {
  DisplayObject* hit = runtime_.pointer().targetAt(p);
  return hit && o.contains(hit);
}

DisplayObject* Reach::cover(const DisplayObject& o, Point p) const {
  DisplayObject* hit = runtime_.pointer().targetAt(p);
  // A hit drawn below `o` is not a cover: it means that `o` itself takes no pointer at this point.
  return hit && drawnAbove(*hit, o) ? hit : nullptr;
}

std::string Reach::offStageReason() const {
  const Stage& s = runtime_.stage();
  std::ostringstream out;
  out << "lies off the stage (" << s.stageWidth() << " x " << s.stageHeight() << "), where no player's pointer can go";
  return out.str();
}

std::optional<std::string> Reach::offStage(Point p) const {
  if (onStage(p)) return std::nullopt;
  return spot(p) + " " + offStageReason();
}

std::optional<std::string> Reach::blocked(const DisplayObject& o, const std::string& name, Point p,
                                          bool pressing) const {
  // The stage test comes first and applies to every kind of aim; a cover matters just when the
  // button goes down.
  if (!onStage(p)) return "'" + name + "' is aimed at " + spot(p) + ", which " + offStageReason();
  if (DisplayObject* c = pressing ? cover(o, p) : nullptr)
    return "'" + name + "' is aimed at " + spot(p) + ", where '" + ObjectPath::of(*c, runtime_.root()) +
           "' lies over it and takes the pointer";
  return std::nullopt;
}

std::optional<Point> Reach::tapPoint(const DisplayObject& o) const {
  Rect b = o.bounds();
  if (b.empty) return std::nullopt;
  Point centre{b.x + b.w / 2, b.y + b.h / 2};
  // The point is checked against the stage before the pointer is asked, so bounds reaching past
  // the edge yield no point out there.
  auto takes = [&](Point p) { return onStage(p) && reaches(o, p); };
  if (takes(centre)) return centre;
  std::optional<Point> best;
  double bestDistance = 0;
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j) {
      // The points are the middles of 9 by 9 cells, so none lies on the edge of the bounds. For a
      // width of 90 they are at 5, 15 and so on to 85, from the left.
      Point p{b.x + b.w * (i + 0.5) / kGrid, b.y + b.h * (j + 0.5) / kGrid};
      double d = (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
      // The distance is compared first, so the hit test is skipped for points that could not
      // improve the result. Among equally near points the first tried stays, which favours smaller
      // x, then smaller y.
      if ((!best || d < bestDistance) && takes(p)) {
        best = p;
        bestDistance = d;
      }
    }
  return best;
}

}  // namespace tob::driver
