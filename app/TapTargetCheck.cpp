#include "TapTargetCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "scene/PickupItem.h"

namespace tob::game {

namespace {

// The shipped font's figures stand this fraction of its size high.
constexpr double kFigureHeight = 0.79;

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void add(double x, double y) {
    if (empty) {
      x0 = x1 = x, y0 = y1 = y, empty = false;
      return;
    }
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  void add(const Box& b) {
    if (!b.empty) add(b.x0, b.y0), add(b.x1, b.y1);
  }
};

// The box of `b` placed by `p` (scale, then rotation, then offset) in its parent's units.
Box placedBox(const Box& b, const Placement& p) {
  Box out;
  if (b.empty) return out;
  double sx = p.base.scaleX.value_or(1), sy = p.base.scaleY.value_or(1);
  double a = p.base.rotation.value_or(0) * M_PI / 180, c = std::cos(a), s = std::sin(a);
  double x = p.base.x.value_or(0), y = p.base.y.value_or(0);
  for (double px : {b.x0, b.x1})
    for (double py : {b.y0, b.y1}) out.add(x + c * px * sx - s * py * sy, y + s * px * sx + c * py * sy);
  return out;
}

// Where the symbol takes the pointer on `frame`, in its own units: every art that takes it,
// in itself and in its children (on their frame 1).
Box hitBox(const Library& lib, const Symbol& s, int frame, int depth = 0) {
  Box out;
  if (depth > 12) return out;
  for (const auto& l : s.layers)
    for (const auto& p : l.items) {
      if (!p.covers(frame) || !p.base.visible.value_or(true)) continue;
      Box b;
      if (p.kind == Placement::Kind::Art) {
        const ArtDef* a = lib.art(p.ref);
        if (!a || !a->hit) continue;
        b.add(-a->ox, -a->oy), b.add(a->w - a->ox, a->h - a->oy);
      } else if (p.kind == Placement::Kind::Symbol) {
        if (const Symbol* c = lib.symbol(p.ref)) b = hitBox(lib, *c, 1, depth + 1);
      }
      out.add(placedBox(b, p));
    }
  return out;
}

const Placement* childOn(const Symbol& s, const std::string& name, int frame) {
  for (const auto& l : s.layers)
    for (const auto& p : l.items)
      if (p.name == name && p.covers(frame)) return &p;
  return nullptr;
}

bool hasDigit(const std::string& t) {
  return std::any_of(t.begin(), t.end(), [](unsigned char ch) { return std::isdigit(ch); });
}

std::string px(double v) { return std::to_string(static_cast<int>(std::lround(v))); }

struct Walker {
  const Library& lib;
  std::vector<std::string>& out;
  std::set<std::string> seen;

  // The part of an instance of `s` that takes a tap: the trigger's clip `m`, the hotspot's
  // `hits`, or the whole of a pick-up, hit area or button; null for what takes no tap.
  bool tapBox(const Symbol& s, Box& b) const {
    const std::string& c = s.className;
    if (c == "TriggerClip" || c == "PuzzleHotspot") {
      const Placement* p = childOn(s, c == "TriggerClip" ? "m" : "hits", 1);
      const Symbol* ps = p ? lib.symbol(p->ref) : nullptr;
      if (ps) b = placedBox(hitBox(lib, *ps, 1), *p);
      return ps != nullptr;
    }
    bool taps = c == "PickupItem" || c == "InvisibleHitArea" || c == "Button" || c == "DeveloperPageButton" ||
                c == "WalkthroughButton";
    if (taps) b = hitBox(lib, s, 1);
    return taps;
  }

  // A pick-up with a `reach` grows it at run time until a finger's tap fits.
  static bool reaches(const Symbol& s) { return s.className == "PickupItem" && childOn(s, "reach", 1); }
  static double grown(double side, bool reach) {
    return reach ? std::max(side, std::min(TapTargetCheck::kMinTap, side * PickupItem::kMostReach)) : side;
  }

  void walk(const Symbol& s, const std::string& where, double sx, double sy, int depth) {
    if (depth > 12) return;
    for (const auto& l : s.layers)
      for (const auto& p : l.items) {
        double psx = sx * std::abs(p.base.scaleX.value_or(1)), psy = sy * std::abs(p.base.scaleY.value_or(1));
        std::string at = where + " > " + (p.name.empty() || p.name[0] == '_' ? p.ref : p.name);
        if (p.kind == Placement::Kind::Text) {
          double size = p.style.size * kFigureHeight * psy;
          if (hasDigit(p.text) && size < TapTargetCheck::kMinDigitText - 0.05 && seen.insert(where + "#" + p.text).second)
            out.push_back("text '" + p.text + "' at " + where + " is " + px(size) + " stage pixels, under " +
                          px(TapTargetCheck::kMinDigitText));
          continue;
        }
        if (p.kind != Placement::Kind::Symbol) continue;
        const Symbol* c = lib.symbol(p.ref);
        if (!c) continue;
        Box b;
        if (tapBox(*c, b) && !b.empty && p.base.visible.value_or(true)) {
          double w = grown((b.x1 - b.x0) * psx, reaches(*c)), h = grown((b.y1 - b.y0) * psy, reaches(*c));
          if ((w < TapTargetCheck::kMinTap - 0.5 || h < TapTargetCheck::kMinTap - 0.5) && seen.insert(at + "(" + p.ref + ")").second)
            out.push_back(c->className + " " + at + " takes a tap on " + px(w) + " x " + px(h) + " stage pixels, under " +
                          px(TapTargetCheck::kMinTap) + " x " + px(TapTargetCheck::kMinTap));
        }
        if (seen.insert("walked:" + at + "(" + p.ref + ")").second) walk(*c, at, psx, psy, depth + 1);
      }
  }
};

}  // namespace

std::vector<std::string> TapTargetCheck::check(const Library& library) {
  std::vector<std::string> out;
  const Symbol* root = library.symbol(library.rootSymbol());
  if (!root) return out;
  Walker w{library, out, {}};
  w.walk(*root, root->name, 1, 1, 0);
  return out;
}

}  // namespace tob::game
