#pragma once
// Plays a driver script (docs/scripting.md) in the browser page, one slice at each animation
// frame, as the page's clock owner (WebPageHost::setClockOwner). The ScriptDriver runs every
// command, with its checks and messages, through the page's driver host: taps, drags, reveals,
// turns and walks go through the page's mouse (WebPageMouse), and so through the page's own
// input code. What is the page's own stays here: the clock moves on virtual time as in a headless
// run, up to `pace` ms of game time a frame, so a script's longer `wait` goes on at the next frame
// and the game plays as fast as the page draws it, every frame drawn; `sleep` lets real time pass
// over frames with the clock still. The whole script is checked before the first command runs.
//
// What was played is kept as a plain script of its own (NAME.played.tob in the output folder,
// written when the script ends; WebDriverHost keeps it): every mouse action at the stage point
// that the game got from the page, every stretch of game time, and the lines of the commands
// that act otherwise (goto, set, screenshot, dump, expect). The desktop game replays it headless
// to the same game.
#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "driver/GameProbe.h"
#include "driver/ScriptDriver.h"
#include "driver/web/WebDriverHost.h"
#include "engine/Runtime.h"
#include "platform/web/WebPageHost.h"
#include "platform/web/WebPageMouse.h"

namespace tob::driver {

class WebScriptPlayer {
 public:
  static constexpr std::int64_t kDefaultPaceMs = 4000;  // game time a frame

  enum class State { Running, Passed, Failed };

  // `text` is the script named `name` (nothing: it could not be read; the player has then
  // failed). Relative screenshot and dump files go under `outDir` in the page's file system.
  WebScriptPlayer(Runtime& runtime, GameProbe& probe, WebPageHost& page, WebPageMouse& mouse, std::string name,
                  const std::optional<std::string>& text, std::string outDir, std::int64_t paceMs = kDefaultPaceMs);
  WebScriptPlayer(const WebScriptPlayer&) = delete;
  WebScriptPlayer& operator=(const WebScriptPlayer&) = delete;

  // One frame's slice; Released once the script has ended (passed or failed).
  WebPageHost::OwnedStep step();

  State state() const { return state_; }
  // Progress and outcome: {"script", "state": "running"|"passed"|"failed", "code" (the exit code
  // of docs/scripting.md, null while running), "line" and "text" (the failing line, else null),
  // "message", "commands" (in the script), "done" (run so far), "gameMs" (game time played),
  // "frames", "wallMs" (real time since the first frame), "score" (the score text, or null),
  // "played" (the file of what was played, once written, else null)}.
  nlohmann::json report() const;

 private:
  using Clock = std::chrono::steady_clock;

  bool slice();  // runs commands until this frame's game time is spent; true when anything ran
  int run(const ScriptCommand& c);
  void finish(int code, std::optional<int> line, std::string text);
  void writePlayed();

  Runtime& runtime_;
  GameProbe& probe_;
  WebDriverHost host_;
  std::ostringstream err_;  // the driver's messages
  ScriptDriver driver_;
  std::string name_;
  std::int64_t paceMs_;

  State state_ = State::Running;
  std::size_t next_ = 0;                  // the command being run
  std::optional<std::int64_t> waitLeft_;  // of the wait being run
  std::optional<Clock::time_point> sleepUntil_;
  std::int64_t budget_ = 0;  // game time left in this frame
  int frames_ = 0;
  std::optional<Clock::time_point> started_, ended_;
  std::optional<int> code_, failedLine_;
  std::string failedText_, message_;
  std::optional<std::string> playedFile_;
};

}  // namespace tob::driver
