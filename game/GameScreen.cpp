/*
 * Runs play on the game screen: clicks on the stage become scene changes, chosen by the clicked
 * object's name, while presses on bag items start drags or open the inspection window. Frame 1
 * schedules startgame, which adds stage listeners that removel takes off again. A press reaches
 * downFun and its release reaches upFun, which lets applyDropRule use the item and then sends it
 * home. Between the two, clicked and globalMc hold the drag; lastobj names the object the window
 * was opened for, and zoomsvar bars some drops while it is set.
 */
#include "GameScreen.h"

#include "DropRules.h"
#include "GameMenu.h"
#include "InspectionWindow.h"
#include "GameHost.h"
#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

namespace {
// Returns the number after the first prefix characters, so "i12" with prefix 1 gives 12. It gives
// 0, meaning no number, when nothing follows, when a character is no digit ("pg1a") or when a zero
// leads ("pg01").
int numberAfter(const std::string& name, std::size_t prefix) {
  if (name.size() <= prefix) return 0;
  for (std::size_t k = prefix; k < name.size(); ++k)
    if (name[k] < '0' || name[k] > '9') return 0;
  if (name[prefix] == '0') return 0;
  return std::stoi(name.substr(prefix));
}

// True for pg1 to pg12 and pg14 to pg24. pg13 is left out, so a click on that name goes nowhere.
bool isNavigation(const std::string& name) {
  if (name.rfind("pg", 0) != 0) return false;
  int n = numberAfter(name, 2);
  return (n >= 1 && n <= 12) || (n >= 14 && n <= 24);
}
}  // namespace

GameScreen::GameScreen() : inventory_(*this) {}

GameScreen* GameScreen::of(const DisplayObject& o) {
  GameHost* host = GameHost::of(o);
  return host ? dynamic_cast<GameScreen*>(host->gameMc()) : nullptr;
}

void GameScreen::onCreated() {
  if (runtime()) {
    std::vector<std::string> problems;
    plan_ = LevelPlan::fromJson(runtime()->library().data("plan"), problems);
    // Without its plan the game plays on; only the hints have nothing to say.
    for (const auto& p : problems) runtime()->trace("hints: " + p);
  }
  addFrameScript(1, [this] {
    stop();
    Gamevar::stageIns = self();
    zoomsvar = false;
    inventory_.firstArrangement();
    runtime()->after(10, *this, [this] { startgame(); });
    if (GameHost* host = GameHost::of(*this); host && host->sharedA()) host->sharedA()->markSaved();
    gotoAndStop("pg1");
  });
  // The menu button stands on every frame, above the places and the bag.
  if (DisplayObject* menubtn = child("menubtn"))
    menubtn->on(EventType::Click, [this](PointerEvent& e) {
      e.stopPropagation();
      openMenu();
    });
  addFrameScript(3, [this] { setBack("pg1", false); });
  addFrameScript(4, [this] { setBack("pg1", false); });
  addFrameScript(5, [this] { setBack("pg2", false); });
  addFrameScript(6, [this] { setBack("pg1", true); });
  addFrameScript(7, [this] { setBack("pg1", false); });
  addFrameScript(8, [this] { setBack("pg1", false); });
}

void GameScreen::setBack(const std::string& label, bool clue5) {
  backFrame = label;
  if (clue5) GameHost::record(*this, "Clue5_Saw", true);
}

void GameScreen::playsound(const std::string& name) {
  if (Gamevar::effctsound) runtime()->sounds().play(name);
}

void GameScreen::startgame() {
  backFrame.clear();
  lastobj.clear();
  clicked = false;
  globalMc.reset();
  Gamevar::stageIns = self();
  inventory_.inventaryitemcount = 52;
  if (DisplayObject* iner = child("iner")) {
    iner->scaleX = 0;
    iner->scaleY = 0;
  }
  interaction();
  inventory_.hideinventary();
  // The stage listeners hold the screen weakly: they neither keep it alive nor call into it once
  // it is gone.
  std::weak_ptr<DisplayObject> weak = self();
  stageListeners_.push_back(runtime()->stage().on(EventType::Click, [weak](PointerEvent& ev) {
    if (auto s = weak.lock()) static_cast<GameScreen*>(s.get())->zoomFun(ev);
  }));
  stageListeners_.push_back(runtime()->stage().on(EventType::Wheel, [weak](PointerEvent& ev) {
    if (auto s = weak.lock()) static_cast<GameScreen*>(s.get())->wheelFun(ev);
  }));
}

void GameScreen::wheelFun(PointerEvent& ev) {
  // Only a wheel over the game itself: not while input is locked (the stage takes it then), nor
  // over an advertisement or the menu.
  if (!ev.target || !contains(ev.target) || clicked) return;
  // The sign is turned round: a positive count means inupfn steps, a negative one indownfn steps,
  // and opposite turns cancel. Notches of -3 make the count 3; one step is taken at once and the
  // timer takes the others.
  wheelPending_ += -ev.notches;
  if (!runtime()->timers().active(wheelTimer_)) wheelStep();
}

void GameScreen::wheelStep() {
  if (wheelPending_ == 0 || ended_) return;
  if (Gamevar::locked()) {
    wheelPending_ = 0;  // something else locked the game: the turns are dropped
    return;
  }
  if (wheelPending_ > 0) {
    --wheelPending_;
    inventory_.inupfn();
  } else {
    ++wheelPending_;
    inventory_.indownfn();
  }
  // The column's scroll takes 250 ms and locks input meanwhile; the next notch follows it.
  wheelTimer_ = runtime()->after(260, *this, [this] { wheelStep(); });
}

void GameScreen::interaction() {
  Gamevar::timeCount = 0;
  playTimer_ = runtime()->everyUnseen(1000, *this, [this] { timerfun(); });  // nothing shows the count
}

void GameScreen::timerfun() { ++Gamevar::timeCount; }

void GameScreen::goLabel(const std::string& label, bool sound) {
  if (sound) playsound("arrowsnd");
  // A puzzle panel belongs to its place: leaving the place closes it, and drops work again.
  zoomsvar = false;
  gotoAndStop(label);
}

// The first matching name wins. For the pg and zoom names the object's own name is also the frame
// label to go to, so a new zoom object needs no line here.
void GameScreen::zoomFun(PointerEvent& ev) {
  if (!ev.target) return;
  const std::string name = ev.target->name();
  if (name == "downbtn") {
    playsound("arrowsnd");
    if (!backFrame.empty()) goLabel(backFrame, false);
  } else if (name == "inup") {
    inventory_.inupfn();
  } else if (name == "indown") {
    inventory_.indownfn();
  } else if (isNavigation(name)) {
    goLabel(name, true);
  } else if (name == "credits") {
    credits();
  } else if (name == "closeBtn") {
    closeWindow();
  } else if (name == "main") {
    goLabel("main", false);
  } else if (name.size() >= 4 && name.compare(0, 4, "zoom") == 0) {
    goLabel(name, true);
  }
}

// Ends play: after this ended_ keeps openMenu from opening and wheelStep from scrolling. Items are
// held weakly in itemListeners_, so one that has been destroyed is passed over.
void GameScreen::removel() {
  runtime()->sounds().stopAll();
  runtime()->timers().cancel(playTimer_);
  for (auto& [item, id] : itemListeners_)
    if (auto o = item.lock()) o->off(id);
  itemListeners_.clear();
  for (ListenerId id : stageListeners_) runtime()->stage().off(id);
  stageListeners_.clear();
  ended_ = true;
}

void GameScreen::openMenu() {
  GameHost* host = GameHost::of(*this);
  if (paused() || ended_ || !host) return;
  // A carried item goes home without being used; upFun1 does not read its event, so an empty one
  // will do.
  if (clicked) {
    PointerEvent ev;
    upFun1(ev);
  }
  auto menu = runtime()->createByClass("GameMenu");
  menu->setName(GameMenu::kName);
  host->showOver(menu);
  menu_ = menu;
  runtime()->hold(*this, true);
  host->holdAds(true);
}

void GameScreen::closeMenu() {
  auto menu = menu_.lock();
  // With no menu there are no holds to release, so a second call changes nothing.
  if (!menu) return;
  menu->removeFromParent();
  // Cleared by hand because the local pointer still keeps the menu alive, and paused() would go on
  // being true.
  menu_.reset();
  runtime()->hold(*this, false);
  if (GameHost* host = GameHost::of(*this)) host->holdAds(false);
}

void GameScreen::clickFunction(int n, int) { inventory_.clickFunction(n); }

void GameScreen::objremfn(const std::string& name) { inventory_.objremfn(name); }

void GameScreen::listenForPress(DisplayObject& item) {
  ListenerId id = item.on(EventType::Press, [this](PointerEvent& ev) { downFun(ev); });
  itemListeners_.emplace_back(item.weak_from_this(), id);
}

void GameScreen::listenOnStage() {
  std::weak_ptr<DisplayObject> weak = self();
  auto call = [weak](void (GameScreen::*fn)(PointerEvent&)) {
    return [weak, fn](PointerEvent& ev) {
      if (auto s = weak.lock()) (static_cast<GameScreen*>(s.get())->*fn)(ev);
    };
  };
  stageListeners_.push_back(runtime()->stage().on(EventType::Release, call(&GameScreen::upFun)));
  stageListeners_.push_back(runtime()->stage().on(EventType::Leave, call(&GameScreen::upFun1)));
}

// A missing window counts as closed. At a scale between 0 and 1.01 neither this nor inerOpen is
// true, and applyDropRule then refuses every drop, since each of its branches asks for one or the
// other.
bool GameScreen::inerClosed() const {
  DisplayObject* iner = child("iner");
  return !iner || (iner->scaleX == 0 && iner->scaleY == 0);
}

bool GameScreen::inerOpen() const {
  DisplayObject* iner = child("iner");
  return iner && iner->scaleX == 1.01 && iner->scaleY == 1.01;
}

void GameScreen::downFun(PointerEvent& ev) {
  if (clicked || !ev.currentTarget) return;
  DisplayObject& item = *ev.currentTarget;
  globalMc = item.weak_from_this();
  clicked = true;
  if (DisplayObject* panel = inventory_.panel()) panel->moveToTop(&item);
  int n = numberAfter(item.name(), 1);
  if (DropRules::inspectItem(n)) {
    if (!inerOpen()) openView(item, n);
    return;
  }
  // While innerwindow is true a press on a paper drags it towards a slot of the board; otherwise
  // the press opens the board.
  if (DropRules::paper(n) && !Gamevar::innerwindow) return openPapers(item, n);
  runtime()->pointer().startDrag(item);
}

void GameScreen::scaleIner(double scale, Ease ease, std::function<void()> done) {
  DisplayObject* iner = child("iner");
  if (!iner) return;
  TweenVars v;
  v.scaleX = scale;
  v.scaleY = scale;
  v.ease = ease;
  v.onComplete = std::move(done);
  runtime()->tween(*iner, 0, std::move(v));
}

void GameScreen::openView(DisplayObject& item, int n) {
  auto* iner = childAs<Clip>("iner");
  if (!iner) return;
  item.visible = false;
  lastobj = item.name();
  iner->gotoAndStop(InspectionWindow::viewFrame(n));
  scaleIner(1.01, Ease::BackOut, nullptr);
}

void GameScreen::openPapers(DisplayObject& item, int n) {
  auto* iner = childAs<Clip>("iner");
  if (!iner) return;
  Gamevar::innerwindow = true;
  if (!Gamevar::innerwindow1) {
    GameHost::record(*this, "innerwindow1", true);
    if (inerOpen()) return;
    iner->gotoAndStop(7);
    item.visible = false;
    lastobj = item.name();
    // The first paper lays itself on the board once the board exists.
    std::weak_ptr<DisplayObject> weakIner = iner->self();
    runtime()->after(1, *this, [this, weakIner, n] {
      auto w = weakIner.lock();
      auto* papers = w ? w->childAs<Clip>("papers") : nullptr;
      if (!papers || papers->currentFrame() != 1) return;
      if (DisplayObject* slot = papers->child("obj" + std::to_string(n))) slot->visible = true;
      auto laying = GameHost::action(*this);
      GameHost::record(*this, "h" + std::to_string(n), true);
      // Two flags stand for a laid paper: paper 7 gives h7 for its slot and i56, from 7 + 49.
      GameHost::record(*this, "i" + std::to_string(n + 49), true);
    });
    scaleIner(1.01, Ease::BackOut, nullptr);
    return;
  }
  if (inerOpen()) return;
  // Hides in the bag the papers whose flag says they laid themselves on the board, i56 for paper
  // 7, so they do not show in both places.
  for (int k = 6; k <= 9; ++k)
    if (Gamevar::i(k + 49))
      if (DisplayObject* paper = inventory_.item(k)) paper->visible = false;
  lastobj = item.name();
  iner->gotoAndStop(7);
  scaleIner(1.01, Ease::BackOut, nullptr);
}

void GameScreen::credits() {
  auto* iner = childAs<Clip>("iner");
  if (!iner || inerOpen()) return;
  iner->gotoAndStop("end");
  // No bag item is hidden for the credits; this word tells showLastobj to bring none back.
  lastobj = "credits";
  scaleIner(1.01, Ease::BackOut, nullptr);
}

void GameScreen::showLastobj() {
  if (lastobj == "credits") return;
  if (DisplayObject* p = inventory_.panel())
    if (DisplayObject* it = p->child(lastobj)) it->visible = true;
}

void GameScreen::closeWindow() {
  auto* iner = childAs<Clip>("iner");
  if (!iner) return;
  playsound("arrowsnd");
  Gamevar::innerwindow = false;
  // The window's frame tells which item was being viewed. When its flags are set the item is spent
  // and leaves the bag, else it is shown again: on frame 3, i2 goes only when both t34 and t20 are
  // set.
  switch (iner->currentFrame()) {
    case 2:
      if (Gamevar::t(5))
        objremfn("i1");
      else
        showLastobj();
      break;
    case 3:
      if (Gamevar::t(34) && Gamevar::t(20))
        objremfn("i2");
      else
        showLastobj();
      break;
    case 7:
      for (int k = 6; k <= 9; ++k)
        if (Gamevar::i(k + 49)) {
          if (DisplayObject* paper = inventory_.item(k)) paper->visible = true;
          break;
        }
      showLastobj();
      break;
    case 60:
      if (Gamevar::t(35))
        objremfn("i5");
      else
        showLastobj();
      break;
    default: showLastobj(); break;
  }
  std::weak_ptr<DisplayObject> weakIner = iner->self();
  scaleIner(0, Ease::BackIn, [weakIner] {
    if (auto w = weakIner.lock()) static_cast<InspectionWindow*>(w.get())->tcompletefun();
  });
}

void GameScreen::upFun(PointerEvent&) {
  if (!clicked) return;
  runtime()->pointer().stopDrag();
  clicked = false;
  auto item = globalMc.lock();
  if (!item) return;
  int n = numberAfter(item->name(), 1);
  // The rule is tried where the item was let go, so this must come before the move home. The move
  // is made whether or not the item was used, so a refused one returns to the bag.
  applyDropRule(*item, n);
  Point home = inventory_.home(n);
  item->x = home.x;
  item->y = home.y;
}

void GameScreen::upFun1(PointerEvent&) {
  if (!clicked) return;
  runtime()->pointer().stopDrag();
  clicked = false;
  // The pointer left the stage mid-drag: the item goes back to its place in the bag, where the
  // column can still scroll it (left where it was, it would stay over the scene for good).
  auto item = globalMc.lock();
  if (!item) return;
  Point home = inventory_.home(numberAfter(item->name(), 1));
  item->x = home.x;
  item->y = home.y;
}

void GameScreen::startGroupLater(const std::string& group, int fromFrame) {
  // The group is looked up when the time is up, so if the scene has changed and has no such group,
  // nothing plays.
  runtime()->after(250, *this, [this, group, fromFrame] {
    if (auto* g = childAs<Clip>(group)) g->gotoAndPlay(fromFrame);
  });
}

void GameScreen::applyDropRule(DisplayObject& item, int n) {
  auto using_ = GameHost::action(*this);  // out of the bag and in its place, or neither
  auto consume = [&] {
    item.visible = false;
    objremfn(item.name());
    Point home = inventory_.home(n);
    item.x = home.x;
    item.y = home.y;
  };
  const std::string scene = currentLabel();
  // An item with a single target never reaches the group rules below. The target must stand on
  // frame 1; a successful drop plays it from frame 2, and while it is off frame 1 it takes nothing
  // more.
  if (const SingleTargetRule* r = DropRules::singleFor(n)) {
    if (scene != r->scene) return;
    auto* target = childAs<Clip>(r->target);
    if (!target || target->currentFrame() != 1 || !inerClosed() || zoomsvar) return;
    DisplayObject* area = r->overlapChild ? target->child(r->overlapChild) : target;
    std::string flag = "h" + std::to_string(n);
    if (!area || Gamevar::flag(flag) || !item.overlaps(*area)) return;
    consume();
    GameHost::record(*this, flag, true);
    if (r->overlapChild) area->visible = true;
    target->gotoAndPlay(2);
    return;
  }
  const SlotGroupRule* g = DropRules::groupFor(n);
  if (!g) return;
  Clip* group = nullptr;
  // A rule with a scene works there with the inspection window closed; one without works on the
  // papers board, frame 7 of the open window.
  if (g->scene) {
    if (scene != g->scene) return;
    group = childAs<Clip>(g->group);
    if (!group || group->currentFrame() != 1 || !inerClosed() || (g->panelClosed && zoomsvar)) return;
  } else {
    auto* iner = childAs<Clip>("iner");
    if (!iner || iner->currentFrame() != 7) return;
    group = iner->childAs<Clip>(g->group);
    if (!group || group->currentFrame() != 1 || !inerOpen()) return;
  }
  // Of the free slots the item overlaps, its own takes it, else the one it covers most (the
  // first listed on a tie): an item let go between two slots lands where it was aimed.
  Rect held = item.bounds();
  auto covered = [&](const DisplayObject& slot) {
    Rect b = slot.bounds();
    double w = std::min(held.right(), b.right()) - std::max(held.x, b.x);
    double h = std::min(held.bottom(), b.bottom()) - std::max(held.y, b.y);
    // Cutting negative sides to 0 keeps two gaps from multiplying into a false area: -10 by -5
    // would give 50. An overlap of 40 by 50 gives 2000.
    return std::max(0.0, w) * std::max(0.0, h);
  };
  DisplayObject* taker = nullptr;
  int takerNumber = 0;
  for (int k : g->items) {
    if (g->ownSlotOnly && k != n) continue;
    DisplayObject* slot = group->child("obj" + std::to_string(k));
    if (!slot || slot->visible || !item.overlaps(*slot)) continue;
    // Once takerNumber is n nothing replaces it: item 7 takes slot 7 with 100 covered even if slot
    // 6 has 900.
    if (!taker || (takerNumber != n && (k == n || covered(*slot) > covered(*taker)))) taker = slot, takerNumber = k;
  }
  if (taker) {
    consume();
    taker->visible = true;
    // The flag belongs to the slot, not the item: item 8 dropped into slot 7 records h7.
    GameHost::record(*this, "h" + std::to_string(takerNumber), true);
  }
  if (!g->playFrom) return;
  // The group plays only when the flag of every slot in it is set, in whatever order they were
  // filled.
  for (int k : g->items)
    if (!Gamevar::h(k)) return;
  startGroupLater(g->group, g->playFrom);
}

}  // namespace tob::game
