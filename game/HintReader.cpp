/*
 * Takes a snapshot of the running game screen as a HintView and hands it, with the screen's level
 * plan, to HintPlanner. The window, the first open puzzle panel, the drum pair and the held items
 * are read from the live display tree and stored as plain values. Only the flag lookup stays live:
 * it asks the registry each time the planner calls it.
 */
#include "HintReader.h"

#include "GameScreen.h"
#include "engine/Runtime.h"
#include "puzzles/DialPuzzle.h"
#include "puzzles/SequencePuzzle.h"
#include "puzzles/SwapPuzzle.h"
#include "puzzles/ZoomPanel.h"
#include "state/Gamevar.h"

namespace tob::game {

namespace {
template <typename T>
T* findBelow(DisplayObject& o, int depth) {
  // Each child is tested before its own subtree, in child order; depth 1 looks at direct children
  // only.
  for (const auto& c : o.children()) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
    if (depth > 1)
      if (T* t = findBelow<T>(*c, depth - 1)) return t;
  }
  return nullptr;
}

Point centre(const DisplayObject& o) {
  Rect b = o.bounds();
  return Point{b.x + b.w / 2, b.y + b.h / 2};
}
}  // namespace

HintView HintReader::read(GameScreen& screen) {
  HintView v;
  v.flag = [](const std::string& name) { return Gamevar::isFlag(name) && Gamevar::flag(name); };
  v.label = screen.currentLabel();
  v.viewOpen = !screen.inerClosed();
  if (auto* iner = screen.childAs<Clip>("iner")) v.papersOpen = v.viewOpen && iner->currentFrame() == 7;
  for (const auto& c : screen.children()) {
    auto* panel = dynamic_cast<ZoomPanel*>(c.get());
    // A panel on frame 1 or an invisible one counts as closed.
    if (!panel || panel->currentFrame() == 1 || !panel->visible) continue;
    v.panel = panel->name();
    if (auto* dial = dynamic_cast<DialPuzzle*>(panel); dial && dial->row())
      for (std::size_t k = 1; k <= dial->row()->answers.size(); ++k) {
        auto* d = dial->childAs<Clip>("dd" + std::to_string(k));
        // A missing dial still adds a 0, so entry k - 1 remains dial k.
        v.dials.push_back(d ? d->currentFrame() : 0);
      }
    if (auto* swap = findBelow<SwapPuzzle>(*panel, 1); swap && swap->row()) {
      v.swapName = swap->name();
      for (int k = 1; k <= swap->row()->pieces; ++k) {
        DisplayObject* piece = swap->child("m" + std::to_string(k));
        v.pieces.push_back(piece ? swap->holeOf(*piece) : 0);
        if (piece && piece == swap->selected()) v.selected = k;
      }
    }
    break;
  }
  if (auto* drums = findBelow<SequencePuzzle>(screen, 2)) v.drumCount = drums->counts;
  DisplayObject* cover = screen.child("inventarycover");
  DisplayObject* up = cover ? cover->child("inup") : nullptr;
  DisplayObject* down = cover ? cover->child("indown") : nullptr;
  double middle = up && down ? (centre(*up).y + centre(*down).y) / 2 : 240;
  for (const auto& name : screen.inventory().collectArr()) {
    int n = std::atoi(name.c_str() + 1);
    DisplayObject* item = screen.inventory().item(n);
    if (!item || !item->visible) {
      v.bag[n] = HintView::Bag::Hidden;
      continue;
    }
    Point p = centre(*item);
    // Being on the stage is not enough: the topmost target at the item's centre must belong to the
    // item, or a tap there would reach whatever covers it.
    DisplayObject* hit = screen.runtime()->pointer().targetAt(p);
    bool onStage = p.x >= 0 && p.y >= 0 && p.x < 800 && p.y < 480;
    if (onStage && hit && item->contains(hit)) v.bag[n] = HintView::Bag::Shown;
    else v.bag[n] = p.y > middle ? HintView::Bag::ScrollUp : HintView::Bag::ScrollDown;
  }
  return v;
}

std::optional<Hint> HintReader::hintFor(GameScreen& screen) {
  if (screen.ended()) return std::nullopt;
  return HintPlanner(screen.plan()).hint(read(screen));
}

}  // namespace tob::game
