#include "GameScreen.h"

#include "DropRules.h"
#include "app/AppRoot.h"
#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

namespace {
int numberAfter(const std::string& name, std::size_t prefix) {
  if (name.size() <= prefix) return 0;
  for (std::size_t k = prefix; k < name.size(); ++k)
    if (name[k] < '0' || name[k] > '9') return 0;
  if (name[prefix] == '0') return 0;
  return std::stoi(name.substr(prefix));
}

bool isNavigation(const std::string& name) {
  if (name.rfind("pg", 0) != 0) return false;
  int n = numberAfter(name, 2);
  return (n >= 1 && n <= 12) || (n >= 14 && n <= 24);
}
}  // namespace

GameScreen::GameScreen() : inventory_(*this) {}

GameScreen* GameScreen::of(const DisplayObject& o) {
  AppRoot* root = AppRoot::of(o);
  return root ? dynamic_cast<GameScreen*>(root->gameMc()) : nullptr;
}

void GameScreen::onCreated() {
  addFrameScript(1, [this] {
    stop();
    Gamevar::stageIns = self();
    zoomsvar = false;
    inventory_.firstArrangement();
    runtime()->after(10, *this, [this] { startgame(); });
    if (AppRoot* root = AppRoot::of(*this); root && root->sharedA()) root->sharedA()->markSaved();
    gotoAndStop("pg1");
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
  if (clue5) AppRoot::record(*this, "Clue5_Saw", true);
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
  std::weak_ptr<DisplayObject> weak = self();
  stageListeners_.push_back(runtime()->stage().on(EventType::Click, [weak](PointerEvent& ev) {
    if (auto s = weak.lock()) static_cast<GameScreen*>(s.get())->zoomFun(ev);
  }));
}

void GameScreen::interaction() {
  Gamevar::timeCount = 0;
  playTimer_ = runtime()->every(1000, *this, [this] { timerfun(); });
}

void GameScreen::timerfun() { ++Gamevar::timeCount; }

void GameScreen::goLabel(const std::string& label, bool sound) {
  if (sound) playsound("arrowsnd");
  gotoAndStop(label);
}

void GameScreen::zoomFun(PointerEvent& ev) {
  if (!ev.target) return;
  const std::string name = ev.target->name();
  if (name == "downbtn") {
    playsound("arrowsnd");
    if (!backFrame.empty()) gotoAndStop(backFrame);
  } else if (name == "inup") {
    inventory_.inupfn();
  } else if (name == "indown") {
    inventory_.indownfn();
  } else if (isNavigation(name)) {
    goLabel(name, true);
  } else if (name == "credits" || name == "closeBtn") {
    // The inspection window handles these itself once it is built.
  } else if (name == "main") {
    goLabel("main", false);
  } else if (name.size() >= 4 && name.compare(0, 4, "zoom") == 0) {
    goLabel(name, true);
  }
}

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
  if (DropRules::inspectItem(n)) return;
  if (DropRules::paper(n) && !Gamevar::innerwindow) return;
  runtime()->pointer().startDrag(item);
}

void GameScreen::upFun(PointerEvent&) {
  if (!clicked) return;
  runtime()->pointer().stopDrag();
  clicked = false;
  auto item = globalMc.lock();
  if (!item) return;
  int n = numberAfter(item->name(), 1);
  applyDropRule(*item, n);
  Point home = inventory_.home(n);
  item->x = home.x;
  item->y = home.y;
}

void GameScreen::upFun1(PointerEvent&) {
  if (!clicked) return;
  runtime()->pointer().stopDrag();
  clicked = false;
}

void GameScreen::startGroupLater(const std::string& group, int fromFrame) {
  runtime()->after(250, *this, [this, group, fromFrame] {
    if (auto* g = childAs<Clip>(group)) g->gotoAndPlay(fromFrame);
  });
}

void GameScreen::applyDropRule(DisplayObject& item, int n) {
  auto consume = [&] {
    item.visible = false;
    objremfn(item.name());
    Point home = inventory_.home(n);
    item.x = home.x;
    item.y = home.y;
  };
  const std::string scene = currentLabel();
  if (const SingleTargetRule* r = DropRules::singleFor(n)) {
    if (scene != r->scene) return;
    auto* target = childAs<Clip>(r->target);
    if (!target || target->currentFrame() != 1 || !inerClosed() || zoomsvar) return;
    DisplayObject* area = r->overlapChild ? target->child(r->overlapChild) : target;
    std::string flag = "h" + std::to_string(n);
    if (!area || Gamevar::flag(flag) || !item.overlaps(*area)) return;
    consume();
    AppRoot::record(*this, flag, true);
    if (r->overlapChild) area->visible = true;
    target->gotoAndPlay(2);
    return;
  }
  const SlotGroupRule* g = DropRules::groupFor(n);
  if (!g) return;
  Clip* group = nullptr;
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
  for (int k : g->items) {
    if (g->ownSlotOnly && k != n) continue;
    DisplayObject* slot = group->child("obj" + std::to_string(k));
    if (!slot || slot->visible || !item.overlaps(*slot)) continue;
    consume();
    slot->visible = true;
    AppRoot::record(*this, "h" + std::to_string(k), true);
  }
  if (!g->playFrom) return;
  for (int k : g->items)
    if (!Gamevar::h(k)) return;
  startGroupLater(g->group, g->playFrom);
}

}  // namespace tob::game
