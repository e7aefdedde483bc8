#include "ScriptDriver.h"

#include <filesystem>
#include <sstream>

#include "ScriptParser.h"
#include "TreeDump.h"

namespace tob::driver {

namespace fs = std::filesystem;

ScriptDriver::ScriptDriver(Runtime& runtime, GameProbe& probe, DriverHost& host, std::string outDir, std::ostream& err)
    : runtime_(runtime),
      probe_(probe),
      host_(host),
      outDir_(outDir.empty() ? "." : std::move(outDir)),
      err_(err),
      navigator_(runtime, probe, host) {}

int ScriptDriver::run(std::istream& in, const std::string& name) {
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    err_ << "script: cannot read " << name << '\n';
    return kBadScript;
  }
  return runText(text.str());
}

int ScriptDriver::runText(const std::string& text) {
  std::vector<ScriptParser::Error> errors;
  std::vector<ScriptCommand> commands = ScriptParser::parse(text, errors);
  for (const auto& e : errors) err_ << "script:" << e.line << ": " << e.message << '\n';
  if (!errors.empty()) return kBadScript;
  for (std::size_t k = 0; k < commands.size();) {
    const ScriptCommand& c = commands[k];
    std::size_t next = k + 1;
    int code = kOk;
    try {
      code = execute(c, next);
    } catch (const std::exception& e) {
      code = cannotRun(c, std::string("failed: ") + e.what());
    }
    if (code != kOk) return code;
    k = next;
  }
  return kOk;
}

std::string ScriptDriver::outputPath(const std::string& file) const {
  fs::path p(file);
  return p.is_absolute() ? p.string() : (fs::path(outDir_) / p).string();
}

int ScriptDriver::cannotRun(const ScriptCommand& c, const std::string& what) {
  err_ << "script:" << c.line << ": " << c.verb << ": " << what << '\n';
  return kBadScript;
}

bool ScriptDriver::aim(const ScriptCommand::Aim& a, Point& p, std::string& error) const {
  if (!a.path) {
    p = a.point;
    return true;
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
  return true;
}

bool ScriptDriver::prepareFile(const std::string& file, std::string& path, std::string& error) const {
  path = outputPath(file);
  std::error_code ec;
  fs::path dir = fs::path(path).parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot make folder " + dir.string() + " (" + ec.message() + ")";
    return false;
  }
  return true;
}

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
    if (!aim(c.at, p, error)) return cannotRun(c, error);
    Navigator::tap(runtime_, p);
  }
  return kOk;
}

int ScriptDriver::execute(const ScriptCommand& c, std::size_t& next) {
  using Kind = ScriptCommand::Kind;
  PointerInput& pointer = runtime_.pointer();
  std::string error;
  Point p;
  switch (c.kind) {
    case Kind::Wait: host_.wait(c.ms); break;
    case Kind::Sleep: host_.sleepReal(c.ms); break;
    case Kind::Tap:
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
      if (!aim(c.at, p, error)) return cannotRun(c, error);
      if (c.kind == Kind::Tap || c.kind == Kind::Move) pointer.move(p);
      if (c.kind == Kind::Tap || c.kind == Kind::Press) pointer.press(p);
      if (c.kind == Kind::Tap || c.kind == Kind::Release) pointer.release(p);
      break;
    case Kind::Leave: pointer.leave(); break;
    case Kind::Drag: {
      Point to;
      if (!aim(c.at, p, error) || !aim(c.to, to, error)) return cannotRun(c, error);
      pointer.move(p);
      pointer.press(p);
      for (int i = 1; i <= kDragSteps; ++i) {
        double f = double(i) / kDragSteps;
        pointer.move(Point{p.x + (to.x - p.x) * f, p.y + (to.y - p.y) * f});
      }
      pointer.release(to);
      break;
    }
    case Kind::Reveal: {
      // Taps a scroll control until a tap on the object would reach it: up when the object
      // lies in the lower half between the controls (or below), down otherwise.
      Point up, down;
      for (int tries = 0;; ++tries) {
        if (!aim(c.at, p, error) || !aim(c.up, up, error) || !aim(c.down, down, error)) return cannotRun(c, error);
        DisplayObject* o = c.at.path->resolve(runtime_.root());
        if (o && Navigator::reaches(runtime_, *o, p)) break;
        if (tries == kRevealTaps) return cannotRun(c, "'" + c.at.path->text() + "' does not come into view");
        Navigator::tap(runtime_, p.y > (up.y + down.y) / 2 ? up : down);
        host_.wait(260);
      }
      break;
    }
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
    case Kind::Else: next = c.jump; break;
    case Kind::End: break;
  }
  return kOk;
}

}  // namespace tob::driver
