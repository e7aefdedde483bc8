#include "PointerInput.h"

#include "Stage.h"

namespace tob {

namespace {
// Searches `o` and its children for the receiver of a point, topmost first. `keeper` is the
// nearest ancestor that keeps its children's input (mouseChildren off), or null.
// Returns the receiver, or null to let the point through to what lies beneath.
DisplayObject* search(DisplayObject& o, const Matrix& m, Point p, DisplayObject* keeper, bool* hitSomething) {
  if (!o.visible) return nullptr;
  // Neither it nor its children take the pointer: the point goes through to what lies beneath.
  if (!keeper && !o.mouseChildren && !o.mouseEnabled) return nullptr;
  Matrix inv = m.inverted();
  auto& kids = o.children();
  DisplayObject* keeperForKids = keeper ? keeper : (o.mouseChildren ? nullptr : &o);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    bool hit = false;
    DisplayObject* r = search(**it, m * (*it)->localMatrix(), p, keeperForKids, &hit);
    if (r) return r;
    if (hit) {
      // Something beneath `o` was hit but would not take the pointer: `o` takes it if it can.
      *hitSomething = true;
      if (keeper) return keeper->mouseEnabled ? keeper : nullptr;
      if (!o.mouseChildren) return o.mouseEnabled && o.interactive() ? &o : nullptr;
      if (o.interactive() && o.mouseEnabled) return &o;
      return nullptr;
    }
  }
  if (!m.invertible() || !o.hitsOwn(inv.apply(p))) return nullptr;
  *hitSomething = true;
  if (keeper) return keeper->mouseEnabled ? keeper : nullptr;
  return o.interactive() && o.mouseEnabled ? &o : nullptr;
}
}  // namespace

DisplayObject* PointerInput::targetAt(Point p) const {
  bool hit = false;
  // The stage itself takes whatever nothing else takes.
  for (auto it = stage_.children().rbegin(); it != stage_.children().rend(); ++it) {
    hit = false;
    if (DisplayObject* r = search(**it, (*it)->localMatrix(), p, nullptr, &hit)) return r;
    if (hit) break;
  }
  return &stage_;
}

bool PointerInput::handCursor() const {
  if (!inside_) return false;
  for (DisplayObject* o = targetAt(pos_); o; o = o->parent())
    if (o->handCursor) return true;
  return false;
}

void PointerInput::dispatch(EventType type, DisplayObject* target, int notches) {
  if (!target) target = &stage_;
  // The path is fixed when the event starts; listeners may change the tree meanwhile.
  std::vector<DisplayObject::Ptr> path;
  for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->self());
  PointerEvent ev;
  ev.type = type;
  ev.target = target;
  ev.stage = pos_;
  ev.notches = notches;
  for (auto& o : path) {
    ev.currentTarget = o.get();
    if (o->runListeners(ev) > 0) answered_ = true;
    if (ev.stopped) break;
  }
}

void PointerInput::updateOver(DisplayObject* now) {
  auto old = over_.lock();
  if (old.get() == now) return;
  over_ = now ? now->weak_from_this() : std::weak_ptr<DisplayObject>{};
  DisplayObject::Ptr keep = now ? now->self() : nullptr;  // an "out" listener may remove it
  if (old && old->onStage()) dispatch(EventType::Out, old.get());
  if (now && now->onStage()) dispatch(EventType::Over, now);
}

void PointerInput::followDrag() {
  auto d = drag_.lock();
  if (!d) return;
  if (!d->onStage()) {
    drag_.reset();
    return;
  }
  Point local = d->parent() ? d->parent()->stageToLocal(pos_) : pos_;
  double x = local.x - dragOffset_.x, y = local.y - dragOffset_.y;
  if (x != d->x || y != d->y) answered_ = true;
  d->x = x;
  d->y = y;
}

void PointerInput::move(Point p) {
  pos_ = p;
  inside_ = true;
  followDrag();
  updateOver(targetAt(p));
}

void PointerInput::press(Point p) {
  pos_ = p;
  inside_ = true;
  followDrag();
  DisplayObject* t = targetAt(p);
  auto keep = t->self();  // an "over" listener may remove it
  updateOver(t);
  down_ = true;
  pressed_ = t->weak_from_this();
  if (t->onStage()) dispatch(EventType::Press, t);
}

void PointerInput::release(Point p) {
  pos_ = p;
  inside_ = true;
  followDrag();
  DisplayObject* t = targetAt(p);
  auto pressed = pressed_.lock();
  bool wasDown = down_;
  down_ = false;
  pressed_.reset();
  auto keep = t->self();
  dispatch(EventType::Release, t);
  if (wasDown && pressed.get() == t && t->onStage()) dispatch(EventType::Click, t);
  if (t->onStage()) updateOver(targetAt(p));
}

void PointerInput::leave() {
  inside_ = false;
  down_ = false;
  pressed_.reset();
  updateOver(nullptr);
  dispatch(EventType::Leave, &stage_);
}

void PointerInput::wheel(int notches) {
  if (notches == 0 || !inside_) return;
  DisplayObject* t = targetAt(pos_);
  auto keep = t->self();
  dispatch(EventType::Wheel, t, notches);
}

void PointerInput::startDrag(DisplayObject& o) {
  drag_ = o.weak_from_this();
  Point local = o.parent() ? o.parent()->stageToLocal(pos_) : pos_;
  dragOffset_ = Point{local.x - o.x, local.y - o.y};
}

void PointerInput::stopDrag() { drag_.reset(); }

}  // namespace tob
