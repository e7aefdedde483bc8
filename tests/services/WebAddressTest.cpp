// Which addresses may leave the game, and what each browser does with them.
#include <gtest/gtest.h>

#include "engine/WebAddress.h"
#include "platform/HeadlessBrowser.h"
#include "platform/SdlBrowser.h"

namespace {

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesPass) {
  const std::pair<const char*, bool> cases[] = {
      {"https://tobrisen.example/games", true},
      {"http://127.0.0.1:8080/x.xml", true},
      {"HTTPS://Tobrisen.example", true},
      {"https://user@host.example/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"data:text/html,<b>hi</b>", false},
      {"/games/local.html", false},
      {"games/local.html", false},
      {"ftp://host.example/", false},
      {"https://", false},
      {"https:///path", false},
      {"https://:80/", false},
      {" https://host.example/", false},
      {"https://host.example/a b", false},
      {"https://host.example/\n", false},
      {"", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(tob::isWebAddress(url), ok) << url;
}

TEST(Browsers, RefuseOtherSchemesAndHeadlessOnlyWritesTheAddress) {
  tob::TraceLog log;
  log.setSink([](const std::string&) {});
  tob::HeadlessBrowser headless(log);
  EXPECT_TRUE(headless.open("https://tobrisen.example/games"));
  EXPECT_FALSE(headless.open("javascript:alert(1)"));
  // Two calls were made but one entry is expected: a refused address is logged and must not count
  // as opened.
  EXPECT_EQ(headless.opened(), std::vector<std::string>{"https://tobrisen.example/games"});
  // The call above named no target, so `_blank` is what the log shows for a plain open.
  EXPECT_TRUE(log.contains("browser: would open https://tobrisen.example/games in _blank"));
  EXPECT_TRUE(log.contains("browser: refused to open 'javascript:alert(1)'"));

  // The refusal comes before the system is asked, so this opens nothing.
  tob::SdlBrowser system(log);
  // Drops the lines of the headless browser, which wrote to this same log.
  log.clear();
  EXPECT_FALSE(system.open("file:///etc/passwd"));
  EXPECT_TRUE(log.contains("browser: refused to open 'file:///etc/passwd'"));
}

}  // namespace
