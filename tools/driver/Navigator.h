#pragma once
// Walks the game screen between its places the way a player does: the script declares the ways
// (`way FROM TO CONTROL`) and the controls that close what covers a place (`closer CONTROL`);
// `travel` then waits for free input, taps every closer that a tap would reach, and taps the
// controls along a shortest way from wherever the game screen is. A way whose control a tap does
// not reach (not there yet, hidden, covered, off the stage) counts as closed for the rest of that
// walk. Every tap goes through the host's pointer, at a point a player could tap (Reach::tapPoint).
#include <optional>
#include <string>
#include <vector>

#include "DriverHost.h"
#include "GameProbe.h"
#include "ObjectPath.h"
#include "Reach.h"
#include "engine/Runtime.h"

namespace tob::driver {

class Navigator {
 public:
  static constexpr std::int64_t kStepMs = 100;       // time after a closer, and between looks at the lock
  static constexpr std::int64_t kLockLimitMs = 30000;  // how long a walk waits for input to come free
  static constexpr int kMaxSteps = 60;               // closer taps, and hops, in one walk

  Navigator(Runtime& runtime, GameProbe& probe, DriverHost& host)
      : runtime_(runtime), probe_(probe), host_(host), reach_(runtime) {}

  void addWay(const std::string& from, const std::string& to, const ObjectPath& control);
  void addCloser(const ObjectPath& control);
  // Walks to the game screen's label `to`; false with the reason in `error`. A walk that takes
  // the game off the game page (an open gate ends the game as you arrive) ends there, true.
  bool travel(const std::string& to, std::string& error);

 private:
  struct Way {
    std::string from, to;
    ObjectPath control;
  };
  bool waitForInput(std::string& error);
  bool close(std::string& error);
  // The first way of a shortest path from `here` to `to` that avoids `closed`, or null.
  const Way* firstStep(const std::string& here, const std::string& to, const std::vector<const Way*>& closed) const;
  std::optional<std::string> place() const;  // the game screen's label, or nothing without one
  std::optional<Point> tapPoint(const ObjectPath& control) const;  // where a tap reaches it, if anywhere

  Runtime& runtime_;
  GameProbe& probe_;
  DriverHost& host_;
  Reach reach_;
  std::vector<Way> ways_;
  std::vector<ObjectPath> closers_;
};

}  // namespace tob::driver
