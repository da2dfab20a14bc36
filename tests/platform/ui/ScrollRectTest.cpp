/*
 * Feeds pointer events straight to a scroll view, without the input system, and checks how its
 * content moves during a drag and in the frames after it. The drag handlers move the content,
 * while throwing, slowing down and springing back need frames to pass. A listener collects the
 * reported positions. With 600 units of content in a 200-unit view there are 400 to scroll, and
 * the normalized y runs from 1 at the top to 0 at the bottom.
 */
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// A 200 x 200 viewport in the middle of the screen (y 260..460 on screen) over a 600-high list
// whose top starts at the viewport's top.
struct ScrollRectTest : test::UiFixture {
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> heard;
    ScrollRectTest() {
        load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                                            {"type": "ScrollRect", "content": "./View/Content"}],
             "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
                 "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 600]}]}]}]}]})");
        view = get<ScrollRect>("Canvas/View");
        content = get<RectTransform>("Canvas/View/Content");
        view->addListener([this](Vec2 p) { heard.push_back(p); });
    }
    // x stays at the middle of the view, so these drags are purely vertical.
    PointerEventData at(float y) {
        PointerEventData e;
        e.position = {640, y};
        return e;
    }
    // Drags from y0 to y1 on screen in `steps` frames, then releases.
    void drag(float y0, float y1, int steps) {
        auto e = at(y0);
        view->onBeginDrag(e);
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start, so the last one is y1 itself: 450 to 350
            // in 5 steps visits 430, 410, 390, 370 and 350.
            e = at(y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps));
            view->onDrag(e);
            // A frame after each move gives the drag a duration, without which there would be no
            // speed to throw with.
            frame();
        }
        view->onEndDrag(e);
    }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndItsNormalizedPosition) {
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 1) << "top shown";
    auto e = at(400);
    view->onBeginDrag(e);
    e = at(300);  // up by 100 pixels: the list moves up, showing more of its lower part
    view->onDrag(e);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
    // 100 of the 400 hidden units have been passed, and 1 - 100 / 400 is 0.75.
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0.75f);
    e = at(250);
    view->onEndDrag(e);
    // Sent after the release on purpose: the pointer is 50 pixels further on, yet the content must
    // stay at 100.
    view->onDrag(e);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100) << "an ended drag moves nothing";
    // The listener is checked only once a frame has run.
    frame();
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back().y, 0.75f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheThrowAndSlowsDown) {
    drag(450, 350, 5);
    ASSERT_GT(view->velocity.y, 0) << "thrown upwards";
    // The huge starting step lets the first comparison pass, as there is no earlier step to
    // compare with.
    float lastY = content->anchoredPosition.y, lastStep = 1e9f;
    for (int i = 0; i < 10; ++i) {
        frame();
        const float step = content->anchoredPosition.y - lastY;
        EXPECT_GT(step, 0) << "keeps going, frame " << i;
        EXPECT_LT(step, lastStep) << "ever slower, frame " << i;
        lastY = content->anchoredPosition.y;
        lastStep = step;
    }
    // 300 frames are about five seconds, long enough for the throw to die out and for any
    // overshoot to be pulled back.
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_EQ(view->velocity.y, 0) << "comes to rest";
    EXPECT_NEAR(view->normalizedPosition().y, 0, 1e-3) << "thrown to the end, and back within it";
}

TEST_F(ScrollRectTest, PulledPastItsEndElasticSpringsBackAndClampedStops) {
    struct Case {
        const char* movement;
        float pulledBeyond;  // how far past the top the list shows during the pull (0 = stopped)
    } cases[] = {{"elastic", 1}, {"clamped", 0}};
    for (const auto& c : cases) {
        view->movementType = c.movement;
        // Content and velocity are reset so that the clamped case does not inherit movement from
        // the elastic one.
        content->anchoredPosition = {0, 0};
        view->velocity = {0, 0};
        auto e = at(300);
        view->onBeginDrag(e);
        e = at(400);  // down by 100 at the top already
        view->onDrag(e);
        // Pulling down makes the position negative, so the sign is turned to give the gap above
        // the list. A pull without resistance would give 100.
        const float during = -content->anchoredPosition.y;
        // The value serves as a flag: above zero asks for a gap between 0 and 100, zero for none.
        if (c.pulledBeyond > 0) {
            EXPECT_GT(during, 0) << c.movement;
            EXPECT_LT(during, 100) << c.movement << ": resists the pull";
        } else {
            EXPECT_EQ(during, 0) << c.movement;
        }
        view->onEndDrag(e);
        for (int i = 0; i < 120; ++i) frame();
        EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f) << c.movement;
        EXPECT_NEAR(view->normalizedPosition().y, 1, 1e-3) << c.movement;
    }
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSetAndNudgedWithAVelocity) {
    view->setNormalizedPosition({0, 0.5f});
    // Halfway through the 400 hidden units is 200.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0.5f);
    view->velocity = {0, 1000};  // as the list's arrow buttons do
    frame();
    // Only bounds are checked, because the exact step depends on how strongly the view slows in
    // that frame.
    EXPECT_GT(view->normalizedPosition().y, 0);
    EXPECT_LT(view->normalizedPosition().y, 0.5f) << "moving up shows the lower part";
    EXPECT_GT(view->velocity.y, 0);
    EXPECT_LT(view->velocity.y, 1000);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewStaysAtItsPivotSide) {
    content->sizeDelta = {0, 100};
    // With 100 units in a 200-unit view there is nothing to scroll, and the position reads 0
    // although the top is showing. The content's pivot is at its top, which is the side it returns
    // to after the drag.
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0);
    auto e = at(400);
    view->onBeginDrag(e);
    e = at(300);
    view->onDrag(e);
    view->onEndDrag(e);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f) << "springs back to the top";
}

}  // namespace
