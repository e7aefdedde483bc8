// Pointer targets, bubbling, clicks, over/out and dragging.
#include <cmath>

#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;

namespace {

// Both pieces of art are 100 by 100, which makes hit areas easy to work out: a Box at x = 200
// covers 200 to 300. Ghost differs from Box only in its art's "hit": "none". Nest wraps a Box to
// give a clip inside a clip.
const char* kShapes = R"({
  "art": { "sq": { "file": "sq.svg", "w": 100, "h": 100 },
           "deco": { "file": "deco.svg", "w": 100, "h": 100, "hit": "none" } },
  "symbols": {
    "Empty": {},
    "Box": { "layers": [ { "items": [ { "art": "sq" } ] } ] },
    "Ghost": { "layers": [ { "items": [ { "art": "deco" } ] } ] },
    "Label": { "layers": [ { "items": [ { "text": "Hello" } ] } ] },
    "Nest": { "layers": [ { "items": [ { "name": "inner", "symbol": "Box" } ] } ] }
  }
})";

// Scene is an empty clip at the stage's origin with no art of its own, so where no test clip lies
// the pointer goes to the stage, and positions inside scene equal stage positions.
class PointerInputTest : public EngineFixture {
 protected:
  void SetUp() override {
    load(kShapes);
    scene = show("Empty", "scene");
  }

  // A new clip of `symbol` named `name` at (x, y) on top of `parent` (the scene by default).
  Clip& add(const std::string& symbol, const std::string& name, double x = 0, double y = 0,
            DisplayObject* parent = nullptr) {
    // The local pointer ends with this method, so the returned reference is good only while the
    // clip stays alive elsewhere, normally through its parent. Tests that remove clips look them
    // up again by name instead.
    auto c = rt().create(symbol);
    c->setName(name);
    c->x = x;
    c->y = y;
    (parent ? parent : scene.get())->addChild(c);
    return *c;
  }

  // Records every event of `types` that reaches `o`, as "type current/target".
  void listen(DisplayObject& o, std::initializer_list<EventType> types) {
    // One listener is added per type. It reads the names when the event arrives, so a single press
    // can give several entries with the same target and a different current object at each step up
    // the tree.
    for (EventType t : types)
      o.on(t, [this](PointerEvent& e) {
        journal.push_back(std::string(eventTypeName(e.type)) + " " + e.currentTarget->name() + "/" +
                          e.target->name());
      });
  }

  // The result is used without a null check, because a point over nothing is expected to give the
  // stage.
  std::string targetName(Point p) { return rt().pointer().targetAt(p)->name(); }

  std::shared_ptr<Clip> scene;
};

// Declared ahead because the two types need each other: a case's setup takes a TargetTest, and
// TargetTest is parameterised by TargetCase.
class TargetTest;

struct TargetCase {
  const char* name;
  std::function<void(TargetTest&)> setup;
  Point at;
  const char* target;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// add() is protected in the base and is made public here, since the setup lambdas call it from
// outside the class.
class TargetTest : public PointerInputTest, public ::testing::WithParamInterface<TargetCase> {
 public:
  using PointerInputTest::add;
};

// Asks for the target directly, without sending an event. In the rotated cases the box turns 45
// degrees about its corner at (300, 300). The point (300, 350) becomes about (35, 35) in the box's
// own coordinates, a hit. (370, 300) becomes about (49, -49), a miss, although it lies within the
// upright rectangle around the turned box.
TEST_P(TargetTest, PointerLandsOnTheInnermostObjectThatTakesIt) {
  GetParam().setup(*this);
  EXPECT_EQ(targetName(GetParam().at), GetParam().target);
}

// Most cases put a clip "back" beneath the object under test, so that a pointer let through lands on it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetTest,
    ::testing::Values(
        TargetCase{"InnermostClipHoldingTheArt", [](auto& s) { s.add("Nest", "outer"); }, {20, 20}, "inner"},
        TargetCase{"NothingThereGivesTheStage", [](auto& s) { s.add("Nest", "outer"); }, {500, 400}, "stage"},
        TargetCase{"TextLeafGivesItsClip", [](auto& s) { s.add("Label", "label", 200, 0); }, {210, 10}, "label"},
        TargetCase{"TopmostSiblingWins",
                   [](auto& s) {
                     // The boxes overlap from 50 to 100 on both axes and the point (60, 60) lies
                     // in both, so only the order of adding decides: the later child is on top.
                     s.add("Box", "back");
                     s.add("Box", "top", 50, 50);
                   },
                   {60, 60},
                   "top"},
        TargetCase{"ArtWithoutHitLetsThrough",
                   [](auto& s) {
                     s.add("Box", "back");
                     s.add("Ghost", "ghost");
                   },
                   {20, 20},
                   "back"},
        TargetCase{"MouseChildrenOffTakesForItsChildren",
                   [](auto& s) { s.add("Nest", "outer").mouseChildren = false; },
                   {20, 20},
                   "outer"},
        TargetCase{"DisabledClipGivesItsPointerToItsParent",
                   [](auto& s) { s.add("Nest", "outer").child("inner")->mouseEnabled = false; },
                   {20, 20},
                   "outer"},
        TargetCase{"DisabledKeeperLetsThePointerThrough",
                   [](auto& s) {
                     // With both flags off, neither the overlay nor its inner Box may take the
                     // pointer. It has to reach the sibling beneath, not stop at the overlay's
                     // parent.
                     s.add("Box", "back");
                     Clip& o = s.add("Nest", "overlay");
                     o.mouseEnabled = false;
                     o.mouseChildren = false;
                   },
                   {20, 20},
                   "back"},
        TargetCase{"HiddenTakesNothing",
                   [](auto& s) {
                     s.add("Box", "back");
                     s.add("Box", "top").visible = false;
                   },
                   {20, 20},
                   "back"},
        TargetCase{"AlphaZeroStillTakes",
                   [](auto& s) {
                     // Alpha affects only the look: a fully transparent clip still takes the
                     // pointer, unlike one with visible set to false.
                     s.add("Box", "back");
                     s.add("Box", "top").alpha = 0;
                   },
                   {20, 20},
                   "top"},
        TargetCase{"ScaleZeroTakesNothing",
                   [](auto& s) {
                     // A zero scale squeezes the box to no width, and such a transform has no
                     // inverse to turn a stage point into the box's coordinates.
                     s.add("Box", "back");
                     s.add("Box", "top").scaleX = 0;
                   },
                   {20, 20},
                   "back"},
        TargetCase{"RotatedArtIsHitInItsOwnShape",
                   [](auto& s) { s.add("Box", "turned", 300, 300).rotation = 45; },
                   {300, 350},
                   "turned"},
        TargetCase{"RotatedArtMissedInsideItsBoundingBox",
                   [](auto& s) { s.add("Box", "turned", 300, 300).rotation = 45; },
                   {370, 300},
                   "stage"}),
    [](const auto& p) { return std::string(p.param.name); });

// The target stays inner for the whole trip while the current object moves up to the stage. The
// casts give the list one element type, as the pointers come as different types.
TEST_F(PointerInputTest, EventsBubbleFromTheTargetToTheStage) {
  Clip& outer = add("Nest", "outer");
  auto* inner = outer.child("inner");
  for (DisplayObject* o : {inner, static_cast<DisplayObject*>(&outer), static_cast<DisplayObject*>(scene.get()),
                           static_cast<DisplayObject*>(&rt().stage())})
    listen(*o, {EventType::Press});

  rt().pointer().press({20, 20});
  EXPECT_EQ(journalText(), "press inner/inner press outer/inner press scene/inner press stage/inner");

  journal.clear();
  // Stopping at outer keeps the event from scene and the stage, but outer's own recording listener
  // still writes its entry.
  outer.on(EventType::Press, [](PointerEvent& e) { e.stopPropagation(); });
  rt().pointer().press({20, 20});
  EXPECT_EQ(journalText(), "press inner/inner press outer/inner");
}

struct ClickCase {
  const char* name;
  Point press, release;
  const char* journal;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickTest : public PointerInputTest, public ::testing::WithParamInterface<ClickCase> {};

// Scene has no listener, so it is missing from the journal although it lies between the boxes and
// the stage.
TEST_P(ClickTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  const std::initializer_list<EventType> all = {EventType::Press, EventType::Release, EventType::Click};
  listen(add("Box", "a"), all);
  listen(add("Box", "b", 200, 0), all);
  listen(rt().stage(), all);

  rt().pointer().press(GetParam().press);
  rt().pointer().release(GetParam().release);

  EXPECT_EQ(journalText(), GetParam().journal);
}

// A click follows the release and bubbles like it. In OtherObject the press at x = 50 is on a and
// the release at x = 250 is on b, so no click is sent, not even to the stage they share.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickTest,
    ::testing::Values(
        ClickCase{"SameObject", {50, 50}, {60, 70},
                  "press a/a press stage/a release a/a release stage/a click a/a click stage/a"},
        ClickCase{"OtherObject", {50, 50}, {250, 50}, "press a/a press stage/a release b/b release stage/b"},
        ClickCase{"ReleaseOverNothing", {50, 50}, {500, 400}, "press a/a press stage/a release stage/stage"},
        ClickCase{"PressOverNothing", {500, 400}, {50, 50}, "press stage/stage release a/a release stage/a"}),
    [](const auto& p) { return std::string(p.param.name); });

// The lock is set on game alone, while button keeps its own flags, so this shows that
// mouseChildren = false reaches down to the children. Press and release then both land on the
// stage, which makes the one click counted there.
TEST_F(PointerInputTest, InputLockKeepsEverythingInsideFromThePointer) {
  Clip& game = add("Empty", "game");
  Clip& button = add("Box", "button", 0, 0, &game);
  game.mouseEnabled = false;
  game.mouseChildren = false;
  const std::initializer_list<EventType> all = {EventType::Press, EventType::Release, EventType::Click,
                                                EventType::Over, EventType::Out};
  listen(button, all);
  listen(game, all);
  int stageClicks = 0;
  rt().stage().on(EventType::Click, [&](PointerEvent&) { ++stageClicks; });

  rt().pointer().move({20, 20});
  rt().pointer().press({20, 20});
  rt().pointer().release({20, 20});

  EXPECT_EQ(journalText(), "");
  EXPECT_EQ(stageClicks, 1);
}

// The second move stays inside a and adds nothing. Going from a to b sends "out" before "over",
// and leave() first sends "out" to the object under the pointer, then "leave" to the stage.
TEST_F(PointerInputTest, OverOutAndLeave) {
  listen(add("Box", "a"), {EventType::Over, EventType::Out});
  listen(add("Box", "b", 200, 0), {EventType::Over, EventType::Out});
  listen(rt().stage(), {EventType::Leave});

  rt().pointer().move({50, 50});
  rt().pointer().move({60, 50});
  rt().pointer().move({250, 50});
  rt().pointer().leave();

  EXPECT_EQ(journalText(), "over a/a out a/a over b/b out b/b leave stage/stage");
}

// The window redraws after a pointer move only when the move was answered: a listener ran (a
// hover look) or a dragged object followed the pointer.
TEST_F(PointerInputTest, AMoveIsAnsweredOnlyWhenAListenerRunsOrADraggedObjectMoves) {
  listen(add("Box", "hover"), {EventType::Over, EventType::Out});
  Clip& quiet = add("Box", "quiet", 200, 0);
  PointerInput& pointer = rt().pointer();
  // Clears whatever the setup may have left behind, so that the first check below covers only the
  // three moves before it.
  pointer.takeAnswered();

  pointer.move({250, 50});  // over a clip with no listeners
  pointer.move({260, 60});
  pointer.move({500, 400});  // and off it
  EXPECT_FALSE(pointer.takeAnswered());

  pointer.move({50, 50});  // over the hover clip
  EXPECT_TRUE(pointer.takeAnswered());
  pointer.move({60, 50});  // still over it: no new event
  EXPECT_FALSE(pointer.takeAnswered());
  pointer.move({500, 400});  // out
  EXPECT_TRUE(pointer.takeAnswered());

  pointer.move({250, 50});
  pointer.startDrag(quiet);
  // The pointer is already at this point, so the dragged clip stays where it is and the drag alone
  // does not count as an answer.
  pointer.move({250, 50});  // a drag that does not move
  EXPECT_FALSE(pointer.takeAnswered());
  pointer.move({300, 90});
  EXPECT_TRUE(pointer.takeAnswered());
  // Asking also resets the answer, so a second call with no move in between gives false.
  EXPECT_FALSE(pointer.takeAnswered());
}

// The holder is turned and scaled so that its coordinates differ from the stage's; a drag that
// added the stage distance straight to x and y would fail here.
TEST_F(PointerInputTest, DragKeepsTheOffsetBetweenPointerAndObject) {
  Clip& holder = add("Empty", "holder", 100, 100);
  holder.rotation = 90;
  holder.scaleX = holder.scaleY = 2;
  Clip& piece = add("Box", "piece", 10, 0, &holder);
  // Works out the piece's corner on the stage anew at each call, so it follows the drag.
  auto origin = [&] { return holder.localToStage({piece.x, piece.y}); };
  // The piece's corner is at (100, 120) on the stage: x = 10 doubled to 20, turned to point down,
  // plus the holder's (100, 100). The start is therefore (70, 160) and the offset (-30, 40), so
  // moving the pointer to (300, 200) must bring the corner to (330, 160).
  Point start{origin().x - 30, origin().y + 40};  // over the piece (turned by its parent)
  ASSERT_EQ(targetName(start), "piece");
  Point offset{start.x - origin().x, start.y - origin().y};

  rt().pointer().press(start);
  rt().pointer().startDrag(piece);
  EXPECT_EQ(rt().pointer().dragged(), &piece);
  rt().pointer().move({300, 200});

  EXPECT_NEAR(origin().x, 300 - offset.x, 1e-9);
  EXPECT_NEAR(origin().y, 200 - offset.y, 1e-9);

  rt().pointer().stopDrag();
  // Taken after the drag ends; the next move must leave the piece here.
  Point left = origin();
  rt().pointer().move({10, 10});
  EXPECT_NEAR(origin().x, left.x, 1e-9);
  EXPECT_EQ(rt().pointer().dragged(), nullptr);
}

TEST_F(PointerInputTest, ListenerRemovingItsTargetLetsTheEventFinish) {
  add("Box", "a");
  int stageSaw = 0;
  // The clip goes in the middle of its own event, yet the stage must still get the press, so the
  // way up cannot depend on the clip's parent link after this listener has run. The later release
  // has to cope with a pressed object that is no longer in the tree.
  scene->child("a")->on(EventType::Press, [](PointerEvent& e) { e.currentTarget->removeFromParent(); });
  rt().stage().on(EventType::Press, [&](PointerEvent&) { ++stageSaw; });
  rt().pointer().press({20, 20});
  rt().pointer().release({20, 20});
  EXPECT_EQ(stageSaw, 1);
  EXPECT_EQ(scene->child("a"), nullptr);
}

// A tooltip pattern: leaving one object takes down the object the pointer is moving onto, or
// showing "over" takes down the object about to be pressed. Must be safe under ASan.
TEST_F(PointerInputTest, OverAndOutListenersMayRemoveTheNextTarget) {
  // The box a covers x from 0 to 100 and tip from 50 to 150. The point at 20 is over a alone and
  // the one at 120 over tip alone, so the second move changes from one to the other.
  add("Box", "a");
  add("Box", "tip", 50, 0);
  scene->child("a")->on(EventType::Out, [this](PointerEvent&) { scene->child("tip")->removeFromParent(); });
  listen(*scene->child("tip"), {EventType::Over});
  rt().pointer().move({20, 20});
  rt().pointer().move({120, 20});  // onto the tip, which a's "out" removes
  EXPECT_EQ(scene->child("tip"), nullptr);
  // Tip was chosen as the next object before a's listener removed it, but it must get no "over"
  // once it is gone.
  EXPECT_EQ(journalText(), "");

  add("Box", "b", 200, 0);
  scene->child("b")->on(EventType::Over, [](PointerEvent& e) { e.currentTarget->removeFromParent(); });
  rt().pointer().press({220, 20});  // b goes while it becomes the "over" object
  rt().pointer().release({220, 20});
  EXPECT_EQ(scene->child("b"), nullptr);
}

}  // namespace
