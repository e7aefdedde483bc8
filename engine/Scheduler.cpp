/*
 * Keeps timers in an unsorted list and looks for the earliest one anew on each pass of runUntil,
 * since a callback may start, cancel or hold others. The clock steps to each due time before the
 * callback runs, so a timer started there counts from that moment.
 */
#include "Scheduler.h"

#include <algorithm>

#include "DisplayObject.h"

namespace tob {

TimerId Scheduler::once(std::int64_t ms, const std::shared_ptr<DisplayObject>& owner, std::function<void()> fn) {
  return add(ms, 0, owner, std::move(fn));
}

TimerId Scheduler::every(std::int64_t ms, const std::shared_ptr<DisplayObject>& owner, std::function<void()> fn,
                         bool unseen) {
  // At least 1, because interval 0 marks a one-shot timer.
  return add(ms, std::max<std::int64_t>(ms, 1), owner, std::move(fn), unseen);
}

TimerId Scheduler::add(std::int64_t ms, std::int64_t interval, const std::shared_ptr<DisplayObject>& owner,
                       std::function<void()> fn, bool unseen) {
  Timer t{nextId_++, now_ + std::max<std::int64_t>(ms, 0), interval, seq_++, owner != nullptr, unseen, owner,
          std::make_shared<std::function<void()>>(std::move(fn))};
  if (owner && heldOwner_ && heldOwner_(*owner)) setHeld(t, true, now_);
  timers_.push_back(std::move(t));
  return timers_.back().id;
}

void Scheduler::setHeld(Timer& t, bool held, std::int64_t now) {
  // Holding twice must not work out the time left again from a later clock. A timer due at 500 and
  // held at 200 has 300 left; let go at 1000, it is due at 1300.
  if (t.held == held) return;
  t.held = held;
  if (held)
    t.left = std::max<std::int64_t>(t.due - now, 0);
  else
    t.due = now + t.left;
}

void Scheduler::holdWhere(const HeldOwner& which, bool held) {
  for (auto& t : timers_) {
    auto owner = t.owner.lock();
    if (owner && which(*owner)) setHeld(t, held, now_);
  }
}

void Scheduler::hold(TimerId id, bool held) {
  for (auto& t : timers_)
    if (t.id == id) setHeld(t, held, now_);
}

bool Scheduler::held(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id && t.held; });
}

void Scheduler::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool Scheduler::active(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

std::optional<std::int64_t> Scheduler::nextDue() const {
  std::optional<std::int64_t> best;
  for (const auto& t : timers_)
    if (!t.held && (!best || t.due < *best)) best = t.due;
  return best;
}

std::optional<std::int64_t> Scheduler::nextSeenDue() const {
  std::optional<std::int64_t> best;
  for (const auto& t : timers_)
    if (!t.unseen && !t.held && (!best || t.due < *best)) best = t.due;
  return best;
}

void Scheduler::runUntil(std::int64_t until) {
  for (;;) {
    // Held timers sort last and never come due.
    auto it = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      if (a.held != b.held) return b.held;
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    if (it != timers_.end() && it->held) break;
    if (it == timers_.end() || it->due > until) break;
    now_ = std::max(now_, it->due);
    // A copy, because the callback may grow or shrink timers_; the shared fn stays alive even if
    // the timer cancels itself.
    Timer t = *it;
    std::shared_ptr<DisplayObject> owner = t.owner.lock();
    bool gone = t.owned && (!owner || !owner->onStage());
    if (t.interval == 0 || gone) {
      timers_.erase(it);
    } else {
      // Counted from the due time, not the target: a 100 ms timer started at 0 fires at 100, 200
      // and 300 in one runUntil(350).
      it->due += t.interval;
    }
    if (!gone) (*t.fn)();
  }
  now_ = std::max(now_, until);
}

}  // namespace tob
