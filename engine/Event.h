#pragma once
// Pointer events as the display tree sees them.
#include <memory>

#include "Geometry.h"

namespace tob {

class DisplayObject;

enum class EventType { Press, Release, Click, Over, Out, Leave, Wheel };

const char* eventTypeName(EventType t);

struct PointerEvent {
  EventType type = EventType::Click;
  DisplayObject* target = nullptr;         // the innermost object that took the pointer
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
  Point stage;                             // pointer in stage coordinates
  int notches = 0;                         // wheel: notches turned, positive away from the player
  bool stopped = false;                    // set by stopPropagation()
  void stopPropagation() { stopped = true; }
};

}  // namespace tob
