// Timeline children, frame scripts and the play head.
#include <map>
#include <set>

#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;
using tobtest::TestClip;

namespace {

// Host: four frames with children on different spans. Kid: a three-frame playing clip.
const char* kSpans = R"({
  "art": { "dot": { "file": "art/dot.svg", "w": 10, "h": 10 } },
  "symbols": {
    "Kid": { "class": "Kid", "frames": 3, "layers": [ { "items": [ { "art": "dot" } ] } ] },
    "Host": { "class": "Host", "frames": 4, "labels": { "two": 2, "end": 4 },
      "layers": [
        { "name": "back", "items": [ { "name": "always", "symbol": "Kid", "x": 5 } ] },
        { "name": "front", "items": [
          { "name": "early", "symbol": "Kid", "from": 1, "to": 2, "x": 10 },
          { "name": "mid", "symbol": "Kid", "from": 2, "to": 3, "x": 20 },
          { "name": "late", "symbol": "Kid", "from": 3, "to": 4, "x": 30 } ] } ] }
  }
})";

class TimelineTest : public EngineFixture {
 protected:
  // Both classes record their frame scripts. The definitions must be in place before show()
  // creates the clips.
  void SetUp() override {
    load(kSpans);
    define("Kid", [this](TestClip& c) { record(c); });
    define("Host", [this](TestClip& c) { record(c); });
  }

  // A set, so the tests using it compare which children exist and not their drawing order.
  std::set<std::string> childNames(const DisplayObject& o) {
    std::set<std::string> out;
    for (const auto& c : o.children()) out.insert(c->name());
    return out;
  }
};

struct SpanCase {
  int from, to;
  std::set<std::string> present;  // children after the move
  std::set<std::string> kept;     // the same objects as before the move
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << "frame " << c.from << " to " << c.to; }

class SpanTest : public TimelineTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(SpanTest, ChildrenExistOnlyOnTheirSpanAndKeepIdentityInside) {
  const SpanCase& k = GetParam();
  auto host = show("Host", "host");
  host->gotoAndStop(k.from);
  // Shared pointers keep children that leave alive. Otherwise a new child could get the address of
  // a freed one and pass for the same object.
  std::map<std::string, DisplayObject::Ptr> before;  // held so that no address is reused
  for (const auto& c : host->children()) before[c->name()] = c;

  host->gotoAndStop(k.to);

  EXPECT_EQ(childNames(*host), k.present);
  for (const auto& name : k.present) {
    bool same = before.count(name) && before[name].get() == host->child(name);
    // Checks both directions: a kept child must be the same object, and one listed only in
    // `present` must be a different one.
    EXPECT_EQ(same, k.kept.count(name) == 1) << name;
  }
}

// The move from 1 to 4 jumps over the whole span of "mid", which must not appear. The move from 3
// to 2 goes backwards into the span of "early", which is made anew, while "mid" covers both frames
// and stays.
INSTANTIATE_TEST_SUITE_P(Moves, SpanTest,
                         ::testing::Values(SpanCase{1, 2, {"always", "early", "mid"}, {"always", "early"}},
                                           SpanCase{2, 3, {"always", "mid", "late"}, {"always", "mid"}},
                                           SpanCase{1, 4, {"always", "late"}, {"always"}},
                                           SpanCase{4, 1, {"always", "early"}, {"always"}},
                                           SpanCase{3, 2, {"always", "early", "mid"}, {"always", "mid"}}));

TEST_F(TimelineTest, KeptChildKeepsItsStateAndAReenteredChildStartsAfresh) {
  auto host = show("Host", "host");
  host->stop();
  // Ticks fall at 33 and 66 ms, taking the kids from frame 1 to 3. The host is stopped, so its
  // spans do not change.
  rt().advance(66);  // the kids play two frames
  auto* always = host->childAs<Clip>("always");
  auto* early = host->childAs<Clip>("early");
  ASSERT_EQ(early->currentFrame(), 3);
  always->x = 77;  // as a script would
  early->x = 55;
  early->stop();

  host->gotoAndStop(2);
  // The placement says x = 5. A kept child is not set back to its placement when the host changes
  // frame, so values written by scripts last.
  EXPECT_EQ(host->childAs<Clip>("always")->x, 77);
  EXPECT_EQ(host->childAs<Clip>("early")->currentFrame(), 3);
  EXPECT_FALSE(host->childAs<Clip>("early")->playing());

  host->gotoAndStop(3);  // early leaves
  host->gotoAndStop(1);  // and comes back new
  // Fetched again, because the plain pointer `early` does not own the clip and that clip has left
  // the timeline.
  auto* fresh = host->childAs<Clip>("early");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->currentFrame(), 1);
  EXPECT_EQ(fresh->x, 10);
  EXPECT_TRUE(fresh->playing());
  EXPECT_EQ(host->childAs<Clip>("always")->x, 77);
}

TEST_F(TimelineTest, WrapToFrameOneKeepsSpanningChildrenAndRunsFrameOneAgain) {
  auto host = show("Host", "host");
  host->gotoAndStop(4);
  // Holds the child itself, so that comparing addresses after the wrap proves it is the same
  // object.
  auto always = host->child("always")->self();
  journal.clear();

  host->play();
  rt().advance(33);  // 4 -> 1

  EXPECT_EQ(host->currentFrame(), 1);
  EXPECT_EQ(host->child("always"), always.get());
  EXPECT_NE(host->child("early"), nullptr);
  EXPECT_EQ(host->child("late"), nullptr);
  // The always kid ticked too, after the host: its tick comes after the host's frame 1 script.
  ASSERT_GE(journal.size(), 2u) << journalText();
  // "early" has to be made again for frame 1, and its own first frame runs before the host's
  // script.
  EXPECT_EQ(journal[0], "early@1");
  EXPECT_EQ(journal[1], "host@1");
}

TEST_F(TimelineTest, FrameScriptRunsAfterNewChildrenExistAndRanTheirOwnFrameOne) {
  bool sawMid = false;
  define("Host", [&](TestClip& c) {
    record(c);
    TestClip* host = &c;
    // Runs after the recorder for the same frame. It looks for a child whose span begins on this
    // very frame, so it sees whether children are made before scripts run.
    c.addFrameScript(2, [&sawMid, host] { sawMid = host->child("mid") != nullptr; });
  });
  auto host = show("Host", "host");
  host->stop();
  journal.clear();

  host->gotoAndStop(2);

  EXPECT_EQ(journalText(), "mid@1 host@2");
  EXPECT_TRUE(sawMid);
}

TEST_F(TimelineTest, StartShowsTheRootSymbolChildrenFirst) {
  // Adds a root symbol to the library loaded by SetUp and reuses the "Host" class, so the recorder
  // from SetUp writes its entries as well.
  load(R"({ "symbols": { "AppRoot": { "class": "Host", "frames": 2,
            "layers": [ { "items": [ { "name": "a", "symbol": "Kid" }, { "name": "b", "symbol": "Kid" } ] } ] } } })",
       "root.json");
  auto root = rt().start();
  EXPECT_EQ(rt().root(), root.get());
  EXPECT_EQ(root->name(), "root");
  EXPECT_TRUE(root->onStage());
  // start() shows the root in full before it returns: the children in placement order, then the
  // root itself.
  EXPECT_EQ(journalText(), "a@1 b@1 root@1");
}

struct GotoCase {
  const char* name;
  // Returns whether the call behaved as expected, so the missing-label case negates the result of
  // the goto.
  std::function<bool(Clip&)> go;
  int frame;            // the host's frame afterwards
  const char* journal;  // the scripts that ran
};
void PrintTo(const GotoCase& c, std::ostream* os) { *os << c.name; }

class GotoTest : public TimelineTest, public ::testing::WithParamInterface<GotoCase> {};

TEST_P(GotoTest, RunsTheShownFrameScriptOnce) {
  const GotoCase& k = GetParam();
  auto host = show("Host", "host");
  // Each case starts on frame 2, where "early" and "mid" are both present.
  host->gotoAndStop(2);
  journal.clear();

  EXPECT_TRUE(k.go(*host));

  EXPECT_EQ(host->currentFrame(), k.frame);
  EXPECT_EQ(journalText(), k.journal);
}

// Going to the shown frame runs no script, by number or by label. From 2 to 4 "late" is new, so
// its frame 1 comes before the host's frame 4. From 2 to 1 no child is made, because "early" spans
// both frames. Frame 9 is brought down to 4, the last one.
INSTANTIATE_TEST_SUITE_P(
    Gotos, GotoTest,
    ::testing::Values(
        GotoCase{"SameFrameRunsNothing", [](Clip& c) { c.gotoAndStop(2); return true; }, 2, ""},
        GotoCase{"SameLabelRunsNothing", [](Clip& c) { return c.gotoAndPlay("two"); }, 2, ""},
        GotoCase{"MissingLabelDoesNothing", [](Clip& c) { return !c.gotoAndStop("nowhere"); }, 2, ""},
        GotoCase{"LabelRunsItsFrame", [](Clip& c) { return c.gotoAndStop("end"); }, 4, "late@1 host@4"},
        GotoCase{"BackwardsRunsFrameOne", [](Clip& c) { c.gotoAndPlay(1); return true; }, 1, "host@1"},
        GotoCase{"FrameBeyondTheEndShowsTheLast", [](Clip& c) { c.gotoAndStop(9); return true; }, 4,
                 "late@1 host@4"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TimelineTest, GotoAndStopStopsAndGotoAndPlayPlays) {
  auto host = show("Host", "host");
  host->gotoAndStop(2);
  // Time enough for three ticks, none of which may move the stopped host.
  rt().advance(100);
  EXPECT_EQ(host->currentFrame(), 2);
  host->gotoAndPlay(3);
  rt().advance(33);
  EXPECT_EQ(host->currentFrame(), 4);
}

TEST_F(TimelineTest, PlayingClipAdvancesOneFramePerTickAtThirtyFps) {
  auto host = show("Host", "host");
  // time (ms) -> frame of the host, which plays from frame 1 and wraps after 4.
  const std::vector<std::pair<std::int64_t, int>> steps = {{32, 1}, {33, 2}, {65, 2}, {66, 3},
                                                           {100, 4}, {133, 1}, {166, 2}};
  for (auto [t, frame] : steps) {
    // The table holds absolute times while advance() takes a distance, so the current time is
    // subtracted: the step from 33 to 65 advances by 32.
    rt().advance(t - rt().now());
    EXPECT_EQ(host->currentFrame(), frame) << "at " << t << " ms";
  }
  // 1000 / 30 in whole milliseconds. The steps above at 32 and 65 ms check that no tick comes
  // early.
  EXPECT_EQ(rt().tickPeriodMs(), 33);
}

TEST_F(TimelineTest, ClipMadeOrMovedDuringATickWaitsForTheNextTick) {
  std::shared_ptr<Clip> made;
  define("Host", [&](TestClip& c) {
    TestClip* host = &c;
    c.addFrameScript(2, [this, &made, host] {
      // Stored in the test's own variable, so the clip can be examined after the script has ended.
      made = rt().create("Kid");
      made->setName("made");
      host->addChild(made);
      host->childAs<Clip>("always")->gotoAndPlay(3);  // drawn after the host: its tick comes later
    });
  });
  auto host = show("Host", "host");

  rt().advance(33);
  ASSERT_EQ(host->currentFrame(), 2);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->currentFrame(), 1);
  EXPECT_EQ(host->childAs<Clip>("mid")->currentFrame(), 1);  // entered its span on this tick
  // Sent to frame 3 by the host's script and not ticked again in the same round; otherwise it
  // would already have wrapped to 1.
  EXPECT_EQ(host->childAs<Clip>("always")->currentFrame(), 3);

  rt().advance(33);
  // On the next tick both take part: the new clip goes from 1 to 2 and "always" wraps from 3 to 1.
  EXPECT_EQ(made->currentFrame(), 2);
  EXPECT_EQ(host->childAs<Clip>("always")->currentFrame(), 1);
}

// As an inventory icon is made, set to its item's frame and then shown.
TEST_F(TimelineTest, ClipSentToAFrameBeforeItIsShownRunsThatFrameWhenAdded) {
  // Gets one entry per run of the script, so the comparison with a single `true` proves that it
  // ran exactly once and with a parent in place.
  std::vector<bool> hadParent;
  define("Host", [&](TestClip& c) {
    record(c);
    TestClip* self = &c;
    c.addFrameScript(3, [&hadParent, self] { hadParent.push_back(self->parent() != nullptr); });
  });
  auto c = rt().create("Host");
  c->setName("icon");
  // Off the stage the goto only chooses the frame. Neither the clip's own scripts nor those of its
  // children run yet.
  c->gotoAndStop(3);
  EXPECT_EQ(journalText(), "");
  EXPECT_TRUE(hadParent.empty());

  rt().stage().addChild(c);
  // The children of frame 3 run first, in layer order, then the clip itself. Frame 1 is not shown
  // on the way, so "early" is not made.
  EXPECT_EQ(journalText(), "always@1 mid@1 late@1 icon@3");
  EXPECT_EQ(hadParent, std::vector<bool>{true});
  EXPECT_EQ(c->child("early"), nullptr);
}

// As an item class picks its frame from its parameters when it is made.
TEST_F(EngineFixture, ClipThatPicksItsFrameInOnCreatedRunsItInItsParentsOrder) {
  load(R"({ "symbols": {
    "Item": { "class": "Item", "frames": 3 },
    "Shelf": { "class": "Shelf", "layers": [ { "items": [
      { "name": "i", "symbol": "Item", "params": { "frame": 2 } } ] } ] } } })");
  std::string parentSeen;
  define("Item", [&](TestClip& c) {
    record(c);
    TestClip* self = &c;
    c.addFrameScript(2, [&parentSeen, self] { parentSeen = self->parent() ? self->parent()->name() : "none"; });
    // The placement's parameters are already readable here, before the clip has a parent. The goto
    // picks frame 2 and leaves its script for later, when the shelf is shown.
    c.gotoAndStop(c.paramInt("frame"));
  });
  define("Shelf", [this](TestClip& c) { record(c); });
  auto shelf = show("Shelf", "shelf");
  // No "i@1" appears: the item goes straight to its chosen frame and still runs before its parent.
  EXPECT_EQ(journalText(), "i@2 shelf@1");
  EXPECT_EQ(parentSeen, "shelf");
  EXPECT_EQ(shelf->childAs<Clip>("i")->currentFrame(), 2);
}

TEST_F(TimelineTest, TimersRunBeforeTheTickOfTheSameMoment) {
  auto host = show("Host", "host");
  int seen = 0;
  // Due at the same 33 ms as the first tick. The callback must see the host before it moves, so it
  // reads frame 1.
  rt().after(33, *host, [&] { seen = host->currentFrame(); });
  rt().advance(33);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(host->currentFrame(), 2);
}

// A hidden clip that plays keeps its ticks but shows no motion: the window need not draw again.
TEST_F(TimelineTest, AHiddenPlayingClipNeedsTicksButNoNewPicture) {
  auto host = show("Host", "host");
  std::vector<Clip*> all{host.get()};
  for (const auto& c : host->children()) all.push_back(dynamic_cast<Clip*>(c.get()));
  // Stops the kids as well, since one playing visible child would be motion enough by itself.
  for (Clip* c : all) c->stop();
  host->play();
  EXPECT_TRUE(rt().showsMotion());
  host->visible = false;
  EXPECT_TRUE(rt().animating());
  EXPECT_FALSE(rt().showsMotion());
  // The clock still has to wake for the hidden clip's tick, even though nothing visible changes.
  EXPECT_EQ(rt().nextDue(), std::optional<std::int64_t>(33));
  // A frame script in the hidden clip may still change what is seen: the host is told.
  rt().takeScriptsRan();
  host->gotoAndStop(1);
  host->addFrameScript(2, [] {});
  host->play();
  rt().advance(33);
  EXPECT_TRUE(rt().takeScriptsRan());
  EXPECT_FALSE(rt().takeScriptsRan());
}

TEST_F(TimelineTest, IdleStageNeedsTheClockOnlyForTimers) {
  auto host = show("Host", "host");
  // Nothing but the next tick is due while clips play. Once all of them are stopped nextDue() is
  // empty, and a timer alone sets it again.
  EXPECT_EQ(rt().nextDue(), std::optional<std::int64_t>(33));
  std::vector<Clip*> all{host.get()};
  for (const auto& c : host->children()) all.push_back(dynamic_cast<Clip*>(c.get()));
  for (Clip* c : all) c->stop();
  EXPECT_FALSE(rt().animating());
  EXPECT_EQ(rt().nextDue(), std::nullopt);
  rt().after(500, *host, [] {});
  EXPECT_EQ(rt().nextDue(), std::optional<std::int64_t>(500));
}

// A child that script code moved to another clip belongs to its new parent from then on.
TEST_F(TimelineTest, ChildMovedByCodeIsNoLongerRunByItsOldTimeline) {
  auto host = show("Host", "host");
  auto other = show("Host", "other");
  host->stop();
  other->stop();
  // Keeps the clip alive while it changes parents.
  auto early = host->child("early")->self();
  // The new parent already has an "early" of its own, so for a while it holds two children by that
  // name.
  other->addChild(early);  // as the inventory takes an item from a scene

  // Drops the clip's own "early", whose span ends at 2, but must leave the adopted one alone: this
  // timeline did not place it.
  other->gotoAndStop(3);  // outside the span `early` had on its old timeline
  EXPECT_EQ(early->parent(), other.get());
  host->gotoAndStop(3);
  // The host enters the span of "early" again and makes a replacement. It must not pull the moved
  // clip back.
  host->gotoAndStop(1);
  EXPECT_EQ(early->parent(), other.get());
  EXPECT_NE(host->child("early"), nullptr);  // the host makes a new one
}

// Keyframed motion: the value at `from`, interpolated towards each key, held after the last.
TEST_F(EngineFixture, KeyframedPlacementFollowsItsMotion) {
  load(R"({ "art": { "dot": { "file": "d.svg", "w": 4, "h": 4 } },
    "symbols": { "Mover": { "frames": 9, "layers": [ { "items": [
      { "name": "m", "art": "dot", "from": 1, "to": 9, "x": 0, "alpha": 1,
        "keys": [ { "frame": 5, "x": 100 }, { "frame": 9, "x": 200, "alpha": 0, "ease": "in" } ] } ] } ] } } })");
  auto mover = show("Mover");
  mover->stop();
  // frame -> x, alpha
  const std::vector<std::tuple<int, double, double>> cases = {
      {1, 0, 1}, {3, 50, 0.9375}, {5, 100, 0.75}, {7, 125, 0.4375}, {9, 200, 0}};
  for (auto [frame, x, alpha] : cases) {
    mover->gotoAndStop(frame);
    EXPECT_DOUBLE_EQ(mover->child("m")->x, x) << "frame " << frame;
    EXPECT_DOUBLE_EQ(mover->child("m")->alpha, alpha) << "frame " << frame;
  }
}

TEST_F(EngineFixture, MissingArtOrSymbolLeavesATraceAndTheRestGoesOn) {
  load(R"({ "art": { "dot": { "file": "d.svg", "w": 4, "h": 4 } },
    "symbols": { "Broken": { "frames": 2, "layers": [ { "items": [
      { "name": "ghost", "art": "nope" }, { "name": "lost", "symbol": "Nowhere" },
      { "name": "ok", "art": "dot" } ] } ] } } })");
  auto c = show("Broken");
  // The placement with unknown art is left out, while the next good one in the same layer still
  // appears.
  EXPECT_EQ(c->child("ghost"), nullptr);
  EXPECT_NE(c->child("ok"), nullptr);
  EXPECT_TRUE(log.contains("nope"));
  EXPECT_TRUE(log.contains("Nowhere"));
  auto none = rt().create("Nothing");
  // An unknown symbol still yields a clip, empty and one frame long, so callers need not handle
  // null for it.
  ASSERT_TRUE(none);
  EXPECT_EQ(none->totalFrames(), 1);
  // Ticks with the incomplete clip on the stage, to show that the missing pieces do not trip the
  // clock.
  rt().advance(100);
}

TEST_F(EngineFixture, ParamsMergePlacementOverSymbol) {
  load(R"({ "symbols": {
    "Item": { "params": { "item": 3, "kind": "key" } },
    "Shelf": { "layers": [ { "items": [
      { "name": "i", "symbol": "Item", "params": { "item": 12, "ids": [4, 5] } } ] } ] } } })");
  auto shelf = show("Shelf");
  auto* item = shelf->childAs<Clip>("i");
  ASSERT_NE(item, nullptr);
  // Parameters merge key by key. The placement's 12 replaces the symbol's 3, "kind" comes through
  // from the symbol, and "ids" exists only on the placement.
  EXPECT_EQ(item->paramInt("item"), 12);
  EXPECT_EQ(item->paramString("kind"), "key");
  EXPECT_EQ(item->paramInts("ids"), (std::vector<int>{4, 5}));
  // A key that neither level has gives the caller's fallback value.
  EXPECT_EQ(item->paramInt("missing", -1), -1);
}

}  // namespace
