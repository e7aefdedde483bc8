#pragma once
// A node of the display tree. Parents own their children (shared_ptr); a child knows its parent
// by a plain pointer that the parent clears when it lets the child go.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "Geometry.h"

namespace tob {

class Clip;
class Runtime;
class Stage;
struct Placement;

// Glow filter drawn around (or inside) an object's art.
struct Glow {
  unsigned color = 0xffff66;
  double alpha = 1, blur = 8, strength = 2;
  bool inner = false;
};

using ListenerId = std::uint64_t;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  using Ptr = std::shared_ptr<DisplayObject>;
  using Listener = std::function<void(PointerEvent&)>;

  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // Kind of object, for dumps: the class name of clips, "Art", "Text", "Stage".
  virtual std::string className() const { return "DisplayObject"; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Properties.
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;   // this object takes pointer input
  bool mouseChildren = true;  // its children take pointer input (if not, this object takes it for them)
  bool handCursor = false;    // show a hand over it
  std::optional<Glow> glow;

  // Tree.
  DisplayObject* parent() const { return parent_; }
  const std::vector<Ptr>& children() const { return children_; }
  // The first child with that instance name, or null.
  DisplayObject* child(std::string_view name) const;
  template <class T>
  T* childAs(std::string_view name) const { return dynamic_cast<T*>(child(name)); }
  // Adds on top of the drawing order (moving it from its old parent).
  void addChild(const Ptr& c);
  void removeChild(DisplayObject* c);
  void removeFromParent();
  // Moves a child to the top of this object's drawing order.
  void moveToTop(DisplayObject* c);
  bool contains(const DisplayObject* o) const;  // o is this object or lies beneath it
  Stage* stage() const;                          // the stage this object is shown on, or null
  bool onStage() const { return stage() != nullptr; }
  Runtime* runtime() const { return runtime_; }
  void setRuntime(Runtime* r) { runtime_ = r; }
  Ptr self() { return shared_from_this(); }

  // Geometry.
  Matrix localMatrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
  Matrix stageMatrix() const;  // local to stage coordinates
  Point localToStage(Point p) const { return stageMatrix().apply(p); }
  Point stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
  // Bounds of this object and everything beneath it (hidden children included) in the
  // coordinates of `space` (null: the stage). Zero scale gives an empty rectangle.
  Rect bounds(const DisplayObject* space = nullptr) const;
  // Bounding-box overlap in stage space.
  bool overlaps(const DisplayObject& other) const { return bounds().overlaps(other.bounds()); }
  double width() const;   // width of the bounds in the parent's units
  double height() const;

  // The object's own content (art, text) in local coordinates; empty for containers.
  virtual Rect ownRect() const { return Rect{}; }
  // Whether a point in local coordinates hits the own content.
  virtual bool hitsOwn(Point local) const { return ownRect().contains(local); }
  // Event targets are interactive objects (clips, the stage); pictures and texts are not.
  virtual bool interactive() const { return true; }
  // This object as a clip, or null: the walks over the whole tree at every pass of the loop ask
  // this rather than pay for a dynamic_cast at every node.
  virtual const Clip* asClip() const { return nullptr; }

  // Events.
  ListenerId on(EventType type, Listener fn);
  void off(ListenerId id);
  void offAll(EventType type);
  bool hasListener(EventType type) const;
  // Runs this object's listeners of ev.type (the caller has set currentTarget); how many ran.
  int runListeners(PointerEvent& ev);

  // Drawing order key: timeline children sort by their placement, added children on top.
  std::int64_t depth() const { return depth_; }
  // The timeline placement that made this child (null for children added by code).
  const Placement* placement() const { return placement_; }
  void setPlacement(const Placement* p) { placement_ = p; }

  // A clip made but not yet shown runs its first frame scripts when it is added to a parent.
  virtual bool pendingEnter() const { return false; }
  virtual void runPendingEnter() {}

 protected:
  // Inserts a child at the place its depth gives (the timeline uses this).
  void insertByDepth(const Ptr& c, std::int64_t depth);
  virtual void onRemovedFromParent() {}

 private:
  void detachChild(std::size_t index);

  std::string name_;
  DisplayObject* parent_ = nullptr;
  Runtime* runtime_ = nullptr;
  std::vector<Ptr> children_;
  std::int64_t depth_ = 0;
  const Placement* placement_ = nullptr;
  struct Entry {
    ListenerId id;
    EventType type;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> listeners_;
};

}  // namespace tob
