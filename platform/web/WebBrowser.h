#pragma once
// Opens pages from the browser version: a new tab of the player's browser (window.open with
// `target`, "_blank"), which gets no handle on the game's page. A tab the browser blocks (a
// pop-up blocker) leaves a trace line. Each opening leaves a trace line.
#include "engine/Browser.h"

namespace tob {

class WebBrowser : public Browser {
 public:
  using Browser::Browser;

 protected:
  bool launch(const std::string& url, const std::string& target) override;
};

}  // namespace tob
