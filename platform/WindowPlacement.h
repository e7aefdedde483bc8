#pragma once
// Where the game's window goes on a display: the default size is the largest window of the
// stage's shape that fits a share of the usable area (the display less its panels and docks),
// and any window, its frame included, is made to fit that area, so that the title bar is never
// off the screen. Plain geometry; SdlWindowHost asks SDL for the numbers.
namespace tob {

class WindowPlacement {
 public:
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
  };
  // The window manager's frame around the window's inside.
  struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
  };
  // The share of the usable area that the default window takes, in each direction.
  static constexpr double kDefaultShare = 0.8;

  // The largest stageW:stageH size (in whole steps of the reduced ratio) within `share` of
  // `usable`; never smaller than one step.
  static Rect defaultSize(const Rect& usable, int stageW, int stageH, double share = kDefaultShare);
  // A window of inside size w x h, made smaller (keeping its shape) when it and its frame do not
  // fit in `usable`, and centred there. The result is the inside's place and size.
  static Rect onScreen(const Rect& usable, int w, int h, const Frame& frame);
  static Rect onScreen(const Rect& usable, int w, int h) { return onScreen(usable, w, h, Frame()); }
};

}  // namespace tob
