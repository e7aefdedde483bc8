#include "driver/web/WebScriptPlayer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "driver/ScriptParser.h"

namespace tob::driver {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) return lines;
    start = nl + 1;
  }
}

std::string number(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

std::string spot(Point p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ")";
  return out.str();
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

WebScriptPlayer::WebScriptPlayer(Runtime& runtime, GameProbe& probe, WebPageHost& page, WebPageMouse& mouse,
                                 std::string name, const std::optional<std::string>& text, std::string outDir,
                                 std::int64_t paceMs)
    : runtime_(runtime),
      probe_(probe),
      mouse_(mouse),
      host_(runtime, page),
      driver_(runtime, probe, host_, std::move(outDir), err_),
      name_(std::move(name)),
      paceMs_(std::max<std::int64_t>(paceMs, 1)) {
  if (!text) {
    message_ = "script: cannot read " + name_;
    finish(ScriptDriver::kBadScript, nullptr);
    return;
  }
  lines_ = splitLines(*text);
  std::vector<ScriptParser::Error> errors;
  commands_ = ScriptParser::parse(*text, errors);
  for (const auto& e : errors) message_ += "script:" + std::to_string(e.line) + ": " + e.message + "\n";
  if (!errors.empty()) {
    failedLine_ = errors.front().line;
    message_ = trimmed(message_);
    finish(ScriptDriver::kBadScript, nullptr);
    return;
  }
  // The parser has paired every if with its else and end.
  jumps_.assign(commands_.size(), commands_.size());
  std::vector<std::size_t> open;  // the ifs and elses not yet ended
  for (std::size_t k = 0; k < commands_.size(); ++k) {
    const std::string& verb = commands_[k].verb;
    if ((verb == "else" || verb == "end") && !open.empty()) {
      jumps_[open.back()] = k + 1;
      if (commands_[open.back()].verb == "else") open.pop_back();
      if (verb == "end" && !open.empty()) open.pop_back();
    }
    if (verb == "if" || verb == "else") open.push_back(k);
  }
}

WebPageHost::OwnedStep WebScriptPlayer::step() {
  if (state_ != State::Running) return WebPageHost::OwnedStep::Released;
  if (!started_) started_ = Clock::now();
  ++frames_;
  budget_ = paceMs_;
  bool changed = false;
  try {
    changed = slice();
  } catch (const std::exception& e) {
    // As in the driver: a command that throws (a fault in the game) ends the script.
    const ScriptCommand& c = commands_[std::min(next_, commands_.size() - 1)];
    finish(cannotRun(c, std::string("failed: ") + e.what()), &c);
  }
  if (state_ != State::Running) return WebPageHost::OwnedStep::Released;
  return changed ? WebPageHost::OwnedStep::Changed : WebPageHost::OwnedStep::Unchanged;
}

bool WebScriptPlayer::slice() {
  bool changed = false;
  while (state_ == State::Running) {
    if (sleepUntil_) {
      if (Clock::now() < *sleepUntil_) break;  // real time goes on over the next frames
      sleepUntil_.reset();
      ++next_;
      continue;
    }
    if (waitLeft_) {
      std::int64_t slice = std::min(*waitLeft_, std::max<std::int64_t>(budget_, 0));
      if (slice == 0 && *waitLeft_ > 0) break;  // this frame's game time is spent
      advance(slice);
      changed = true;
      *waitLeft_ -= slice;
      if (*waitLeft_ > 0) break;
      waitLeft_.reset();
      ++next_;
      continue;
    }
    if (next_ == commands_.size()) {
      finish(ScriptDriver::kOk, nullptr);
      break;
    }
    const ScriptCommand& c = commands_[next_];
    if (c.kind == ScriptCommand::Kind::Wait) {
      waitLeft_ = c.ms;
      continue;
    }
    if (c.kind == ScriptCommand::Kind::Sleep) {
      sleepUntil_ = Clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(c.ms, 0));
      play("sleep " + std::to_string(c.ms));
      continue;
    }
    changed = true;
    std::size_t at = next_;
    int code = run(c);
    if (code != ScriptDriver::kOk) {
      finish(code, &c);
      break;
    }
    if (next_ == at) ++next_;
  }
  return changed;
}

void WebScriptPlayer::advance(std::int64_t ms) {
  host_.wait(ms);
  budget_ -= ms;
  unplayedWaitMs_ += ms;
}

void WebScriptPlayer::play(const std::string& verb, std::optional<Point> at) {
  if (unplayedWaitMs_ > 0) played_.push_back("wait " + std::to_string(unplayedWaitMs_));
  unplayedWaitMs_ = 0;
  played_.push_back(at ? verb + " " + number(at->x) + " " + number(at->y) : verb);
}

// A move that the page drops (the mouse is there already) reaches the game as nothing.
void WebScriptPlayer::move(Point p) {
  Point before = runtime_.pointer().position();
  mouse_.move(p);
  Point now = runtime_.pointer().position();
  if (now.x != before.x || now.y != before.y) play("move", now);
}

void WebScriptPlayer::press(Point p) {
  move(p);
  mouse_.press(p);
  play("press", runtime_.pointer().position());
}

void WebScriptPlayer::release(Point p) {
  move(p);
  mouse_.release(p);
  play("release", runtime_.pointer().position());
}

void WebScriptPlayer::tap(Point p) {
  press(p);
  release(p);
}

int WebScriptPlayer::run(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  if (c.verb == "if" || c.verb == "else" || c.verb == "end") return branch(c);
  switch (c.kind) {
    case Kind::Tap:
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
    case Kind::Leave:
    case Kind::Drag:
    case Kind::Reveal: return point(c);
    default: break;
  }
  // The driver runs the command as the one command of a text in which it stands on its own
  // line, so that its messages name the script's line.
  std::string line = lines_[std::size_t(c.line - 1)];
  play(line.substr(std::min(line.find_first_not_of(" \t"), line.size())));
  err_.str("");
  std::int64_t waited = host_.waitedMs();
  int code = driver_.runText(std::string(std::size_t(c.line - 1), '\n') + line);
  budget_ -= host_.waitedMs() - waited;
  if (code != ScriptDriver::kOk) message_ = trimmed(err_.str());
  return code;
}

// An if goes on inside when its condition holds, else after its else (or end); an else, reached
// from inside its if, goes on after its end.
int WebScriptPlayer::branch(const ScriptCommand& c) {
  if (c.verb == "end") return ScriptDriver::kOk;
  if (c.verb == "else") {
    next_ = jumps_[next_];
    return ScriptDriver::kOk;
  }
  Expectation::Result r = c.expect->check(runtime_, probe_);
  if (r.outcome == Expectation::Outcome::CannotRun) return cannotRun(c, c.expect->name() + ": " + r.error);
  if (r.outcome == Expectation::Outcome::Fail) next_ = jumps_[next_];
  return ScriptDriver::kOk;
}

bool WebScriptPlayer::aim(const ScriptCommand::Aim& a, Point& p, std::string& error) const {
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

// The pointer commands, as docs/scripting.md has them, made with the page's mouse.
int WebScriptPlayer::point(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  std::string error;
  Point p, to;
  if (c.kind == Kind::Leave) {
    mouse_.leave();
    play("leave");
    return ScriptDriver::kOk;
  }
  if (c.kind == Kind::Reveal) {
    Point up, down;
    for (int tries = 0;; ++tries) {
      if (!aim(c.at, p, error) || !aim(c.up, up, error) || !aim(c.down, down, error)) return cannotRun(c, error);
      // In view: the centre is on the stage, and a tap there reaches the object.
      DisplayObject* o = c.at.path->resolve(runtime_.root());
      DisplayObject* hit = runtime_.pointer().targetAt(p);
      if (mouse_.reaches(p) && o && hit && o->contains(hit)) return ScriptDriver::kOk;
      if (tries == kRevealTries) return cannotRun(c, "'" + c.at.path->text() + "' does not come into view");
      tap(p.y > (up.y + down.y) / 2 ? up : down);
      advance(kRevealStepMs);
    }
  }
  if (!aim(c.at, p, error) || (c.kind == Kind::Drag && !aim(c.to, to, error))) return cannotRun(c, error);
  if (c.kind != Kind::Drag) to = p;
  for (Point q : {p, to})
    if (!mouse_.reaches(q)) return cannotRun(c, spot(q) + " lies off the stage, where the page's mouse cannot go");
  switch (c.kind) {
    case Kind::Tap: tap(p); break;
    case Kind::Press: press(p); break;
    case Kind::Move: move(p); break;
    case Kind::Release: release(p); break;
    case Kind::Drag:
      press(p);
      for (int i = 1; i <= ScriptDriver::kDragSteps; ++i) {
        double f = double(i) / ScriptDriver::kDragSteps;
        move(Point{p.x + (to.x - p.x) * f, p.y + (to.y - p.y) * f});
      }
      release(to);
      break;
    default: break;
  }
  return ScriptDriver::kOk;
}

int WebScriptPlayer::cannotRun(const ScriptCommand& c, const std::string& what) {
  message_ = "script:" + std::to_string(c.line) + ": " + c.verb + ": " + what;
  return ScriptDriver::kBadScript;
}

void WebScriptPlayer::finish(int code, const ScriptCommand* at) {
  code_ = code;
  if (at) failedLine_ = at->line;
  state_ = code == ScriptDriver::kOk ? State::Passed : State::Failed;
  ended_ = Clock::now();
  if (started_) writePlayed();
  std::string how = state_ == State::Passed ? "passed" : "failed";
  if (failedLine_) how += " at line " + std::to_string(*failedLine_);
  if (!message_.empty()) how += " (" + message_ + ")";
  runtime_.trace("script: " + name_ + " " + how + ": " + std::to_string(host_.waitedMs()) + " ms of game time in " +
                 std::to_string(frames_) + " frames");
}

void WebScriptPlayer::writePlayed() {
  if (unplayedWaitMs_ > 0) played_.push_back("wait " + std::to_string(unplayedWaitMs_));
  unplayedWaitMs_ = 0;
  std::string path = driver_.outputPath(name_.substr(0, name_.rfind(".tob")) + ".played.tob");
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path);
  out << "# " << name_ << " as played in the browser page: each pointer action at the stage point the game got.\n";
  for (const auto& l : played_) out << l << '\n';
  if (!out.flush()) {
    runtime_.trace("script: cannot write " + path);
    return;
  }
  playedFile_ = path;
}

nlohmann::json WebScriptPlayer::report() const {
  using nlohmann::json;
  const char* state = state_ == State::Running ? "running" : state_ == State::Passed ? "passed" : "failed";
  json line = failedLine_ ? json(*failedLine_) : json(nullptr);
  json text = failedLine_ && *failedLine_ >= 1 && std::size_t(*failedLine_) <= lines_.size()
                  ? json(lines_[std::size_t(*failedLine_ - 1)])
                  : json(nullptr);
  auto wall = [&] {
    if (!started_) return std::int64_t{0};
    auto end = ended_ ? *ended_ : Clock::now();
    return std::int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(end - *started_).count());
  };
  std::optional<std::string> score = probe_.score();
  return json{{"script", name_},
              {"state", state},
              {"code", code_ ? json(*code_) : json(nullptr)},
              {"line", line},
              {"text", text},
              {"message", message_},
              {"commands", commands_.size()},
              {"done", std::min(next_, commands_.size())},
              {"gameMs", host_.waitedMs()},
              {"frames", frames_},
              {"wallMs", wall()},
              {"score", score ? json(*score) : json(nullptr)},
              {"played", playedFile_ ? json(*playedFile_) : json(nullptr)}};
}

}  // namespace tob::driver
