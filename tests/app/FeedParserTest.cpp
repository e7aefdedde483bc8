// Reading the more-games feed.
#include <gtest/gtest.h>

#include "app/FeedParser.h"

namespace {

using tob::game::FeedParser;

// Thumbnails and links are two separate lists, matched only by position: 2.png stands in the first
// tracks element and its link in the second, yet both get index 1. The blanks around 1.png are
// trimmed, CDATA is taken as text, and entries under another element or nested deeper inside
// tracks are left out.
TEST(FeedParser, CollectsEveryTracksEntryInDocumentOrder) {
  const char* xml = R"(<?xml version="1.0" encoding="utf-8"?>
<anything version="2">
  <tracks>
    <mname> http://a.example/1.png </mname><murl>https://a.example/1</murl>
    <title>ignored</title>
    <mname>http://a.example/2.png</mname>
  </tracks>
  <other><mname>http://not.example/x.png</mname></other>
  <tracks>
    <murl>https://a.example/2</murl>
    <mname><![CDATA[http://a.example/3.png?a=1&b=2]]></mname><murl>https://a.example/3</murl>
    <group><mname>http://nested.example/no.png</mname></group>
  </tracks>
</anything>)";
  std::string error;
  auto feed = FeedParser::parse(xml, error);
  ASSERT_TRUE(feed) << error;
  EXPECT_EQ(feed->thumbnails, (std::vector<std::string>{"http://a.example/1.png", "http://a.example/2.png",
                                                        "http://a.example/3.png?a=1&b=2"}));
  EXPECT_EQ(feed->links, (std::vector<std::string>{"https://a.example/1", "https://a.example/2", "https://a.example/3"}));
}

// A document that breaks off yields no feed at all, even when a complete entry came before the
// break. The error text is empty exactly when parsing succeeds.
TEST(FeedParser, MalformedOrEmptyDocuments) {
  struct Case {
    const char* xml;
    bool parsed;
    std::size_t entries;
  };
  const Case cases[] = {
      {"", false, 0},
      {"not xml at all", false, 0},
      {"<games><tracks><mname>x</mname></tracks>", false, 0},
      {"<games><tracks><mname>a</mname></games>", false, 0},
      {"<games/>", true, 0},
      {"<games><tracks/></games>", true, 0},
      {"<tracks><mname>a</mname></tracks>", true, 0},  // the root element is no `tracks` holder
      {"<g><tracks><murl>u</murl></tracks></g>", true, 0},
  };
  for (const auto& c : cases) {
    std::string error;
    auto feed = FeedParser::parse(c.xml, error);
    EXPECT_EQ(feed.has_value(), c.parsed) << c.xml;
    EXPECT_EQ(error.empty(), c.parsed) << c.xml;
    // Only thumbnails are counted, so the feed with a lone murl has 0 entries here.
    if (feed) EXPECT_EQ(feed->thumbnails.size(), c.entries) << c.xml;
  }
}

}  // namespace
