#pragma once
// The one registry of the game's progress: numbered flag families, the play-time counter, the
// scene variant, the sound switch, the walkthrough address and the clip that the input lock
// acts on. Everything is static and lives for the whole run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tob {
class DisplayObject;
}

namespace tob::game {

class Gamevar {
 public:
  Gamevar() = delete;

  // Flag families, by number: t1..t60, i1..i60, h1..h75, win1click..win15click,
  // clickNum1_Corrected..clickNum14_Corrected, Clue1_Saw..Clue10_Saw.
  static bool& t(int n);
  static bool& i(int n);
  static bool& h(int n);
  static bool& win(int n);       // winNclick
  static bool& clickNum(int n);  // clickNumN_Corrected
  static bool& clue(int n);      // ClueN_Saw

  // Any flag by its name ("h48", "win3click", "innerwindow1"). A name that is no registry flag
  // is a programming error: it throws std::logic_error.
  static bool& flag(std::string_view name);
  static bool isFlag(std::string_view name);
  // A flag that the save store keeps: every family member and innerwindow1 (not innerwindow).
  static bool isStored(std::string_view name);
  // Every family member's name, in family order (t, i, h, win, clickNum, Clue).
  static const std::vector<std::string>& familyNames();

  static bool innerwindow;   // the papers view is open; not stored
  static bool innerwindow1;  // the papers have been opened once; stored
  static int timeCount;      // whole seconds of play
  static int palno;          // scene variant 1..5
  static bool effctsound;    // sound effects on
  static std::string WalkThrough_url;
  // The clip that the input lock acts on; held weakly, so a lock after that clip is gone does nothing.
  static std::weak_ptr<tob::DisplayObject> stageIns;

  // Input lock: turns pointer input off (on) for stageIns and all its children. Not counted.
  static void enablefalse();
  static void enabletrue();
  static bool locked();  // stageIns is locked

  // New game: every family member false, innerwindow and innerwindow1 false, effctsound true.
  static void resets();
  // Draws palno anew from a uniform number in [0, 1): 1 + floor(r * 5), kept within 1..5.
  static void drawPalno(double random01);
  static int palnoFor(double random01);  // the scene variant that drawPalno sets for a draw
};

}  // namespace tob::game
