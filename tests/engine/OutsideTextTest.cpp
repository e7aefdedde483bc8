// Outside text in the trace log stays on its line; text for JSON is valid UTF-8.
#include <gtest/gtest.h>

#include "engine/OutsideText.h"
#include "engine/TraceLog.h"

namespace {

using tob::OutsideText;

TEST(OutsideText, ControlCharactersAreWrittenEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, ünïcode", "plain text, ünïcode"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {std::string("nul\0bell\a\x7f", 10), "nul\\x00bell\\x07\\x7f"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(OutsideText::oneLine(in), out);
}

TEST(OutsideText, BytesThatAreNotUtf8AreWrittenEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x8e\xb2", "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x8e\xb2"},
      {"a\xff" "b", "a\\xffb"},
      {"cut \xe2\x82", "cut \\xe2\\x82"},
      {"\xc0\xaf", "\\xc0\\xaf"},              // an overlong '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},     // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(OutsideText::validUtf8(in), out);
}

// A refused link from a feed could carry a newline and so forge a line of the trace.
TEST(TraceLog, ALineNeverSplits) {
  tob::TraceLog log;
  std::vector<std::string> written;
  log.setSink([&](const std::string& l) { written.push_back(l); });
  log.trace("link refused: http://x/\nsave store: forged line");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], "link refused: http://x/\\nsave store: forged line");
  EXPECT_EQ(log.lines(), written);
}

}  // namespace
