// Frame scripts that move, remove or create clips while the runtime is showing a frame.
// These must stay safe under AddressSanitizer (the "sanitize" preset).
#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;
using tobtest::TestClip;

namespace {

// "Holder" shows two leaves side by side, and "Top" shows the holder on frames 1 and 2 only. The
// names give paths such as "top.h.a", and a is shown before b.
const char* kTree = R"({
  "art": { "dot": { "file": "d.svg", "w": 10, "h": 10 } },
  "symbols": {
    "Leaf": { "class": "Leaf", "frames": 4, "layers": [ { "items": [ { "art": "dot" } ] } ] },
    "Holder": { "class": "Holder", "frames": 2,
      "layers": [ { "items": [ { "name": "a", "symbol": "Leaf" }, { "name": "b", "symbol": "Leaf" } ] } ] },
    "Top": { "class": "Top", "frames": 3,
      "layers": [ { "items": [ { "name": "h", "symbol": "Holder", "from": 1, "to": 2 } ] } ] }
  }
})";

class ReentrancyTest : public EngineFixture {
 protected:
  void SetUp() override {
    load(kTree);
    // Gives the three classes a recorder that writes entries such as "a@1". A test that defines a
    // class again before showing it replaces the recorder for that class.
    for (const char* cls : {"Leaf", "Holder", "Top"}) define(cls, [this](TestClip& c) { record(c); });
  }
};

TEST_F(ReentrancyTest, ScriptSendingItsOwnClipElsewhereEndsTheFrame) {
  define("Leaf", [this](TestClip& c) {
    // Captured by value in the scripts, which run long after this setup function has returned.
    Clip* self = &c;
    c.addFrameScript(2, [this, self] { journal.push_back(self->name() + "@2"); self->gotoAndStop(4); });
    // Registered for the same frame as the script above it. Once that one has moved the clip to
    // frame 4, frame 2 is over and this script must be skipped.
    c.addFrameScript(2, [this, self] { journal.push_back(self->name() + "@2-after"); });
    c.addFrameScript(4, [this, self] { journal.push_back(self->name() + "@4"); });
  });
  auto top = show("Top", "top");
  auto* a = at("top.h.a");
  ASSERT_NE(a, nullptr);
  // Drops what showing the tree has written, so the journal holds only the effects of the jump
  // below.
  journal.clear();

  dynamic_cast<Clip*>(a)->gotoAndStop(2);

  EXPECT_EQ(journalText(), "a@2 a@4");
  EXPECT_EQ(dynamic_cast<Clip*>(a)->currentFrame(), 4);
  EXPECT_FALSE(dynamic_cast<Clip*>(a)->playing());
}

TEST_F(ReentrancyTest, ScriptRemovingItsOwnClipStopsOnlyThatClip) {
  define("Leaf", [this](TestClip& c) {
    Clip* self = &c;
    c.addFrameScript(1, [self] {
      // Both leaves carry this script but only a removes itself, so b shows whether its sibling's
      // removal disturbed the walk over the holder's children.
      if (self->name() == "a") self->removeFromParent();
    });
    c.addFrameScript(1, [this, self] { journal.push_back(self->name() + "@1"); });
  });
  auto top = show("Top", "top");
  // There is no "a@1", as a's second script was dropped with the clip. The holder and the top
  // finish their frame in the usual order, children before parent.
  EXPECT_EQ(journalText(), "b@1 h@1 top@1");
  EXPECT_EQ(at("top.h.a"), nullptr);
  EXPECT_NE(at("top.h.b"), nullptr);
  // Ticks the tree after the removal, so that a leftover reference to a would show itself.
  rt().advance(100);
}

TEST_F(ReentrancyTest, ScriptRemovingAnAncestorStopsEverythingBeneathIt) {
  // a's frame-1 script takes the holder's parent off the stage: the holder's own frame-1 scripts,
  // b (not yet shown) and a's later scripts belong to a subtree that is gone.
  define("Leaf", [this](TestClip& c) {
    Clip* self = &c;
    c.addFrameScript(1, [this, self] {
      journal.push_back(self->name() + "@1");
      if (self->name() == "a") at("top")->removeFromParent();
    });
    c.addFrameScript(1, [this, self] { journal.push_back(self->name() + "@1-after"); });
  });
  std::weak_ptr<DisplayObject> gone;
  {
    auto top = show("Top", "top");
    // Only a weak pointer outlives the inner block. It expires if neither the runtime nor a script
    // holds on to the removed subtree.
    gone = top;
  }
  EXPECT_EQ(journalText(), "a@1");
  EXPECT_TRUE(gone.expired());
  rt().advance(200);
}

TEST_F(ReentrancyTest, ScriptCreatingClipsShowsThemAtOnce) {
  define("Holder", [this](TestClip& c) {
    Clip* self = &c;
    c.addFrameScript(2, [this, self] {
      for (const char* name : {"x", "y"}) {
        auto made = rt().create("Leaf");
        // Has to come before addChild(): the leaf's frame 1 script runs inside that call and
        // writes the name into the journal.
        made->setName(name);
        self->addChild(made);
      }
      journal.push_back("h@2");
    });
  });
  auto top = show("Top", "top");
  // Keeps the top on frame 1, inside the holder's span.
  top->stop();
  journal.clear();

  dynamic_cast<Clip*>(at("top.h"))->gotoAndStop(2);

  // Both leaves ran frame 1 within addChild(), before the script that made them reached its own
  // entry.
  EXPECT_EQ(journalText(), "x@1 y@1 h@2");
  EXPECT_NE(at("top.h.x"), nullptr);
  // One tick. The new leaf takes part in it like a clip placed by the timeline and goes from frame
  // 1 to 2.
  rt().advance(33);
  EXPECT_EQ(dynamic_cast<Clip*>(at("top.h.x"))->currentFrame(), 2);
}

// The game's hard case: a page P on a root frame holds a gate G. G's frame 1 sends G to its last
// frame, whose script shuts P down and moves the root to the score frame.
const char* kGame = R"({
  "fonts": { "main": "fonts/main.ttf" },
  "art": { "dot": { "file": "d.svg", "w": 10, "h": 10 } },
  "symbols": {
    "AppRoot": { "class": "Root", "frames": 4, "labels": { "game": 1, "game2": 2, "score": 3, "intro": 4 },
      "layers": [ { "items": [ { "name": "page", "symbol": "Page", "from": 1, "to": 2 } ] } ] },
    "Page": { "class": "Page", "frames": 1,
      "layers": [ { "items": [ { "name": "gate", "symbol": "Gate" }, { "name": "sib", "symbol": "Sib" } ] } ] },
    "Gate": { "class": "Gate", "frames": 3, "layers": [ { "items": [ { "art": "dot" } ] } ] },
    "Sib": { "class": "Sib", "frames": 1 }
  }
})";

// How the root comes to show the game frame: as part of start(), through a jump from script code,
// or by wrapping during a tick. The same shutdown has to work from inside each of these calls.
enum class Trigger { Start, Goto, Tick };
// The page can go in two ways: removed by code, or dropped by the root's timeline because "score"
// is frame 3 and the page's span ends at 2. The first value does both in turn.
enum class Shutdown { RemovePageThenMoveRoot, MoveRootPastThePage, RemovePageOnly };

struct HardCase {
  const char* name;
  Trigger trigger;
  Shutdown shutdown;
  int rootFrame;  // where the root ends
};
void PrintTo(const HardCase& c, std::ostream* os) { *os << c.name; }

class HardCaseTest : public EngineFixture, public ::testing::WithParamInterface<HardCase> {
 protected:
  void SetUp() override {
    load(kGame);
    define("Root", [this](TestClip& c) {
      record(c);
      // Holds the root on its frame while the clock runs, so it moves only when a test or a script
      // tells it to.
      c.stop();
    });
    define("Page", [this](TestClip& c) { record(c); });
    define("Sib", [this](TestClip& c) { record(c); });
    define("Gate", [this](TestClip& c) {
      Clip* gate = &c;
      c.addFrameScript(1, [this, gate] {
        journal.push_back("gate@1");
        // While `armed` is false the gate stays quiet, which lets the root be started and sent
        // away first. When armed, this jump runs frame 3 from within frame 1.
        if (armed) gate->gotoAndStop(gate->lastFrame());
      });
      c.addFrameScript(3, [this, gate] {
        journal.push_back("gate@3");
        // Taken before the shutdown, since the gate's parent link may be gone afterwards. It is
        // stored weakly so that the test does not keep the page alive.
        page = gate->parent() ? gate->parent()->self() : nullptr;
        // Looked up through the runtime, because with Trigger::Start this runs before start() has
        // returned the root to the test.
        Clip* root = rt().root();
        switch (GetParam().shutdown) {
          case Shutdown::RemovePageThenMoveRoot:
            gate->parent()->removeFromParent();
            root->gotoAndStop("score");
            break;
          case Shutdown::MoveRootPastThePage: root->gotoAndStop("score"); break;
          case Shutdown::RemovePageOnly: gate->parent()->removeFromParent(); break;
        }
      });
      // A second script on the frame that shuts the page down. It must be skipped, as its clip is
      // no longer on the stage.
      c.addFrameScript(3, [this] { journal.push_back("gate@3-after"); });
    });
  }

  bool armed = false;
  std::weak_ptr<DisplayObject> page;
};

TEST_P(HardCaseTest, ShuttingDownTheGatesOwnPageIsSafe) {
  const HardCase& k = GetParam();
  armed = k.trigger == Trigger::Start;
  auto root = rt().start();
  if (k.trigger != Trigger::Start) {
    // "intro" is frame 4, outside the page's span, so the unarmed page is dropped. Returning to
    // the game frame makes a new page with a new gate, which then finds `armed` set.
    root->gotoAndStop("intro");
    armed = true;
    journal.clear();
    if (k.trigger == Trigger::Goto) root->gotoAndStop("game");
    if (k.trigger == Trigger::Tick) {
      root->play();  // from the last frame the tick wraps to the game frame
      rt().advance(33);
    }
  }

  EXPECT_EQ(root->currentFrame(), k.rootFrame);
  std::string j = journalText();
  EXPECT_NE(j.find("gate@1 gate@3"), std::string::npos) << j;
  // Nothing more runs in the page that was shut down, nor the root's frame that held it.
  for (const char* never : {"gate@3-after", "sib@1", "page@1"})
    EXPECT_EQ(j.find(never), std::string::npos) << never << " in: " << j;
  // When the root was moved during its frame 1, that frame's own script must be skipped and the
  // script of frame 3 must run. When only the page is removed the root stays on frame 1.
  if (k.rootFrame == 3) {
    EXPECT_EQ(j.find("root@1"), std::string::npos) << j;
    EXPECT_NE(j.find("root@3"), std::string::npos) << j;
  }
  EXPECT_EQ(root->child("page"), nullptr);
  EXPECT_TRUE(page.expired()) << "the page lives on after it was shut down";

  root->stop();
  // About six further ticks with the page gone: nothing may bring it back or move the root.
  rt().advance(200);
  EXPECT_EQ(root->currentFrame(), k.rootFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, HardCaseTest,
    ::testing::Values(HardCase{"StartRemove", Trigger::Start, Shutdown::RemovePageThenMoveRoot, 3},
                      HardCase{"StartMove", Trigger::Start, Shutdown::MoveRootPastThePage, 3},
                      HardCase{"GotoRemove", Trigger::Goto, Shutdown::RemovePageThenMoveRoot, 3},
                      HardCase{"GotoMove", Trigger::Goto, Shutdown::MoveRootPastThePage, 3},
                      HardCase{"TickRemove", Trigger::Tick, Shutdown::RemovePageThenMoveRoot, 3},
                      HardCase{"TickMove", Trigger::Tick, Shutdown::MoveRootPastThePage, 3},
                      HardCase{"GotoRemoveOnly", Trigger::Goto, Shutdown::RemovePageOnly, 1}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
