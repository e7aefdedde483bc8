/*
 * Checks the scheme in either letter case, then every character, then that a host remains.
 */
#include "WebAddress.h"

#include <cctype>

namespace tob {

bool isWebAddress(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  std::size_t rest = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
  if (rest == 0) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  std::string_view host = url.substr(rest);
  // Cut first, so that an @ in the path or query is not taken for the end of user details.
  host = host.substr(0, host.find_first_of("/?#"));
  // From a@b:80 this leaves b:80; from a@:80 only :80, which is refused.
  if (auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
  return !host.empty() && host[0] != ':';
}

}  // namespace tob
