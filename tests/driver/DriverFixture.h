#pragma once
// A small game for driver tests: a root with a panel of two buttons and a draggable item, a
// game screen on the root's "game" frame with three places (a, b, c), the controls that lead
// between them, a dial, a bag column of six items under a cover with caps and scroll arrows (as
// the game's inventory), a cover and a blot, a probe with fixed state and a host on the runtime's
// clock and pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tools/driver/GameProbe.h"
#include "tools/driver/ScriptDriver.h"
#include "engine/ClassRegistry.h"
#include "engine/Library.h"
#include "engine/Runtime.h"

namespace tob::driver::test {

inline const char* kLibrary = R"({
  "art": {
    "bg":  { "file": "art/bg.svg", "w": 800, "h": 480, "hit": "none" },
    "sheet": { "file": "art/bg.svg", "w": 800, "h": 480 },
    "box": { "file": "art/box.svg", "w": 40, "h": 20 },
    "cap": { "file": "art/box.svg", "w": 100, "h": 100 },
    "item": { "file": "art/box.svg", "w": 60, "h": 60 },
    "arrow": { "file": "art/box.svg", "w": 70, "h": 50 }
  },
  "symbols": {
    "AppRoot": { "frames": 3, "labels": { "start": 1, "game": 2, "end": 3 },
      "layers": [
        { "items": [ { "art": "bg" } ] },
        { "items": [ { "name": "panel", "symbol": "Panel", "x": 100, "y": 50 },
                     { "name": "gameMc", "symbol": "Game", "from": 2, "to": 2 } ] } ] },
    "Panel": { "layers": [ { "items": [
        { "name": "btn", "symbol": "Btn", "x": 10, "y": 10 },
        { "name": "btn2", "symbol": "Btn", "x": 100, "y": 10 },
        { "symbol": "Item", "x": 200, "y": 0 } ] } ] },
    "Btn": { "class": "Button", "frames": 2, "layers": [ { "items": [ { "art": "box" } ] } ] },
    "Item": { "class": "Item", "params": { "item": 3 }, "layers": [ { "items": [ { "art": "box" } ] } ] },
    "Game": { "frames": 4, "labels": { "a": 1, "b": 3, "c": 4 },
      "layers": [ { "items": [
        { "name": "tob", "symbol": "Nav", "params": { "place": "b" }, "x": 10, "y": 400, "from": 1, "to": 2 },
        { "name": "shortcut", "symbol": "Nav", "params": { "place": "c" }, "x": 60, "y": 400, "from": 1, "to": 2,
          "visible": false },
        { "name": "toend", "symbol": "Nav", "params": { "place": "end", "root": 1 }, "x": 110, "y": 400,
          "from": 1, "to": 2 },
        { "name": "toc", "symbol": "Nav", "params": { "place": "c" }, "x": 10, "y": 400, "from": 3, "to": 3 },
        { "name": "toa", "symbol": "Nav", "params": { "place": "a" }, "x": 10, "y": 400, "from": 4, "to": 4 },
        { "name": "dial", "symbol": "Dial", "x": 400, "y": 300 },
        { "name": "blot", "symbol": "Blot", "x": 0, "y": 400, "visible": false },
        { "name": "bag", "symbol": "Bag", "x": 700, "y": 100 },
        { "name": "bagcover", "symbol": "BagCover", "x": 700 },
        { "name": "cover", "symbol": "Cover", "visible": false } ] } ] },
    "Nav": { "class": "Nav", "layers": [ { "items": [ { "art": "box" } ] } ] },
    "Dial": { "class": "Dial", "frames": 5, "layers": [ { "items": [ { "art": "box" } ] } ] },
    "Blot": { "layers": [ { "items": [ { "art": "box" } ] } ] },
    "Bag": { "layers": [ { "items": [
        { "name": "i1", "symbol": "BagItem", "x": 20, "y": 0 }, { "name": "i2", "symbol": "BagItem", "x": 20, "y": 70 },
        { "name": "i3", "symbol": "BagItem", "x": 20, "y": 140 }, { "name": "i4", "symbol": "BagItem", "x": 20, "y": 210 },
        { "name": "i5", "symbol": "BagItem", "x": 20, "y": 280 }, { "name": "i6", "symbol": "BagItem", "x": 20, "y": 350 } ] } ] },
    "BagItem": { "layers": [ { "items": [ { "art": "item" } ] } ] },
    "BagCover": { "layers": [ { "items": [
        { "art": "cap" }, { "art": "cap", "y": 380 },
        { "name": "down", "symbol": "Scroll", "params": { "by": 70 }, "x": 15, "y": 30 },
        { "name": "up", "symbol": "Scroll", "params": { "by": -70 }, "x": 15, "y": 400 } ] } ] },
    "Scroll": { "class": "Scroll", "layers": [ { "items": [ { "art": "arrow" } ] } ] },
    "Cover": { "class": "Cover", "layers": [ { "items": [ { "art": "sheet" } ] } ] }
  }
})";

// Follows the pointer from press to release, as the game's pickup items do.
class DraggableItem : public Clip {
 public:
  void onCreated() override {
    on(EventType::Press, [this](PointerEvent&) { runtime()->pointer().startDrag(*this); });
    on(EventType::Release, [this](PointerEvent&) { runtime()->pointer().stopDrag(); });
  }
};

// A control that sends the game screen (or, with the parameter "root", the root) to the label
// of its parameter "place" when clicked.
class Nav : public Clip {
 public:
  void onCreated() override {
    on(EventType::Click, [this](PointerEvent&) {
      Clip* target = paramInt("root") ? runtime()->root() : static_cast<Clip*>(parent());
      target->gotoAndStop(paramString("place"));
    });
  }
};

// Shows its next frame at each press, from the last back to the first.
class Dial : public Clip {
 public:
  void onCreated() override {
    on(EventType::Press, [this](PointerEvent&) { gotoAndStop(currentFrame() % totalFrames() + 1); });
  }
};

// Scrolls the bag column by its parameter "by" when clicked.
class Scroll : public Clip {
 public:
  void onCreated() override {
    on(EventType::Click, [this](PointerEvent&) { parent()->parent()->child("bag")->y += paramInt("by"); });
  }
};

// Covers the whole stage until it is clicked.
class Cover : public Clip {
 public:
  void onCreated() override {
    on(EventType::Click, [this](PointerEvent&) { visible = false; });
  }
};

class FakeProbe : public GameProbe {
 public:
  std::vector<std::pair<std::string, bool>> flags{{"h1", true}, {"h48", false}, {"h7", true}};
  std::optional<std::map<std::string, StoreValue>> storeData =
      std::map<std::string, StoreValue>{{"music", false}, {"name", std::string("Ann Lee")}};
  int time = 5;
  std::vector<std::string> items;
  bool isLocked = false;
  std::optional<bool> zoom;
  std::optional<std::string> scoreText;

  std::vector<std::string> trueFlags() const override {
    std::vector<std::string> out;
    for (const auto& [n, v] : flags)
      if (v) out.push_back(n);
    return out;
  }
  std::optional<bool> flag(const std::string& name) const override {
    for (const auto& [n, v] : flags)
      if (n == name) return v;
    return std::nullopt;
  }
  std::optional<std::map<std::string, StoreValue>> store() const override { return storeData; }
  bool set(const std::string& name, const std::string& value, std::string& error) override {
    for (auto& [n, v] : flags)
      if (n == name) {
        if (value != "true" && value != "false") {
          error = "wants true or false";
          return false;
        }
        v = value == "true";
        if (storeData) (*storeData)[name] = v;
        return true;
      }
    if (name == "timeCount") {
      time = std::stoi(value);
      return true;
    }
    error = "no such field";
    return false;
  }
  int timeCount() const override { return time; }
  std::vector<std::string> inventory() const override { return items; }
  bool locked() const override { return isLocked; }
  std::optional<bool> zoomsvar() const override { return zoom; }
  std::optional<std::string> score() const override { return scoreText; }
};

// Waits on the runtime's clock, works the runtime's pointer and remembers what it was asked.
class FakeHost : public DriverHost {
 public:
  explicit FakeHost(Runtime& rt) : rt_(rt) {}
  void move(Point p) override {
    point("move", p);
    rt_.pointer().move(p);
  }
  void press(Point p) override {
    point("press", p);
    rt_.pointer().press(p);
  }
  void release(Point p) override {
    point("release", p);
    rt_.pointer().release(p);
  }
  void leave() override {
    pointer.push_back("leave");
    rt_.pointer().leave();
  }
  void wait(std::int64_t ms) override {
    waits.push_back(ms);
    rt_.advance(ms);
  }
  bool screenshot(const std::string& file) override {
    shots.push_back(file);
    return shotsWork;
  }
  void sleepReal(std::int64_t) override {}
  std::vector<std::int64_t> waits;
  std::vector<std::string> shots;
  std::vector<std::string> pointer;  // "press 120 70", "leave"
  bool shotsWork = true;

 private:
  void point(const char* action, Point p) {
    std::ostringstream line;
    line << action << ' ' << p.x << ' ' << p.y;
    pointer.push_back(line.str());
  }
  Runtime& rt_;
};

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    library.addDocument(kLibrary, "test.json");
    classes.add<DraggableItem>("Item");
    classes.add<Nav>("Nav");
    classes.add<Dial>("Dial");
    classes.add<Cover>("Cover");
    classes.add<Scroll>("Scroll");
    log.setSink([](const std::string&) {});
    rt.start()->stop();
  }

  // Plays a script; its messages land in `err`.
  int play(const std::string& script) {
    err.str("");
    ScriptDriver driver(rt, probe, host, outDir, err);
    return driver.runText(script);
  }
  DisplayObject* at(const std::string& path) {
    std::string error;
    auto p = ObjectPath::parse(path, error);
    return p ? p->resolve(rt.root()) : nullptr;
  }
  // A fresh, empty folder for this test's files.
  static std::string tempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::path(::testing::TempDir()) / "driver" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    return dir.string();
  }

  Library library;
  ClassRegistry classes;
  NullSoundPlayer sounds;
  TraceLog log;
  Runtime rt{library, classes, sounds, log};
  FakeProbe probe;
  FakeHost host{rt};
  std::string outDir = ".";
  std::ostringstream err;
};

}  // namespace tob::driver::test
