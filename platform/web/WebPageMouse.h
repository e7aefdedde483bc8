#pragma once
// The page's mouse worked by the program: each action is a DOM mouse event dispatched on the
// page's canvas at a stage point, taken by the same handlers as a player's mouse (SDL's, then
// the page's PointerEvents) and handed to the game at once. Points land on the page's pixels, as
// a real mouse's do. The scripted driver's taps and drags go this way in the browser.
#include "engine/Geometry.h"

namespace tob {

class WebPageHost;

class WebPageMouse {
 public:
  // `stageWidth` x `stageHeight` is the stage that the canvas shows stretched.
  WebPageMouse(WebPageHost& host, double stageWidth, double stageHeight)
      : host_(host), stageW_(stageWidth), stageH_(stageHeight) {}

  void move(Point p);
  // A real mouse presses and releases where it is: each first moves there (SDL drops a move that
  // goes nowhere).
  void press(Point p);
  void release(Point p);
  // The mouse leaves the canvas.
  void leave();
  // The point lies on the stage, where the canvas shows it: a mouse can go there.
  bool reaches(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < stageW_ && p.y < stageH_; }

 private:
  void send(const char* type, Point p);

  WebPageHost& host_;
  double stageW_, stageH_;
  bool down_ = false;  // the button is held
};

}  // namespace tob
