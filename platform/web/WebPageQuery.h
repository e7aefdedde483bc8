#pragma once
// The settings in the page's address (`?script=walkthrough.tob&seed=7`).
#include <optional>
#include <string>

namespace tob {

class WebPageQuery {
 public:
  // The value of `name` in the page's query, or nothing when it is not there.
  static std::optional<std::string> get(const std::string& name);
};

}  // namespace tob
