#pragma once
// One-shot and repeating timers on the runtime's clock (milliseconds). A timer owned by a
// display object does nothing once that object is gone from the stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tob {

class DisplayObject;

using TimerId = std::uint64_t;

class Scheduler {
 public:
  // Starts a timer that fires once `ms` from now.
  TimerId once(std::int64_t ms, const std::shared_ptr<DisplayObject>& owner, std::function<void()> fn);
  // Starts a timer that fires every `ms` from now on. An `unseen` timer never changes the
  // picture (a clock that only counts): nextSeenDue leaves it out.
  TimerId every(std::int64_t ms, const std::shared_ptr<DisplayObject>& owner, std::function<void()> fn,
                bool unseen = false);
  void cancel(TimerId id);
  bool active(TimerId id) const;

  // Holding: a held timer keeps the time it still has to run and does not come due until it is
  // let go (a paused game screen). `heldOwner`, when set, says which owners are held now; a timer
  // started for one of them is held from its start.
  using HeldOwner = std::function<bool(const DisplayObject&)>;
  void setHeldOwner(HeldOwner fn) { heldOwner_ = std::move(fn); }
  // Holds (or lets go) every timer whose owner `which` selects.
  void holdWhere(const HeldOwner& which, bool held);
  // Holds (or lets go) one timer.
  void hold(TimerId id, bool held);
  bool held(TimerId id) const;

  std::int64_t now() const { return now_; }
  // Time of the earliest pending timer.
  std::optional<std::int64_t> nextDue() const;
  // Time of the earliest pending timer that may change the picture.
  std::optional<std::int64_t> nextSeenDue() const;
  // Moves the clock to `t` and fires every timer due by then, earliest first; timers due at the
  // same time fire in the order they were started. Timers started meanwhile that are due by
  // `t` fire too.
  void runUntil(std::int64_t t);
  std::size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    TimerId id;
    std::int64_t due, interval;  // interval 0: once
    std::uint64_t seq;
    bool owned, unseen;
    std::weak_ptr<DisplayObject> owner;
    std::shared_ptr<std::function<void()>> fn;
    bool held = false;
    std::int64_t left = 0;  // while held: the time it still had to run
  };
  TimerId add(std::int64_t ms, std::int64_t interval, const std::shared_ptr<DisplayObject>& owner,
              std::function<void()> fn, bool unseen = false);

  std::int64_t now_ = 0;
  TimerId nextId_ = 1;
  std::uint64_t seq_ = 0;
  std::vector<Timer> timers_;
  HeldOwner heldOwner_;
  static void setHeld(Timer& t, bool held, std::int64_t now);
};

}  // namespace tob
