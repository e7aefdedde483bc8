#pragma once
// The screen settings of the browser version, which the game asks for at start-up and from its
// full-screen buttons:
// - the screen stays awake while the game runs (Screen Wake Lock); the browser lets the lock go
//   whenever the page is hidden, so it is asked for again each time the page shows again;
// - landscape (Screen Orientation lock), which browsers grant only in full screen: asked at
//   start-up and each time the page goes full screen;
// - full screen on and off (the Fullscreen API on the whole page), which browsers grant only
//   just after a tap or a key: the buttons' click comes within that time.
// What the browser refuses or lacks is written to the page's trace lines; the game goes on.
namespace tob {

class WebScreen {
 public:
  // At start-up: keep awake and landscape.
  static void stageSetup();
  static void toggleFullscreen();
};

}  // namespace tob
