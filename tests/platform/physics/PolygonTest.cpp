/*
 * Checks polygon colliders from both sides: good shapes must answer point queries and raise
 * events, and bad ones must stay out of the world. Shapes are set as points on a component, and
 * the next query or step takes them up. A broken shape is told apart from one scaled to nothing:
 * the first leaves one line in the engine's log, the second leaves none and works again once its
 * scale returns.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsHarness.h"

using namespace platform;
using namespace platform::test;

namespace {

struct PolygonTest : ::testing::Test {
    PhysicsHarness h;
    PolygonCollider2D* polygon(const std::string& name, std::vector<Vec3> points) {
        auto* p = h.object(name, {0, 0})->addComponent<PolygonCollider2D>();
        p->points = std::move(points);
        return p;
    }
};

TEST_F(PolygonTest, ConvexPolygonContainsExactlyItsInsideInEitherWinding) {
    // Clockwise with y up. A point is inside while |x| + |y| is at most 1: (0.45, 0.45) gives 0.9
    // and is in, (0.55, 0.55) gives 1.1 and is out. That last point is within the bounding box, so
    // a test of the bounds alone would fail.
    const std::vector<Vec3> diamond = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
    for (const bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto points = diamond;
        if (!clockwise) std::reverse(points.begin(), points.end());
        auto* p = polygon(clockwise ? "cw" : "ccw", points);
        EXPECT_EQ(h.world().overlapPoint({0.45f, 0.45f}), p);
        EXPECT_EQ(h.world().overlapPoint({-0.2f, -0.7f}), p);
        EXPECT_EQ(h.world().overlapPoint({0.55f, 0.55f}), nullptr);
        EXPECT_EQ(h.world().overlapPoint({0, 1.05f}), nullptr);
        // The second polygon lies in the same place, and the first would still be found there if
        // it stayed active.
        p->gameObject().setActive(false);
    }
}

TEST_F(PolygonTest, PolygonOverARigidBodyRaisesEvents) {
    std::vector<std::string> log;
    auto* cell = polygon("cell", {{-1, 0, 0}, {0, 0.5f, 0}, {1, 0, 0}, {0, -0.5f, 0}});
    h.listen(cell->gameObject(), log);
    // Covers x 2.75 to 3.25, clear of the cell, which ends at x 1. At x 0.9 it covers 0.65 to 1.15
    // and takes in the cell's right tip.
    auto* house = h.box("house", {3, 0}, {0.5f, 0.5f});
    house->gameObject().addComponent<Rigidbody2D>();
    h.step();
    EXPECT_TRUE(log.empty());
    PhysicsHarness::moveTo(*house, {0.9f, 0});
    h.step();
    // One step gives both the enter and the first stay. Only the cell listens, so the house's side
    // of the overlap leaves no line.
    EXPECT_EQ(log, (std::vector<std::string>{"cell enter house", "cell stay house"}));
}

TEST_F(PolygonTest, BrokenShapesAreReportedOnceAndLeftOutOfTheWorld) {
    // Regression: Box2D aborts the program on a polygon without area, so such a shape from a
    // scene file must never reach it.
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        const char* problem;
    };
    // Each shape breaks a different rule. The arrow turns the other way at (0, 0). The star turns
    // the same way at all five corners, so comparing the turns is not enough to refuse it; it goes
    // round its centre twice.
    const std::vector<Case> cases = {
        {"two corners", {{0, 0, 0}, {1, 0, 0}}, "\"points\" needs 3 to 8 corners, has 2"},
        {"nine corners",
         {{1, 0, 0},
          {0.77f, 0.64f, 0},
          {0.17f, 0.98f, 0},
          {-0.5f, 0.87f, 0},
          {-0.94f, 0.34f, 0},
          {-0.94f, -0.34f, 0},
          {-0.5f, -0.87f, 0},
          {0.17f, -0.98f, 0},
          {0.77f, -0.64f, 0}},
         "\"points\" needs 3 to 8 corners, has 9"},
        {"corners in a line",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
         "\"points\" must go round a convex shape, in order, with no three corners in line"},
        {"an arrow (not convex)",
         {{0, 1, 0}, {1, -1, 0}, {0, 0, 0}, {-1, -1, 0}},
         "\"points\" must go round a convex shape, in order, with no three corners in line"},
        {"a star (winds twice)",
         {{0, 1, 0}, {0.59f, -0.81f, 0}, {-0.95f, 0.31f, 0}, {0.95f, 0.31f, 0}, {-0.59f, -0.81f, 0}},
         "\"points\" must go round a convex shape, in order, with no three corners in line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so that its log holds the lines of this shape only.
        PhysicsHarness fresh;
        auto* p = fresh.object("Grounds", {0, 0})->addComponent<PolygonCollider2D>();
        p->points = c.points;
        fresh.step();
        // The second step shows that the report is not repeated while the shape stays broken.
        fresh.step();
        // The arrow, the star and the nine corners all enclose this point, so they would be found
        // here had they been accepted.
        EXPECT_EQ(fresh.world().overlapPoint({0, 0.1f}), nullptr);
        EXPECT_EQ(fresh.world().overlapPoint({0, 0}), nullptr);
        const auto& lines = fresh.engine.logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("physics: /Grounds: PolygonCollider2D: ") + c.problem);
    }
}

TEST_F(PolygonTest, ShapeShrunkToNothingIsSilentAndComesBackWithItsScale) {
    // Regression: a pop-in tween starting at scale 0 must not hand Box2D a shape without area.
    auto* p = polygon("pop", {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}});
    auto* box = h.box("box", {5, 0});
    // Done before the first step or query, so neither collider has ever had a usable shape. The
    // box goes along to show that the rule is not special to polygons.
    for (GameObject* o : {&p->gameObject(), &box->gameObject()}) o->setLocalScale({0, 0, 1});
    h.step();
    EXPECT_EQ(h.world().overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(h.world().overlapPoint({5, 0}), nullptr);
    for (GameObject* o : {&p->gameObject(), &box->gameObject()}) o->setLocalScale({1, 1, 1});
    // No step since the scale came back: the query itself has to pick up the change.
    EXPECT_EQ(h.world().overlapPoint({0, 0}), p);
    EXPECT_EQ(h.world().overlapPoint({5, 0}), box);
    EXPECT_TRUE(h.engine.logLines().empty());
}

}  // namespace
