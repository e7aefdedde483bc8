#include "HintPlanner.h"

#include <algorithm>
#include <deque>
#include <set>

#include "DropRules.h"
#include "SwapSolver.h"
#include "puzzles/PuzzleTable.h"

namespace tob::game {

namespace {
using Kind = PlanStep::Kind;

bool placed(const PlanStep& s) { return s.kind != Kind::Look && s.kind != Kind::Papers; }

std::string bagItem(int n) { return HintPlanner::kBag + std::to_string(n); }

HintAction tap(std::string path) { return HintAction{"tap", std::move(path), "", 0}; }
}  // namespace

bool HintPlanner::holds(const std::vector<std::string>& flags, const HintView& view) const {
  for (const auto& f : flags)
    if (!view.flag(f)) return false;
  return true;
}

bool HintPlanner::done(const PlanStep& step, const HintView& view) const { return holds(step.sets, view); }

bool HintPlanner::usable(int item, const HintView& view) const {
  if (!view.flag("i" + std::to_string(item))) return false;
  auto it = view.bag.find(item);
  // An item hidden while its view is open comes back when the view closes.
  return it != view.bag.end() && (it->second != HintView::Bag::Hidden || view.viewOpen);
}

std::string HintPlanner::wayTap(const HintView& view, const std::string& from, const std::string& to,
                                bool& reachable) const {
  reachable = from == to;
  if (reachable) return "";
  std::map<std::string, std::string> firstTap{{from, ""}};
  std::deque<std::string> queue{from};
  while (!queue.empty()) {
    std::string at = queue.front();
    queue.pop_front();
    for (const PlanWay& w : plan_.ways()) {
      if (w.from != at || firstTap.count(w.to) || !holds(w.needs, view)) continue;
      firstTap[w.to] = at == from ? w.tap : firstTap[at];
      if (w.to == to) {
        reachable = true;
        return firstTap[w.to];
      }
      queue.push_back(w.to);
    }
  }
  return "";
}

std::optional<std::pair<int, int>> HintPlanner::placement(const PlanStep& step, const HintView& view) const {
  const SlotGroupRule* rule = step.items.empty() ? nullptr : DropRules::groupFor(step.items.front());
  bool ownOnly = rule && rule->ownSlotOnly;
  for (int k : step.items) {
    if (view.flag("h" + std::to_string(k))) continue;
    std::vector<int> order{k};
    if (!ownOnly)
      for (int n : step.items)
        if (n != k) order.push_back(n);
    for (int n : order) {
      // The paper that laid itself on the board stays held, hidden, and is never dragged.
      if (step.kind == Kind::Papers && view.flag("i" + std::to_string(n + 49))) continue;
      if (usable(n, view)) return std::make_pair(k, n);
    }
  }
  return std::nullopt;
}

bool HintPlanner::possible(const PlanStep& step, const HintView& view) const {
  if (!holds(step.needs, view)) return false;
  if (placed(step)) {
    bool reachable = false;
    wayTap(view, view.label, step.place, reachable);
    if (!reachable) return false;
  }
  switch (step.kind) {
    case Kind::Look:
    case Kind::Use: return usable(step.item, view);
    case Kind::Fill:
    case Kind::Papers: return placement(step, view).has_value();
    default: return true;
  }
}

HintAction HintPlanner::bagAction(int item, const HintView& view, HintAction use) const {
  auto it = view.bag.find(item);
  if (it != view.bag.end() && it->second == HintView::Bag::ScrollUp) return tap(kBagUp);
  if (it != view.bag.end() && it->second == HintView::Bag::ScrollDown) return tap(kBagDown);
  return use;
}

HintAction HintPlanner::swapAction(const PlanStep& step, const HintView& view) const {
  const SwapRow* row = PuzzleTable::swap(step.flag);
  std::string base = "gameMc." + step.at + "0." + view.swapName + ".";
  auto piece = [&](int k) { return base + "m" + std::to_string(k); };
  if (!row || view.swapName.empty() || int(view.pieces.size()) != row->pieces) return {};
  std::optional<SwapMove> move = SwapSolver::next(*row, view.pieces);
  if (!move) return {};
  if (row->mode == SwapMode::Gap) return tap(piece(move->piece));
  if (row->mode == SwapMode::Slide) {
    if (view.selected == move->piece) return tap(base + "h" + std::to_string(move->hole));
    return tap(piece(move->piece));
  }
  // Swap: the first press selects a piece, a press on its neighbour swaps the two. A press on a
  // piece next to one already selected would swap those two, so the first press goes to a piece
  // that is not next to it.
  int s = view.selected;
  if (!s) return tap(piece(move->piece));
  if (s == move->piece) return tap(piece(move->other));
  if (s == move->other) return tap(piece(move->piece));
  auto nextTo = [&](int a, int b) {
    const auto& p = row->paths[std::size_t(view.pieces[std::size_t(a - 1)] - 1)];
    return std::find(p.begin(), p.end(), view.pieces[std::size_t(b - 1)]) != p.end();
  };
  if (!nextTo(s, move->piece)) return tap(piece(move->piece));
  if (!nextTo(s, move->other)) return tap(piece(move->other));
  return tap(piece(move->piece));
}

HintAction HintPlanner::action(const PlanStep& step, const HintView& view) const {
  if (view.viewOpen) {
    if (step.kind != Kind::Papers || !view.papersOpen) return tap(kViewClose);
    auto p = placement(step, view);
    if (!p) return {};
    return bagAction(p->second, view,
                     HintAction{"drag", bagItem(p->second), "gameMc.iner.papers.obj" + std::to_string(p->first), 0});
  }
  bool inPanel = (step.kind == Kind::Dial || step.kind == Kind::Swap) && view.panel == step.at + "0" &&
                 view.label == step.place;
  if (!view.panel.empty() && !inPanel) return tap("gameMc." + view.panel + ".exitbtn");
  if (placed(step) && view.label != step.place) {
    bool reachable = false;
    std::string next = wayTap(view, view.label, step.place, reachable);
    return next.empty() ? HintAction{} : tap(next);
  }
  switch (step.kind) {
    case Kind::Take:
    case Kind::Trigger: return tap("gameMc." + step.at);
    case Kind::Visit: return {};
    case Kind::Look: return bagAction(step.item, view, tap(bagItem(step.item)));
    case Kind::Dial: {
      if (!inPanel) return tap("gameMc." + step.at + ".hits");
      if (view.dials.size() != step.answers.size()) return {};
      std::string panel = "gameMc." + step.at + "0.dd";
      for (std::size_t k = 0; k < step.answers.size(); ++k)
        if (view.dials[k] != step.answers[k])
          return HintAction{"turn", panel + std::to_string(k + 1), "", step.answers[k]};
      return tap(panel + "1");  // every dial is right: a press makes the lock look again
    }
    case Kind::Swap: return inPanel ? swapAction(step, view) : tap("gameMc." + step.at + ".hits");
    case Kind::Use:
      return bagAction(step.item, view,
                       HintAction{"drag", bagItem(step.item), "gameMc." + step.target + (step.slot.empty() ? "" : "." + step.slot), 0});
    case Kind::Fill: {
      auto p = placement(step, view);
      if (!p) return {};
      return bagAction(p->second, view,
                       HintAction{"drag", bagItem(p->second), "gameMc." + step.target + ".obj" + std::to_string(p->first), 0});
    }
    case Kind::Papers: {
      auto p = placement(step, view);
      if (!p) return {};
      return bagAction(p->second, view, tap(bagItem(p->second)));  // the paper opens the board
    }
    case Kind::Sequence: {
      if (step.order.empty()) return {};
      // Past the end of the order a press starts it again.
      int k = view.drumCount >= 1 && view.drumCount <= int(step.order.size()) ? view.drumCount : 1;
      return tap("gameMc." + step.at + ".mc" + std::to_string(step.order[std::size_t(k - 1)]));
    }
  }
  return {};
}

std::vector<HintText> HintPlanner::texts(const PlanStep& step, const HintView& view) const {
  HintText where = placed(step) ? HintText{"hint.where", {{"place", "place." + step.place}}} : HintText{"hint.where.bag", {}};
  // A wrong press sets the drum pair back without counting itself, so a beat played in full
  // after a miss can fail again and again; once some beats are counted, the card says how to
  // start afresh from wherever the count stands.
  std::string how = step.kind == PlanStep::Kind::Sequence && view.drumCount != 1 ? ".again.how" : ".how";
  return {where, {"hint." + step.id + ".what", {}}, {"hint." + step.id + how, {}}};
}

std::optional<Hint> HintPlanner::hint(const HintView& view) const {
  if (!view.flag) return std::nullopt;
  // The way out first: a step off it (the bench's words, the pot lid) only when nothing else is left.
  for (bool extras : {false, true})
    for (const PlanStep& step : plan_.steps()) {
      if (step.extra != extras || !step.hint || done(step, view) || !possible(step, view)) continue;
      HintAction a = action(step, view);
      if (a.verb.empty()) continue;
      return Hint{step.id, {"hint." + step.id + ".goal", {}}, texts(step, view), std::move(a)};
    }
  return std::nullopt;
}

}  // namespace tob::game
