/*
 * Checks where interface elements land, in canvas units, screen pixels and world units. Layouts
 * are loaded from JSON, anchors, scale, screen size or camera are changed, and the rectangles are
 * read back straight away with no frame run in between. Canvas rectangles count y upwards from the
 * bottom left while screen rectangles count it downwards from the top, so many expected values are
 * flipped versions of each other.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

struct LayoutTest : test::UiFixture {};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceAnElementInItsParent) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "E", "components": [{"type": "RectTransform"}]}]}]})");
    auto* rt = get<RectTransform>("Canvas/E");
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        RectF expected;
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {590, 310, 100, 100}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {10, 20, 50, 40}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        {"bar along the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1280, 80}},
        {"pivot at its right bottom",
         {.5f, .5f},
         {.5f, .5f},
         {1, 0},
         {0, 0},
         {100, 100},
         {540, 360, 100, 100}},
    };
    for (const auto& c : cases) {
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.sizeDelta;
        EXPECT_EQ(rt->canvasRect(), c.expected) << c.what;
        EXPECT_EQ(rt->size(), (Vec2{c.expected.w, c.expected.h})) << c.what;
        const RectF s = rt->screenRect();
        // The flip needs the height as well, since the stored corner changes from bottom to top:
        // the 40-high box at y 20 gets 720 - 20 - 40 = 660.
        EXPECT_EQ(s, (RectF{c.expected.x, 720 - c.expected.y - c.expected.h, c.expected.w, c.expected.h}))
            << c.what << ": y points down on screen";
    }
}

TEST_F(LayoutTest, NestedElementsFollowTheirParentAndItsScale) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
          {"name": "Inner", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "sizeDelta": [-20, -20]}], "children": [
            {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                               "pivot": [1, 1], "sizeDelta": [10, 10]}]}]},
          {"name": "Plain", "children": [
            {"name": "Full", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "sizeDelta": [0, 0]}]}]}]}]}]})");
    // Panel has the default 100 x 100 size at (590, 310). Inner is 20 smaller and centred in it,
    // so it starts at (600, 320); Corner hangs from Inner's top right at (680, 400), which puts it
    // at (670, 390).
    EXPECT_EQ(get<RectTransform>("Canvas/Panel/Inner")->canvasRect(), (RectF{600, 320, 80, 80}));
    EXPECT_EQ(get<RectTransform>("Canvas/Panel/Inner/Corner")->canvasRect(), (RectF{670, 390, 10, 10}));
    EXPECT_EQ(get<RectTransform>("Canvas/Panel/Plain/Full")->canvasRect(), (RectF{0, 0, 1280, 720}))
        << "children of an object without a RectTransform use the canvas rectangle";

    // Scaling works about Panel's pivot at (640, 360) and reaches its descendants: Inner's left
    // edge is 40 left of the pivot and moves to 80 left, 560, while its width doubles to 160.
    find("Canvas/Panel")->setLocalScale({2, 2, 1});
    EXPECT_EQ(get<RectTransform>("Canvas/Panel")->canvasRect(), (RectF{540, 260, 200, 200}))
        << "about its pivot";
    EXPECT_EQ(get<RectTransform>("Canvas/Panel/Inner")->canvasRect(), (RectF{560, 280, 160, 160}));
    EXPECT_EQ(get<RectTransform>("Canvas/Panel/Inner/Corner")->canvasRect(), (RectF{700, 420, 20, 20}));
    EXPECT_EQ(get<RectTransform>("Canvas/Panel/Inner")->size(), (Vec2{80, 80})) << "size is before scale";
}

TEST_F(LayoutTest, ScreenCanvasesKeepTheReferenceHeight) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Right", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                          "pivot": [1, 0], "sizeDelta": [100, 100]}]}]}]})");
    struct Case {
        int w, h;
        // The canvas height stays 720 and the width follows the screen's shape. At 2560 x 1440
        // each canvas unit covers 2 pixels, so the 100-wide box at 1180 appears 200 wide at 2360;
        // at 1600 x 720 the scale is 1 and the canvas itself gets wider.
        Vec2 size;
        RectF screen;
    } cases[] = {{1280, 720, {1280, 720}, {1180, 620, 100, 100}},
                 {2560, 1440, {1280, 720}, {2360, 1240, 200, 200}},
                 {1600, 720, {1600, 720}, {1500, 620, 100, 100}}};
    for (const auto& c : cases) {
        engine.setScreenSize(c.w, c.h);
        EXPECT_EQ(get<Canvas>("Canvas")->canvasSize(), c.size) << c.w;
        EXPECT_EQ(get<RectTransform>("Canvas/Right")->screenRect(), c.screen) << c.w;
    }
}

TEST_F(LayoutTest, WorldCanvasesSitAtTheirObjectThroughTheCamera) {
    load(std::string(R"({"objects": [)") + test::kCamera + R"(,
        {"name": "Label", "position": [2, 1, 0], "components": [
            {"type": "Canvas", "renderMode": "world", "unitsPerPixel": 0.01},
            {"type": "RectTransform", "sizeDelta": [200, 100]}], "children": [
          {"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                           "pivot": [0, 0], "sizeDelta": [50, 50]}]}]}]})");
    auto* icon = get<RectTransform>("Label/Icon");
    EXPECT_EQ(get<Canvas>("Label")->canvasSize(), (Vec2{200, 100}));
    EXPECT_EQ(icon->canvasRect(), (RectF{0, 0, 50, 50}));
    // The camera shows 100 pixels per unit, so (2, 1) falls at (840, 260) on screen. The canvas is
    // 200 x 0.01 = 2 units wide, again 200 pixels, and its left edge is at 740.
    EXPECT_EQ(get<RectTransform>("Label")->screenRect(), (RectF{740, 210, 200, 100}));
    EXPECT_EQ(icon->screenRect(), (RectF{740, 260, 50, 50}));
    // The label's bottom left corner is at (1, 0.5) in the world, and half of the 50-pixel icon
    // adds 0.25 each way.
    EXPECT_NEAR(icon->worldCenter().x, 1.25f, 1e-5);
    EXPECT_NEAR(icon->worldCenter().y, 0.75f, 1e-5);

    find("Label")->setLocalScale({2, 2, 1});  // as floating labels grow with the zoom
    // The label now spans 400 x 200 pixels about the same centre, so its bottom left is at (640,
    // 360) and the icon, grown to 100 pixels, begins 100 above that.
    EXPECT_EQ(icon->screenRect(), (RectF{640, 260, 100, 100}));
    find("Main Camera")->setActive(false);
    EXPECT_EQ(icon->screenRect(), RectF{}) << "no camera, nowhere on screen";
}

TEST_F(LayoutTest, ScreenCanvasElementsHaveAWorldCentreThroughTheCamera) {
    load(std::string(R"({"objects": [)") + test::kCamera + R"(,
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Coins", "components": [{"type": "RectTransform", "anchoredPosition": [100, 100]}]}]}]})");
    // 100 canvas units from the middle of the screen equal 100 pixels here, which the camera turns
    // into one world unit on each axis.
    const Vec2 w = get<RectTransform>("Canvas/Coins")->worldCenter();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 1, 1e-5);
}

}  // namespace
