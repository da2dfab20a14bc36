// The background pieces in a scene of their own: a parallax layer moving with the camera over
// physics steps, and a picture scaled to the camera's view.
#include <gtest/gtest.h>

#include <memory>

#include "game/map/BgrScaler.h"
#include "game/map/MoveBgr.h"
#include "platform/scene/Engine.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace game {
namespace {

// The engine is declared before the scene because the scene is built on it and, as members are
// destroyed in reverse order, must go first.
struct BackgroundTest : ::testing::Test {
    platform::Engine engine;
    std::unique_ptr<platform::Scene> scene = std::make_unique<platform::Scene>(engine, "Test");
    platform::GameObject* camera = nullptr;

    void SetUp() override {
        camera = scene->createObject("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<platform::Camera>()->orthographicSize = 5;
        camera->setPosition({0, 0, -10});
    }
    void step() { scene->tick(20000); }
};

TEST_F(BackgroundTest, HalfParallaxLayerMovesAtHalfSpeedAcrossAndNotUpOrDown) {
    platform::GameObject* layer = scene->createObject("Hills");
    layer->setPosition({0, 13, 4});
    layer->addComponent<MoveBgr>()->parallaxEff = 0.5f;
    // A step with the camera still at 0 comes first, so the layer has its starting point. The
    // camera then moves 6 across, and at half parallax the layer follows by 6 * 0.5 = 3.
    step();
    camera->setPosition({6, -3, -10});
    step();
    EXPECT_FLOAT_EQ(layer->position().x, 3);
    EXPECT_FLOAT_EQ(layer->position().y, 13);
    EXPECT_FLOAT_EQ(layer->position().z, 4) << "the depth is kept";
}

TEST_F(BackgroundTest, FillScaleOnAFullHdScreen) {
    engine.setScreenSize(1920, 1080);
    platform::GameObject* sky = scene->createObject("Sky");
    sky->setLocalScale({1, 1, 7});
    sky->addComponent<platform::SpriteRenderer>()->size = {20, 10};
    sky->addComponent<BgrScaler>();
    step();
    // With size 5 the view is 10 high and 10 * 1920 / 1080 = 17.78 wide. The picture is 20 by 10,
    // so it needs 17.78 / 20 = 0.8889 across and 10 / 10 = 1 upwards.
    EXPECT_NEAR(sky->localScale().x, 0.8889f, 1e-3);
    EXPECT_NEAR(sky->localScale().y, 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(sky->localScale().z, 7);
}

}  // namespace
}  // namespace game
