/*
 * Runs a driver script: the text is parsed as a whole, then its commands are executed one after
 * another until one returns something other than kOk. Pointer commands are turned into stage
 * points by aim, which refuses places a player could not reach, and then go through the host;
 * checks and `set` go through the probe, and walks through the navigator. Commands that cannot run
 * print the script line and return kBadScript, while a failed `expect` returns kExpectFailed, so
 * callers can tell a broken script from a wrong game state.
 */
#include "ScriptDriver.h"

#include <filesystem>
#include <sstream>

#include "TreeDump.h"

namespace tob::driver {

namespace fs = std::filesystem;

// An empty output folder becomes ".", so relative file names then land in the working directory.
ScriptDriver::ScriptDriver(Runtime& runtime, GameProbe& probe, DriverHost& host, std::string outDir, std::ostream& err)
    : runtime_(runtime),
      probe_(probe),
      host_(host),
      outDir_(outDir.empty() ? "." : std::move(outDir)),
      err_(err),
      navigator_(runtime, probe, host),
      reach_(runtime) {}

int ScriptDriver::run(std::istream& in, const std::string& name) {
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    err_ << "script: cannot read " << name << '\n';
    return kBadScript;
  }
  return runText(text.str());
}

// Nothing runs unless the whole script parsed. Each command may replace `next`, which is how `if`
// and `else` skip commands; the first code other than kOk ends the run and is returned.
int ScriptDriver::runText(const std::string& text) {
  if (!load(text)) return kBadScript;
  for (std::size_t k = 0; k < commands_.size();) {
    std::size_t next = k + 1;
    if (int code = runCommand(k, next); code != kOk) return code;
    k = next;
  }
  return kOk;
}

// Reports every parse error, not just the first, and leaves commands_ empty when there is one, so
// a rejected script cannot be run in part.
bool ScriptDriver::load(const std::string& text) {
  errors_.clear();
  commands_ = ScriptParser::parse(text, errors_);
  for (const auto& e : errors_) err_ << "script:" << e.line << ": " << e.message << '\n';
  if (errors_.empty()) return true;
  commands_.clear();
  return false;
}

// Sets `next` to the following command before executing, so only jumping commands need to touch
// it. An exception thrown while executing is reported against the script line and ends the run
// like any other command that cannot run.
int ScriptDriver::runCommand(std::size_t k, std::size_t& next) {
  const ScriptCommand& c = commands_.at(k);
  next = k + 1;
  try {
    return execute(c, next);
  } catch (const std::exception& e) {
    return cannotRun(c, std::string("failed: ") + e.what());
  }
}

std::string ScriptDriver::outputPath(const std::string& file) const {
  fs::path p(file);
  return p.is_absolute() ? p.string() : (fs::path(outDir_) / p).string();
}

int ScriptDriver::cannotRun(const ScriptCommand& c, const std::string& what) {
  err_ << "script:" << c.line << ": " << c.verb << ": " << what << '\n';
  return kBadScript;
}

// Finds the stage point for a pointer command. A plain point only has to lie on the stage. An
// object is aimed at by the centre of its bounds, so bounds at (100, 40) sized 20 x 10 give (110,
// 45), and `pressing` makes something lying over that point a reason to refuse. On false, `error`
// is set and `p` must not be used.
bool ScriptDriver::aim(const ScriptCommand::Aim& a, bool pressing, Point& p, std::string& error) const {
  if (!a.path) {
    p = a.point;
    std::optional<std::string> off = reach_.offStage(p);
    if (off) error = *off;
    return !off;
  }
  DisplayObject* o = a.path->resolve(runtime_.root());
  if (!o) {
    error = "no object at path '" + a.path->text() + "'";
    return false;
  }
  Rect b = o->bounds();
  if (b.empty) {
    error = "'" + a.path->text() + "' has empty bounds: nothing to aim at";
    return false;
  }
  p = Point{b.x + b.w / 2, b.y + b.h / 2};
  std::optional<std::string> why = reach_.blocked(*o, a.path->text(), p, pressing);
  if (why) error = *why;
  return !why;
}

bool ScriptDriver::prepareFile(const std::string& file, std::string& path, std::string& error) const {
  path = outputPath(file);
  std::error_code ec;
  fs::path dir = fs::path(path).parent_path();
  // A folder that already exists leaves `ec` clear, so only a real failure is reported.
  if (!dir.empty()) fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot make folder " + dir.string() + " (" + ec.message() + ")";
    return false;
  }
  return true;
}

// Taps a clip until it shows the wanted frame; a clip already there gets no tap. If each tap moves
// a 4-frame clip on by one, going from frame 3 to 2 takes three taps: 4, 1, 2. After as many taps
// as the clip has frames, the command gives up.
int ScriptDriver::turn(const ScriptCommand& c) {
  DisplayObject* o = c.at.path->resolve(runtime_.root());
  if (!o) return cannotRun(c, "no object at path '" + c.at.path->text() + "'");
  auto* clip = dynamic_cast<Clip*>(o);
  if (!clip) return cannotRun(c, "'" + c.at.path->text() + "' is no clip (it is " + o->className() + ")");
  if (c.frame > clip->totalFrames())
    return cannotRun(c, "'" + c.at.path->text() + "' has " + std::to_string(clip->totalFrames()) + " frames, not " +
                            std::to_string(c.frame));
  // One round of taps passes every frame once; a clip that has not come round by then never will.
  for (int taps = 0; clip->currentFrame() != c.frame; ++taps) {
    if (taps == clip->totalFrames())
      return cannotRun(c, "'" + c.at.path->text() + "' does not come to frame " + std::to_string(c.frame) +
                              " (it is on frame " + std::to_string(clip->currentFrame()) + ")");
    Point p;
    std::string error;
    // Aimed afresh before each tap, since a new frame can change the clip's bounds or what lies
    // over it.
    if (!aim(c.at, true, p, error)) return cannotRun(c, error);
    host_.tap(p);
  }
  return kOk;
}

// Taps a scroll control until the object's centre lies on the stage where a tap reaches it (not
// under anything that lies over it, such as the caps of the inventory column): up when the
// object lies in the lower half between the controls (or below them), down otherwise.
int ScriptDriver::reveal(const ScriptCommand& c) {
  const std::string& name = c.at.path->text();
  for (int taps = 0;; ++taps) {
    // Looked up and measured again each round, because the last tap may have moved or replaced the
    // object.
    DisplayObject* o = c.at.path->resolve(runtime_.root());
    if (!o) return cannotRun(c, "no object at path '" + name + "'");
    Rect b = o->bounds();
    if (b.empty) return cannotRun(c, "'" + name + "' has empty bounds: nothing to aim at");
    Point p{b.x + b.w / 2, b.y + b.h / 2}, up, down;
    std::string error;
    if (!aim(c.up, true, up, error) || !aim(c.down, true, down, error)) return cannotRun(c, error);
    // Tested before tapping, so an object already in reach is not scrolled, and the result of the
    // last permitted tap is still looked at before giving up.
    if (reach_.onStage(p) && reach_.reaches(*o, p)) return kOk;
    if (taps == kRevealTaps) {
      // blocked can find no reason although the tap misses, for instance when the object is
      // hidden; the message then falls back to naming the centre.
      std::optional<std::string> why = reach_.blocked(*o, name, p, true);
      return cannotRun(c, "'" + name + "' does not come into view after " + std::to_string(kRevealTaps) +
                              " scroll taps (" + why.value_or("a tap at its centre " + Reach::spot(p) + " misses it") +
                              ")");
    }
    // With the controls at y 100 and 300 the middle is 200: an object centred at 260 gets a tap on
    // up, one at 150 a tap on down.
    host_.tap(p.y > (up.y + down.y) / 2 ? up : down);
    host_.wait(kRevealStepMs);
  }
}

// Waits out a loading advertisement, then closes it by its button. No advertisement at all counts
// as success, so a script can call this wherever one might appear.
bool ScriptDriver::closeAd(std::string& error) {
  // An object counts as shown only if it and all its ancestors are visible and it is on the stage;
  // null counts as not shown.
  auto shown = [](DisplayObject* o) {
    for (DisplayObject* a = o; a; a = a->parent())
      if (!a->visible) return false;
    return o != nullptr && o->onStage();
  };
  // The "Loading…" box says one is on its way: it either comes or fails (it also stands under one
  // that covers the screen).
  auto loading = [&] {
    return shown(runtime_.root() ? runtime_.root()->child("gameMc1") : nullptr) &&
           !shown(runtime_.stage().child("houseInterstitial"));
  };
  // Time passes through the host in steps of 100 ms, so the limit is measured in the host's time,
  // not by a clock here.
  for (std::int64_t waited = 0; loading(); waited += 100) {
    if (waited >= kAdLoadWaitMs) {
      error = "the advertisement still loads after " + std::to_string(kAdLoadWaitMs) + " ms";
      return false;
    }
    host_.wait(100);
  }
  DisplayObject* ad = runtime_.stage().child("houseInterstitial");
  if (!shown(ad)) return true;
  host_.wait(kAdLookMs);
  DisplayObject* close = ad->child("closeBtn");
  if (!shown(close)) {
    error = "the advertisement has no close button to tap";
    return false;
  }
  Rect b = close->bounds();
  host_.tap(Point{b.x + b.w / 2, b.y + b.h / 2});
  host_.wait(100);
  // Looked up again by name rather than through `ad`, since closing may have removed that object.
  if (shown(runtime_.stage().child("houseInterstitial"))) {
    error = "the advertisement stays after its close button was tapped";
    return false;
  }
  return true;
}

int ScriptDriver::execute(const ScriptCommand& c, std::size_t& next) {
  using Kind = ScriptCommand::Kind;
  std::string error;
  Point p;
  switch (c.kind) {
    case Kind::Wait: host_.wait(c.ms); break;
    case Kind::Sleep: host_.sleepReal(c.ms); break;
    case Kind::Tap:
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
      // Only tap and press put the button down, so only they are refused when something lies over
      // the target; move and release need just a point on the stage.
      if (!aim(c.at, c.kind == Kind::Tap || c.kind == Kind::Press, p, error)) return cannotRun(c, error);
      if (c.kind == Kind::Tap) host_.tap(p);
      if (c.kind == Kind::Press) host_.press(p);
      if (c.kind == Kind::Move) host_.move(p);
      if (c.kind == Kind::Release) host_.release(p);
      break;
    case Kind::Leave: host_.leave(); break;
    case Kind::Ad:
      if (!closeAd(error)) return cannotRun(c, error);
      break;
    case Kind::Drag: {
      Point to;
      // Both ends are worked out before the pointer moves, so a bad destination fails without
      // leaving the button held down.
      if (!aim(c.at, true, p, error) || !aim(c.to, false, to, error)) return cannotRun(c, error);
      host_.move(p);
      host_.press(p);
      // Moves in equal parts along a straight line, so the game sees the drag pass between the
      // ends. The last step has f = 1 and puts the pointer on `to` before the release.
      for (int i = 1; i <= kDragSteps; ++i) {
        double f = double(i) / kDragSteps;
        host_.move(Point{p.x + (to.x - p.x) * f, p.y + (to.y - p.y) * f});
      }
      host_.release(to);
      break;
    }
    case Kind::Reveal: return reveal(c);
    case Kind::Turn: return turn(c);
    case Kind::Way: navigator_.addWay(c.name, c.label, *c.at.path); break;
    case Kind::Closer: navigator_.addCloser(*c.at.path); break;
    case Kind::Travel:
      if (!navigator_.travel(c.label, error)) return cannotRun(c, error);
      break;
    case Kind::Goto: {
      DisplayObject* o = c.path.resolve(runtime_.root());
      if (!o) return cannotRun(c, "no object at path '" + c.path.text() + "'");
      auto* clip = dynamic_cast<Clip*>(o);
      if (!clip) return cannotRun(c, "'" + c.path.text() + "' is no clip (it is " + o->className() + ")");
      // Frame 0 means the script gave a label instead. The number is checked against the clip's
      // length here, while an unknown label shows as a false return from gotoAndStop.
      if (c.frame) {
        if (c.frame > clip->totalFrames())
          return cannotRun(c, "'" + c.path.text() + "' has " + std::to_string(clip->totalFrames()) +
                                  " frames, not " + std::to_string(c.frame));
        clip->gotoAndStop(c.frame);
      } else if (!clip->gotoAndStop(c.label)) {
        return cannotRun(c, "'" + c.path.text() + "' has no label '" + c.label + "'");
      }
      break;
    }
    case Kind::Set:
      if (!probe_.set(c.name, c.value, error)) return cannotRun(c, c.name + ": " + error);
      break;
    case Kind::Screenshot: {
      std::string path;
      if (!prepareFile(c.file, path, error)) return cannotRun(c, error);
      if (!host_.screenshot(path)) return cannotRun(c, "cannot write " + path);
      break;
    }
    case Kind::Dump: {
      std::string path;
      if (!prepareFile(c.file, path, error)) return cannotRun(c, error);
      if (!TreeDump::write(runtime_, probe_, path, error)) return cannotRun(c, error);
      break;
    }
    case Kind::If:
    case Kind::Expect: {
      // `if` and `expect` share the check and differ only in what a Fail does: `if` jumps to its
      // else branch or end, `expect` stops the script. A check that cannot run stops both, so a
      // mistyped path is not taken for a false condition.
      Expectation::Result r = c.expect->check(runtime_, probe_);
      if (r.outcome == Expectation::Outcome::CannotRun) return cannotRun(c, c.expect->name() + ": " + r.error);
      if (c.kind == Kind::If) {
        if (r.outcome == Expectation::Outcome::Fail) next = c.jump;
        break;
      }
      if (r.outcome == Expectation::Outcome::Fail) {
        err_ << "expect failed: " << c.expect->name() << ": wanted " << c.expect->wanted() << ", got " << r.got << '\n';
        return kExpectFailed;
      }
      break;
    }
    // Reached only when the true branch has run to its end, because a failed `if` jumps past this
    // command; it skips the else branch.
    case Kind::Else: next = c.jump; break;
    case Kind::End: break;
  }
  return kOk;
}

}  // namespace tob::driver
