/*
 * Moves pieces between holes by the rules of one table row. Frame 1 clears the selection and wires
 * the presses; a press selects a piece or starts a move, and checkfunc runs once the move has
 * ended. Places are not stored: every test reads them again from which pieces and holes overlap.
 * pressed_ blocks input from the start of a move until checkfunc clears it, and hitNum holds the
 * starting hole, or in Gap mode the empty one.
 */
#include "SwapPuzzle.h"

#include <algorithm>

#include "ConditionSign.h"
#include "PuzzleSolve.h"
#include "engine/Runtime.h"
#include "game/GameScreen.h"
#include "state/Gamevar.h"

namespace tob::game {

void SwapPuzzle::onCreated() {
  row_ = PuzzleTable::swap(paramString("flag"));
  if (!row_ && runtime()) runtime()->trace("swap puzzle '" + name() + "' has no known solved flag");
  addFrameScript(1, [this] {
    stop();
    temp1_.reset();
    temp2_.reset();
    pressed_ = pressed1_ = false;
    // A solved puzzle is left without handlers, so its pieces stay where they are.
    if (!row_ || solved()) return;
    if (auto* panel = dynamic_cast<Clip*>(parent())) ConditionSign::showOn(*panel, row_->flag, row_->needs);
    for (int k = 1; k <= row_->pieces; ++k)
      if (DisplayObject* p = piece(k)) {
        p->handCursor = true;
        p->mouseChildren = false;
        p->offAll(EventType::Press);
        p->on(EventType::Press, [this](PointerEvent& ev) {
          if (ev.currentTarget) pressfunc(*ev.currentTarget);
        });
      }
    if (row_->mode == SwapMode::Slide) {
      for (int k = 1; k <= row_->holes; ++k)
        if (DisplayObject* h = hole(k)) {
          h->handCursor = true;
          h->offAll(EventType::Press);
          h->on(EventType::Press, [this, k](PointerEvent&) { hitfunc(k); });
        }
    } else if (row_->mode == SwapMode::Gap) {
      findGap();
    }
  });
}

DisplayObject* SwapPuzzle::piece(int k) const { return child("m" + std::to_string(k)); }
DisplayObject* SwapPuzzle::hole(int k) const { return child("h" + std::to_string(k)); }
bool SwapPuzzle::solved() const { return row_ && Gamevar::flag(row_->flag); }

// The puzzle sits in a panel and the panel on the screen, hence the parent's parent.
GameScreen* SwapPuzzle::screen() const { return parent() ? dynamic_cast<GameScreen*>(parent()->parent()) : nullptr; }

bool SwapPuzzle::neighbours(int from, int to) const {
  // holeOf gives 0 for a piece that stands on no hole; the range test turns that into no
  // neighbours instead of an index of -1.
  if (from < 1 || from > int(row_->paths.size())) return false;
  const auto& p = row_->paths[std::size_t(from - 1)];
  return std::find(p.begin(), p.end(), to) != p.end();
}

int SwapPuzzle::holeOf(DisplayObject& p) const {
  int found = 0;
  for (int k = 1; k <= row_->holes; ++k)
    if (DisplayObject* h = hole(k); h && p.overlaps(*h)) found = k;
  return found;
}

void SwapPuzzle::setGlow(DisplayObject* o, bool on) {
  if (!o) return;
  if (on && row_->glowStrength > 0)
    o->glow = Glow{row_->glowColor, 1.0, 5, row_->glowStrength, true};
  else
    o->glow.reset();
}

void SwapPuzzle::movePieceTo(DisplayObject& p, Point to) {
  TweenVars v;
  if (row_->turns) {
    v.path = {to};
    v.rotation = 360;
  } else {
    v.x = to.x;
    v.y = to.y;
  }
  // The 0.3 seconds belong with the 301 ms timers that call checkfunc: a longer tween would have
  // the overlaps read while a piece is still moving.
  runtime()->tween(p, 0.3, v);
}

void SwapPuzzle::pressfunc(DisplayObject& pressed) {
  if (!row_ || solved() || pressed_) return;
  if (row_->mode == SwapMode::Swap) {
    auto sel = temp1_.lock();
    if (!sel) {
      temp1_ = pressed.weak_from_this();
      setGlow(&pressed, true);
      hitNum = holeOf(pressed);
      return;
    }
    hitNum1 = holeOf(pressed);
    if (neighbours(hitNum, hitNum1)) {
      pressed_ = true;
      temp2_ = pressed.weak_from_this();
      setGlow(&pressed, true);
      // Both places are copied before either piece moves, so each heads for the spot the other one
      // left.
      Point a{sel->x, sel->y}, b{pressed.x, pressed.y};
      movePieceTo(*sel, b);
      movePieceTo(pressed, a);
      runtime()->after(301, *this, [this] { checkfunc(); });
      return;
    }
    // Not a neighbour: the pressed piece becomes the new selection. A second press on the selected
    // piece ends here too, as no hole lists itself, and it stays selected.
    setGlow(sel.get(), false);
    temp1_ = pressed.weak_from_this();
    setGlow(&pressed, true);
    hitNum = holeOf(pressed);
    return;
  }
  if (row_->mode == SwapMode::Slide) {
    // The old glow must go before temp1_ is replaced, because selected() reads temp1_.
    setGlow(selected(), false);
    temp1_ = pressed.weak_from_this();
    setGlow(&pressed, true);
    pressed1_ = true;
    hitNum = holeOf(pressed);
    return;
  }
  // Gap: a piece next to the empty hole slides into it.
  hitNum1 = holeOf(pressed);
  // Here hitNum is the gap and hitNum1 the pressed piece's hole, so the path list of the gap
  // decides.
  if (neighbours(hitNum, hitNum1)) {
    pressed_ = true;
    temp1_ = pressed.weak_from_this();
    if (DisplayObject* gap = hole(hitNum)) movePieceTo(pressed, Point{gap->x, gap->y});
    runtime()->after(301, *this, [this] { checkfunc(); });
  } else {
    findGap();
  }
}

void SwapPuzzle::hitfunc(int k) {
  if (!row_ || solved() || pressed_ || !pressed1_) return;
  DisplayObject* h = hole(k);
  auto sel = temp1_.lock();
  if (!h || !sel) return;
  // The selected piece counts as well, so a press on the hole it already stands on is ignored.
  if (row_->holeMustBeFree)
    for (int p = 1; p <= row_->pieces; ++p)
      if (DisplayObject* pc = piece(p); pc && pc->overlaps(*h)) return;
  hitNum1 = k;
  if (!neighbours(hitNum, hitNum1)) return;
  pressed_ = true;
  if (row_->clearsSelection) pressed1_ = false;
  movePieceTo(*sel, Point{h->x, h->y});
  runtime()->after(301, *this, [this] { checkfunc(); });
}

// Lists the taken holes in rising order and takes the first number that breaks the run. With holes
// 1, 2, 4, 5, 6, 7 taken, the third entry is 4, so the gap is 3; with 1 to 6 taken the list ends
// early and the gap is 7. This relies on each piece touching just one hole, since a double entry
// would shift the rest.
void SwapPuzzle::findGap() {
  std::vector<int> list;
  for (int k = 1; k <= row_->holes; ++k)
    if (DisplayObject* h = hole(k))
      for (int p = 1; p <= row_->pieces; ++p)
        if (DisplayObject* pc = piece(p); pc && pc->overlaps(*h)) list.push_back(k);
  for (int k = 1; k <= row_->holes; ++k)
    if (std::size_t(k) > list.size() || list[std::size_t(k - 1)] != k) {
      hitNum = k;
      return;
    }
}

// Pieces and holes share one number range, and within it any piece may stand on any hole. For
// win12click, group 1 is pieces 1 to 13 on holes 1 to 13 and group 2 is 14 to 21; holes 22 and 23
// belong to neither.
int SwapPuzzle::groupCount(int first, int last) const {
  int n = 0;
  for (int p = first; p <= last; ++p)
    for (int h = first; h <= last; ++h)
      if (DisplayObject* pc = piece(p); pc && hole(h) && pc->overlaps(*hole(h))) ++n;
  return n;
}

int SwapPuzzle::count() const {
  int n = 0;
  switch (row_->test) {
    case SwapTest::EachOnOwn:
      for (int k = 1; k <= row_->pieces; ++k)
        if (piece(k) && hole(k) && piece(k)->overlaps(*hole(k))) ++n;
      return n;
    case SwapTest::Listed:
      for (int k = 1; k <= row_->pieces; ++k) {
        // For win13click, piece 3 belongs on hole 5, the third entry.
        DisplayObject* h = hole(row_->listed[std::size_t(k - 1)]);
        if (piece(k) && h && piece(k)->overlaps(*h)) ++n;
      }
      return n;
    case SwapTest::Groups: return groupCount(1, row_->listed[0]);
  }
  return n;
}

bool SwapPuzzle::inPlace() const {
  if (row_->test != SwapTest::Groups) return count() == row_->pieces;
  int g1 = row_->listed[0], g2 = row_->listed[1];
  // At least, not exactly: pairs are counted, so a piece that touches two holes of its group adds
  // two.
  return groupCount(1, g1) >= g1 && groupCount(g1 + 1, g1 + g2) >= g2;
}

void SwapPuzzle::checkfunc() {
  if (!row_) return;
  if (row_->mode == SwapMode::Swap || row_->turns) {
    for (int k = 1; k <= row_->pieces; ++k) setGlow(piece(k), false);
  } else if (row_->mode == SwapMode::Slide) {
    // The selection survives in these rows, so its new hole becomes the start and the piece can
    // slide on without being pressed again.
    if (auto sel = temp1_.lock()) hitNum = holeOf(*sel);
  } else {
    findGap();
  }
  if (!row_->turns) runtime()->note("cc :" + std::to_string(count()));
  bool right = inPlace();
  bool ok = right && PuzzleTable::holds(row_->needs);
  GameScreen* s = screen();
  auto* panel = dynamic_cast<Clip*>(parent());
  if (ok && s && panel) {
    std::vector<int> items;
    if (row_->removes) items.push_back(row_->removes);
    PuzzleSolve::solve(*panel, *s, row_->flag, items, row_->reward, row_->rewardFrom);
    // Leaves pressed_ set, so nothing moves while the panel waits to close; frame 1 clears it.
    return;
  }
  pressed_ = false;
  if (row_->clearsSelection) {
    temp1_.reset();
    temp2_.reset();
    pressed1_ = false;
  }
}

}  // namespace tob::game
