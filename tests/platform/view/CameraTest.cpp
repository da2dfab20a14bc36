/*
 * Loads small scenes from JSON through the shared fixture and checks how the camera is chosen and
 * how it converts between world and screen. Camera::main picks the camera, then worldToScreen and
 * screenToWorld are checked as inverses of each other. Scene loading has to come first, because
 * the camera is looked up in the loaded scene.
 */
#include "platform/view/Camera.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

struct CameraTest : test::UiFixture {};

TEST_F(CameraTest, WorldAndScreenMeetWithYFlipped) {
    load(std::string(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "position": [2, 1, -10],
        "components": [{"type": "Camera", "orthographicSize": 3.6}]}]})"));
    Camera* cam = Camera::main(*engine.scene());
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 100);
    // Size 3.6 is half the view height, so 720 pixels cover 7.2 units: 100 per unit. World (3, 2)
    // lies one unit right of and above the camera, giving (640 + 100, 360 - 100).
    struct Case {
        Vec2 world, screen;
    } cases[] = {{{2, 1}, {640, 360}}, {{3, 2}, {740, 260}}, {{-4.4f, -2.6f}, {0, 720}}};
    for (const auto& c : cases) {
        const Vec2 s = cam->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.y;
        const Vec2 w = cam->screenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstActive) {
    Scene& s = load(R"({"objects": [
        {"name": "Other", "components": [{"type": "Camera"}]},
        {"name": "Tagged", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    EXPECT_EQ(&Camera::main(s)->gameObject(), find("Tagged"));
    find("Tagged")->setActive(false);
    EXPECT_EQ(&Camera::main(s)->gameObject(), find("Other"));
    // Disabling the component alone rules a camera out, even while its object stays active.
    find("Other")->getComponent<Camera>()->setEnabled(false);
    EXPECT_EQ(Camera::main(s), nullptr);
    EXPECT_EQ(Camera::main(engine.persistentScene()), nullptr) << "cameras belong to their own scene";
}

TEST_F(CameraTest, ZeroSizeFromASceneFileDoesNotDivideByZero) {
    load(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 0}]}]})");
    const Camera* cam = Camera::main(engine);
    ASSERT_NE(cam, nullptr);
    const Vec2 s = cam->worldToScreen({1, 1});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace
