/*
 * Turns the text of a path into a checked list of steps, and follows those steps through the
 * display tree when asked. Parsing touches no display object, so a path can be read long before
 * its object exists; resolving starts from the given root each time and keeps no pointer. The
 * reverse direction builds a readable path from an object by climbing its parents.
 */
#include "ObjectPath.h"

#include "engine/Stage.h"

namespace tob::driver {

namespace {
// Pre-order walk in drawing order: the last match is the one drawn on top.
void findShown(DisplayObject& o, const std::string& name, DisplayObject*& found) {
  // A hidden object ends the search for its whole subtree, so a visible child inside it does not
  // count as shown.
  if (!o.visible) return;
  if (o.name() == name) found = &o;
  for (const auto& c : o.children()) findShown(*c, name, found);
}

bool validName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c == ' ' || c == '\t' || c == ':' || c == '#' || c == '~') return false;
  return true;
}
}  // namespace

std::optional<ObjectPath> ObjectPath::parse(const std::string& text, std::string& error) {
  ObjectPath p;
  p.text_ = text;
  if (text.empty()) {
    error = "empty path";
    return std::nullopt;
  }
  if (text == "root") {
    p.isRoot_ = true;
    return p;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = text.find('.', start);
    // "gameMc.inventary.i3" has dots at 6 and 16 and gives three parts. A leading, doubled or
    // trailing dot gives an empty part, which is refused below.
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string part = parts[i];
    if (part.empty()) {
      error = "path '" + text + "' has an empty segment";
      return std::nullopt;
    }
    if (part[0] == '~') {
      if (i != 0) {
        error = "path '" + text + "': '~' may only start a path";
        return std::nullopt;
      }
      if (!validName(part.substr(1))) {
        error = "path '" + text + "': '~' needs an instance name";
        return std::nullopt;
      }
      p.shownName_ = part.substr(1);
      // The `~name` part is kept apart from the segments, which then hold just what follows it and
      // are resolved below the object found.
      continue;
    }
    Segment s;
    if (part[0] == '#') {
      // The mark is cut off before the name is checked, since validName refuses '#'.
      s.byClass = true;
      part = part.substr(1);
    }
    if (!validName(part)) {
      error = "path '" + text + "': bad segment '" + parts[i] + "'";
      return std::nullopt;
    }
    s.value = part;
    p.segments_.push_back(s);
  }
  return p;
}

DisplayObject* ObjectPath::resolve(DisplayObject* root) const {
  if (!root) return nullptr;
  if (isRoot_) return root;
  DisplayObject* at = root;
  if (!shownName_.empty()) {
    at = nullptr;
    // Anywhere on the stage: what stands beside the root (an advertisement) counts too.
    DisplayObject* top = root->stage() ? root->stage() : root;
    findShown(*top, shownName_, at);
  }
  for (const auto& s : segments_) {
    // A step that found nothing ends the lookup here, before the next segment would use a null
    // pointer.
    if (!at) return nullptr;
    if (!s.byClass) {
      at = at->child(s.value);
      continue;
    }
    // The last matching child wins, as it is drawn on top. Unlike the `~name` search, this one
    // does not look at visibility.
    DisplayObject* top = nullptr;
    for (const auto& c : at->children())
      if (c->className() == s.value) top = c.get();
    at = top;
  }
  return at;
}

std::string ObjectPath::of(const DisplayObject& o, const DisplayObject* root) {
  if (&o == root) return "root";
  if (!o.parent()) return "the stage";
  std::string names;
  const DisplayObject* at = &o;
  // Climb until the parent is the root or the top of the tree. An object x in a clip ad beside the
  // root gives "~ad.x"; the same pair below the root gives "ad.x".
  for (; at->parent() && at->parent() != root && at->parent()->parent(); at = at->parent())
    names = "." + at->name() + names;
  return (at->parent() == root ? "" : "~") + at->name() + names;
}

}  // namespace tob::driver
