// Renders a planted field, the sickle panel, the open seed bar, fruit trees and the watering panel
// to PNG files in the build folder's screenshots/, to be looked at; the test checks that each
// picture was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "FarmFixture.h"
#include "game/state/PlotPrefs.h"
#include "platform/view/Camera.h"
#include "tests/ScreenshotPath.h"

namespace game::test {

using ::test::screenshotPath;
namespace {

// Builds farms whose saved keys put plots into chosen states, aims the camera at them and lets a
// script take pictures between taps and drags. Growth and withering follow from the saved start
// times measured against the headless clock, so the states in the pictures depend on those offsets
// and on the waits before each shot. The pictures are not compared with anything; the tests assert
// only that the script's files exist.
TEST(CropScreenshots, PlantedFieldSicklePanelAndSeedBar) {
    const std::string kPlot0 = "\"type:OdatControll[idOdat=0,loodat=Odat dat]\"";
    // Ripe wheat, wheat sown 14 and 7 s ago, corn just sown, a bought plot with carrots.
    const int now = 16880400;
    // A start time of 0 makes the wheat ripe whatever its growing time. Wheat needs 20 s, so the
    // plots sown 14 and 7 s ago are still growing in the first picture, about 1.5 s after the
    // start. One purchase with next id 7 brings back plot 6 for the carrots.
    Farm farm({{"level", 9},
               {keyCayOdat("Odat dat", 0), 1},
               {keyIdcay("Odat dat", 0), 0},
               {keyTimeStartCay("Odat dat", 0), 0},
               {keyCayOdat("Odat dat", 1), 1},
               {keyIdcay("Odat dat", 1), 0},
               {keyTimeStartCay("Odat dat", 1), now - 14},
               {keyCayOdat("Odat dat", 3), 1},
               {keyIdcay("Odat dat", 3), 0},
               {keyTimeStartCay("Odat dat", 3), now - 7},
               {keyCayOdat("Odat dat", 4), 1},
               {keyIdcay("Odat dat", 4), 1},
               {keyTimeStartCay("Odat dat", 4), now - 2},
               {keySlodatkhoa("Odat dat"), 1},
               {keySlodat("Odat dat"), 7},
               {keyCayOdat("Odat dat", 6), 1},
               {keyIdcay("Odat dat", 6), 2},
               {keyTimeStartCay("Odat dat", 6), now - 100}});
    platform::Camera& cam = *platform::Camera::main(*farm.game.scene());
    cam.gameObject().setPosition({-3.6f, 5.6f, cam.gameObject().position().z});
    cam.orthographicSize = 3.5f;
    // Order matters: plot 0 is ripe, so its tap brings up the sickle, which must exist before the
    // press can grab it. The 5 s wait lets the harvest pop-ups vanish, and plot 2 is empty, so its
    // tap opens the seed bar.
    farm.run("wait 1.5\nscreenshot " + screenshotPath("crops_field.png") + "\ntap " + kPlot0 +
             "\nwait 0.6\nscreenshot " + screenshotPath("crops_sickle_panel.png") +
             "\npress type:DragLuoiliem\nmove " + kPlot0 + "\nframes 3\nmove " + kPlot0 +
             "\nrelease\nwait 0.3\nscreenshot " + screenshotPath("crops_sickle_harvested.png") +
             "\nwait 5\ntap \"type:OdatControll[idOdat=2,loodat=Odat dat]\"\nwait 0.6\nscreenshot " +
             screenshotPath("crops_seed_bar.png"));
    // The file name is added to the failure message, so a missing picture can be told from the
    // others.
    for (const char* shot :
         {"crops_field.png", "crops_sickle_panel.png", "crops_sickle_harvested.png", "crops_seed_bar.png"})
        EXPECT_TRUE(std::filesystem::exists(screenshotPath(shot))) << shot;
}

// The tree group has no plots of its own at the start, so three purchases go with next id 3 and
// give plots 0 to 2.
TEST(CropScreenshots, TreesRipeWaitingForWaterAndWithered) {
    const std::string g = "Odat dat 2";
    const int now = 16880400;
    // The second and third trees differ only in kind and in how long they have waited for water.
    // No withered key is set: the 4000 s since the third began waiting are what makes it wither,
    // while the second, waiting since now, can still be watered.
    Farm farm({{"level", 12},
               {keySlodatkhoa(g), 3},
               {keySlodat(g), 3},
               {keyCayOdat(g, 0), 1},
               {keyIdcay(g, 0), 13},
               {keyTimeStartCay(g, 0), 0},
               {keyCayOdat(g, 1), 1},
               {keyIdcay(g, 1), 14},
               {keyTuoinuoc(g, 1), 1},
               {keyCayllLon(g, 1), 1},
               {keyTimeStartHeo(g, 1), now},
               {keyCayOdat(g, 2), 1},
               {keyIdcay(g, 2), 15},
               {keyTuoinuoc(g, 2), 1},
               {keyCayllLon(g, 2), 1},
               {keyTimeStartHeo(g, 2), now - 4000}});
    platform::Camera& cam = *platform::Camera::main(*farm.game.scene());
    cam.gameObject().setPosition({-13.6f, 2.3f, cam.gameObject().position().z});
    cam.orthographicSize = 3.5f;
    // The tapped plot holds the tree still waiting for water, so the tap opens the watering panel
    // and not the basket or the seed bar.
    farm.run("wait 1\nscreenshot " + screenshotPath("crops_trees.png") +
             "\ntap \"type:OdatControll[idOdat=1,loodat=Odat dat 2]\"\nwait 0.5\nscreenshot " +
             screenshotPath("crops_watering_panel.png"));
    for (const char* shot : {"crops_trees.png", "crops_watering_panel.png"})
        EXPECT_TRUE(std::filesystem::exists(screenshotPath(shot))) << shot;
}

}  // namespace
}  // namespace game::test
