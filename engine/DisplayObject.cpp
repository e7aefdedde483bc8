/*
 * Keeps the display tree consistent, measures it and runs its listeners. A child enters through
 * insertByDepth, which takes it from its old parent and keeps children_ sorted by depth_, and
 * leaves through detachChild, which runs its removal hook. Positions and bounds come from
 * multiplying local matrices along the parent chain. Events go to a copied listener list, so a
 * listener may change the tree or the list while it runs.
 */
#include "DisplayObject.h"

#include <algorithm>

#include "Stage.h"

namespace tob {

namespace {
std::int64_t g_topDepth = std::int64_t{1} << 40;  // added children sort above every timeline child
ListenerId g_nextListener = 1;

// `m` already includes o's own transform, so a child only appends its local matrix: with m scaling
// by 2, a child at x = 10 lands at 20.
Rect boundsWith(const DisplayObject& o, const Matrix& m) {
  Rect r = m.mapRect(o.ownRect());
  for (const auto& c : o.children()) r = r.united(boundsWith(*c, m * c->localMatrix()));
  return r;
}
}  // namespace

const char* eventTypeName(EventType t) {
  switch (t) {
    case EventType::Press: return "press";
    case EventType::Release: return "release";
    case EventType::Click: return "click";
    case EventType::Over: return "over";
    case EventType::Out: return "out";
    case EventType::Leave: return "leave";
    case EventType::Wheel: return "wheel";
  }
  return "?";
}

// A child held elsewhere may outlive this node and must not keep its plain pointer to it. The
// removal hook does not run here.
DisplayObject::~DisplayObject() {
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* DisplayObject::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

void DisplayObject::addChild(const Ptr& c) {
  insertByDepth(c, g_topDepth++);
  // insertByDepth silently refuses null, this object itself and its ancestors; a refused object
  // keeps its placement and runs no scripts.
  if (!c || c->parent_ != this) return;
  c->placement_ = nullptr;  // a child added by code is no longer its old timeline's to remove
  if (c->pendingEnter()) c->runPendingEnter();
}

void DisplayObject::insertByDepth(const Ptr& c, std::int64_t depth) {
  if (!c || c.get() == this || c->contains(this)) return;
  Ptr keep = c;  // the old parent may hold the only other reference
  if (c->parent_) c->parent_->removeChild(c.get());
  c->depth_ = depth;
  // Searched only after the removal above, which may have shifted this same vector. Equal depths
  // go behind those already there.
  auto at = std::upper_bound(children_.begin(), children_.end(), depth,
                             [](std::int64_t d, const Ptr& o) { return d < o->depth_; });
  children_.insert(at, keep);
  keep->parent_ = this;
  if (!keep->runtime_) keep->runtime_ = runtime_;
}

void DisplayObject::removeChild(DisplayObject* c) {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return detachChild(i);
}

void DisplayObject::detachChild(std::size_t index) {
  Ptr c = children_[index];  // keeps the child alive until its hook has run
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  c->parent_ = nullptr;
  // Runs last, so the hook sees a child that is already out of the tree.
  c->onRemovedFromParent();
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void DisplayObject::moveToTop(DisplayObject* c) {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) {
      Ptr keep = children_[i];
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
      // A fresh top depth keeps children_ sorted after the push_back. Unlike addChild, this runs
      // no hook and keeps the placement.
      keep->depth_ = g_topDepth++;
      children_.push_back(keep);
      return;
    }
}

bool DisplayObject::contains(const DisplayObject* o) const {
  for (; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

Matrix DisplayObject::stageMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
  Matrix toSpace = space ? space->stageMatrix().inverted() * stageMatrix() : stageMatrix();
  return boundsWith(*this, toSpace);
}

double DisplayObject::width() const {
  return boundsWith(*this, localMatrix()).w;
}

double DisplayObject::height() const { return boundsWith(*this, localMatrix()).h; }

ListenerId DisplayObject::on(EventType type, Listener fn) {
  ListenerId id = g_nextListener++;
  // Copies of the entry share one function, so a listener that calls off() on itself is not
  // destroyed while it runs.
  listeners_.push_back(Entry{id, type, std::make_shared<Listener>(std::move(fn))});
  return id;
}

void DisplayObject::off(ListenerId id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void DisplayObject::offAll(EventType type) {
  std::erase_if(listeners_, [type](const Entry& e) { return e.type == type; });
}

bool DisplayObject::hasListener(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [type](const Entry& e) { return e.type == type; });
}

int DisplayObject::runListeners(PointerEvent& ev) {
  // A listener may add or remove listeners: run the ones present now, skipping removed ones.
  std::vector<Entry> now;
  for (const auto& e : listeners_)
    if (e.type == ev.type) now.push_back(e);
  // Keeps this object alive if a listener drops it. ev.stopped is not consulted here: the
  // remaining listeners of this object still run.
  Ptr keep = shared_from_this();
  int ran = 0;
  for (const auto& e : now) {
    bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
    if (still) (*e.fn)(ev), ++ran;
  }
  return ran;
}

}  // namespace tob
