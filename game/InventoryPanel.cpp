/*
 * Runs the inventory column: it restores held items, flies a taken item into its slot, closes the
 * gap after a used one and scrolls by one row. collectArr_ and boxArray_ are parallel, so row k of
 * one belongs to row k of the other, while temboxArr_ keeps the spare boxes. Moves are tweened, so
 * places_ notes where each clip is going, and later steps calculate from that and not from the
 * clip's passing position. firstArrangement must run before the rest, as it measures the row size
 * and fills the box lists. Timers then record the homes once the tweens have ended.
 */
#include "InventoryPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GameScreen.h"
#include "GameHost.h"
#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

namespace {
std::string boxName(int k) { return "box" + std::to_string(k); }
// Gives 12 for "i12" and 0 for "box3", "i" or a number too large for an int; item numbers start at
// 1, so 0 means no item.
int itemNumber(const std::string& name) {
  if (name.size() < 2 || name[0] != 'i') return 0;
  try {
    return std::stoi(name.substr(1));
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

DisplayObject* InventoryPanel::panel() const { return screen_.child("inventary"); }

DisplayObject* InventoryPanel::item(int n) const {
  DisplayObject* p = panel();
  return p ? p->child("i" + std::to_string(n)) : nullptr;
}

DisplayObject* InventoryPanel::box(const std::string& name) const {
  DisplayObject* p = panel();
  return p ? p->child(name) : nullptr;
}

Point InventoryPanel::placeOf(const DisplayObject& o) const {
  auto found = places_.find(o.name());
  return found != places_.end() ? found->second : Point{o.x, o.y};
}

void InventoryPanel::moveTo(DisplayObject* o, std::optional<double> x, std::optional<double> y, bool tween) {
  if (!o) return;
  Point was = placeOf(*o);
  Point to{x.value_or(was.x), y.value_or(was.y)};
  // Noted before the drag check below, so that a held item's new place is known even though the
  // clip itself does not move yet.
  places_[o->name()] = to;
  // An item clip's home is its new place from now on: a release before the move has ended, or
  // before the homes are recorded again, sends it there and not back to where it stood.
  if (int n = itemNumber(o->name()); n >= 1 && n <= inventaryitemcount && o == item(n)) setHome(n, to);
  // The item in the player's hand stays there; it goes to its place when it is let go.
  if (o == screen_.runtime()->pointer().dragged()) return;
  if (!tween) {
    o->x = to.x;
    o->y = to.y;
    return;
  }
  TweenVars v;
  v.x = x;
  v.y = y;
  screen_.runtime()->tween(*o, 0.2, v);
}

void InventoryPanel::tweenTo(DisplayObject* o, std::optional<double> x, std::optional<double> y) { moveTo(o, x, y, true); }

void InventoryPanel::setHome(int n, Point p) {
  // Growing the arrays fills skipped numbers with NaN, which home() takes as "no home recorded".
  if (posXarray_.size() <= std::size_t(n)) {
    posXarray_.resize(std::size_t(n) + 1, std::numeric_limits<double>::quiet_NaN());
    posYarray_.resize(std::size_t(n) + 1, std::numeric_limits<double>::quiet_NaN());
  }
  posXarray_[std::size_t(n)] = p.x;
  posYarray_[std::size_t(n)] = p.y;
}

double InventoryPanel::itemRowTop(std::size_t k) const { return basey_ + baseh_ * double(k) + baseh_ / 2; }

// Puts the last item on the fourth slot and lets earlier ones run out above. With 6 held, item 5
// is at row 4 - 6 + 5 = 3, the fourth slot, and item 0 at row -2, two rows above the first.
double InventoryPanel::itemRowBottom(std::size_t k) const {
  double m = double(collectArr_.size());
  return basey_ + baseh_ * (4 - m + double(k)) + baseh_ / 2;
}

double InventoryPanel::itemRow(std::size_t k) const {
  return collectArr_.size() <= 4 ? itemRowTop(k) : itemRowBottom(k);
}

void InventoryPanel::firstArrangement() {
  posXarray_.assign(1, std::numeric_limits<double>::quiet_NaN());
  posYarray_.assign(1, std::numeric_limits<double>::quiet_NaN());
  boxArray_.clear();
  temboxArr_.clear();
  collectArr_.clear();
  places_.clear();
  for (int k = 1; k <= 4; ++k) boxArray_.push_back(boxName(k));
  for (int k = 5; k <= 48; ++k) temboxArr_.push_back(boxName(k));
  if (DisplayObject* b1 = box("box1")) {
    basex_ = b1->x;
    basey_ = b1->y;
    basew_ = b1->width();
    // The row height includes the padding, so multiples of it step from one slot to the next.
    baseh_ = b1->height() + paddin_;
  }
  limit_ = 4;
  // The items stand stacked on the first slot until the start hides and places them: hidden now,
  // so the page's first drawn frame shows an empty bag, not a flash of the top item.
  for (int n = 1; n <= inventaryitemcount; ++n)
    if (DisplayObject* it = item(n)) it->visible = false;
  panarrange();
}

void InventoryPanel::boxesTopForm(bool tween) {
  for (std::size_t k = 0; k < boxArray_.size(); ++k) {
    DisplayObject* b = box(boxArray_[k]);
    if (!b) continue;
    moveTo(b, basex_, k == 0 ? basey_ : baseh_ * double(k), tween);
  }
}

void InventoryPanel::panarrange() {
  // Needs at least one box, since back() on an empty list is undefined; firstArrangement has
  // filled the list before it calls this.
  if (DisplayObject* last = box(boxArray_.back())) last->visible = true;
  boxesTopForm(true);
}

// Held items are appended to collectArr_, which is not cleared here, so it must be empty on entry
// or items would be listed twice. They come back in order of item number, not in the order they
// were taken.
void InventoryPanel::hideinventary() {
  posXarray_.assign(1, std::numeric_limits<double>::quiet_NaN());
  posYarray_.assign(1, std::numeric_limits<double>::quiet_NaN());
  for (int n = 1; n <= inventaryitemcount; ++n) {
    DisplayObject* it = item(n);
    if (!it) continue;
    it->visible = false;
    it->mouseChildren = false;
    it->handCursor = true;
    screen_.listenForPress(*it);
  }
  screen_.listenOnStage();
  for (int n = 1; n <= inventaryitemcount; ++n)
    if (Gamevar::i(n)) sharedinvfn(n);
  recordHomes();
}

void InventoryPanel::takeSpareIfNeeded() {
  // Adds at most one box, which is enough because both callers add one item at a time. The first
  // four items use the four starting boxes; the fifth brings in the first spare.
  if (collectArr_.size() > boxArray_.size() && !temboxArr_.empty()) {
    boxArray_.push_back(temboxArr_.front());
    temboxArr_.erase(temboxArr_.begin());
  }
}

void InventoryPanel::sharedinvfn(int n) {
  collectArr_.push_back("i" + std::to_string(n));
  DisplayObject* it = item(n);
  if (it) it->visible = true;
  takeSpareIfNeeded();
  moveTo(it, basex_ + basew_ / 2, itemRowTop(collectArr_.size() - 1), false);
  boxesTopForm(false);
}

// Input is off from here until the flying copy lands, after 0.5 s to the centre and 0.2 s to the
// slot. The item is listed and placed at once, but its clip is shown only on landing, so it isn't
// seen twice.
void InventoryPanel::clickFunction(int n) {
  Runtime& rt = *screen_.runtime();
  Gamevar::enablefalse();
  collectArr_.push_back("i" + std::to_string(n));
  GameHost::record(screen_, "i" + std::to_string(n), true);
  takeSpareIfNeeded();
  std::size_t m = collectArr_.size();
  // The new item starts at its top-aligned row even when the column is longer than four. A fifth
  // item is set on row 4, and the tweens below then bring it to row 3 while the others move up
  // one.
  moveTo(item(n), basex_ + basew_ / 2, itemRowTop(m - 1), false);
  if (m <= 4) {
    boxesTopForm(true);
  } else {
    double count = double(boxArray_.size());
    for (std::size_t k = 0; k < boxArray_.size(); ++k) tweenTo(box(boxArray_[k]), basex_, baseh_ * (4 - count + double(k)));
    for (std::size_t k = 0; k < m; ++k) tweenTo(item(itemNumber(collectArr_[k])), basex_ + basew_ / 2, itemRowBottom(k));
  }
  // The flying copy starts where the player tapped.
  auto flight = rt.createByClass("tweenMc");
  flight->gotoAndStop(n);
  Point at = screen_.stageToLocal(rt.pointer().position());
  flight->x = at.x;
  flight->y = at.y;
  screen_.addChild(flight);
  TweenVars v;
  v.x = 400;
  v.y = 240;
  v.scaleX = 2;
  v.scaleY = 2;
  // The callback holds the copy weakly and so does not keep it alive. If the copy has gone, the
  // landing is skipped and the lovfn timer below gives input back.
  std::weak_ptr<Clip> weakFlight = flight;
  v.onComplete = [this, n, weakFlight] {
    if (auto f = weakFlight.lock()) OncompleteFunction1(n, f);
  };
  rt.tween(*flight, 0.5, v);
  // Runs just after the 0.2 s column tweens and sets the items exactly on their rows.
  if (m >= 4) rt.after(210, screen_, [this] { invmovfn(); });
  rt.after(750, screen_, [this] { lovfn(); });
}

void InventoryPanel::OncompleteFunction1(int n, const std::shared_ptr<Clip>& flight) {
  Point landing;
  // With up to four held, the copy lands where the newest item was placed. With more, the column
  // is moving, so the target is the fourth slot, where the newest item ends up.
  if (collectArr_.size() < 5) {
    if (DisplayObject* last = item(itemNumber(collectArr_.back()))) landing = Point{last->x, last->y};
  } else {
    DisplayObject* fourth = item(itemNumber(collectArr_[3]));
    landing = Point{fourth ? fourth->x : basex_ + basew_ / 2, basey_ + baseh_ * 3 + baseh_ / 2};
  }
  if (DisplayObject* p = panel()) landing = p->localToStage(landing);
  TweenVars v;
  v.x = landing.x;
  v.y = landing.y;
  // Four full turns, so the copy lands upright.
  v.rotation = 1440;
  v.scaleX = 1;
  v.scaleY = 1;
  std::weak_ptr<Clip> weakFlight = flight;
  v.onComplete = [this, n, weakFlight] {
    if (auto f = weakFlight.lock()) OncompleteFunction(n, f);
  };
  screen_.runtime()->tween(*flight, 0.2, v);
  screen_.playsound("itemcollect");
}

void InventoryPanel::OncompleteFunction(int n, const std::shared_ptr<Clip>& flight) {
  Gamevar::enabletrue();
  if (DisplayObject* it = item(n)) {
    TweenVars v;
    v.visible = true;
    screen_.runtime()->tween(*it, 0.2, v);
  }
  flight->visible = false;
  flight->removeFromParent();
}

void InventoryPanel::invmovfn() {
  for (std::size_t k = 0; k < collectArr_.size(); ++k)
    moveTo(item(itemNumber(collectArr_[k])), std::nullopt, itemRow(k), false);
}

void InventoryPanel::objremfn(const std::string& name) {
  int n = itemNumber(name);
  if (n >= 1 && n <= 60) GameHost::record(screen_, "i" + std::to_string(n), false);
  DisplayObject* lastBox = boxArray_.empty() ? nullptr : box(boxArray_.back());
  // Without a box, infinity keeps the re-alignment test below from passing.
  double lastBoxY = lastBox ? placeOf(*lastBox).y : std::numeric_limits<double>::infinity();
  auto found = std::find(collectArr_.begin(), collectArr_.end(), name);
  if (found != collectArr_.end()) {
    std::size_t idx = std::size_t(found - collectArr_.begin());
    DisplayObject* it = item(n);
    DisplayObject* freed = idx < boxArray_.size() ? box(boxArray_[idx]) : nullptr;
    // Where the column is going, not where a move still under way has it now.
    double notedY = freed ? placeOf(*freed).y : 0;
    Point freedAt = freed ? placeOf(*freed) : Point{};
    if (it) {
      it->visible = false;
      tweenTo(it, std::nullopt, 700);
    }
    if (freed) tweenTo(freed, freedAt.x + 200, std::nullopt);
    if (idx < boxArray_.size()) {
      // The freed box joins the end of the spares, and the same index leaves both lists, so boxes
      // and items stay paired.
      temboxArr_.push_back(boxArray_[idx]);
      boxArray_.erase(boxArray_.begin() + std::ptrdiff_t(idx));
    }
    collectArr_.erase(collectArr_.begin() + std::ptrdiff_t(idx));
    if (!boxArray_.empty())
      if (DisplayObject* last = box(boxArray_.back())) last->visible = true;
    // The re-alignment test below reads the last box before the gap closes.
    if (!boxArray_.empty())
      if (DisplayObject* last = box(boxArray_.back())) lastBoxY = placeOf(*last).y;
    // The rows after the gap close up onto the freed row. If row 1 of 5 goes, old rows 2, 3 and 4
    // become 1, 2 and 3, and the new row 1 takes notedY.
    for (std::size_t k = idx; k < boxArray_.size(); ++k)
      tweenTo(box(boxArray_[k]), basex_, notedY + baseh_ * double(k - idx));
    for (std::size_t k = idx; k < collectArr_.size(); ++k)
      tweenTo(item(itemNumber(collectArr_[k])), basex_ + basew_ / 2, notedY + baseh_ * double(k - idx) + baseh_ / 2);
  }
  if (boxArray_.size() < 4) {
    // The column shows at least four boxes, even with fewer items, so spares fill it up again.
    while (boxArray_.size() < 4 && !temboxArr_.empty()) {
      boxArray_.push_back(temboxArr_.front());
      temboxArr_.erase(temboxArr_.begin());
    }
    panarrangerev1();
  } else if (lastBoxY < 250) {
    panarrangerev1();
  }
  screen_.runtime()->after(250, screen_, [this] { lovfn1(); });
}

void InventoryPanel::panarrangerev1() {
  if (!boxArray_.empty())
    if (DisplayObject* last = box(boxArray_.back())) last->visible = true;
  double count = double(boxArray_.size());
  // Box rows follow the bottom-aligned rule: with 6 boxes the last is on row 3 and the first on
  // row -2. With exactly 4, the shift is zero.
  for (std::size_t k = 0; k < boxArray_.size(); ++k) tweenTo(box(boxArray_[k]), basex_, baseh_ * (4 - count + double(k)));
  pancolarr1();
}

void InventoryPanel::pancolarr1() {
  for (std::size_t k = 0; k < collectArr_.size(); ++k)
    tweenTo(item(itemNumber(collectArr_[k])), basex_ + basew_ / 2, itemRow(k));
  screen_.runtime()->after(250, screen_, [this] { lovfn1(); });
}

void InventoryPanel::inupfn() {
  // The scroll starts from where the column is going: asked for while a take or a use still
  // moves it, it would otherwise leave every item between two slots.
  DisplayObject* last = boxArray_.empty() ? nullptr : box(boxArray_.back());
  // Scrolls one row only while the last box is headed below this limit. Input is held for 250 ms
  // either way, so the 0.2 s tween ends before the next press.
  if (last && placeOf(*last).y > 245) {
    for (const auto& b : boxArray_)
      if (DisplayObject* o = box(b)) tweenTo(o, basex_, placeOf(*o).y - baseh_);
    for (const auto& c : collectArr_)
      if (DisplayObject* o = item(itemNumber(c))) tweenTo(o, std::nullopt, placeOf(*o).y - baseh_);
  }
  Gamevar::enablefalse();
  screen_.runtime()->after(250, screen_, [this] { lovfn(); });
}

void InventoryPanel::indownfn() {
  DisplayObject* first = boxArray_.empty() ? nullptr : box(boxArray_.front());
  // The column moves down only if its first box is headed more than 20 above the first slot, that
  // is, when rows are hidden above.
  if (first && placeOf(*first).y < basey_ - 20) {
    for (const auto& b : boxArray_)
      if (DisplayObject* o = box(b)) tweenTo(o, basex_, placeOf(*o).y + baseh_);
    for (const auto& c : collectArr_)
      if (DisplayObject* o = item(itemNumber(c))) tweenTo(o, std::nullopt, placeOf(*o).y + baseh_);
  }
  Gamevar::enablefalse();
  screen_.runtime()->after(250, screen_, [this] { lovfn(); });
}

// Ends a take or a scroll: gives input back and records the homes. lovfn1 does only the second,
// for removals, which never turned input off.
void InventoryPanel::lovfn() {
  Gamevar::enabletrue();
  recordHomes();
}

void InventoryPanel::lovfn1() { recordHomes(); }

void InventoryPanel::recordHomes() {
  posXarray_.assign(1, std::numeric_limits<double>::quiet_NaN());
  posYarray_.assign(1, std::numeric_limits<double>::quiet_NaN());
  // Each item's home is the place the column gave it: an item in the player's hand at this
  // moment does not make the place where it is carried its home.
  for (int n = 1; n <= inventaryitemcount; ++n) {
    DisplayObject* it = item(n);
    Point p = it ? placeOf(*it) : Point{};
    // An item without a clip still gets an entry, or the homes of all later numbers would shift.
    posXarray_.push_back(p.x);
    posYarray_.push_back(p.y);
  }
}

Point InventoryPanel::home(int n) const {
  // Falls back to where the clip stands now when the number is out of range or has no recorded
  // home.
  if (n < 1 || std::size_t(n) >= posXarray_.size() || std::isnan(posXarray_[std::size_t(n)])) {
    DisplayObject* it = item(n);
    return it ? Point{it->x, it->y} : Point{};
  }
  return Point{posXarray_[std::size_t(n)], posYarray_[std::size_t(n)]};
}

}  // namespace tob::game
