/*
 * Loads the text with pugixml, then gathers names and links from the root's `tracks` elements into
 * two parallel lists. `error` is written only when nothing is returned.
 */
#include "FeedParser.h"

#include <pugixml.hpp>

namespace tob::game {

namespace {
// Inner blanks stay: two spaces, "a b" and a newline give "a b". All-blank text gives an empty
// string.
std::string trimmed(const char* s) {
  std::string_view v(s);
  const char* blanks = " \t\r\n";
  std::size_t b = v.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  return std::string(v.substr(b, v.find_last_not_of(blanks) - b + 1));
}
}  // namespace

std::optional<Feed> FeedParser::parse(std::string_view xml, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
  if (!r) {
    error = std::string("not well-formed XML (") + r.description() + " at byte " + std::to_string(r.offset) + ")";
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  if (!root) {
    error = "no root element";
    return std::nullopt;
  }
  Feed feed;
  for (pugi::xml_node tracks : root.children("tracks"))
    for (pugi::xml_node e : tracks.children()) {
      if (e.type() != pugi::node_element) continue;
      std::string_view name = e.name();
      // An element without text still adds an empty entry, which keeps later names and links
      // paired by position.
      if (name == "mname") feed.thumbnails.push_back(trimmed(e.child_value()));
      else if (name == "murl") feed.links.push_back(trimmed(e.child_value()));
    }
  return feed;
}

}  // namespace tob::game
