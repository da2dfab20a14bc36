// Presses, clicks and drags reaching the interface: who gets what.
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "tests/platform/input/PointerLog.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using platform::test::pointerLog;
using Log = std::vector<std::string>;

namespace {

// On a 1280 x 720 screen: a 400 x 400 panel in the middle (x 440..840, y 160..560), a button
// in it (x 590..690, y 340..380) with an icon (x 600..620, y 350..370), and a scroll view on the
// left (x 0..200, y 260..460) whose list holds a button at its top (x 50..150, y 270..310).
const char* kLayout = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"},
                                     {"type": "PointerLog"}], "children": [
      {"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"},
                                        {"type": "Button"}], "children": [
        {"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                         "pivot": [0, 0.5], "anchoredPosition": [10, 0], "sizeDelta": [20, 20]},
                                        {"type": "Image"}]},
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "OK"}]}]}]},
    {"name": "List", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                     "pivot": [0, 0.5], "sizeDelta": [200, 200]},
                                    {"type": "Image"}, {"type": "ScrollRect", "content": "./List/Content"}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
                     "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 800]}], "children": [
       {"name": "Item", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                       "pivot": [0.5, 1], "anchoredPosition": [0, -10], "sizeDelta": [100, 40]},
                                      {"type": "Image"}, {"type": "Button"}]}]}]}]}]})";

struct PointerRoutingTest : test::UiFixture {
    int clicks = 0, itemClicks = 0;
    PointerRoutingTest() {
        // The layout names this type as a string, so it has to be registered before load() builds
        // the objects.
        engine.components().add<test::PointerLog>("PointerLog");
        // The log is global to the test program and may still hold entries of an earlier test.
        pointerLog.clear();
        load(kLayout);
        get<Button>("Canvas/Panel/Button")->addListener([this] { ++clicks; });
        get<Button>("Canvas/List/Content/Item")->addListener([this] { ++itemClicks; });
    }
};

TEST_F(PointerRoutingTest, ATapOnAButtonsChildClicksTheButtonAndNothingAbove) {
    // The icon has an image but no handler, so it is hit and the press climbs to the button, its
    // parent. The climb ends there, though the panel further up has handlers too.
    tap(610, 360);  // the icon
    EXPECT_EQ(clicks, 1);
    tap(680, 360);  // the label does not take the pointer: the button's own image is hit
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(pointerLog.empty()) << "the panel above never hears of it";
}

TEST_F(PointerRoutingTest, EventsGoToTheNearestObjectAboveThatTakesThem) {
    tap(460, 200);  // the panel's own image
    EXPECT_EQ(pointerLog, (Log{"Panel.down", "Panel.up", "Panel.click"}));
    pointerLog.clear();
    down(460, 200);
    frame();
    // 40 pixels is well beyond the drag threshold, so this one move brings both the begin and the
    // first drag.
    move(500, 200);
    frame();
    up(500, 200);
    frame();
    // The order matters here: the pointer-up comes before the end of the drag, so a handler still
    // counts as dragged while it hears of the release.
    EXPECT_EQ(pointerLog, (Log{"Panel.down", "Panel.begin", "Panel.drag", "Panel.up", "Panel.end"}))
        << "a dragged element that is also the pressed one gets its pointer-up but no click";
}

TEST_F(PointerRoutingTest, ClickOnlyWhenReleasedOverTheSameElement) {
    down(600, 360);
    frame();
    EXPECT_TRUE(get<Button>("Canvas/Panel/Button")->pressed());
    // This point lies in the panel (x 440..840, y 160..560) but left of and above the button, so
    // the release finds another handler than the press did.
    up(460, 200);  // over the panel
    frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(get<Button>("Canvas/Panel/Button")->pressed());
    EXPECT_EQ(pointerLog, Log{}) << "the panel did not get the press, so neither its release nor a click";
}

TEST_F(PointerRoutingTest, ADragOnAButtonInAScrollViewScrollsAndDoesNotClick) {
    // Content moves while the item stays its child, so the scroll offset can be read from the
    // content's anchoredPosition alone.
    auto* content = get<RectTransform>("Canvas/List/Content");
    auto* item = get<Button>("Canvas/List/Content/Item");
    // Inside the item (x 50..150, y 270..310), so both the button and the scroll view above it
    // could claim this pointer.
    down(100, 290);
    frame();
    EXPECT_TRUE(item->pressed());
    move(100, 285);  // within the threshold: still a press
    frame();
    EXPECT_TRUE(item->pressed());
    // Five moves of 20 pixels, to y 270, 250, 230, 210 and 190. The first is 20 pixels from the
    // press and only begins the drag; the other four move the list by 4 * 20 = 80. Screen y grows
    // downwards and anchoredPosition.y upwards, so a finger going up raises the value.
    for (int y = 270; y >= 190; y -= 20) {
        move(100, static_cast<float>(y));
        frame();
    }
    EXPECT_FALSE(item->pressed()) << "the drag took the pointer from the button";
    EXPECT_TRUE(get<ScrollRect>("Canvas/List")->dragging());
    EXPECT_NEAR(content->anchoredPosition.y, 80, 1e-3)
        << "the list follows from where the drag began (y 270)";
    up(100, 190);
    frame();
    EXPECT_EQ(itemClicks, 0);
    EXPECT_FALSE(get<ScrollRect>("Canvas/List")->dragging());

    // After the scroll the item lies 80 pixels higher, at y 190..230, and a press at y 290 would
    // miss it. The velocity is cleared as well, or what is left of the drag's speed could move the
    // list again before the press.
    content->anchoredPosition = {0, 0};
    get<ScrollRect>("Canvas/List")->velocity = {0, 0};
    frame();
    down(100, 290);
    frame();
    // 5 pixels on each axis is about 7.1 from the press, still under the threshold, so the button
    // keeps the pointer.
    move(105, 295);  // a wobbly tap
    frame();
    up(105, 295);
    frame();
    // The count covers the whole test: the drag before added nothing, this tap added one.
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(PointerRoutingTest, ASliderFollowsTheDragOnItsHandle) {
    Scene& s = *engine.scene();
    // The shared layout has no slider, so this test adds one under the canvas: 200 x 20 at the
    // bottom centre, x 540..740 and y 700..720.
    const nlohmann::json def = nlohmann::json::parse(R"({"name": "Volume", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "sizeDelta": [200, 20]}, {"type": "Image"}, {"type": "Slider"}], "children": [
        {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}, {"type": "Image"}]}]})");
    std::vector<std::string> errors;
    GameObject* volume = SceneSerializer::build(s, def, find("Canvas"), "t.json", errors);
    // Stops the test on a build error, since volume is dereferenced right after.
    ASSERT_TRUE(errors.empty());
    auto* slider = volume->getComponent<Slider>();
    std::vector<float> heard;
    slider->addListener([&](float v) { heard.push_back(v); });
    down(640, 710);  // on the handle in the middle (the slider spans x 540..740)
    frame();
    // The 2 pixels down have no effect on the value; only x counts for this slider.
    move(690, 712);
    frame();
    move(740, 712);
    frame();
    up(740, 712);
    frame();
    // The value is the pointer's share of the width: (640 - 540) / 200 = 0.5, then 150 / 200 =
    // 0.75 and 200 / 200 = 1. The press is reported without any movement, and the release adds no
    // fourth entry. These fractions are exact in a float, so comparing with == works.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.75f, 1.0f}));
}

TEST_F(PointerRoutingTest, LosingFocusMidDragEndsItWithoutAClick) {
    down(100, 290);
    frame();
    move(100, 250);
    frame();
    // Without a running drag the rest of the test would pass without proving anything, so it stops
    // here.
    ASSERT_TRUE(get<ScrollRect>("Canvas/List")->dragging());
    // Goes straight into the engine's queue of window input and takes effect in the next frame().
    // It stands for the case where the window loses focus and the release is not delivered.
    engine.pendingInput().push_back(WindowInput{WindowInput::Kind::FocusLost});
    frame();
    EXPECT_FALSE(get<ScrollRect>("Canvas/List")->dragging());
    // The pointer itself is let go, not just the drag; otherwise a later move would still count as
    // a held one.
    EXPECT_FALSE(input().pointerDown());
    up(100, 250);  // the lost release, if it ever comes, changes nothing
    frame();
    EXPECT_EQ(itemClicks, 0);
}

}  // namespace
