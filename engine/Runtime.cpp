/*
 * Drives the display tree from a clock that moves only in advance, which stops at each timer or
 * tick on the way and there runs timers, then tweens, then clips. Clips and texts are made from
 * the library and given this runtime before they are returned. Held branches are kept as weak
 * pointers in held_, which the tree walks, the scheduler and the tween engine all consult. Texts
 * made from a key remember it, so a language switch can read them again.
 */
#include "Runtime.h"

#include <algorithm>
#include <functional>

#include "ArtObject.h"
#include "TextObject.h"

namespace tob {

namespace {
using Held = std::vector<std::weak_ptr<DisplayObject>>;

// Matches only the held object itself, which is enough for walks from the stage down: they stop
// there and do not reach its children. isHeld answers for an object anywhere inside a branch.
bool isHeldRoot(const Held& held, const DisplayObject& o) {
  return std::any_of(held.begin(), held.end(), [&](const auto& w) { return w.lock().get() == &o; });
}

// Held branches are left out of all three: their clips wait.
void collectPlaying(DisplayObject& o, const Held& held,
                    std::vector<std::pair<std::shared_ptr<Clip>, std::uint64_t>>& out) {
  if (!held.empty() && isHeldRoot(held, o)) return;
  if (const Clip* c = o.asClip(); c && c->playing())
    out.emplace_back(std::static_pointer_cast<Clip>(o.self()), c->moveSerial());
  for (const auto& ch : o.children()) collectPlaying(*ch, held, out);
}

bool anyPlaying(const DisplayObject& o, const Held& held) {
  if (!held.empty() && isHeldRoot(held, o)) return false;
  if (const Clip* c = o.asClip(); c && c->playing()) return true;
  return std::any_of(o.children().begin(), o.children().end(), [&](const auto& ch) { return anyPlaying(*ch, held); });
}

// A playing clip that can be seen: hidden branches are left out.
bool anyPlayingShown(const DisplayObject& o, const Held& held) {
  if (!o.visible || (!held.empty() && isHeldRoot(held, o))) return false;
  if (const Clip* c = o.asClip(); c && c->playing()) return true;
  return std::any_of(o.children().begin(), o.children().end(),
                     [&](const auto& ch) { return anyPlayingShown(*ch, held); });
}
}  // namespace

// pointer_ takes the stage by reference, so stage_ must stay declared before it in the class. The
// two callbacks let timers and tweens started for an object in a held branch wait from their
// start.
Runtime::Runtime(const Library& library, const ClassRegistry& classes, SoundPlayer& sounds, TraceLog& log)
    : library_(library),
      classes_(classes),
      sounds_(sounds),
      log_(log),
      stage_(std::make_shared<Stage>(library.stage().width, library.stage().height)),
      pointer_(*stage_) {
  stage_->setRuntime(this);
  stage_->setName("stage");
  language_ = library.strings().fallback();
  scheduler_.setHeldOwner([this](const DisplayObject& o) { return isHeld(o); });
  tweens_.setHeldTarget([this](const DisplayObject& o) { return isHeld(o); });
}

bool Runtime::setLanguage(const std::string& code) {
  if (!library_.strings().has(code)) return false;
  language_ = code;
  // Walks the stage only: a text that is off the stage keeps its old words. Fills hold keys, not
  // words, so they change language too.
  std::function<void(DisplayObject&)> reread = [&](DisplayObject& o) {
    if (auto* t = dynamic_cast<TextObject*>(&o); t && !t->key().empty()) t->setText(text(t->key(), t->fill()));
    for (const auto& ch : o.children()) reread(*ch);
  };
  reread(*stage_);
  return true;
}

std::string Runtime::text(const std::string& key, const TextFill& fill) {
  const StringTable& strings = library_.strings();
  const std::string* found = strings.find(language_, key);
  if (!found) found = strings.find(strings.fallback(), key);
  if (!found && missingKeys_.insert(key).second) trace("no text for the key '" + key + "' in the string tables");
  std::string words = found ? *found : key;
  for (const auto& [name, fillKey] : fill) {
    const std::string mark = "{" + name + "}";
    const std::string part = text(fillKey);
    // The search goes on after the inserted part, so a part that holds its own mark cannot loop
    // forever: "Find {item}" filled with "the {item}" ends as "Find the {item}".
    for (auto at = words.find(mark); at != std::string::npos; at = words.find(mark, at + part.size()))
      words.replace(at, mark.size(), part);
  }
  return words;
}

void Runtime::showText(TextObject& t, const std::string& key, TextFill fill) {
  t.setText(key.empty() ? std::string() : text(key, fill));
  t.setKey(key, key.empty() ? TextFill{} : std::move(fill));
}

std::shared_ptr<TextObject> Runtime::makeText(const std::string& key, TextStyle style) {
  if (style.font.empty()) style.font = library_.defaultFont();
  auto t = std::make_shared<TextObject>(text(key), std::move(style), key);
  t->setRuntime(this);
  return t;
}

void Runtime::hold(DisplayObject& branch, bool held) {
  // The branch's old entry goes first. Holding twice then leaves one entry, and on letting go
  // stillHeld sees only the other held branches; with the entry still there nothing would resume.
  std::erase_if(held_, [&](const auto& w) { return w.expired() || w.lock().get() == &branch; });
  auto inBranch = [&branch](const DisplayObject& o) { return branch.contains(&o); };
  // A branch inside another held one stays held when it is let go itself.
  auto stillHeld = [this](const DisplayObject& o) { return isHeld(o); };
  if (held) {
    held_.push_back(branch.weak_from_this());
    scheduler_.holdWhere(inBranch, true);
    tweens_.holdWhere(inBranch, true, now_);
  } else {
    scheduler_.holdWhere([&](const DisplayObject& o) { return inBranch(o) && !stillHeld(o); }, false);
    tweens_.holdWhere([&](const DisplayObject& o) { return inBranch(o) && !stillHeld(o); }, false, now_);
  }
}

bool Runtime::isHeld(const DisplayObject& o) const {
  return std::any_of(held_.begin(), held_.end(), [&](const auto& w) {
    auto b = w.lock();
    return b && b->contains(&o);
  });
}

std::shared_ptr<Clip> Runtime::start() {
  // root_ is set before the clip joins the stage, so scripts that run as it is added can already
  // reach root().
  root_ = create(library_.rootSymbol());
  root_->setName("root");
  stage_->addChild(root_);
  return root_;
}

std::shared_ptr<Clip> Runtime::create(const std::string& symbolName, const nlohmann::json& params,
                                     const std::string& instanceName) {
  const Symbol* s = library_.symbol(symbolName);
  if (!s) {
    trace("no symbol '" + symbolName + "' in the library");
    auto c = std::make_shared<Clip>();
    c->setRuntime(this);
    c->setName(instanceName);
    c->bind(nullptr, "Clip", nullptr);
    c->buildFirstFrame();
    return c;
  }
  auto c = classes_.create(s->className);
  c->setRuntime(this);
  c->setName(instanceName);
  // Instance parameters win over the symbol's defaults, key by key at the top level: {a: 1, b: 2}
  // with {b: 3} gives {a: 1, b: 3}, while a nested object is replaced whole.
  nlohmann::json merged = s->params.is_object() ? s->params : nlohmann::json::object();
  if (params.is_object()) merged.update(params);
  c->bind(s, s->className, merged);
  c->buildFirstFrame();
  // Comes after bind and buildFirstFrame, so the hook can use the parameters and the frame-1
  // children.
  c->onCreated();
  return c;
}

std::shared_ptr<Clip> Runtime::createByClass(const std::string& className) {
  if (const Symbol* s = library_.symbolOfClass(className)) {
    // Both paths draw from one counter, so generated names do not repeat within a runtime.
    return create(s->name, nullptr, "instance" + std::to_string(++generated_));
  }
  auto c = classes_.create(className);
  c->setRuntime(this);
  c->bind(nullptr, className, nullptr);
  c->setName("instance" + std::to_string(++generated_));
  c->buildFirstFrame();
  c->onCreated();
  return c;
}

DisplayObject::Ptr Runtime::instantiate(const Placement& p) {
  DisplayObject::Ptr o;
  switch (p.kind) {
    case Placement::Kind::Art: {
      const ArtDef* a = library_.art(p.ref);
      if (!a) {
        trace("no art '" + p.ref + "' in the library");
        // Only missing art gives null; an unknown symbol still gives an empty clip.
        return nullptr;
      }
      o = std::make_shared<ArtObject>(*a);
      break;
    }
    case Placement::Kind::Text: {
      TextStyle st = p.style;
      if (st.font.empty()) st.font = library_.defaultFont();
      o = p.key.empty() ? std::make_shared<TextObject>(p.text, st)
                        : std::make_shared<TextObject>(text(p.key), st, p.key);
      break;
    }
    case Placement::Kind::Symbol: o = create(p.ref, p.params, p.name); break;
  }
  if (!o) return nullptr;
  o->setRuntime(this);
  o->setName(p.name);
  const TransformSpec& b = p.base;
  // For a symbol, create has already run onCreated, so values set here override what that hook
  // set; unset fields leave it alone.
  if (b.x) o->x = *b.x;
  if (b.y) o->y = *b.y;
  if (b.scaleX) o->scaleX = *b.scaleX;
  if (b.scaleY) o->scaleY = *b.scaleY;
  if (b.rotation) o->rotation = *b.rotation;
  if (b.alpha) o->alpha = *b.alpha;
  if (b.visible) o->visible = *b.visible;
  return o;
}

std::int64_t Runtime::tickPeriodMs() const { return 1000 / library_.stage().fps; }

// Worked out from the index, not by adding periods, so rounding does not pile up: at 24 fps ticks
// fall at 41, 83 and 125 ms, and tick 24 at exactly 1000, where 24 periods of 41 would give 984.
std::int64_t Runtime::tickTime(std::int64_t index) const { return index * 1000 / library_.stage().fps; }

bool Runtime::animating() const { return tweens_.busy() || anyPlaying(*stage_, held_); }

bool Runtime::showsMotion() const { return tweens_.busy() || anyPlayingShown(*stage_, held_); }

std::optional<std::int64_t> Runtime::nextDue() const {
  std::optional<std::int64_t> due = scheduler_.nextDue();
  if (animating()) {
    // advance counts ticks even while nothing plays, so this time lies ahead of the clock between
    // calls.
    std::int64_t t = tickTime(tickIndex_);
    if (!due || t < *due) due = t;
  }
  return due;
}

// A negative step counts as 0. At 24 fps, advance(100) from 0 with one timer due at 50 stops at 41
// for a tick, at 50 for the timer and at 83 for a tick, then ends at 100.
void Runtime::advance(std::int64_t ms) {
  std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
  for (;;) {
    std::int64_t tickAt = tickTime(tickIndex_);
    auto timerAt = scheduler_.nextDue();
    std::int64_t next = timerAt ? std::min(*timerAt, tickAt) : tickAt;
    if (next > target) break;
    now_ = next;
    scheduler_.runUntil(now_);
    if (now_ == tickAt) {
      tweens_.update(now_);
      ++tickIndex_;
      tick();
    }
  }
  // Nothing more is due by now; this brings the scheduler's own clock and the tweens to the
  // target, so that new timers count from there.
  now_ = target;
  scheduler_.runUntil(now_);
  tweens_.update(now_);
}

void Runtime::tick() {
  // Clips move one frame each, in drawing order; a clip moved or made during this tick waits
  // for the next one.
  std::vector<std::pair<std::shared_ptr<Clip>, std::uint64_t>> playing;
  // The list is complete before any clip moves, and its shared pointers keep clips alive. A frame
  // script may stop, move or remove a clip further on, so each is checked again at its turn.
  collectPlaying(*stage_, held_, playing);
  for (auto& [clip, serial] : playing)
    if (clip->playing() && clip->moveSerial() == serial && clip->onStage()) clip->nextFrameAndPlay();
}

}  // namespace tob
