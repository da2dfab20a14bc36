/*
 * Checks how a selector text is turned into an object, an error message or a point on screen. Each
 * text is parsed, then resolved against the running "Test" scene; the tables compare the path of
 * the object found or the error, and the last test compares pixel positions. The expected paths
 * and numbers come from the layout in TestGame.cpp and change with it.
 */
#include <gtest/gtest.h>

#include "platform/headless/SelectorResolver.h"
#include "platform/scene/GameObject.h"
#include "tests/platform/headless/HeadlessFixture.h"

using namespace platform;

namespace {

struct SelectorTest : test::HeadlessTest {
    // A text that does not parse is recorded as a failure and gives an empty match, so the
    // remaining cases still run.
    SelectorMatch resolve(const char* text) {
        std::string error;
        auto s = Selector::parse(text, error);
        EXPECT_TRUE(s) << error;
        return s ? SelectorResolver(game.engine()).resolve(*s) : SelectorMatch{};
    }
    // Climbs from the match to the top and leaves out the object without a parent, so a top-level
    // object reads "/Canvas". A failed match comes back as "error: " and its message, which lets
    // one string comparison serve both tables.
    std::string pathOf(const char* text) {
        SelectorMatch m = resolve(text);
        if (!m.found()) return "error: " + m.error;
        std::string path;
        for (const GameObject* o = m.object; o && o->parent(); o = o->parent()) path = "/" + o->name() + path;
        return path;
    }
};

// Without a number the first match is taken, the same as #0. The comma inside [400,100] belongs to
// the value and does not start another field, and interactable=true matches a value the layout
// never sets.
TEST_F(SelectorTest, EachKindFindsItsObject) {
    const struct {
        const char* selector;
        const char* path;
    } cases[] = {
        {"name:Canvas/Send/Label", "/Canvas/Send/Label"},
        {"name:/Canvas/Hidden", "/Canvas/Hidden"},
        {"tag:odat", "/Plot 0"},
        {"tag:odat#1", "/Plot 1"},
        {"text:Send", "/Canvas/Send/Label"},
        {"button:btnSendClick", "/Canvas/Send"},
        {"button:btnTabClick(1)#1", "/Canvas/TabB"},
        {"type:ClickCounter[label=b]", "/Canvas/TabB"},
        {"type:Button[handler=btnTabClick(1),interactable=true]#0", "/Canvas/TabA"},
        {"type:Camera[orthographicSize=5]", "/Main Camera"},
        {"type:RectTransform[sizeDelta=[400,100]]", "/Canvas/Pad"},
    };
    for (const auto& c : cases) EXPECT_EQ(pathOf(c.selector), c.path) << c.selector;
}

TEST_F(SelectorTest, NothingFoundSaysWhatWasLookedFor) {
    const struct {
        const char* selector;
        const char* error;
    } cases[] = {
        {"name:Canvas/Nope", "error: no object at \"Canvas/Nope\" in scene \"Test\""},
        {"tag:odat#2", "error: 2 active objects match tag \"odat\", so there is no #2"},
        {"text:Secret", "error: no active object matches text:Secret"},
        {"button:btnTabClick(2)", "error: no active object matches button:btnTabClick(2)"},
        {"type:ClickCounter[label=c]", "error: no active object matches type:ClickCounter[label=c]"},
        {"type:Camera[noSuchField=1]", "error: no active object matches type:Camera[noSuchField=1]"},
    };
    for (const auto& c : cases) EXPECT_EQ(pathOf(c.selector), c.error) << c.selector;
}

TEST_F(SelectorTest, PointsAndObjectsGiveWhereAPointerTouches) {
    // 72 pixels a world unit: the camera shows 10 units over 720 pixels.
    const SelectorMatch world = resolve("3,2");
    EXPECT_NEAR(world.screen.x, 640 + 3 * 72, 0.01);
    EXPECT_NEAR(world.screen.y, 360 - 2 * 72, 0.01);
    const SelectorMatch plot = resolve("tag:odat#1");
    EXPECT_NEAR(plot.screen.x, world.screen.x, 0.01);
    EXPECT_NEAR(plot.screen.y, world.screen.y, 0.01);
    const SelectorMatch send = resolve("button:btnSendClick");
    EXPECT_TRUE(send.onScreen);
    EXPECT_NEAR(send.screen.x, 240, 0.01);
    EXPECT_NEAR(send.screen.y, 360, 0.01);
    // An inactive object can be found by name, so found() alone does not mean that it can be
    // touched.
    const SelectorMatch hidden = resolve("name:Canvas/Hidden");
    EXPECT_TRUE(hidden.found());
    EXPECT_FALSE(hidden.onScreen);
    const SelectorMatch screen = resolve("screen:12.5,7");
    EXPECT_EQ(screen.screen, (Vec2{12.5f, 7}));
}

}  // namespace
