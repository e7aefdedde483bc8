// The more-games feed as it arrives from the network: any bytes at all. Parsing either fails
// with a reason or gives entries without surrounding blanks; the tile order drawn from them is
// a permutation, and every link goes through the address check before the browser sees it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "app/FeedParser.h"
#include "app/FeedShuffle.h"
#include "engine/WebAddress.h"

namespace {
bool trimmed(const std::string& s) {
  const char* blanks = " \t\r\n";
  return s.empty() || (std::string_view(blanks).find(s.front()) == std::string_view::npos &&
                       std::string_view(blanks).find(s.back()) == std::string_view::npos);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view xml(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto feed = tob::game::FeedParser::parse(xml, error);
  if (!feed) {
    if (error.empty()) std::abort();  // a refused feed always says why
    return 0;
  }
  for (const auto* list : {&feed->thumbnails, &feed->links})
    for (const std::string& s : *list) {
      if (!trimmed(s)) std::abort();
      tob::isWebAddress(s);
    }

  // The same draw as the panel's, from a fixed sequence.
  double r = 0;
  const int n = static_cast<int>(feed->thumbnails.size());
  std::vector<int> order = tob::game::FeedShuffle::order(n, [&r] { return r = r + 0.37 < 1 ? r + 0.37 : r - 0.63; });
  std::vector<int> expected(order.size());
  std::iota(expected.begin(), expected.end(), 0);
  std::sort(order.begin(), order.end());
  if (static_cast<int>(order.size()) != n || order != expected) std::abort();
  return 0;
}
