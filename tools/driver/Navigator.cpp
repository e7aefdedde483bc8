/*
 * Plans and taps a route through the game's places, using a graph whose edges are the declared
 * ways and whose current node is read from the game screen's label. A walk first clears whatever
 * the closers can close, then repeats one cycle: read the place, wait for free input, search for a
 * first step, tap it, and compare the new label with the expected one. The route is planned again
 * after each hop, so just the first step of a path is ever used. Ways and closers must be added
 * before the walk that needs them, and they stay for later walks.
 */
#include "Navigator.h"

#include <algorithm>
#include <deque>
#include <map>

#include "TreeDump.h"

namespace tob::driver {

void Navigator::addWay(const std::string& from, const std::string& to, const ObjectPath& control) {
  ways_.push_back(Way{from, to, control});
}

void Navigator::addCloser(const ObjectPath& control) { closers_.push_back(control); }

std::optional<Point> Navigator::tapPoint(const ObjectPath& control) const {
  DisplayObject* o = control.resolve(runtime_.root());
  return o ? reach_.tapPoint(*o) : std::nullopt;
}

std::optional<std::string> Navigator::place() const {
  Clip* game = TreeDump::gameScreen(runtime_);
  if (!game) return std::nullopt;
  return game->currentLabel();
}

bool Navigator::waitForInput(std::string& error) {
  // The lock is looked at before any waiting, so free input costs no time. With steps of 100 ms
  // and a limit of 30000 ms, the walk gives up after 300 waits.
  for (std::int64_t waited = 0; probe_.locked(); waited += kStepMs) {
    if (waited >= kLockLimitMs) {
      error = "input stays locked for " + std::to_string(kLockLimitMs) + " ms";
      return false;
    }
    host_.wait(kStepMs);
  }
  return true;
}

bool Navigator::close(std::string& error) {
  for (int taps = 0;; ++taps) {
    if (!waitForInput(error)) return false;
    const ObjectPath* open = nullptr;
    std::optional<Point> p;
    // Each round scans from the first closer again, because a tap may uncover another one; the
    // order in which closers were added decides which is tapped first.
    for (const auto& c : closers_)
      if ((p = tapPoint(c))) {
        open = &c;
        break;
      }
    if (!open) return true;
    // The limit is tested after a closer was found, so a 60th tap that clears the last cover still
    // counts as success.
    if (taps == kMaxSteps) {
      error = "'" + open->text() + "' still takes taps after " + std::to_string(kMaxSteps) + " closing taps";
      return false;
    }
    host_.tap(*p);
    host_.wait(kStepMs);
  }
}

const Navigator::Way* Navigator::firstStep(const std::string& here, const std::string& to,
                                           const std::vector<const Way*>& closed) const {
  // Breadth first from here; each place remembers the way it was first reached by.
  std::map<std::string, const Way*> reachedBy{{here, nullptr}};
  std::deque<std::string> queue{here};
  while (!queue.empty() && !reachedBy.count(to)) {
    std::string at = queue.front();
    queue.pop_front();
    for (const auto& w : ways_) {
      // Skipping places already reached keeps the shortest way to each and stops cycles from
      // looping. Closed ways are matched by address, which holds because ways_ does not change
      // during a walk.
      if (w.from != at || reachedBy.count(w.to) || std::find(closed.begin(), closed.end(), &w) != closed.end()) continue;
      reachedBy[w.to] = &w;
      queue.push_back(w.to);
    }
  }
  if (!reachedBy.count(to)) return nullptr;
  // Walk back from the goal to the way that leaves `here`. With ways A to B and B to C, going from
  // A to C starts at B to C, whose start is not A, then finds A to B and returns it.
  const Way* step = reachedBy[to];
  while (step && step->from != here) step = reachedBy[step->from];
  return step;
}

bool Navigator::travel(const std::string& to, std::string& error) {
  if (!place()) {
    error = "no game screen to travel in";
    return false;
  }
  if (!close(error)) return false;
  std::vector<const Way*> closed;
  for (int hops = 0; hops <= kMaxSteps; ++hops) {
    std::optional<std::string> here = place();
    if (!here) return true;  // the game ended on the way
    if (*here == to) return true;
    if (!waitForInput(error)) return false;
    const Way* step = firstStep(*here, to, closed);
    if (!step) {
      error = "no open way from " + *here + " to " + to;
      for (const Way* w : closed) error += (w == closed.front() ? " (closed: " : ", ") + w->control.text();
      if (!closed.empty()) error += ")";
      return false;
    }
    std::optional<Point> p = tapPoint(step->control);
    if (!p) {
      // The walk stays where it is, and the next round searches for a detour without this way.
      closed.push_back(step);
      continue;
    }
    host_.tap(*p);
    std::optional<std::string> now = place();
    // Without a label the game screen is gone, which the next round takes as the end of the walk.
    // Arriving at another place is an error, not a reason to plan again.
    if (now && *now != step->to) {
      error = "'" + step->control.text() + "' in " + *here + " led to " + *now + ", not " + step->to;
      return false;
    }
  }
  error = "no way to " + to + " within " + std::to_string(kMaxSteps) + " steps";
  return false;
}

}  // namespace tob::driver
