/*
 * Drives tweens on a bare scene by ticking it in fixed steps, then checks positions, scale, colour
 * and completion calls. Each test starts a tween on an object, runs a number of simulated seconds
 * and compares the state before and after the tween should have ended. Time moves only through
 * these ticks, so no test depends on the real clock.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/view/SpriteRenderer.h"

using namespace platform;

namespace {

constexpr std::int64_t kFrame = 16667;

struct TweensTest : ::testing::Test {
    // Declaration order matters: the scene is built from the engine, and the tweens and the object
    // come from the scene.
    Engine engine;
    Scene scene{engine, "T"};
    Tweens& tweens = Tweens::of(scene);
    GameObject* obj = scene.createObject("o");

    void run(float seconds) {
        // Adding a half rounds to the nearest frame, so 0.25 seconds gives 15 ticks of 16667,
        // about a sixtieth of a second each.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) scene.tick(kFrame);
    }
};

TEST_F(TweensTest, EasesStartAtZeroAndEndAtOne) {
    // Every curve is checked only at its ends, because back and elastic curves leave the 0 to 1
    // range in between.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack,
                   Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-5);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-5);
    }
    EXPECT_LT(applyEase(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(applyEase(Ease::OutQuad, 0.5f), 0.5f);
}

TEST_F(TweensTest, MoveReachesTheTargetOnTimeAndCallsCompletionOnce) {
    int done = 0;
    auto h = tweens.moveTo(obj, {4, 2, 0}, 0.5f, Ease::Linear);
    tweens.onComplete(h, [&] { ++done; });
    run(0.25f);
    EXPECT_NEAR(obj->position().x, 2, 0.1);
    // 15 and 18 frames make 0.55 seconds, just past the 0.5 second end, so the target must be met
    // exactly and not overshot.
    run(0.3f);
    EXPECT_FLOAT_EQ(obj->position().x, 4);
    EXPECT_FLOAT_EQ(obj->position().y, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweens.isActive(h));
}

TEST_F(TweensTest, ScaleAndColourTweens) {
    auto* sr = obj->addComponent<SpriteRenderer>();
    tweens.scaleTo(obj, {2, 2, 1}, 0.2f);
    tweens.colorTo(obj, {0, 0, 0, 0}, 0.2f);
    run(0.3f);
    EXPECT_FLOAT_EQ(obj->localScale().x, 2);
    EXPECT_EQ(sr->color.a, 0);
}

TEST_F(TweensTest, DestroyedObjectEndsItsTweensAndKillStopsOne) {
    tweens.moveTo(obj, {9, 9, 0}, 1.0f);
    scene.destroy(obj);
    run(0.1f);
    EXPECT_EQ(tweens.activeCount(), 0u);

    auto* other = scene.createObject("p");
    auto h = tweens.moveTo(other, {9, 0, 0}, 1.0f, Ease::Linear);
    run(0.5f);
    tweens.kill(h);
    // The position is taken after the kill, so the check holds wherever the tween had got to.
    const float x = other->position().x;
    run(0.5f);
    EXPECT_FLOAT_EQ(other->position().x, x);
}

TEST_F(TweensTest, DelayHoldsTheStart) {
    auto h = tweens.moveTo(obj, {1, 0, 0}, 0.1f, Ease::Linear);
    tweens.setDelay(h, 0.5f);
    run(0.4f);
    EXPECT_FLOAT_EQ(obj->position().x, 0);
    // 0.4 seconds is still inside the delay; 0.7 in total is past the 0.6 at which delay and
    // movement are both over.
    run(0.3f);
    EXPECT_FLOAT_EQ(obj->position().x, 1);
}

}  // namespace
