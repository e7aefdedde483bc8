#pragma once
// The clip runtime: the library, the class registry, the stage with its root clip, the one clock
// (advanced by the host), timers, tweens, the timeline tick, pointer input, sounds and the trace
// log. It never reads a clock and knows neither SDL nor the game.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "ClassRegistry.h"
#include "Clip.h"
#include "KeyInput.h"
#include "Library.h"
#include "PointerInput.h"
#include "Random.h"
#include "Scheduler.h"
#include "SoundPlayer.h"
#include "TextObject.h"
#include "Stage.h"
#include "TraceLog.h"
#include "TweenEngine.h"

namespace tob {

class Runtime {
 public:
  Runtime(const Library& library, const ClassRegistry& classes, SoundPlayer& sounds, TraceLog& log);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const Library& library() const { return library_; }
  const ClassRegistry& classes() const { return classes_; }
  Stage& stage() { return *stage_; }
  PointerInput& pointer() { return pointer_; }
  KeyInput& keys() { return keys_; }
  Scheduler& timers() { return scheduler_; }
  TweenEngine& tweens() { return tweens_; }
  SoundPlayer& sounds() { return sounds_; }
  TraceLog& log() { return log_; }
  Random& random() { return random_; }
  void trace(const std::string& line) { log_.trace(line); }
  void note(const std::string& line) { log_.note(line); }

  // Makes the manifest's root symbol and shows it on the stage (its first frame runs now).
  std::shared_ptr<Clip> start();
  Clip* root() const { return root_.get(); }

  // A new clip of a library symbol, built with its frame-1 children; its frame scripts run when
  // it is added to a parent. An unknown symbol gives an empty clip and a trace line.
  std::shared_ptr<Clip> create(const std::string& symbolName, const nlohmann::json& params = nullptr,
                               const std::string& instanceName = "");
  // A new clip of a class: the first symbol bound to that class, or a bare instance of it.
  std::shared_ptr<Clip> createByClass(const std::string& className);
  // The child that a timeline placement makes (no scripts run yet).
  DisplayObject::Ptr instantiate(const Placement& p);

  // The language of the texts (a code of the library's string tables; empty without tables).
  const std::string& language() const { return language_; }
  // Switches the language: texts made from now on use it, and every text on the stage that
  // comes from a key is re-read. An unknown code changes nothing and returns false.
  bool setLanguage(const std::string& code);
  // The text of a string-table key in the current language; the first language's text where
  // this one lacks it, and the key itself (traced once) where every table lacks it.
  // Each {name} of `fill` is replaced by the words of the key it names.
  std::string text(const std::string& key, const TextFill& fill = {});
  // Shows the words of `key` in `t` from now on, re-read when the language changes; an empty key
  // leaves `t` empty and keyless.
  void showText(TextObject& t, const std::string& key, TextFill fill = {});
  // A text object of a string-table key in the current language, re-read when it changes.
  std::shared_ptr<TextObject> makeText(const std::string& key, TextStyle style);

  // The clock, in milliseconds.
  std::int64_t now() const { return now_; }
  std::int64_t tickPeriodMs() const;
  // Moves the clock on: due timers fire, tweens advance and playing clips tick (timers first,
  // then tweens, then timelines, at each moment where something is due).
  void advance(std::int64_t ms);
  // When something next needs the clock (a timer, or the next tick while a clip plays or a
  // tween runs), or nothing.
  std::optional<std::int64_t> nextDue() const;
  bool animating() const;  // a clip plays or a tween runs
  // When the next timeline tick falls (clips move only while one plays).
  std::int64_t nextTickAt() const { return tickTime(tickIndex_); }
  // A clip that can be seen plays, or a tween runs: the picture may change with the next tick.
  // A hidden clip that plays still needs its ticks (its frame scripts run), not a new picture.
  bool showsMotion() const;
  // When the next timer that may change the picture (after, every, not everyUnseen) is due.
  std::optional<std::int64_t> nextTimer() const { return scheduler_.nextSeenDue(); }
  // A frame script ran (in any clip, seen or hidden: it may change what is seen) since the last
  // call; clips call noteScriptRan.
  bool takeScriptsRan() { return std::exchange(scriptsRan_, false); }
  void noteScriptRan() { scriptsRan_ = true; }

  // Pausing a part of the display tree: while `branch` is held, its timers and tweens wait
  // (keeping the time they have left) and its clips do not tick; the rest of the tree runs on.
  // Letting it go resumes everything where it stood. Timers and tweens started meanwhile for
  // objects in the branch wait too.
  void hold(DisplayObject& branch, bool held);
  // `o` lies in a held branch.
  bool isHeld(const DisplayObject& o) const;

  // Timer and tween helpers on the runtime's clock.
  TimerId after(std::int64_t ms, DisplayObject& owner, std::function<void()> fn) {
    return scheduler_.once(ms, owner.self(), std::move(fn));
  }
  TimerId every(std::int64_t ms, DisplayObject& owner, std::function<void()> fn) {
    return scheduler_.every(ms, owner.self(), std::move(fn));
  }
  // A repeating timer that never changes the picture (a clock that only counts).
  TimerId everyUnseen(std::int64_t ms, DisplayObject& owner, std::function<void()> fn) {
    return scheduler_.every(ms, owner.self(), std::move(fn), true);
  }
  TweenId tween(DisplayObject& target, double seconds, TweenVars vars) {
    return tweens_.to(target, seconds, std::move(vars), now_);
  }

 private:
  void tick();
  std::int64_t tickTime(std::int64_t index) const;

  const Library& library_;
  const ClassRegistry& classes_;
  SoundPlayer& sounds_;
  TraceLog& log_;
  Random random_;
  std::shared_ptr<Stage> stage_;
  PointerInput pointer_;
  KeyInput keys_;
  Scheduler scheduler_;
  TweenEngine tweens_;
  std::shared_ptr<Clip> root_;
  std::vector<std::weak_ptr<DisplayObject>> held_;
  std::int64_t now_ = 0;
  std::int64_t tickIndex_ = 1;
  int generated_ = 0;
  bool scriptsRan_ = false;
  std::string language_;
  std::set<std::string> missingKeys_;  // traced once each
};

}  // namespace tob
