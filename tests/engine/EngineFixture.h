#pragma once
// A runtime built from a library written inline in the test, with test classes whose frame
// scripts write into a journal the test reads back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ClassRegistry.h"
#include "engine/Clip.h"
#include "engine/Library.h"
#include "engine/Runtime.h"
#include "engine/SoundPlayer.h"
#include "engine/TraceLog.h"

namespace tobtest {

// A clip whose onCreated() is a function given by the test.
class TestClip : public tob::Clip {
 public:
  using Setup = std::function<void(TestClip&)>;
  explicit TestClip(Setup setup) : setup_(std::move(setup)) {}
  void onCreated() override {
    if (setup_) setup_(*this);
  }

 private:
  Setup setup_;
};

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    log.setSink([](const std::string&) {});
  }

  // Adds a library document; `name` stands for its file in messages.
  void load(const std::string& json, const std::string& name = "test.json") { lib.addDocument(json, name); }

  // Registers class `cls`; `setup` runs in each instance's onCreated().
  void define(const std::string& cls, TestClip::Setup setup) {
    classes.add(cls, [setup] { return std::make_shared<TestClip>(setup); });
  }

  // Adds a script on every frame of `c` that writes "name@frame" to the journal.
  void record(tob::Clip& c) {
    tob::Clip* clip = &c;
    for (int f = 1; f <= c.totalFrames(); ++f)
      c.addFrameScript(f, [this, clip, f] { journal.push_back(clip->name() + "@" + std::to_string(f)); });
  }

  // The runtime, made on first use (after the test has loaded its library and classes).
  tob::Runtime& rt() {
    if (!runtime_) runtime_ = std::make_unique<tob::Runtime>(lib, classes, sounds, log);
    return *runtime_;
  }

  // A clip of `symbol` shown on the stage under `name`.
  std::shared_ptr<tob::Clip> show(const std::string& symbol, const std::string& name = "main") {
    auto c = rt().create(symbol);
    c->setName(name);
    rt().stage().addChild(c);
    return c;
  }

  // The object at a dotted instance path from the stage ("root.page.gate"), or null.
  tob::DisplayObject* at(const std::string& path) {
    tob::DisplayObject* o = &rt().stage();
    std::istringstream in(path);
    for (std::string part; o && std::getline(in, part, '.');) o = o->child(part);
    return o;
  }

  // The journal as one line, for readable failures.
  std::string journalText() const {
    std::string s;
    for (const auto& j : journal) s += (s.empty() ? "" : " ") + j;
    return s;
  }

  tob::Library lib;
  tob::ClassRegistry classes;
  tob::NullSoundPlayer sounds;
  tob::TraceLog log;
  std::vector<std::string> journal;

 private:
  std::unique_ptr<tob::Runtime> runtime_;
};

}  // namespace tobtest
