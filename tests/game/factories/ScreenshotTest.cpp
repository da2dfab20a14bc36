// Renders factories idle, running and ready, the well, and the factory dialog with a recipe popup
// and the slot purchase dialog in both languages, to PNG files in the build folder's screenshots/,
// to be looked at; the test checks that each picture was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "FactoryFarm.h"
#include "game/core/Until.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/GameContent.h"
#include "game/state/WellPrefs.h"
#include "platform/view/Camera.h"
#include "tests/ScreenshotPath.h"

namespace game::test {

using ::test::screenshotPath;
namespace {

// Runs the same scene once for each language. The saved records decide what state each factory
// shows, and the script then opens the dialogs one after another and takes a picture at each stop.
TEST(FactoryScreenshots, FactoriesIdleRunningReadyAndTheDialog) {
    for (const std::string lang : {"en", "vi"}) {
        // The extra slot belongs to "lonuong", which needs it for its second queued product. The
        // feed mill has none, so a tap on its Extra0 later brings up the purchase dialog.
        FactoryFarm farm({{"vpkho0", 6}, {"vpkho1", 1}, {"Diamod", 5}, {keyThemOsx("lonuong", 0, 0), 1}},
                         lang);
        const int now = Until::timeNow();
        // "lonuong" gets two queued products started 10 s ago and "nhamay" two in its tray, while
        // the feed mill gets no records and stays idle. The well's record is keyed by cell 304, so
        // the well must be placed on that same cell.
        farm.restartWith({{keyListMake("lonuong", 0, 0), 32},
                          {keyListMake("lonuong", 0, 1), 33},
                          {keyTimeStartSanpham("lonuong", 0), now - 10},
                          {keyThuhoach("nhamay", 0, 0), 52},
                          {keyThuhoach("nhamay", 0, 1), 59},
                          {keyTimeStarGieng(gameContent().config, 304), 0}});
        platform::GameObject* idle = farm.place("feed_mill", 316);
        platform::GameObject* running = farm.place("bakehouse", 490);
        platform::GameObject* ready = farm.place("mill", 130);
        platform::GameObject* well = farm.place("well", 304);
        platform::Camera& cam = *platform::Camera::main(*farm.game.scene());
        for (platform::GameObject* o : {idle, running, ready, well}) ASSERT_TRUE(o);
        // Only x and y move; the camera keeps its own z.
        cam.gameObject().setPosition({0, 1.2f, cam.gameObject().position().z});
        cam.orthographicSize = 5;
        farm.run("wait 1.5\nscreenshot " + screenshotPath("factories_farm_" + lang + ".png") +
                 "\ntap tag:maythucan\nwait 0.7\npress " + panelPart("feed_mill", "List/Content/Recipe20") +
                 "\nwait 0.2\nrelease\nwait 0.3\nscreenshot " +
                 screenshotPath("factories_dialog_" + lang + ".png") +
                 "\npress screen:950,250\nwait 0.1\nrelease\nwait 0.2\ntap " +
                 panelPart("feed_mill", "Slots/Extra0") + "\nwait 0.6\nscreenshot " +
                 screenshotPath("factories_slot_" + lang + ".png"));
        // The purchase dialog lies over the factory dialog, so it is closed first. Both must be
        // gone before the tap can reach the bakehouse on the farm.
        farm.run("tap name:/FactoryCanvas/DialogThemOsx/Panel/Close\nwait 0.7\ntap " +
                 panelPart("feed_mill", "Close") + "\nwait 0.7\ntap tag:lonuong\nwait 1.5\nscreenshot " +
                 screenshotPath("factories_running_" + lang + ".png"));
        // The language is part of each file name, so the second run does not overwrite the
        // pictures of the first.
        for (const char* s : {"farm", "dialog", "slot", "running"})
            EXPECT_TRUE(
                std::filesystem::exists(screenshotPath(std::string("factories_") + s + "_" + lang + ".png")))
                << s << " " << lang;
    }
}

}  // namespace
}  // namespace game::test
