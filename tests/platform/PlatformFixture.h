/*
 * Gives each platform test a loaded library, a running SDL and an empty 800 x 480 stage, all built
 * on files in a temporary folder of its own. SetUp writes the files before it loads the library
 * from them, then starts SDL and makes the stage. A test puts art on the stage, renders it to a
 * canvas, and checks pixels with the colour predicates or the trace with linesWith. TearDown lets
 * go of the stage and SDL before it deletes the folder, while the library and the log last as long
 * as the fixture.
 */
#pragma once
// A tiny asset folder written for each test (a red dot, a red bar, a broken and a missing SVG,
// a beep, a font), loaded as the game loads its library, with SDL started headless.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/ArtObject.h"
#include "engine/Library.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/TraceLog.h"
#include "platform/SdlSystem.h"

namespace tobtest {

namespace fs = std::filesystem;

inline void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anything reads it. Binary mode keeps the WAV bytes unchanged.
  std::ofstream(p, std::ios::binary) << text;
}

// One second of a quiet square wave, 16-bit mono at 22050 Hz.
inline std::string beepWav() {
  const std::uint32_t rate = 22050, samples = rate;
  std::string w;
  // WAV numbers are little-endian, so the bytes are pushed lowest first whatever the host's order:
  // 22050 is 0x5622 and becomes 22 56 00 00.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(char((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](std::uint16_t v) { w.push_back(char(v & 0xff)); w.push_back(char(v >> 8)); };
  // The RIFF size counts what follows it: 36 more header bytes and 44100 bytes of samples, 44136
  // in all. The byte rate is twice the sample rate because a mono sample takes two bytes.
  w += "RIFF"; u32(36 + samples * 2); w += "WAVEfmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  w += "data"; u32(samples * 2);
  // The sign flips every 25 samples, so a full wave takes 50 and the tone is 22050 / 50 = 441 Hz.
  // The cast keeps the two's complement bits of -3000.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 ? 3000 : -3000));
  return w;
}

inline fs::path testFont() {
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the system font below is used.
  for (const auto& e : fs::directory_iterator(fs::path(TOBRISEN_ASSETS) / "fonts", ec))
    if (e.path().extension() == ".ttf") return e.path();
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Takes 0xRRGGBB with nothing above it, since the red part is shifted down without a mask. The
// margins let slightly blended pixels pass, while isBlack accepts exact zero only.
inline bool isRed(std::uint32_t rgb) { return (rgb >> 16) > 200 && ((rgb >> 8) & 0xff) < 60 && (rgb & 0xff) < 60; }
inline bool isBlue(std::uint32_t rgb) { return (rgb & 0xff) > 200 && (rgb >> 16) < 60 && ((rgb >> 8) & 0xff) < 60; }
inline bool isBlack(std::uint32_t rgb) { return rgb == 0; }

class PlatformFixture : public ::testing::Test {
 protected:
  // The dots and the halves have their origin in the middle, so addArt's position is their centre,
  // while the bar sets none. The file of "missing" is deliberately not written by SetUp, and
  // "garbage" gets text that is no SVG.
  static constexpr const char* kLibrary = R"({
    "art": {
      "dot": { "file": "art/dot.svg", "w": 100, "h": 100, "ox": 50, "oy": 50 },
      "softdot": { "file": "art/dot.svg", "w": 100, "h": 100, "ox": 50, "oy": 50, "detail": 0.5 },
      "bar": { "file": "art/bar.svg", "w": 100, "h": 20 },
      "halves": { "file": "art/halves.svg", "w": 100, "h": 100, "ox": 50, "oy": 50 },
      "missing": { "file": "art/none.svg", "w": 50, "h": 50 },
      "garbage": { "file": "art/garbage.svg", "w": 50, "h": 50 }
    },
    "sounds": { "beep": "sounds/beep.wav", "broken": "sounds/broken.wav" },
    "fonts": { "main": "fonts/test.ttf" },
    "symbols": { "Root": {} }
  })";

  explicit PlatformFixture(bool video = false) : video_(video) {}

  void SetUp() override {
    // SDL reads these when it starts, so they are set before SdlSystem is made. The final 0 keeps
    // a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int serial = 0;
    // The process id separates test programs running at once, and the counter separates tests
    // within one process.
    dir_ = fs::temp_directory_path() / ("tob-platform-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    writeFile(dir_ / "manifest.json",
              R"({ "stage": { "width": 800, "height": 480, "fps": 30, "background": "#000000" }, "root": "Root", "font": "main" })");
    writeFile(dir_ / "library" / "test.json", kLibrary);
    writeFile(dir_ / "art" / "dot.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
              R"(<circle cx="50" cy="50" r="40" fill="#ff0000"/></svg>)");
    writeFile(dir_ / "art" / "bar.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="20" viewBox="0 0 100 20">)"
              R"(<rect x="0" y="0" width="100" height="20" fill="#ff0000"/></svg>)");
    writeFile(dir_ / "art" / "halves.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
              R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
              R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)");
    writeFile(dir_ / "art" / "garbage.svg", "this is not a picture");
    writeFile(dir_ / "sounds" / "beep.wav", beepWav());
    writeFile(dir_ / "sounds" / "broken.wav", "RIFF nonsense");
    fs::create_directories(dir_ / "fonts");
    // The copy has a fixed name, so the library's "fonts/test.ttf" fits whichever font was found.
    // If there is none, copy_file throws and the test fails here.
    fs::copy_file(testFont(), dir_ / "fonts" / "test.ttf");
    library_ = std::make_unique<tob::Library>(tob::Library::load(dir_.string()));
    log_.setSink([](const std::string&) {});
    system_ = std::make_unique<tob::SdlSystem>(video_);
    stage_ = std::make_shared<tob::Stage>(800, 480);
  }

  void TearDown() override {
    stage_.reset();
    system_.reset();
    // Passing an error code keeps a failed clean-up from throwing and failing the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The name must be in the library, because the result of the lookup is dereferenced. Without a
  // parent the art goes straight onto the stage.
  std::shared_ptr<tob::ArtObject> addArt(const std::string& name, double x, double y, tob::DisplayObject* parent = nullptr) {
    auto a = std::make_shared<tob::ArtObject>(*library_->art(name));
    a->x = x;
    a->y = y;
    (parent ? parent : stage_.get())->addChild(a);
    return a;
  }

  // Trace lines that contain `fragment`.
  int linesWith(const std::string& fragment) const {
    int n = 0;
    // Each comparison adds 0 or 1, so a line that holds the fragment twice still counts once.
    for (const auto& l : log_.lines()) n += l.find(fragment) != std::string::npos;
    return n;
  }

  const tob::Library& library() const { return *library_; }

  bool video_;
  fs::path dir_;
  std::unique_ptr<tob::Library> library_;
  tob::TraceLog log_;
  std::unique_ptr<tob::SdlSystem> system_;
  std::shared_ptr<tob::Stage> stage_;
};

}  // namespace tobtest
