#pragma once
// One checked line of a driver script, ready to run.
#include <cstdint>
#include <optional>
#include <string>

#include "Expectation.h"
#include "ObjectPath.h"
#include "engine/Geometry.h"

namespace tob::driver {

struct ScriptCommand {
  enum class Kind { Wait, Sleep, Tap, Press, Move, Release, Leave, Drag, Reveal, Turn, Way, Closer, Travel, Goto, Set,
                    Screenshot, Dump, Expect, If, Else, End, Ad };
  // Where a pointer command aims: a stage point, or the centre of an object's stage bounds.
  struct Aim {
    std::optional<ObjectPath> path;
    Point point;
  };

  Kind kind = Kind::Wait;
  int line = 0;         // line number in the script, from 1
  std::string verb;     // the command word as written
  std::string text;     // the command as written, from its word to its last argument
  std::int64_t ms = 0;  // wait, sleep
  Aim at, to;           // pointer commands; `to` is a drag's destination; `at`: turn's clip, a way's or closer's control
  Aim up, down;         // reveal: the scroll controls
  ObjectPath path;      // goto
  int frame = 0;        // goto a frame number (0: go to `label`); the frame a turn stops on
  std::string label;    // goto; travel's destination; the place a way leads to
  std::string name, value;  // set; `name` is the place a way starts from
  std::string file;         // screenshot, dump
  std::optional<Expectation> expect;  // expect, and the condition of an if
  std::size_t jump = 0;     // if: the command after its else (or its end); else: its end
};

}  // namespace tob::driver
