/*
 * Compares the JSON dump of the game's state and display tree with what the fixture is known to
 * hold. Two tests go through the script's dump command and read the file back, which also proves
 * that it parses; one calls TreeDump::document directly. State from the runtime and the probe sits
 * at the top of the document, and under "tree" each node holds its children in turn.
 */
#include "tools/driver/TreeDump.h"

#include <gtest/gtest.h>

#include <fstream>

#include "DriverFixture.h"

namespace tob::driver::test {
namespace {

using nlohmann::json;

// json::parse throws on an empty or broken text, so a file that was not written fails the test
// here.
json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

const json& childNamed(const json& node, const std::string& name) {
  for (const auto& c : node["children"])
    if (c["name"] == name) return c;
  // ADD_FAILURE does not leave the function, and the result is a reference, so the null returned
  // after a miss must outlive the call.
  static const json none;
  ADD_FAILURE() << "no child " << name;
  return none;
}

TEST_F(DriverTest, DumpWritesStateAndTheWholeTree) {
  outDir = tempDir();
  probe.items = {"key"};
  probe.zoom = false;
  // Set before the script's goto: btn2 has to keep this scale from frame 1 to 2 for its bounds to
  // be null below.
  at("panel.btn2")->scaleX = 0;
  ASSERT_EQ(play("wait 40\ngoto root game\ndump out/state.json\n"), ScriptDriver::kOk) << err.str();
  json d = readJson(std::filesystem::path(outDir) / "out" / "state.json");

  EXPECT_EQ(d["time"], 40);
  EXPECT_EQ(d["root"], (json{{"label", "game"}, {"frame", 2}}));
  EXPECT_EQ(d["game"], (json{{"label", "a"}, {"frame", 1}}));
  // Only flags that are set are listed; h48 is known to the registry but false.
  EXPECT_EQ(d["flags"], (json{"h1", "h7"}));
  EXPECT_EQ(d["store"], (json{{"music", false}, {"name", "Ann Lee"}}));
  EXPECT_EQ(d["timeCount"], 5);
  EXPECT_EQ(d["inventory"], json{"key"});
  EXPECT_EQ(d["locked"], false);
  EXPECT_EQ(d["zoomsvar"], false);
  EXPECT_TRUE(d["score"].is_null());
  EXPECT_EQ(d["lang"], "");  // a library without string tables

  const json& root = d["tree"];
  EXPECT_EQ(root["name"], "root");
  EXPECT_EQ(root["labels"], (json{{"start", 1}, {"game", 2}, {"end", 3}}));
  std::vector<std::string> names;
  for (const auto& c : root["children"]) names.push_back(c["name"]);
  // Arrays compare in order, so the children must come in this one; the objects above compare by
  // key.
  EXPECT_EQ(names, (std::vector<std::string>{"_0_0", "panel", "gameMc"}));

  const json& bg = childNamed(root, "_0_0");
  EXPECT_EQ(bg["class"], "Art");
  EXPECT_TRUE(bg["frame"].is_null());
  EXPECT_EQ(bg["bounds"], (json{{"x", 0.0}, {"y", 0.0}, {"w", 800.0}, {"h", 480.0}}));
  EXPECT_EQ(bg["children"], json::array());

  const json& panel = childNamed(root, "panel");
  // Every key has to be there even if its value is empty, as the label is here, so a reader can
  // look it up without asking first.
  for (const char* key : {"name", "class", "params", "frame", "label", "labels", "visible", "x", "y", "scaleX",
                          "scaleY", "rotation", "alpha", "mouse", "bounds", "children"})
    EXPECT_TRUE(panel.contains(key)) << key;
  EXPECT_EQ(panel["x"], 100.0);
  EXPECT_EQ(panel["label"], "");
  EXPECT_EQ(panel["mouse"], (json{{"enabled", true}, {"children", true}}));
  const json& btn = childNamed(panel, "btn");
  EXPECT_EQ(btn["class"], "Button");
  EXPECT_EQ(btn["mouse"], (json{{"enabled", true}, {"children", false}}));
  // Bounds are in stage coordinates: btn's own x of 10 plus the panel's 100 gives 110.
  EXPECT_EQ(btn["bounds"], (json{{"x", 110.0}, {"y", 60.0}, {"w", 40.0}, {"h", 20.0}}));
  EXPECT_TRUE(childNamed(panel, "btn2")["bounds"].is_null());  // scale 0
  EXPECT_EQ(childNamed(panel, "_0_2")["params"], (json{{"item", 3}}));
}

TEST_F(DriverTest, DumpWritesNullsForAMissingGameAndStore) {
  probe.storeData.reset();
  json d = TreeDump::document(rt, probe);
  EXPECT_TRUE(d["game"].is_null());
  EXPECT_TRUE(d["store"].is_null());
  EXPECT_EQ(d["root"], (json{{"label", "start"}, {"frame", 1}}));
}

// A damaged save file can hold any bytes in its keys and texts: the dump escapes what is not UTF-8.
TEST_F(DriverTest, DumpWritesStoreTextThatIsNotUtf8Escaped) {
  outDir = tempDir();
  // The byte ff cannot occur in UTF-8, and c3 at the end of a text lacks its second byte; c3 ab is
  // a complete character and must stay as it is. Unescaped, the first two would make the JSON
  // library throw while writing.
  probe.storeData = std::map<std::string, StoreValue>{{"saved", std::string("sa\xffved")},
                                                      {"t\xc3", true},
                                                      {"name", std::string("Zo\xc3\xab")}};
  ASSERT_EQ(play("dump state.json\n"), ScriptDriver::kOk) << err.str();
  json d = readJson(std::filesystem::path(outDir) / "state.json");
  EXPECT_EQ(d["store"], (json{{"saved", "sa\\xffved"}, {"t\\xc3", true}, {"name", "Zo\xc3\xab"}}));
}

}  // namespace
}  // namespace tob::driver::test
