/*
 * Covers what a caller can ask of the physics world: rays, points and layer masks, and which
 * colliders an answer may include. Many tests change an object and query at once, without a step
 * between, because a query must see the current state and not that of the last step. Expected
 * positions are worked out by hand from size, offset, scale and parents, with probe points just
 * inside and just outside an edge. The last test follows colliders from one scene's world into the
 * persistent one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/scene/SceneSerializer.h"
#include "tests/platform/physics/PhysicsHarness.h"

using namespace platform;
using namespace platform::test;

namespace {

struct QueryTest : ::testing::Test {
    PhysicsHarness h;
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderOfTheMasksLayersOnly) {
    const int ground = h.engine.layer("ground");
    h.box("blocker", {0, 0.4f}, {1, 0.2f});                   // y 0.3 to 0.5, layer Default
    h.box("cell", {0, 1.5f})->gameObject().setLayer(ground);  // y 1 to 2
    h.box("far cell", {0, 3.5f})->gameObject().setLayer(ground);
    const int groundMask = layerMask(h.engine, {"ground"});
    struct Case {
        const char* name;
        Vec2 origin, direction;
        float distance;
        int mask;
        const char* hit;
        float hitDistance;
    };
    // The rays run along y at x 0. The blocker's lower edge is at 0.4 - 0.1 = 0.3, the cell's at 1
    // and the far cell's at 3, so the endless ray from 2.5 travels 0.5. The distance is in world
    // units whatever the length of the direction: (0, 10) still hits at 1. For "none" the last
    // number is not used.
    const Case cases[] = {
        {"the other layer is looked through", {0, 0}, {0, 1}, 5, groundMask, "cell", 1.0f},
        {"every layer", {0, 0}, {0, 1}, 5, kAllLayers, "blocker", 0.3f},
        {"direction need not be of unit length", {0, 0}, {0, 10}, 5, groundMask, "cell", 1.0f},
        {"too short", {0, 0}, {0, 1}, 0.9f, groundMask, "none", 0},
        {"no layer", {0, 0}, {0, 1}, 5, 0, "none", 0},
        {"pointing away", {0, 0}, {0, -1}, 5, kAllLayers, "none", 0},
        {"starting inside a collider hits it at once", {0, 1.2f}, {0, 1}, 5, groundMask, "cell", 0},
        {"a zero direction only probes the origin", {0, 3.5f}, {0, 0}, 5, groundMask, "far cell", 0},
        {"an endless ray",
         {0, 2.5f},
         {0, 1},
         std::numeric_limits<float>::infinity(),
         groundMask,
         "far cell",
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = h.world().raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(PhysicsHarness::nameOf(hit ? hit->collider : nullptr), c.hit);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
            // The lower bound avoids a division by zero: a zero direction stays zero, and the
            // expected point is the origin. (0, 10) becomes (0, 1).
            const Vec2 along = c.direction * (1.0f / std::max(c.direction.length(), 1e-9f));
            EXPECT_NEAR(hit->point.y, c.origin.y + along.y * c.hitDistance, 1e-4f);
        }
    }
}

TEST_F(QueryTest, OverlapPointFollowsRotationScaleOffsetAndParents) {
    // The parent shifts everything by 10 in x, so a collider placed by its local position alone
    // would miss all of the points below.
    GameObject* parent = h.object("parent", {10, 0});
    auto* box = h.box("box", {0, 0}, {2, 1}, parent);
    box->gameObject().setLocalRotation(90);
    box->gameObject().setLocalScale({2, 1, 1});
    box->offset = {0.5f, 0};
    // Local x spans (-1 .. 1) + 0.5, times 2: -1 .. 3; turned 90 degrees that runs along world y.
    // Local y spans -0.5 .. 0.5 and runs along world -x.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {
        {{10, 2.9f}, true},  {{10, -0.9f}, true},  {{10, -1.1f}, false}, {{10, 3.1f}, false},
        {{10.45f, 0}, true}, {{10.55f, 0}, false}, {{9.55f, 1}, true},   {{9.45f, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        // Traced for (10, 2.9): along the box's x axis that is 2.9 / 2 = 1.45, less the offset 0.5
        // gives 0.95, inside the half width of 1. For 3.1 it gives 1.05 and is outside.
        EXPECT_EQ(h.world().overlapPoint(c.point) == box, c.inside);
    }
    parent->setLocalRotation(-90);  // back to unturned in the world: x now spans 10 - 1 .. 10 + 3
    EXPECT_EQ(h.world().overlapPoint({12.9f, 0}), box);
    EXPECT_EQ(h.world().overlapPoint({10, 2.9f}), nullptr);
}

TEST_F(QueryTest, QueriesSeeChangesMadeSinceTheLastStep) {
    auto* circle = h.circle("ball", {0, 0}, 0.5f);
    h.step();
    EXPECT_EQ(h.world().overlapPoint({0.8f, 0}), nullptr);
    circle->gameObject().setLocalScale({2, 0.5f, 1});  // the larger scale sets the radius
    EXPECT_EQ(h.world().overlapPoint({0.8f, 0}), circle);
    // The radius is 0.5 * 2 = 1 here, so the ball reaches x 6 after the move and 5.9 is inside.
    // With radius 0.1 it reaches only 5.2.
    PhysicsHarness::moveTo(*circle, {5, 5});
    EXPECT_EQ(h.world().overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(h.world().overlapPoint({5.9f, 5}), circle);
    circle->radius = 0.1f;
    EXPECT_EQ(h.world().overlapPoint({5.9f, 5}), nullptr);
}

// Colliders left alone are not looked at again: each change below must still reach the body.
TEST_F(QueryTest, ChangesFarUpTheTreeOrInTheShapeReachColliderThatWereLeftAlone) {
    GameObject* top = h.object("top", {0, 0});
    GameObject* middle = h.object("middle", {0, 0}, top);
    GameObject* other = h.object("other", {20, 0});
    auto* box = h.box("box", {0, 0}, {1, 1}, middle);
    // Several steps without a change, so that the world has come to treat the box as settled
    // before the first change.
    for (int i = 0; i < 3; ++i) h.step();
    // The changes build on each other and have to run in this order. Scale 4 makes the box reach 5
    // + 2 = 7. Under "other" it loses that scale, as it keeps its local values and sits at x 20.
    // Offset 3 then lifts it, and width 4 takes it to x 22.
    const struct {
        const char* change;
        std::function<void()> act;
        Vec2 inside, outside;
    } changes[] = {
        {"the top object moves",
         [&] {
             top->setLocalPosition({5, 0, 0});
         },
         {5, 0},
         {0, 0}},
        {"the middle one grows",
         [&] {
             middle->setLocalScale({4, 4, 1});
         },
         {6.9f, 0},
         {7.1f, 0}},
        {"the box moves under another object",
         [&] { box->gameObject().setParent(other, false); },
         {20, 0},
         {5, 0}},
        {"its offset changes",
         [&] {
             box->offset = {0, 3};
         },
         {20, 3},
         {20, 0}},
        {"its size changes",
         [&] {
             box->size = {4, 1};
         },
         {21.9f, 3},
         {22.1f, 3}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.act();
        EXPECT_EQ(h.world().overlapPoint(c.inside), box);
        EXPECT_EQ(h.world().overlapPoint(c.outside), nullptr);
        // Lets the box settle again, so the next change also meets a collider that was left alone.
        h.step();
    }
}

TEST_F(QueryTest, OnlyEnabledCollidersOfActiveObjectsAreFoundInTheOrderTheyEntered) {
    auto* a = h.box("a", {0, 0});
    auto* b = h.circle("b", {0, 0});
    auto* c = h.box("c", {0, 0});
    using Found = std::vector<Collider2D*>;
    EXPECT_EQ(h.world().overlapPointAll({0, 0}), (Found{a, b, c}));
    a->setEnabled(false);
    b->gameObject().setActive(false);
    EXPECT_EQ(h.world().overlapPointAll({0, 0}), (Found{c}));
    b->gameObject().setActive(true);
    a->setEnabled(true);
    // Coming back counts as entering anew, at the end: c never left, b returned before a. The
    // single query below gives the first of this list.
    EXPECT_EQ(h.world().overlapPointAll({0, 0}), (Found{c, b, a}));
    EXPECT_EQ(h.world().overlapPoint({0, 0}), c);
    h.scene->destroyImmediate(&c->gameObject());
    EXPECT_EQ(h.world().overlapPointAll({0, 0}), (Found{b, a}));
    // A mask of 0 names no layer, so nothing can match, even with two colliders at the point.
    EXPECT_EQ(h.world().overlapPointAll({0, 0}, 0), Found{});
}

TEST_F(QueryTest, LayerMaskHasOneBitPerNamedLayer) {
    const int ground = h.engine.layer("ground"), water = h.engine.layer("water");
    EXPECT_EQ(layerMask(h.engine, {"ground", "water"}), (1 << ground) | (1 << water));
    // "Default" is layer 0, and 1 << 0 is 1.
    EXPECT_EQ(layerMask(h.engine, {"Default"}), 1);
    // Asking for an unknown name creates the layer. Three numbers are taken already, so these get
    // 3 to 42 and "extra 39" is 42.
    for (int i = 0; i < 40; ++i) h.engine.layer("extra " + std::to_string(i));
    // An int mask has no bit for 42, so that name adds nothing and is logged, while "ground" in
    // the same call still counts.
    EXPECT_EQ(layerMask(h.engine, {"extra 39", "ground"}), 1 << ground);
    EXPECT_EQ(h.engine.logLines().back(),
              "physics: layer \"extra 39\" is number 42; only layers 0 to 31 can be in a layer mask");
    // Even the mask of all layers does not match a number beyond 31.
    EXPECT_FALSE(inLayerMask(42, kAllLayers));
}

TEST_F(QueryTest, SceneFilesSetEveryColliderField) {
    const auto layout = nlohmann::json::parse(R"({"objects": [
        {"name": "Grounds", "layer": "ground", "position": [0, 10],
         "components": [{"type": "PolygonCollider2D", "offset": [1, 0], "isTrigger": true,
                         "points": [[0, 1], [1, 0], [0, -1], [-1, 0]]}]},
        {"name": "House", "components": [{"type": "BoxCollider2D", "size": [4, 2], "offset": [0, 1]}]},
        {"name": "Bag", "position": [20, 0],
         "components": [{"type": "CircleCollider2D", "radius": 2}, {"type": "Rigidbody2D"}]}
    ]})");
    const auto errors = SceneSerializer::loadLayout(*h.scene, layout, "test.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Just inside each right edge: the diamond is centred at (0 + 1, 10) and ends at x 2, the
    // house covers x -2 to 2 and y 0 to 2, and the bag reaches 20 + 2 = 22. A field that was not
    // read would move its edge and fail its line.
    EXPECT_EQ(PhysicsHarness::nameOf(h.world().overlapPoint({1.9f, 10})), "Grounds");
    EXPECT_EQ(PhysicsHarness::nameOf(h.world().overlapPoint({1.9f, 1.9f})), "House");
    EXPECT_EQ(PhysicsHarness::nameOf(h.world().overlapPoint({21.9f, 0})), "Bag");
    // Starts on the lower edge of the house, which the mask leaves out, and meets the diamond's
    // lowest corner at (1, 9) after 9 units. The diamond is marked as a trigger and is found all
    // the same.
    const auto hit = h.world().raycast({1, 0}, {0, 1}, 20, layerMask(h.engine, {"ground"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(PhysicsHarness::nameOf(hit->collider), "Grounds");
    EXPECT_NEAR(hit->distance, 9, 1e-4f);
}

TEST(PhysicsSceneTest, ColliderCarriedIntoThePersistentSceneKeepsWorkingThere) {
    // Regression: a collider whose object moves to the persistent scene stayed in the old scene's
    // world and lost its body when that scene was unloaded.
    PhysicsHarness h;
    // The persistent scene has a physics world of its own, so a moved collider has to leave one
    // world and enter another.
    PhysicsWorld& persistent = *h.engine.persistentScene().system<PhysicsWorld>();
    auto* early = h.box("early", {0, 0});
    h.engine.makePersistent(&early->gameObject());
    EXPECT_EQ(h.world().overlapPoint({0, 0}), nullptr) << "the old world hands it over at its next update";
    EXPECT_EQ(persistent.overlapPoint({0, 0}), early);
    // Created before the scene is loaded again, because the harness builds in the scene it got at
    // the start. The old world is not queried or stepped after this, unlike with "early".
    auto* late = h.box("late", {5, 0});
    h.engine.makePersistent(&late->gameObject());
    h.engine.loadScene("Test");  // the old world goes before it ever updates again
    EXPECT_EQ(persistent.overlapPoint({0, 0}), early);
    EXPECT_EQ(persistent.overlapPoint({5, 0}), late);
    // Asks the engine for its current scene, as h.world() still refers to the unloaded one. The
    // new world starts empty and does not see the persistent colliders.
    EXPECT_EQ(h.engine.scene()->system<PhysicsWorld>()->overlapPoint({0, 0}), nullptr);
}

}  // namespace
