#pragma once
// What the scripted driver needs from the program that runs it: time, screenshots, real pauses
// and the pointer. Headless runs advance the virtual clock at once and work the runtime's pointer
// input directly; a window replays in real time through its own mouse events; the browser page
// through the page's mouse.
#include <cstdint>
#include <string>

#include "engine/Geometry.h"

namespace tob::driver {

class DriverHost {
 public:
  virtual ~DriverHost() = default;
  // Lets `ms` milliseconds of game time pass.
  virtual void wait(std::int64_t ms) = 0;
  // Draws the stage as it is now into a PNG file; false when it cannot be written.
  virtual bool screenshot(const std::string& file) = 0;
  // Pauses for `ms` of real time without moving the game clock (may do nothing).
  virtual void sleepReal(std::int64_t ms) = 0;

  // The pointer at a stage point, as a player's mouse works it; the driver only sends points on
  // the stage. Each action has reached the game when the call returns.
  virtual void move(Point p) = 0;
  virtual void press(Point p) = 0;
  virtual void release(Point p) = 0;
  // The pointer leaves the stage.
  virtual void leave() = 0;

  // A tap: the pointer moves to `p`, presses and releases there.
  void tap(Point p) {
    move(p);
    press(p);
    release(p);
  }
};

}  // namespace tob::driver
