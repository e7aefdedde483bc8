#pragma once
// Outside services that the test drives by hand: an advertising service that records its calls
// and raises events on demand, downloads and pictures answered when the test says, and a
// browser that records what it would open.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AdService.h"
#include "engine/Browser.h"
#include "engine/HttpClient.h"
#include "engine/ImageLoader.h"
#include "engine/PushService.h"

namespace tobtest {

class FakeAdService : public tob::AdService {
 public:
  bool isSupported = true;
  bool failCalls = false;  // every call raises AdError
  std::vector<std::string> inits, loads;
  std::vector<bool> visibility;
  int banners = 0;

  bool supported() const override { return isSupported; }
  void init(const std::string& id) override { inits.push_back(id); }
  void setBannerVisible(bool v) override {
    if (failCalls) throw tob::AdError("visibility refused");
    visibility.push_back(v);
  }
  void showBanner(tob::BannerPlace place) override {
    if (failCalls) throw tob::AdError("banner refused");
    if (place == tob::BannerPlace::TopLeft) ++banners;
  }
  void loadInterstitial(const std::string& id, bool show) override {
    if (failCalls) throw tob::AdError("no fill");
    loads.push_back(id + (show ? " show" : ""));
  }
  void fire(tob::AdEvent e) { raise(e); }
};

class FakePush : public tob::PushService {
 public:
  std::vector<std::string> calls;
  void init(const std::string& app, const std::string& project, bool option) override {
    calls.push_back(app + "|" + project + "|" + (option ? "true" : "false"));
  }
};

class FakeHttp : public tob::HttpClient {
 public:
  std::vector<std::pair<std::string, Done>> pending;
  void get(const std::string& url, const tob::HttpLimits&, Done done) override { pending.emplace_back(url, std::move(done)); }
  // Answers the oldest request.
  void answer(bool ok, const std::string& body) {
    auto [url, done] = std::move(pending.front());
    pending.erase(pending.begin());
    tob::HttpResult r;
    r.ok = ok;
    r.body = body;
    r.error = ok ? "" : "refused";
    done(r);
  }
};

class FakeImages : public tob::ImageLoader {
 public:
  std::vector<std::pair<std::string, Done>> pending;
  void load(const std::string& url, Done done) override { pending.emplace_back(url, std::move(done)); }
  // Answers every request: a 50 x 40 picture, or nothing for the addresses containing "bad".
  void answerAll() {
    auto now = std::move(pending);
    pending.clear();
    for (auto& [url, done] : now) {
      if (url.find("bad") != std::string::npos) {
        done(nullptr, "broken picture");
        continue;
      }
      auto art = std::make_shared<tob::ArtDef>();
      art->name = url;
      art->file = "art/none.svg";
      art->w = 50;
      art->h = 40;
      done(art, "");
    }
  }
};

class RecordingBrowser : public tob::Browser {
 public:
  using tob::Browser::Browser;
  std::vector<std::string> opened;

 protected:
  bool launch(const std::string& url, const std::string& target) override {
    opened.push_back(url + " " + target);
    return true;
  }
};

}  // namespace tobtest
