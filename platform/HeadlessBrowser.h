#pragma once
// The browser of a headless run: it opens nothing and writes the address it would open to the
// trace log ("browser: would open URL in _blank").
#include <string>
#include <vector>

#include "engine/Browser.h"

namespace tob {

class HeadlessBrowser : public Browser {
 public:
  using Browser::Browser;
  // Every address it was asked to open (and would have), in order.
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool launch(const std::string& url, const std::string& target) override;

 private:
  std::vector<std::string> opened_;
};

}  // namespace tob
