// Floating texts, one-shot effects, reward flights and the start-up cover.
#include <gtest/gtest.h>

#include "game/core/GemFly.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/view/SpriteRenderer.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

struct Feedback : ::testing::Test {
    PlayGame play{Profile::AfterTutorial};
    GameManagerControll& gm = play.gm();
    platform::Scene& scene = *play.game.scene();

    // A warehouse building that bounces when goods arrive.
    platform::Animator* warehouse(platform::Vec3 at) {
        platform::GameObject* o = scene.createObject("Warehouse");
        // The object is kept inactive until its animator has a controller, so the animator never
        // becomes active without one.
        o->setActive(false);
        o->setPosition(at);
        auto* anim = o->addComponent<platform::Animator>();
        anim->controller = "building_addsp";
        o->setActive(true);
        // The manager needs both: the position that goods fly to, and the animator that bounces
        // when they arrive.
        gm.posKho = o;
        gm.animNhakho = anim;
        return anim;
    }

    std::vector<platform::GameObject*> copiesOf(const std::string& name) const {
        std::vector<platform::GameObject*> out;
        // Only direct children of the scene root are looked at, so a copy placed under another
        // object isn't counted.
        for (int i = 0; i < scene.root().childCount(); ++i)
            if (scene.root().child(i)->name() == name + "(Clone)") out.push_back(scene.root().child(i));
        return out;
    }
};

TEST_F(Feedback, FloatingTextShowsForTwoSeconds) {
    gm.showObjText({1, 2}, "Not enough gold", false);
    EXPECT_EQ(shownFloatingTexts(scene), (std::vector<std::string>{"Not enough gold"}));
    // The text is still there at 1.9 seconds and gone at 2.1, which brackets its two-second life.
    play.game.wait(1.9);
    EXPECT_EQ(copiesOf("objText").size(), 1u);
    play.game.wait(0.2);
    EXPECT_TRUE(copiesOf("objText").empty());
}

TEST_F(Feedback, FloatingTextOverDialogsGoesOnTopOfTheScreen) {
    gm.showObjText({0, 4}, "Please complete the tutorial", true);
    const platform::Canvas* canvas = copiesOf("objText").at(0)->child(0)->getComponent<platform::Canvas>();
    EXPECT_EQ(canvas->sortingLayer, "Canvas");
    EXPECT_FALSE(canvas->isWorldSpace()) << "world canvases always draw under the screen's dialogs";
}

TEST_F(Feedback, RewardAmountShowsItsCurrencyIcon) {
    gm.showObjAddCGD({0, 0}, 25, "gem", false);
    // The icon sits two levels down in the copy, and the amount is a child of the icon.
    platform::GameObject* icon = copiesOf("objAddCGD").at(0)->child(0)->child(0);
    EXPECT_EQ(icon->getComponent<platform::Image>()->sprite, "ui/icon_gem");
    EXPECT_EQ(icon->child(0)->getComponent<platform::Text>()->text, "+ 25");
}

TEST_F(Feedback, EffectsGoAfterOneAndAHalfSeconds) {
    gm.playEff(1, {2, 3, 0});
    ASSERT_EQ(copiesOf("effBurst").size(), 1u);
    // Checks at 1.45 and 1.55 seconds bracket the limit of one and a half.
    play.game.wait(1.45);
    EXPECT_EQ(copiesOf("effBurst").size(), 1u);
    play.game.wait(0.1);
    EXPECT_TRUE(copiesOf("effBurst").empty()) << "sooner than the effect's own 2 s";
    // Indices past either end of the effect list must be ignored; the test only needs these two
    // calls to return.
    gm.playEff(9, {0, 0, 0});  // no such effect
    gm.playEff(-1, {0, 0, 0});
}

TEST_F(Feedback, RewardFlightWaitsThenSpeedsUpAndLandsWithoutTheWarehouseBounce) {
    warehouse({4, 4, 0});
    // The target is the coin counter and not the warehouse, so the landing must leave the
    // warehouse still.
    gm.sinhvatphamnhan({0, 0, 0}, "items/egg", gm.posCoin.get());
    platform::GameObject* group = copiesOf("objThuhoach").at(0);
    platform::GameObject* flight = group->child(0);
    // The copied group holds three flights, and a plain reward uses only the first.
    EXPECT_FALSE(group->child(1)->activeSelf());
    EXPECT_FALSE(group->child(2)->activeSelf());
    EXPECT_EQ(flight->child(0)->getComponent<platform::SpriteRenderer>()->sprite, "items/egg");
    GemFly* fly = flight->getComponent<GemFly>();
    EXPECT_TRUE(fly->checkVP);
    // The position is copied before any time passes, to show that the icon hasn't moved during the
    // delay.
    const platform::Vec3 start = fly->objGem->position();
    play.game.wait(0.45);
    EXPECT_EQ(fly->objGem->position(), start) << "still for the first 0.5 s";
    const float speed = fly->speed;
    play.game.wait(0.45);
    // Two steps of 3 fall between the checks at 0.45 and 0.9 seconds, which makes 6.
    EXPECT_FLOAT_EQ(fly->speed, speed + 6) << "3 more every 0.2 s";
    platform::Ref<platform::GameObject> landing(flight);
    play.game.wait(3);
    EXPECT_FALSE(landing) << "the flight ended at the coin counter";
    EXPECT_EQ(gm.animNhakho->currentState(), "idle");
}

TEST_F(Feedback, HarvestFlightBouncesTheWarehouseOnArrival) {
    warehouse({4, 4, 0});
    // The group is copied directly here, without sinhvatphamnhan, so the flight keeps its default
    // of going to the warehouse.
    platform::GameObject* group = scene.instantiate(*gm.objThuhoach, {0, 0, 0});
    group->child(1)->setActive(false);
    group->child(2)->setActive(false);
    platform::Ref<platform::GameObject> flight(group->child(0));
    // Stops as soon as the flight is destroyed, with 240 frames as the upper limit so that a stuck
    // flight fails the test and doesn't hang it.
    for (int i = 0; i < 240 && flight; ++i) play.game.frames(1);
    EXPECT_FALSE(flight);
    play.game.frames(1);  // the warehouse's animator takes the trigger on its next update
    EXPECT_EQ(gm.animNhakho->currentState(), "addsp");
}

TEST_F(Feedback, ExperienceIconGoesAboveTheInterfaceNearTheEnd) {
    platform::GameObject* group = scene.instantiate(*gm.objThuhoach, {-6, -3, 0});
    // Turns false once the flight is destroyed, which ends the loop below before the icon is read
    // again.
    const platform::Ref<GemFly> fly(group->child(1)->getComponent<GemFly>());
    fly->numberPointsGem = 10;
    play.game.frames(1);
    auto* sprite = fly->objGem->getComponent<platform::SpriteRenderer>();
    bool layered = false, shrinking = false;
    for (int i = 0; i < 600 && fly; ++i) {
        // Overwritten on every frame spent at point 5, so the value from the last such frame
        // counts. This allows the layer to change a little after the point is reached.
        if (fly->indexArrayGem == 5) layered = sprite->sortingLayer == "Canvas" && sprite->sortingOrder == 17;
        if (fly->indexArrayGem == 4) {
            EXPECT_NE(sprite->sortingLayer, "Canvas") << "not yet at point 4";
        }
        // Once set this stays set, so a single frame with the scale below 1 is enough.
        if (fly->scale < 1) shrinking = true;
        play.game.frames(1);
    }
    EXPECT_TRUE(layered);
    EXPECT_TRUE(shrinking);
}

TEST_F(Feedback, CoverHidesTheFarmForTheFirstMoment) {
    // A second game is started here because the cover must be seen before any time has passed.
    PlayGame fresh;
    ASSERT_TRUE(fresh.gm().panelBongdem);
    EXPECT_TRUE(fresh.gm().panelBongdem->activeInHierarchy());
    fresh.game.wait(1.1);
    EXPECT_FALSE(fresh.gm().panelBongdem);
}

}  // namespace
}  // namespace game::test
