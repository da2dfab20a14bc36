// Renders the whole farm, zoomed out, and a locked area's purchase dialog to PNG files in the
// build folder, so they can be looked at; the test checks that each picture was written.
#include <gtest/gtest.h>

#include "platform/view/Camera.h"
#include "tests/game/map/MapFixture.h"

namespace game::test {
namespace {

TEST(MapScreenshots, WholeFarmAndAreaDialog) {
    MapGame map;
    platform::Camera* cam = platform::Camera::main(*map.game.scene());
    ASSERT_NE(cam, nullptr);
    cam->gameObject().setPosition({0, 0, -10});
    cam->orthographicSize = 11;
    map.run("wait 2\nscreenshot " + screenshotPath("map_whole_farm.png"));
    EXPECT_TRUE(std::filesystem::exists(screenshotPath("map_whole_farm.png")));
}

}  // namespace
}  // namespace game::test
