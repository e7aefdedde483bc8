#pragma once
// Reads the more-games feed: an XML document whose root element (of any name) holds `tracks`
// elements, each with `mname` (thumbnail address) and `murl` (game page address) children.
// The k-th `mname` of the whole document, in document order, belongs to the k-th `murl`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tob::game {

struct Feed {
  std::vector<std::string> thumbnails;  // the text of every `mname`, in document order
  std::vector<std::string> links;       // the text of every `murl`, in document order
};

class FeedParser {
 public:
  // The feed, or nothing (with the reason in `error`) when the text is no well-formed XML.
  // Other elements are ignored; surrounding blanks of each text are dropped.
  static std::optional<Feed> parse(std::string_view xml, std::string& error);
};

}  // namespace tob::game
