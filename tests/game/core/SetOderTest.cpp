/*
 * Checks how SetOder turns an object's height and tag into sprite orders and a depth. The fixture
 * builds a tagged object with sprite children and grandchildren, adds SetOder last and ticks the
 * scene once, after which the tests read the results. An order is a base taken from the height
 * plus an offset that depends on the tag and on the sprite's place in the hierarchy. The last
 * tests switch the sorting layer to "move" and back, which pins the depth and then releases it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/SetOder.h"
#include "platform/scene/Engine.h"
#include "platform/view/SpriteRenderer.h"

using game::SetOder;
using platform::GameObject;
using platform::SpriteRenderer;

namespace {

struct SetOderTest : ::testing::Test {
    // Declared before the scene, which is built on it: members are destroyed in reverse order, so
    // the engine outlives the scene.
    platform::Engine engine;
    std::unique_ptr<platform::Scene> scene = std::make_unique<platform::Scene>(engine, "Test");

    // An object with its own sprite and `children` sprite children (each with two sprite children).
    GameObject* make(const std::string& tag, float y, int children) {
        GameObject* o = scene->createObject("obj");
        o->setTag(tag);
        // x and z are values that tests can recognise: x must stay 3, while z must be replaced by
        // a depth taken from y.
        o->setPosition({3, y, 7});
        o->addComponent<SpriteRenderer>();
        for (int i = 0; i < children; ++i) {
            GameObject* c = scene->createObject("c" + std::to_string(i), o);
            c->addComponent<SpriteRenderer>();
            // The third level is needed for the tags whose offsets apply to grandchildren, such as
            // roadInstan and chuong.
            for (int k = 0; k < 2; ++k) scene->createObject("g", c)->addComponent<SpriteRenderer>();
        }
        // Added after the tag, the position and the children are in place, so that they are all
        // there when the tick runs it.
        o->addComponent<SetOder>();
        scene->tick(16667);
        return o;
    }
    static int orderOf(const GameObject* o) { return o->getComponent<SpriteRenderer>()->sortingOrder; }
    static const std::string& layerOf(const GameObject* o) {
        return o->getComponent<SpriteRenderer>()->sortingLayer;
    }
};

TEST(SetOderRules, BaseOrderIsTenTimesTheHeightNegatedAndTruncated) {
    const struct {
        float y;
        int order;
    } cases[] = {{2.37f, -23}, {-2.37f, 23}, {0.05f, 0}, {-0.05f, 0}, {1.0f, -10}, {0.0f, 0}, {-11.99f, 119}};
    // Truncation goes toward zero on both sides: 2.37 gives -23.7 and then -23, not -24. Heights
    // within 0.1 of zero therefore share order 0.
    for (const auto& c : cases) EXPECT_EQ(SetOder::baseOrder(c.y), c.order) << "y " << c.y;
}

TEST_F(SetOderTest, EachTagOffsetsItsListedRenderers) {
    const struct {
        const char* tag;
        int own, child0, child1;  // -1000: left untouched
    } cases[] = {
        {"datkhoa", 5, -1000, -1000}, {"nha", 5, 4, -1000},       {"maysua", -1000, 3, 2},
        {"nhakho", -1000, 3, 2},      {"gieng", -1000, 6, 5},     {"trangtri", -1000, 6, 5},
        {"odat3", 4, 5, -1000},       {"odat-khoa", 4, 5, -1000}, {"rac", 5, 5, -1000},
        {"pets", 10, 9, -1000},       {"cay", 7, 8, 6},           {"Untagged", -1000, -1000, -1000},
    };
    for (const auto& c : cases) {
        GameObject* o = make(c.tag, 1, 2);
        auto expect = [&](const GameObject* r, int offset) {
            // At height 1 the base is -10, so "nha" with offsets 5 and 4 expects -5 and -6. A
            // sprite marked -1000 must still have order 0, which it had before SetOder ran.
            EXPECT_EQ(orderOf(r), offset == -1000 ? 0 : -10 + offset) << c.tag << " " << r->name();
        };
        expect(o, c.own);
        expect(o->child(0), c.child0);
        expect(o->child(1), c.child1);
    }
}

TEST_F(SetOderTest, FactoryAtHeightOneOrdersItsChildrenBelowMinusSix) {
    GameObject* o = make("douong", 1, 2);
    EXPECT_EQ(orderOf(o->child(0)), -7);
    EXPECT_EQ(orderOf(o->child(1)), -8);
}

TEST_F(SetOderTest, FencesAndRoadsOrderTheVariantUnderTheirFirstChild) {
    GameObject* o = make("roadInstan", 0, 1);
    // At height 0 the base is 0, so the orders are the bare offsets. They land on the
    // grandchildren, while the child between keeps 0.
    EXPECT_EQ(orderOf(o->child(0)->child(0)), 6);
    EXPECT_EQ(orderOf(o->child(0)->child(1)), 5);
    EXPECT_EQ(orderOf(o->child(0)), 0);
}

TEST_F(SetOderTest, PenOrdersAnimalsAndTheirShadowsByChild) {
    GameObject* o = make("chuong", 0, 6);
    EXPECT_EQ(orderOf(o->child(0)), 4);
    EXPECT_EQ(orderOf(o->child(1)), 3);
    // Children 2 to 5 get orders 6 to 9, and both sprites under each get one less, so they are
    // drawn just behind their own animal. The orders overlap: the sprites under child 3 share
    // order 6 with child 2.
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(orderOf(o->child(k)), k + 4) << "animal " << k;
        EXPECT_EQ(orderOf(o->child(k)->child(0)), k + 3) << "animal " << k;
        EXPECT_EQ(orderOf(o->child(k)->child(1)), k + 3) << "animal " << k;
    }
}

TEST_F(SetOderTest, DepthFollowsHeightAndRubbishSitsOneNearer) {
    // The depth equals the height, so objects lower on the screen come nearer. "rac" takes one
    // off: 3 becomes 2, which puts it in front of a plot at the same height.
    EXPECT_FLOAT_EQ(make("odat", 3, 1)->position().z, 3);
    EXPECT_FLOAT_EQ(make("rac", 3, 0)->position().z, 2);
    GameObject* plain = make("Untagged", -4.5f, 0);
    EXPECT_FLOAT_EQ(plain->position().z, -4.5f);
    EXPECT_FLOAT_EQ(plain->position().x, 3) << "x is kept";
}

TEST_F(SetOderTest, RubbishWithoutChildOrdersItsOwnSprite) {
    GameObject* o = make("rac", -2, 0);
    // Height -2 gives base 20, and the tag's own offset of 5 applies even though there is no child
    // to order.
    EXPECT_EQ(orderOf(o), 25);
}

TEST_F(SetOderTest, MoveLayerHoldsDepthAtMinus25UntilDefault) {
    GameObject* o = make("nha", 2, 1);
    auto* so = o->getComponent<SetOder>();
    so->sortingLayer("move");
    EXPECT_TRUE(so->checkMove);
    EXPECT_FLOAT_EQ(o->position().z, -25);
    EXPECT_EQ(layerOf(o), "move");
    EXPECT_EQ(layerOf(o->child(0)), "move");
    // Moves the object as a drag would, with the depth still at -25. The reload must take the new
    // height into the order, 10 + 5 = 15, and leave the depth alone.
    o->setPosition({1, -1, -25});
    so->reloadOrder();
    EXPECT_FLOAT_EQ(o->position().z, -25) << "a reload while moving keeps the object in front";
    EXPECT_EQ(orderOf(o), 15);
    so->sortingLayer("Default");
    EXPECT_FALSE(so->checkMove);
    // Leaving the layer sets the depth from the current height of -1, not from the height of 2
    // where the move began.
    EXPECT_FLOAT_EQ(o->position().z, -1);
    EXPECT_EQ(layerOf(o), "Default");
}

TEST_F(SetOderTest, RubbishMovesOnlyItsDepthAndLeavingMoveDropsTheRubbishOffset) {
    GameObject* o = make("rac", 3, 1);
    auto* so = o->getComponent<SetOder>();
    so->sortingLayer("move");
    // For this tag the layer name is not passed on to the sprite; only the depth reacts to "move".
    EXPECT_EQ(layerOf(o), "Default");
    EXPECT_FLOAT_EQ(o->position().z, -25);
    so->sortingLayer("Default");
    // The depth comes back as the plain height 3, not the 2 this tag gets when it is first placed.
    EXPECT_FLOAT_EQ(o->position().z, 3);
}

}  // namespace
