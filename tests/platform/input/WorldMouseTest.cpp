// Presses that miss the interface reach world objects through the scene's WorldPointQuery.
#include "tests/platform/input/PointerLog.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using platform::test::pointerLog;
using Log = std::vector<std::string>;

namespace {

// 100 pixels per unit with the camera at the origin: world (x, y) is screen (640 + 100x, 360 - 100y).
const char* kWorldLayout = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 3.6}]},
  {"name": "Plot", "components": [{"type": "MouseLog"}, {"type": "SpriteRenderer", "sprite": "plot", "sortingOrder": 4}]},
  {"name": "House", "components": [{"type": "MouseLog"}], "children": [
    {"name": "Roof", "components": [{"type": "SpriteRenderer", "sprite": "roof", "sortingOrder": 6}]}]},
  {"name": "Cell", "components": [{"type": "MouseLog"}]},
  {"name": "Near", "position": [3, 0, 1], "components": [{"type": "MouseLog"}, {"type": "SpriteRenderer", "sprite": "a"}]},
  {"name": "Far", "position": [3, 0, 2], "components": [{"type": "MouseLog"}, {"type": "SpriteRenderer", "sprite": "b"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                   "pivot": [0.5, 1], "sizeDelta": [0, 100]}, {"type": "Image"}]}]}]})";

// A fixture with overlapping world objects and one interface bar. The camera's orthographicSize of
// 3.6 is half the visible height, so 720 pixels show 7.2 units, which gives the 100 pixels per
// unit used below.
struct WorldMouseTest : test::UiFixture {
    test::FakeWorld* world = nullptr;
    WorldMouseTest() {
        // Needed before load(), which creates the layout's MouseLog components by this name.
        engine.components().add<test::MouseLog>("MouseLog");
        pointerLog.clear();
        load(kWorldLayout);
        world = engine.scene()->addSystem(std::make_unique<test::FakeWorld>());
        // Filled after load(), as find() needs the objects to exist. The order works against the
        // expected winners: Cell lies under all the others and comes first, and Far comes before
        // Near. Taking the first object found would therefore fail the cases below.
        world->boxes = {{find("Cell"), -5, -5, 10, 10},
                        {find("Plot"), -1, -1, 2, 2},
                        {find("House"), 0, 0, 2, 2},
                        {find("Far"), 2.5f, -0.5f, 1, 1},
                        {find("Near"), 2.5f, -0.5f, 1, 1}};
    }
};

TEST_F(WorldMouseTest, TheTopmostObjectUnderThePressGetsTheMouseCalls) {
    // At (0.5, 0.5) Cell, Plot and House all match, at (-0.5, -0.5) Cell and Plot, at (3, 0) Cell,
    // Far and Near. Each row thus settles one rule of the ranking.
    struct Case {
        Vec2 world;
        const char* expected;
        const char* why;
    } cases[] = {
        {{0.5f, 0.5f}, "House", "a child's sprite counts for its object, and order 6 is above 4"},
        {{-0.5f, -0.5f}, "Plot", "a sprite is above an object without any"},
        {{4, 4}, "Cell", "alone there"},
        {{3, 0}, "Near", "same order: the nearer depth is on top"},
    };
    for (const auto& c : cases) {
        pointerLog.clear();
        // Screen y runs down and world y up, hence the minus: world (0.5, 0.5) becomes pixel (690,
        // 310).
        tap(640 + 100 * c.world.x, 360 - 100 * c.world.y);
        const std::string name = c.expected;
        EXPECT_EQ(pointerLog, (Log{name + ".mousedown", name + ".mouseup", name + ".mousebutton"})) << c.why;
    }
}

TEST_F(WorldMouseTest, DragEveryHeldFrameAndUpToThePressedObjectWherever) {
    // World (-0.5, -0.5), where Plot lies above Cell.
    down(590, 410);  // the plot
    frame();
    // The pointer rests here, yet this frame logs the first of the two drags: a held button is
    // enough, movement is not required.
    frame();
    // World (3.6, -2.9), which only Cell's box holds. Cell still hears nothing, as the calls stay
    // with the object that took the press.
    move(1000, 650);  // off the plot, over the cell
    frame();
    up(1000, 650);
    frame();
    EXPECT_EQ(pointerLog, (Log{"Plot.mousedown", "Plot.mousedrag", "Plot.mousedrag", "Plot.mouseup"}))
        << "no drag on the press frame; no up-as-button away from it";
}

TEST_F(WorldMouseTest, PressesOnTheInterfaceOrByASecondFingerLeaveTheWorldAlone) {
    // World (-0.5, 3.1) is inside Cell's box, so only the bar keeps this tap from it. The bar has
    // an image and no handler: being hit is enough to block the world.
    tap(590, 50);      // the bar across the top covers the world there
    down(590, 50, 1);  // a first finger on the interface...
    frame();
    // The same spot over Cell, free of interface; what keeps it silent is that another finger is
    // already down.
    down(1000, 650, 2);  // ...and a second one on the world
    frame();
    up(1000, 650, 2);
    up(590, 50, 1);
    frame();
    EXPECT_EQ(pointerLog, Log{});
}

TEST_F(WorldMouseTest, AnObjectDestroyedWhileHeldGetsNothingMore) {
    down(590, 410);
    frame();
    // The expected log shows one more drag after this call: the object still takes part in the
    // next frame and is gone from the one after.
    engine.scene()->destroy(find("Plot"));
    frame();
    frame();
    // Cell is now the topmost object here, but it did not get the press and so gets no release
    // either.
    up(590, 410);
    frame();
    EXPECT_EQ(pointerLog, (Log{"Plot.mousedown", "Plot.mousedrag"}));
}

}  // namespace
