#pragma once
// The real asset library on the virtual clock with the real download services: libcurl on
// worker threads, SDL_image decoding, a headless browser that records what it would open, and
// a loopback HTTP server. Answers reach the game only when the test hands them over.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "LoopbackServer.h"
#include "app/GameClasses.h"
#include "app/MoreGamesPanel.h"
#include "app/Services.h"
#include "engine/ImageHolder.h"
#include "engine/Runtime.h"
#include "platform/CompletionQueue.h"
#include "platform/CurlHttpClient.h"
#include "platform/HeadlessBrowser.h"
#include "platform/SdlSystem.h"
#include "platform/WebImageLoader.h"

namespace tobtest {

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    sdl = std::make_unique<tob::SdlSystem>(false);
    library = tob::Library::load(TOBRISEN_ASSETS);
    tob::game::registerGameClasses(classes);
    log.setSink([](const std::string&) {});
    rt = std::make_unique<tob::Runtime>(library, classes, sounds, log);
    rt->random().seed(11);
    http = std::make_shared<tob::CurlHttpClient>(completions);
    images = std::make_shared<tob::WebImageLoader>(completions);
    browser = std::make_shared<tob::HeadlessBrowser>(log);
    auto& s = tob::game::Services::get();
    s.http = http;
    s.images = images;
    s.browser = browser;
    s.feedUrl = server.url("/games/walkthrough/android/acongra.xml");
  }

  void TearDown() override {
    tob::game::Services::get() = tob::game::Services::defaults();
    rt.reset();
    http.reset();
    images.reset();
    sdl.reset();
  }

  // Hands answers over until no download is left, or `limit` passes; false on the limit.
  bool settle(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      completions.runPending();
      if (http->busy() == 0 && images->busy() == 0 && completions.pending() == 0) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      completions.waitFor(std::chrono::milliseconds(50));
    }
  }

  // A panel shown on the stage: its frame 1 starts the download.
  tob::game::MoreGamesPanel& showPanel() {
    auto p = rt->create("MoreGamesPanel");
    rt->stage().addChild(p);
    panel = std::dynamic_pointer_cast<tob::game::MoreGamesPanel>(p);
    return *panel;
  }
  tob::DisplayObject& tile(int i) { return *panel->child("L" + std::to_string(i)); }
  tob::ImageHolder* thumbnail(int i) { return dynamic_cast<tob::ImageHolder*>(tile(i).child("thumbnail")); }
  void click(tob::DisplayObject& o) {
    tob::Rect b = o.bounds();
    tob::Point p{b.x + b.w / 2, b.y + b.h / 2};
    rt->pointer().move(p);
    rt->pointer().press(p);
    rt->pointer().release(p);
  }
  bool traced(const std::string& fragment) const { return log.contains(fragment); }

  LoopbackServer server;
  std::unique_ptr<tob::SdlSystem> sdl;
  tob::Library library;
  tob::ClassRegistry classes;
  tob::NullSoundPlayer sounds;
  tob::TraceLog log;
  std::unique_ptr<tob::Runtime> rt;
  tob::CompletionQueue completions;
  std::shared_ptr<tob::CurlHttpClient> http;
  std::shared_ptr<tob::WebImageLoader> images;
  std::shared_ptr<tob::HeadlessBrowser> browser;
  std::shared_ptr<tob::game::MoreGamesPanel> panel;
};

}  // namespace tobtest
