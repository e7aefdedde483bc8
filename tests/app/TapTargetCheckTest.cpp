// What a phone needs: a tap target under 44 x 44 stage pixels and a digit under 14 are named,
// as they are placed (scales multiply down the tree); art that lets the pointer through and
// targets large enough are not.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/TapTargetCheck.h"
#include "engine/Library.h"

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

json place(const std::string& name, const std::string& symbol, double scale) {
  return {{"name", name}, {"symbol", symbol}, {"scale", scale}};
}

std::vector<std::string> problemsOf(const json& rootItems) {
  json doc = {
      {"art",
       {{"pic", {{"file", "art/pic.svg"}, {"w", 60}, {"h", 60}, {"ox", 30}, {"oy", 30}}},
        {"glow", {{"file", "art/glow.svg"}, {"w", 200}, {"h", 200}, {"hit", "none"}}}}},
      {"symbols",
       {{"AppRoot", {{"layers", json::array({json{{"items", rootItems}}})}}},
        {"Thing", {{"class", "PickupItem"}, {"layers", json::array({json{{"items", json::array({json{{"art", "pic"}}, json{{"art", "glow"}}})}}})}}},
        {"Holder", {{"layers", json::array({json{{"items", json::array({place("p_1", "Thing", 1.0)})}}})}}},
        {"Lock", {{"layers", json::array({json{{"items", json::array({json{{"text", "3 10 5 7"}, {"size", 15}}})}}})}}}}}};
  tob::Library lib;
  lib.addDocument(doc.dump(), "doc");
  return tob::game::TapTargetCheck::check(lib);
}

TEST(TapTargetCheckTest, NamesWhatAFingerCannotHitOrAnEyeCannotRead) {
  struct Case {
    json items;
    std::vector<std::string> want;  // fragments, one per line reported
  };
  const Case cases[] = {
      {json::array({place("big", "Thing", 0.8)}), {}},
      {json::array({place("small", "Thing", 0.6)}), {"AppRoot > small takes a tap on 36 x 36"}},
      // a large holder, a small thing in it: the scales multiply
      {json::array({place("shelf", "Holder", 0.7)}), {"AppRoot > shelf > p_1 takes a tap on 42 x 42"}},
      // figures stand 0.79 of the font's size: 15 is 12 pixels high, 20 is 16
      {json::array({place("lid", "Lock", 4.0 / 3)}), {}},
      {json::array({place("lid", "Lock", 1.0)}), {"text '3 10 5 7' at AppRoot > lid is 12 stage pixels, under 14"}},
  };
  for (const auto& c : cases) {
    auto got = problemsOf(c.items);
    ASSERT_EQ(got.size(), c.want.size()) << c.items.dump();
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_THAT(got[k], HasSubstr(c.want[k]));
  }
}

}  // namespace
