/*
 * Checks how object paths are parsed, resolved in a display tree and made from an object. The tree
 * is built by hand from bare clips bound to no runtime, so only names, classes, visibility and
 * drawing order decide what a path finds. A plain segment names a child, "#" picks by class and a
 * leading "~" searches for a shown object by name. The last tests turn objects into paths and
 * back, and check the message for each kind of malformed path.
 */
#include "tools/driver/ObjectPath.h"

#include <gtest/gtest.h>

#include "engine/Clip.h"
#include "engine/Stage.h"

namespace tob::driver {
namespace {

// The class name given to bind is what a "#" segment matches. Callers often keep only the raw
// pointer, relying on the parent to hold the new child.
std::shared_ptr<Clip> node(DisplayObject& parent, const std::string& name, const std::string& cls = "Clip") {
  auto c = std::make_shared<Clip>();
  c->bind(nullptr, cls, nullptr);
  c->setName(name);
  parent.addChild(c);
  return c;
}

// root
//   a > b                       (a.b)
//   Imgs "i1" > Playgame1 "early"
//   Imgs "i2" > Playgame1 "late"
//   door "shown1" > knob
//   box > door "shown2"
//   door "hidden"               (visible = false)
//   veil (hidden) > door "underVeil"
class ObjectPathTest : public ::testing::Test {
 protected:
  // The order of these calls matters: a later sibling is drawn above an earlier one, and the "#"
  // and "~" lookups prefer the topmost match.
  ObjectPathTest() {
    root->bind(nullptr, "Clip", nullptr);
    root->setName("root");
    node(*node(*root, "a"), "b");
    early = node(*node(*root, "i1", "Imgs"), "Playgame1").get();
    late = node(*node(*root, "i2", "Imgs"), "Playgame1").get();
    shown1 = node(*root, "door").get();
    node(*shown1, "knob");
    shown2 = node(*node(*root, "box"), "door").get();
    node(*root, "door")->visible = false;
    auto veil = node(*root, "veil");
    veil->visible = false;
    node(*veil, "door");
  }
  DisplayObject* resolve(const std::string& text) {
    std::string error;
    auto p = ObjectPath::parse(text, error);
    // A path that does not parse fails the test here; otherwise its null would look like a missing
    // object.
    EXPECT_TRUE(p) << text << ": " << error;
    return p ? p->resolve(root.get()) : nullptr;
  }

  std::shared_ptr<Clip> root = std::make_shared<Clip>();
  // Owned by the tree under root, so they are valid as long as it is.
  DisplayObject *early = nullptr, *late = nullptr, *shown1 = nullptr, *shown2 = nullptr;
};

TEST_F(ObjectPathTest, ResolvesNamesClassesAndShownObjects) {
  EXPECT_EQ(resolve("root"), root.get());
  EXPECT_EQ(resolve("a.b"), root->child("a")->child("b"));
  EXPECT_EQ(resolve("#Imgs.Playgame1"), late);  // the topmost Imgs
  EXPECT_EQ(resolve("i1.Playgame1"), early);
  // The last shown door in drawing order; the hidden one and the one under a hidden parent are skipped.
  EXPECT_EQ(resolve("~door"), shown2);
  // With shown2 hidden the search falls back to the earlier door, the only one with a knob.
  shown2->visible = false;
  EXPECT_EQ(resolve("~door"), shown1);
  EXPECT_EQ(resolve("~door.knob"), shown1->child("knob"));
  EXPECT_EQ(resolve("~Playgame1"), late);
}

TEST_F(ObjectPathTest, FindsNothingForMissingObjects) {
  // All of these parse; the lookup fails at the first segment, at a later one or below a leaf.
  for (const char* text : {"nothing", "a.nothing", "a.b.c", "#Nope", "~nothing", "~door.nothing", "veil.door.x"})
    EXPECT_EQ(resolve(text), nullptr) << text;
  std::string error;
  // Parsing needs no tree, and resolving from a null root gives null instead of failing.
  EXPECT_EQ(ObjectPath::parse("a", error)->resolve(nullptr), nullptr);
}

TEST_F(ObjectPathTest, NamesAnObjectByAPathThatFindsIt) {
  // Once root has a stage above it, "~" also reaches objects beside root. No plain path from root
  // leads to ad, so its name and those of its children start with "~".
  auto stage = std::make_shared<Stage>(800, 480);
  stage->addChild(root);
  auto ad = node(*stage, "ad");  // beside the root, above it
  struct Case {
    const DisplayObject* object;
    const char* path;
  };
  const Case cases[] = {{root.get(), "root"},      {root->child("a")->child("b"), "a.b"},
                        {shown1->child("knob"), "door.knob"}, {ad.get(), "~ad"},
                        {node(*ad, "closeBtn").get(), "~ad.closeBtn"}};
  // Checked both ways: the object gives the path, and the path gives the same object again.
  for (const Case& c : cases) {
    EXPECT_EQ(ObjectPath::of(*c.object, root.get()), c.path);
    EXPECT_EQ(resolve(c.path), c.object) << c.path;
  }
  // The stage has no path of its own and gets a fixed text.
  EXPECT_EQ(ObjectPath::of(*stage, root.get()), "the stage");
}

TEST(ObjectPathParse, RejectsMalformedPaths) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A colon is refused inside a path; in an expect line it separates the path from the property,
  // as in panel.btn:x.
  for (const Case& c : {Case{"", "empty path"}, Case{"a..b", "empty segment"}, Case{"a.", "empty segment"},
                        Case{".a", "empty segment"}, Case{"a.~b", "'~' may only start a path"},
                        Case{"~", "'~' needs an instance name"}, Case{"#", "bad segment '#'"},
                        Case{"a:b", "bad segment 'a:b'"}, Case{"a.#", "bad segment '#'"}}) {
    std::string error;
    EXPECT_FALSE(ObjectPath::parse(c.text, error)) << c.text;
    // Only part of the message is compared, so it may say more than the table does.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
  }
}

}  // namespace
}  // namespace tob::driver
