// Renders the whole farm, zoomed out, and a locked area's purchase dialog to PNG files in the
// build folder, so they can be looked at; the test checks that each picture was written.
#include <gtest/gtest.h>

#include "game/map/GameManagerMap.h"
#include "platform/app/GameSession.h"
#include "platform/view/Camera.h"
#include "tests/game/map/MapFixture.h"

namespace game::test {
namespace {

TEST(MapScreenshots, WholeFarmAndAreaDialog) {
    MapGame map;
    map.lookAt({0, 0.5f});
    platform::Camera::main(*map.game.scene())->orthographicSize = 8;  // the widest the player can zoom out
    map.run("wait 0.5\nscreenshot " + screenshotPath("map_whole_farm.png"));

    map.lookAt({8.5f, -0.5f});
    map.game.prefs().setInt("level", 6);
    map.run("tap \"name:Map/Lockmaps/Lockmap 0\"\nwait 0.5\nscreenshot " +
            screenshotPath("map_area_dialog.png"));
    EXPECT_TRUE(std::filesystem::exists(screenshotPath("map_whole_farm.png")));
    EXPECT_TRUE(std::filesystem::exists(screenshotPath("map_area_dialog.png")));
}

TEST(MapScreenshots, ToolPanelAndDiamondDialog) {
    MapGame map;
    map.game.prefs().setInt("lockmap0", 1);
    map.game.prefs().setInt("vpkho79", 2);
    map.restart();
    map.lookAt({8.5f, -0.5f});
    map.run("tap \"name:Map/Lockmaps/Lockmap 0/sto 2\"\nwait 0.4\nscreenshot " +
            screenshotPath("map_tool_panel.png"));
    map.run("press type:DragLuoiliem\nmove 7.5,-1.5\nwait 0.2\nscreenshot " +
            screenshotPath("map_tool_dragged.png") + "\nrelease");
    map.gm().mouseDownRac = map.rubbish(0, "sto 2");
    showDialogBuyVatpham(kToolThuocno);
    map.run("wait 0.5\nscreenshot " + screenshotPath("map_diamond_dialog.png"));
    for (const char* shot : {"map_tool_panel.png", "map_tool_dragged.png", "map_diamond_dialog.png"})
        EXPECT_TRUE(std::filesystem::exists(screenshotPath(shot))) << shot;
}

// The view a farm opens on, on the narrowest and the widest phone screens, once the start-up
// cover has gone: a new farm (the tutorial's greeting) and a returning player's farm.
TEST(MapScreenshots, FirstViewOfTheFarm) {
    struct Screen {
        const char* name;
        int width, height;
    };
    for (const std::string language : {"en", "vi"})
        for (const Screen s :
             {Screen{"4x3", 1440, 1080}, Screen{"16x9", 1920, 1080}, Screen{"21x9", 2520, 1080}}) {
            for (const bool returning : {false, true}) {
                MapGame map(returning, mapDef(language));
                map.game.session().setScreenSize(s.width, s.height);
                map.restart();
                const std::string shot =
                    std::string(returning ? "map_returning_view_" : "map_new_farm_view_") + s.name + "_" +
                    language + ".png";
                map.run("wait 1.3\nscreenshot " + screenshotPath(shot));
                EXPECT_TRUE(std::filesystem::exists(screenshotPath(shot))) << shot;
            }
        }
}

}  // namespace
}  // namespace game::test
