// What counts as the interface under a point.
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Screen canvases "Top" (order 5) and "Base" (order 0) and a world canvas "Sign" at the origin
// (x 590..690, y 310..410 on screen), over a camera with 100 pixels per unit.
const char* kHitLayout = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 3.6}]},
  {"name": "Sign", "components": [{"type": "Canvas", "renderMode": "world", "sortingLayer": "Canvas", "sortingOrder": 99},
                                  {"type": "RectTransform", "sizeDelta": [100, 100]}], "children": [
    {"name": "Board", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [0, 0]}, {"type": "Image"}]}]},
  {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
    {"name": "Popup", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                                      "pivot": [0, 1], "sizeDelta": [300, 300]}, {"type": "Image"}]}]},
  {"name": "Base", "components": [{"type": "Canvas"}], "children": [
    {"name": "Under", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                                      "pivot": [0, 1], "sizeDelta": [400, 400]}, {"type": "Image"}]},
    {"name": "Caption", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                        "pivot": [1, 0], "sizeDelta": [100, 100]}, {"type": "Text", "text": "x"}]},
    {"name": "Centre", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image"}]},
    {"name": "Ghost", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                      "pivot": [1, 1], "sizeDelta": [100, 100]}, {"type": "CanvasGroup", "alpha": 0},
                                     {"type": "Image"}]},
    {"name": "Through", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                        "pivot": [1, 1], "sizeDelta": [100, 100], "anchoredPosition": [0, -200]},
                                       {"type": "CanvasGroup", "blocksRaycasts": false}, {"type": "Image"}]},
    {"name": "Window", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                       "pivot": [0, 0], "sizeDelta": [100, 100]}, {"type": "Image"},
                                      {"type": "ScrollRect", "content": "./Window/Long"}], "children": [
      {"name": "Long", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                       "pivot": [0, 0], "sizeDelta": [400, 50]}, {"type": "Image"}]}]}]}]})";

// The layout is loaded in the constructor, and gtest builds a new fixture for each test, so hiding
// a panel or changing a flag in one test does not reach the next.
struct HitTestTest : test::UiFixture {
    HitTestTest() { load(kHitLayout); }
    // Takes screen pixels, with y down from the top. No hit gives "", which the tables use for
    // "nothing there".
    std::string hitName(float x, float y) {
        GameObject* o = input().uiHit({x, y});
        return o ? o->name() : "";
    }
};

// The points are picked from the rectangles in the layout. (600, 320) is inside Sign but outside
// Centre, which covers x 620 to 660 and y 340 to 380; (640, 360) is inside both. Window is 100
// wide and its child Long 400, so x 50 is visible and x 150 is cut off. Ghost covers y 0 to 100 at
// the right edge and Through y 200 to 300.
TEST_F(HitTestTest, TheTopmostRaycastTargetIsHit) {
    struct Case {
        float x, y;
        const char* expected;
        const char* why;
    } cases[] = {
        {100, 100, "Popup", "a screen canvas of higher order is on top"},
        {350, 350, "Under", "outside the popup"},
        {640, 360, "Centre", "screen canvases are above world-space ones whatever their layer"},
        {600, 320, "Board", "the world-space canvas, through the camera"},
        {1230, 670, "", "texts do not take the pointer by default"},
        {1230, 50, "", "a fully faded group takes no pointer"},
        {1230, 250, "", "a group that lets the pointer through"},
        {50, 690, "Long", "inside the scroll viewport"},
        {150, 690, "", "the part of the list the viewport cuts off"},
        {800, 600, "", "nothing there"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitName(c.x, c.y), c.expected) << c.why;
        // Compares the first character with zero, so an empty expected name means that the point
        // must not count as over the interface. Both queries have to agree on every point.
        EXPECT_EQ(input().isScreenPointOverUI({c.x, c.y}), *c.expected != 0) << c.why;
    }
}

TEST_F(HitTestTest, ThePointerIsOverTheInterfaceWhereverItLastWas) {
    EXPECT_FALSE(input().isPointerOverUI()) << "no pointer yet";
    move(100, 100);  // hovering mouse
    frame();
    EXPECT_TRUE(input().isPointerOverUI());
    // A press on an empty spot moves the pointer there, so the answer turns false although the
    // last hover was over Popup.
    down(800, 600);
    frame();
    EXPECT_FALSE(input().isPointerOverUI());
    // The pointer is still pressed here. (350, 350) is outside the 300-pixel Popup but within the
    // 400-pixel Under.
    move(350, 350);
    frame();
    EXPECT_TRUE(input().isPointerOverUI());
}

TEST_F(HitTestTest, ChangesShowInTheSameFrame) {
    EXPECT_EQ(hitName(100, 100), "Popup");
    // No frame runs between this and the next check, so the hit test has to look at the object's
    // present state and not only at a list gathered earlier.
    find("Top/Popup")->setActive(false);
    EXPECT_EQ(hitName(100, 100), "Under") << "a hidden element is not hit even from this frame's list";
    // Unlike the hiding above, this change is checked after a frame. The point (1230, 250) is in
    // the middle of Through, which until now let the pointer pass.
    get<CanvasGroup>("Base/Through")->blocksRaycasts = true;
    frame();
    EXPECT_EQ(hitName(1230, 250), "Through");
}

// Shows `panel` in its update and asks what is under (100, 100) in its lateUpdate.
class Opener : public Component {
public:
    const char* typeName() const override { return "Opener"; }
    // Not owned. While it is null, update changes nothing, which gives the test a frame to compare
    // with.
    GameObject* panel = nullptr;
    std::string seen;

protected:
    // Opening in update and asking in lateUpdate puts the change and the question into one frame,
    // in that order; done in a single method, they would not show whether a later step sees the
    // panel.
    void update() override {
        if (panel) panel->setActive(true);
    }
    void lateUpdate() override {
        // Used without a null check, so the scene must have an input system. The name is copied at
        // once, and the test reads it after the frame without holding on to the object.
        GameObject* hit = InputSystem::of(scene())->uiHit({100, 100});
        seen = hit ? hit->name() : "";
    }
};

TEST_F(HitTestTest, APanelOpenedInTheFrameIsSeenByLaterHitTests) {
    // With Popup hidden, (100, 100) falls on Under, which reaches from the top left corner to
    // (400, 400).
    find("Top/Popup")->setActive(false);
    auto* opener = find("Base")->addComponent<Opener>();
    frame();
    EXPECT_EQ(opener->seen, "Under");
    opener->panel = find("Top/Popup");
    down(100, 100);  // the press itself finds what was there before the update
    frame();
    // The press made the input system look under this point earlier in the frame, while Popup was
    // still hidden. An answer kept from then would give "Under" again.
    EXPECT_EQ(opener->seen, "Popup");
}

}  // namespace
