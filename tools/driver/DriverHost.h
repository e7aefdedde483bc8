#pragma once
// What the scripted driver needs from the program that runs it: time, screenshots and real
// pauses. Headless runs advance the virtual clock at once; a window replays in real time.
#include <cstdint>
#include <string>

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
};

}  // namespace tob::driver
