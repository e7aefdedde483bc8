// Bounds, overlap tests and coordinate spaces.
#include "EngineFixture.h"

using namespace tob;
using tobtest::EngineFixture;

namespace {

// "sq" reaches right and down from its registration point; "pin" has its own at (10, 10) in the
// art, so it covers -10 to 10 both ways.
const char* kArt = R"({
  "art": { "sq": { "file": "sq.svg", "w": 100, "h": 100 },
           "pin": { "file": "pin.svg", "w": 20, "h": 20, "ox": 10, "oy": 10 } },
  "symbols": {
    "Empty": {},
    "Box": { "layers": [ { "items": [ { "art": "sq" } ] } ] },
    "Pin": { "layers": [ { "items": [ { "art": "pin" } ] } ] }
  }
})";

class BoundsTest : public EngineFixture {
 protected:
  void SetUp() override { load(kArt); }

  // Without a parent the clip goes on the stage. The tree keeps it alive once the local pointer is
  // gone, so use the reference only while the clip stays in the tree.
  Clip& add(const std::string& symbol, double x, double y, DisplayObject* parent = nullptr) {
    auto c = rt().create(symbol);
    c->x = x;
    c->y = y;
    (parent ? parent : static_cast<DisplayObject*>(&rt().stage()))->addChild(c);
    return *c;
  }
};

// The small tolerance absorbs the rounding of turned and scaled corners.
void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_FALSE(r.empty);
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.w, w, 1e-9);
  EXPECT_NEAR(r.h, h, 1e-9);
}

TEST_F(BoundsTest, UnionOfOwnArtAndEveryChildHiddenOnesIncluded) {
  Clip& c = add("Box", 10, 20);
  add("Box", 150, 0, &c).visible = false;
  add("Pin", 0, 120, &c);
  // In the clip's own space the art covers 0..100, the hidden box 150..250 across, and the pin
  // -10..10 across and 110..130 down. The union is -10..250 by 0..130, which the clip's place at
  // (10, 20) moves to 0..260 by 20..150.
  expectRect(c.bounds(), 0, 20, 260, 130);  // the pin's registration point is its centre
  c.scaleX = 2;
  EXPECT_NEAR(c.width(), 520, 1e-9);
  EXPECT_NEAR(c.height(), 130, 1e-9);
}

TEST_F(BoundsTest, HiddenObjectKeepsItsBoundsForOverlaps) {
  Clip& a = add("Box", 0, 0);
  Clip& b = add("Box", 50, 50);
  b.visible = false;
  expectRect(b.bounds(), 50, 50, 100, 100);
  EXPECT_TRUE(a.overlaps(b));
}

TEST_F(BoundsTest, ScaleZeroGivesEmptyBoundsThatOverlapNothing) {
  Clip& big = add("Box", 0, 0);
  big.scaleX = big.scaleY = 5;
  Clip& flat = add("Box", 10, 10);
  // One scale of 0 is enough to empty the bounds, even though the other axis still spans 100.
  flat.scaleY = 0;
  EXPECT_TRUE(flat.bounds().empty);
  EXPECT_FALSE(flat.overlaps(big));
  EXPECT_FALSE(big.overlaps(flat));
  EXPECT_EQ(flat.width(), 0);
  // A child of scale 0 adds nothing to its parent's bounds.
  Clip& holder = add("Box", 0, 0);
  // If this flat child counted as a point or a line, the holder's bounds would stretch to 500.
  add("Box", 500, 500, &holder).scaleX = 0;
  expectRect(holder.bounds(), 0, 0, 100, 100);
}

TEST_F(BoundsTest, BoundsInAnotherObjectsSpace) {
  Clip& parent = add("Empty", 100, 50);
  parent.scaleX = parent.scaleY = 2;
  Clip& child = add("Box", 10, 0, &parent);
  Clip& turned = add("Empty", 400, 0);
  // Taken from (400, 0), the child's stage rectangle is -280..-80 across and 50..250 down. Undoing
  // the quarter turn makes the old y the new x and the negated old x the new y: 50..250 by
  // 80..280.
  turned.rotation = 90;

  // The parent doubles the child's offset and size: 100 + 2 * 10 = 120 across, and 200 wide.
  expectRect(child.bounds(), 120, 50, 200, 200);
  expectRect(child.bounds(&parent), 10, 0, 100, 100);
  expectRect(child.bounds(&child), 0, 0, 100, 100);
  // Stage (120..320, 50..250) seen from a parent at (400, 0) turned a quarter clockwise.
  expectRect(child.bounds(&turned), 50, 80, 200, 200);
}

TEST_F(BoundsTest, RotationTurnsAroundTheRegistrationPoint) {
  Clip& box = add("Box", 200, 0);
  box.rotation = 90;
  // The quarter turn swings the art to the left of its registration point at x 200, so it covers
  // 100..200.
  expectRect(box.bounds(), 100, 0, 100, 100);
  Clip& pin = add("Pin", 50, 50);
  pin.rotation = 45;
  // The distance from the pin's centre to a corner, about 14.14; at 45 degrees the corners point
  // straight along the axes.
  double half = 10 * std::sqrt(2.0);
  expectRect(pin.bounds(), 50 - half, 50 - half, 2 * half, 2 * half);
}

// Overlap is decided in stage space, whatever the parents do.
TEST_F(BoundsTest, OverlapsInStageSpace) {
  struct Case {
    double otherParentX;
    bool overlaps;
  };
  // The first box covers 0..50 and the second x-100..x. So 60 gives -40..60, 150 gives 50..150 and
  // shares just the edge, 151 starts at 51, and -1 ends left of the first box.
  for (Case k : {Case{60, true}, Case{150, true} /* edges touch */, Case{151, false}, Case{-1, false}}) {
    Clip& p1 = add("Empty", 0, 0);
    p1.scaleX = p1.scaleY = 0.5;
    Clip& a = add("Box", 0, 0, &p1);  // stage 0..50
    Clip& p2 = add("Empty", k.otherParentX, 0);
    Clip& b = add("Box", -100, 0, &p2);  // stage x-100..x
    EXPECT_EQ(a.overlaps(b), k.overlaps) << "other parent at " << k.otherParentX;
    EXPECT_EQ(b.overlaps(a), k.overlaps) << "other parent at " << k.otherParentX;
    p1.removeFromParent();
    p2.removeFromParent();
  }
}

TEST_F(BoundsTest, LocalAndStageCoordinatesRoundTrip) {
  struct Case {
    double px, py, prot, psx, psy, cx, cy, crot, csx, csy;
  };
  // Unequal and negative scales are mixed with turns in both parent and child. No scale is 0, as
  // that could not be undone.
  const Case cases[] = {
      {100, 0, 90, 1, 1, 0, 0, 0, 2, 2},
      {-40, 25, 33, 1.5, 0.5, 7, -3, -120, 0.25, 3},
      {0, 0, 180, -1, 1, 50, 50, 45, 1, -2},
  };
  for (const Case& k : cases) {
    Clip& p = add("Empty", k.px, k.py);
    p.rotation = k.prot;
    p.scaleX = k.psx;
    p.scaleY = k.psy;
    Clip& c = add("Empty", k.cx, k.cy, &p);
    c.rotation = k.crot;
    c.scaleX = k.csx;
    c.scaleY = k.csy;
    for (Point q : {Point{0, 0}, Point{10, 0}, Point{-7.5, 31}}) {
      Point s = c.localToStage(q);
      Point back = c.stageToLocal(s);
      EXPECT_NEAR(back.x, q.x, 1e-9);
      EXPECT_NEAR(back.y, q.y, 1e-9);
    }
    p.removeFromParent();
  }
  // Known values: a quarter turn clockwise sends +x to +y on screen.
  Clip& p = add("Empty", 100, 0);
  p.rotation = 90;
  Clip& c = add("Empty", 0, 0, &p);
  c.scaleX = c.scaleY = 2;
  // Scale comes first, then the parent's turn, then its place: (10, 0) becomes (20, 0), then (0,
  // 20), then (100, 20).
  Point s = c.localToStage({10, 0});
  EXPECT_NEAR(s.x, 100, 1e-9);
  EXPECT_NEAR(s.y, 20, 1e-9);
}

}  // namespace
