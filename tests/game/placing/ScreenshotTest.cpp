// Renders placing (a purchase over a free cell and over a taken one), the move buttons, and a
// farm built full of decorations, fences and roads, to PNG files in the build folder's
// screenshots/, to be looked at, in both languages.
#include <gtest/gtest.h>

#include "tests/game/placing/PlacingFixture.h"

namespace game::test {
namespace {

class PlacingScreenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(PlacingScreenshots, PlacingGreenAndRedAndAFullFarm) {
    const std::string lang = GetParam();
    const int taken = cellAt(9, 9), free = cellAt(11, 8);
    PlacingGame g({{taken, "trangtri", 6, 1}}, placingDef(lang));
    platform::GameObject* deco = g.buy("trangtri", 2);
    const std::string green = screenshotPath("placing_green_" + lang + ".png");
    const std::string red = screenshotPath("placing_red_" + lang + ".png");
    g.run("press " + PlacingGame::at(PlacingGame::of(deco)) + "\nmove " +
          PlacingGame::at(g.cellPosition(free)) + "\nframes 3\nscreenshot " + green + "\nmove " +
          PlacingGame::at(g.cellPosition(taken)) + "\nframes 3\nscreenshot " + red +
          "\nrelease\nwait 1\ntap button:btnTickClick\nwait 0.3\nscreenshot " +
          screenshotPath("placing_no_space_" + lang + ".png"));

    std::vector<CellRecord> farm;
    for (int i = 6; i < 24; ++i)
        for (int j = 6; j < 24; ++j) {
            const int k = i * 30 + j;
            if (i == 6 || i == 23 || j == 6 || j == 23)
                farm.push_back({k, "hangraoInstan", 2, (i == 6 || i == 23) ? 1.0f : 0.0f});
            else if (i == 14 || j == 14)
                farm.push_back({k, "roadInstan", 1, 1});
            else if ((i + j) % 3 == 0)
                farm.push_back({k, "trangtri", (i * 7 + j) % 15, (i % 2) ? -1.0f : 1.0f});
        }
    PlacingGame full(farm, placingDef(lang));
    full.lookAt(full.cellPosition(cellAt(14, 14)));
    platform::Camera::main(*full.game.scene())->orthographicSize = 8;
    full.run("frames 2\nscreenshot " + screenshotPath("placing_full_farm_" + lang + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Placing, PlacingScreenshots, ::testing::Values("en", "vi"));

}  // namespace
}  // namespace game::test
