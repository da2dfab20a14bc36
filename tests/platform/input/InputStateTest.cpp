// The pointer, pinch, wheel and back-key state that game code reads, and which scene routes.
#include "platform/ui/Button.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// The scene holds a camera and no interface, so what the tests read comes from the raw pointer,
// wheel and key events.
struct InputStateTest : test::UiFixture {
    InputStateTest() { load(std::string(R"({"objects": [)") + test::kCamera + "]}"); }
};

TEST_F(InputStateTest, TheFirstPointerIsReportedFrameByFrame) {
    down(740, 260);
    frame();
    EXPECT_TRUE(input().pointerDown());
    EXPECT_TRUE(input().pressedThisFrame());
    // The camera shows 100 pixels a unit around (640, 360): 100 right and 100 up of the centre is
    // (1, 1).
    EXPECT_EQ(input().pointerWorldPosition(), (Vec2{1, 1}));
    // The last argument is the finger and is 0 when left out. A second finger adds to touchCount
    // but does not count as a new press.
    down(100, 100, 1);
    frame();
    EXPECT_FALSE(input().pressedThisFrame());
    EXPECT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().touchPosition(1), (Vec2{100, 100}));
    up(740, 260);
    frame();
    EXPECT_TRUE(input().releasedThisFrame());
    EXPECT_FALSE(input().pointerDown()) << "the second finger does not become the first";
    // All three events arrive before one frame. The press and the release of the first finger must
    // both be reported, with the position of the later one.
    up(100, 100, 1);
    down(10, 10);
    up(20, 20);
    frame();
    EXPECT_TRUE(input().pressedThisFrame() && input().releasedThisFrame()) << "a tap within one frame";
    EXPECT_EQ(input().pointerPosition(), (Vec2{20, 20}));
}

TEST_F(InputStateTest, PinchComparesTheFingersDistanceWithTheLastFrame) {
    down(500, 360, 0);
    down(600, 360, 1);
    frame();
    EXPECT_FLOAT_EQ(input().pinchRatio(), 1);
    move(400, 360, 0);
    move(700, 360, 1);
    frame();
    // The fingers go from 100 to 300 pixels apart, a ratio of 3, and the centre is halfway between
    // 400 and 700. With no earlier distance, the first frame gives 1.
    EXPECT_FLOAT_EQ(input().pinchRatio(), 3);
    EXPECT_EQ(input().pinchCenter(), (Vec2{550, 360}));
    frame();
    EXPECT_FLOAT_EQ(input().pinchRatio(), 1) << "no move, no pinch";
}

TEST_F(InputStateTest, WheelAndBackKeyLastTheirFrame) {
    engine.pendingInput().push_back(WheelInput{1, 10, 20});
    engine.pendingInput().push_back(WheelInput{2, 30, 40});
    engine.pendingInput().push_back(BackKeyInput{true});
    frame();
    // Wheel steps within a frame add up, 1 + 2, while the position is that of the last one.
    EXPECT_FLOAT_EQ(input().wheelDelta(), 3);
    EXPECT_EQ(input().wheelPosition(), (Vec2{30, 40}));
    EXPECT_TRUE(input().backKeyPressedThisFrame());
    frame();
    EXPECT_FLOAT_EQ(input().wheelDelta(), 0);
    // Held lasts until the release event arrives; pressed is true for the first frame alone.
    EXPECT_TRUE(input().backKeyHeld());
    EXPECT_FALSE(input().backKeyPressedThisFrame());
    engine.pendingInput().push_back(BackKeyInput{false});
    frame();
    EXPECT_FALSE(input().backKeyHeld());
}

TEST_F(InputStateTest, OnlyTheCurrentSceneRoutesButPersistentInterfaceIsHit) {
    std::vector<std::string> errors;
    // Build problems are collected in errors, so the list is checked before the overlay is used.
    GameObject* overlay =
        SceneSerializer::build(engine.persistentScene(), nlohmann::json::parse(R"({"name": "Overlay",
        "components": [{"type": "Canvas", "sortingOrder": 10}], "children": [{"name": "Close", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})"),
                               nullptr, "t.json", errors);
    ASSERT_TRUE(errors.empty());
    int clicks = 0;
    // The listener refers to a local variable, so no tap may be sent once the test has ended.
    overlay->find("Close")->getComponent<Button>()->addListener([&] { ++clicks; });
    tap(640, 360);
    EXPECT_EQ(clicks, 1) << "once, though both scenes have an input system";
    InputSystem* persistent = InputSystem::of(engine.persistentScene());
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->pointerPosition(), (Vec2{640, 360})) << "every scene's system keeps the state";
}

}  // namespace
