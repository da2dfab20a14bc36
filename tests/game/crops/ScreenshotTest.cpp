// Renders a planted field, the sickle panel and the open seed bar to PNG files in the build
// folder's screenshots/, to be looked at; the test checks that each picture was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "FarmFixture.h"
#include "game/state/PlotPrefs.h"
#include "platform/headless/PngScreenshots.h"
#include "platform/render/DrawList.h"
#include "platform/view/Camera.h"

namespace game::test {
namespace {

std::string screenshotPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The frame as a screenshot. The SDL back end does not draw scroll-view clips yet (and stops at
// one), so they are left out: the seed bar's buttons all fit in its view.
bool writeFrame(Farm& farm, const std::string& file) {
    platform::DrawList frame;
    farm.game.loop().render(frame);
    std::erase_if(frame.commands,
                  [](const platform::DrawCommand& c) { return std::holds_alternative<platform::DrawClip>(c); });
    const platform::AssetPaths& assets = farm.game.session().def().assets;
    platform::PngScreenshots shots(assets.art, assets.fonts);
    std::string error;
    const bool ok = shots.write(frame, file, error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

TEST(CropScreenshots, PlantedFieldSicklePanelAndSeedBar) {
    // Ripe wheat, wheat sown 14 and 7 s ago, corn just sown, a bought plot with carrots.
    const int now = 16880400;
    Farm farm({{"level", 9},
               {keyCayOdat("Odat dat", 0), 1}, {keyIdcay("Odat dat", 0), 0}, {keyTimeStartCay("Odat dat", 0), 0},
               {keyCayOdat("Odat dat", 1), 1}, {keyIdcay("Odat dat", 1), 0}, {keyTimeStartCay("Odat dat", 1), now - 14},
               {keyCayOdat("Odat dat", 3), 1}, {keyIdcay("Odat dat", 3), 0}, {keyTimeStartCay("Odat dat", 3), now - 7},
               {keyCayOdat("Odat dat", 4), 1}, {keyIdcay("Odat dat", 4), 1}, {keyTimeStartCay("Odat dat", 4), now - 2},
               {keySlodatkhoa("Odat dat"), 1}, {keySlodat("Odat dat"), 7},
               {keyCayOdat("Odat dat", 6), 1}, {keyIdcay("Odat dat", 6), 2}, {keyTimeStartCay("Odat dat", 6), now - 100}});
    platform::Camera& cam = *platform::Camera::main(*farm.game.scene());
    cam.gameObject().setPosition({-3.6f, 5.6f, cam.gameObject().position().z});
    cam.orthographicSize = 3.5f;
    farm.game.wait(1.5);
    EXPECT_TRUE(writeFrame(farm, screenshotPath("crops_field.png")));
    farm.run("tap \"type:OdatControll[idOdat=0,loodat=Odat dat]\"\nwait 0.6");
    EXPECT_TRUE(writeFrame(farm, screenshotPath("crops_sickle_panel.png")));
    farm.run("wait 5\ntap \"type:OdatControll[idOdat=2,loodat=Odat dat]\"\nwait 0.6");
    EXPECT_TRUE(writeFrame(farm, screenshotPath("crops_seed_bar.png")));
}

}  // namespace
}  // namespace game::test
