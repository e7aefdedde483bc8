/*
 * Plays a loaded script over the page's frames. The page calls step once a frame; step sets the
 * frame's budget of game time and slice runs commands until a wait uses it up, a sleep is pending
 * or the script ends. Waits and sleeps are handled here, and other commands go through run to the
 * driver. finish settles the outcome and writes the record of what was played, and report can be
 * asked at any time.
 */
#include "driver/web/WebScriptPlayer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tob::driver {

namespace {

// The driver's messages end in a line break, which would not fit inside the one-line trace or the
// report.
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// The commands that act on the game otherwise than through the pointer and the clock: what was
// played keeps them as lines. The others are played through their mouse actions and waits, and
// an if, else or end has chosen its lines already.
bool keptAsLine(ScriptCommand::Kind kind) {
  using Kind = ScriptCommand::Kind;
  switch (kind) {
    case Kind::Goto:
    case Kind::Set:
    case Kind::Screenshot:
    case Kind::Dump:
    case Kind::Expect: return true;
    default: return false;
  }
}

}  // namespace

// A script that cannot be read or parsed is finished here already, so the first step releases the
// page without running anything. The pace is at least 1 ms, since with 0 a wait would never get
// any game time.
WebScriptPlayer::WebScriptPlayer(Runtime& runtime, GameProbe& probe, WebPageHost& page, WebPageMouse& mouse,
                                 std::string name, const std::optional<std::string>& text, std::string outDir,
                                 std::int64_t paceMs)
    : runtime_(runtime),
      probe_(probe),
      host_(runtime, page, mouse),
      driver_(runtime, probe, host_, std::move(outDir), err_),
      name_(std::move(name)),
      paceMs_(std::max<std::int64_t>(paceMs, 1)) {
  if (!text) {
    message_ = "script: cannot read " + name_;
    finish(ScriptDriver::kBadScript, std::nullopt, "");
    return;
  }
  if (!driver_.load(*text)) {
    // The errors are sorted by line, so the front one is the earliest in the script; the message
    // still holds what the driver reported for the others.
    const ScriptParser::Error& first = driver_.errors().front();
    message_ = trimmed(err_.str());
    finish(ScriptDriver::kBadScript, first.line, first.text);
  }
}

WebPageHost::OwnedStep WebScriptPlayer::step() {
  if (state_ != State::Running) return WebPageHost::OwnedStep::Released;
  if (!started_) started_ = Clock::now();
  ++frames_;
  // Set afresh, so neither time left over nor time overspent carries into the next frame.
  budget_ = paceMs_;
  bool changed = false;
  try {
    changed = slice();
  } catch (const std::exception& e) {
    // The game failed while a wait let its time pass: as in the driver, the script ends there.
    const ScriptCommand& c = driver_.commands()[next_];
    message_ = "script:" + std::to_string(c.line) + ": " + c.verb + ": failed: " + e.what();
    finish(ScriptDriver::kBadScript, c.line, c.text);
  }
  if (state_ != State::Running) return WebPageHost::OwnedStep::Released;
  return changed ? WebPageHost::OwnedStep::Changed : WebPageHost::OwnedStep::Unchanged;
}

// `next_` stays on a wait or sleep until it is over; sleepUntil_ and waitLeft_ mark one in
// progress and are therefore looked at before the next command. Returns whether the game may have
// changed.
bool WebScriptPlayer::slice() {
  const auto& commands = driver_.commands();
  bool changed = false;
  while (state_ == State::Running) {
    if (sleepUntil_) {
      if (Clock::now() < *sleepUntil_) break;  // real time goes on over the next frames
      sleepUntil_.reset();
      ++next_;
      continue;
    }
    if (waitLeft_) {
      // At a pace of 16, `wait 40` passes 16, 16 and 8 ms over three frames, and the 8 ms left in
      // the third go to what follows. The budget can be negative after a command that waits by
      // itself, hence the max.
      std::int64_t slice = std::min(*waitLeft_, std::max<std::int64_t>(budget_, 0));
      // `wait 0` has nothing left to wait for, so it goes on even when the budget is spent.
      if (slice == 0 && *waitLeft_ > 0) break;  // this frame's game time is spent
      host_.wait(slice);
      budget_ -= slice;
      changed = true;
      *waitLeft_ -= slice;
      if (*waitLeft_ > 0) break;
      waitLeft_.reset();
      ++next_;
      continue;
    }
    if (next_ == commands.size()) {
      finish(ScriptDriver::kOk, std::nullopt, "");
      break;
    }
    const ScriptCommand& c = commands[next_];
    if (c.kind == ScriptCommand::Kind::Wait) {
      waitLeft_ = c.ms;
      continue;
    }
    if (c.kind == ScriptCommand::Kind::Sleep) {
      sleepUntil_ = Clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(c.ms, 0));
      // Noted once, when the sleep begins; later frames only test the deadline.
      host_.note(c.text);
      continue;
    }
    changed = true;
    // `c` refers into the driver's list, so it still names the command that ran after run has
    // moved `next_`.
    if (int code = run(c); code != ScriptDriver::kOk) {
      finish(code, c.line, c.text);
      break;
    }
  }
  return changed;
}

// Any other command runs in the driver, whole within this frame; the game time it lets pass
// (a walk's, a reveal's) counts against the frame's.
int WebScriptPlayer::run(const ScriptCommand& c) {
  if (keptAsLine(c.kind)) host_.note(c.text);
  // Cleared first, so a failure message holds the text of this command alone.
  err_.str("");
  std::int64_t waited = host_.waitedMs();
  int code = driver_.runCommand(next_, next_);
  // A command that lets 260 ms pass at a pace of 16 leaves -244, so a following wait starts in the
  // next frame.
  budget_ -= host_.waitedMs() - waited;
  if (code != ScriptDriver::kOk) message_ = trimmed(err_.str());
  return code;
}

void WebScriptPlayer::finish(int code, std::optional<int> line, std::string text) {
  code_ = code;
  failedLine_ = line;
  failedText_ = std::move(text);
  state_ = code == ScriptDriver::kOk ? State::Passed : State::Failed;
  ended_ = Clock::now();
  // A script that failed while loading has played nothing, so no record is written for it.
  if (started_) writePlayed();
  std::string how = state_ == State::Passed ? "passed" : "failed";
  if (failedLine_) how += " at line " + std::to_string(*failedLine_);
  if (!message_.empty()) how += " (" + message_ + ")";
  runtime_.trace("script: " + name_ + " " + how + ": " + std::to_string(host_.waitedMs()) + " ms of game time in " +
                 std::to_string(frames_) + " frames");
}

void WebScriptPlayer::writePlayed() {
  // `walk.tob` gives `walk.played.tob`; a name without `.tob` is kept whole, because substr then
  // gets npos as its length.
  std::string path = driver_.outputPath(name_.substr(0, name_.rfind(".tob")) + ".played.tob");
  std::error_code ec;
  // The error code is not looked at: if the directory is missing, opening the file fails and the
  // flush check below reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path);
  out << "# " << name_ << " as played in the browser page: each pointer action at the stage point the game got.\n";
  for (const auto& l : host_.played()) out << l << '\n';
  if (!out.flush()) {
    runtime_.trace("script: cannot write " + path);
    return;
  }
  // Set after the flush has succeeded, so the report names a file only when it was written.
  playedFile_ = path;
}

nlohmann::json WebScriptPlayer::report() const {
  using nlohmann::json;
  const char* state = state_ == State::Running ? "running" : state_ == State::Passed ? "passed" : "failed";
  // Real time since the first step: 0 before it, still growing while the script runs, and fixed
  // once finish has set the end.
  auto wall = [&] {
    if (!started_) return std::int64_t{0};
    auto end = ended_ ? *ended_ : Clock::now();
    return std::int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(end - *started_).count());
  };
  std::optional<std::string> score = probe_.score();
  return json{{"script", name_},
              {"state", state},
              {"code", code_ ? json(*code_) : json(nullptr)},
              {"line", failedLine_ ? json(*failedLine_) : json(nullptr)},
              {"text", failedLine_ ? json(failedText_) : json(nullptr)},
              {"message", message_},
              {"commands", driver_.commands().size()},
              {"done", std::min(next_, driver_.commands().size())},
              {"gameMs", host_.waitedMs()},
              {"frames", frames_},
              {"wallMs", wall()},
              {"score", score ? json(*score) : json(nullptr)},
              {"played", playedFile_ ? json(*playedFile_) : json(nullptr)}};
}

}  // namespace tob::driver
