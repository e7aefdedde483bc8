#pragma once
// Turns the one pointer (mouse or finger) into events on the display tree: press, release,
// click (press and release on the same object), over, out and leaving the stage; and dragging.
#include <memory>
#include <utility>
#include <vector>

#include "DisplayObject.h"

namespace tob {

class Stage;

class PointerInput {
 public:
  explicit PointerInput(Stage& stage) : stage_(stage) {}

  void move(Point p);
  void press(Point p);
  void release(Point p);
  void leave();
  // The wheel turned `notches` (positive: away from the player) with the pointer where it is:
  // a wheel event on the object under it, bubbling to the stage.
  void wheel(int notches);

  // The object that takes the pointer at `p`: the innermost interactive object under it that
  // takes mouse input, an ancestor that keeps its children's input for itself, or the stage.
  DisplayObject* targetAt(Point p) const;
  Point position() const { return pos_; }
  bool down() const { return down_; }
  // The hand cursor: the object under the pointer, or one of its ancestors, asks for it.
  bool handCursor() const;
  // Since the last call, a listener ran or the pointer moved a dragged object: what is seen may
  // have changed. A pointer that only passes over things that do not answer changes nothing.
  bool takeAnswered() { return std::exchange(answered_, false); }

  // Dragging: the object follows the pointer, keeping its offset from it.
  void startDrag(DisplayObject& o);
  void stopDrag();
  DisplayObject* dragged() const { return drag_.lock().get(); }

 private:
  void dispatch(EventType type, DisplayObject* target, int notches = 0);
  void updateOver(DisplayObject* now);
  void followDrag();

  Stage& stage_;
  Point pos_;
  bool down_ = false;
  bool inside_ = false;
  bool answered_ = false;
  std::weak_ptr<DisplayObject> pressed_, over_, drag_;
  Point dragOffset_;
};

}  // namespace tob
