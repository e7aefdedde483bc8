#include "driver/web/WebDriverHost.h"

#include <sstream>

namespace tob::driver {

namespace {
std::string number(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}
}  // namespace

void WebDriverHost::wait(std::int64_t ms) {
  runtime_.advance(ms);
  waitedMs_ += ms;
  unplayedWaitMs_ += ms;
}

void WebDriverHost::note(const std::string& line) {
  if (unplayedWaitMs_ > 0) played_.push_back("wait " + std::to_string(unplayedWaitMs_));
  unplayedWaitMs_ = 0;
  played_.push_back(line);
}

void WebDriverHost::playedAt(const std::string& verb, Point at) {
  note(verb + " " + number(at.x) + " " + number(at.y));
}

std::vector<std::string> WebDriverHost::played() const {
  std::vector<std::string> lines = played_;
  if (unplayedWaitMs_ > 0) lines.push_back("wait " + std::to_string(unplayedWaitMs_));
  return lines;
}

// A move that the page drops (the mouse is there already) reaches the game as nothing.
void WebDriverHost::move(Point p) {
  Point before = runtime_.pointer().position();
  mouse_.move(p);
  Point now = runtime_.pointer().position();
  if (now.x != before.x || now.y != before.y) playedAt("move", now);
}

// The page's mouse presses and releases where it is: it moves there first.
void WebDriverHost::press(Point p) {
  move(p);
  mouse_.press(p);
  playedAt("press", runtime_.pointer().position());
}

void WebDriverHost::release(Point p) {
  move(p);
  mouse_.release(p);
  playedAt("release", runtime_.pointer().position());
}

void WebDriverHost::leave() {
  mouse_.leave();
  note("leave");
}

}  // namespace tob::driver
