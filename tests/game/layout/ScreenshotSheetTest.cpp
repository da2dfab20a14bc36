// The layout sweep, the tutorial's included, at the smaller size of each phone shape, both
// languages, on one contact sheet in the build folder (screenshots/layout_sheet.png), to be looked
// at; the screens where a panel meets the edges of the view also at full size on a 16:9 phone
// (screenshots/layout/). In the layout tests' suite: the sweep is played once for both.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/AssetPaths.h"
#include "platform/sdl/PngWriter.h"
#include "tests/game/layout/ContactSheet.h"
#include "tests/game/layout/RecordedSweep.h"

namespace game::test {
namespace {

bool shownFullSize(const SweepStop& at) {
    return at.shape == std::string("16:9") &&
           (at.screen.starts_with("gift at point") || at.screen.starts_with("ready mark") ||
            at.screen == "floating texts" || at.screen == "seed bar");
}

std::string fileName(std::string label) {
    for (char& c : label)
        if (c == ' ' || c == ',' || c == ':') c = '_';
    return label + ".png";
}

TEST(Layout, TheSweepOnOneContactSheet) {
    const RecordedSweep& sweep = recordedSweep();
    ASSERT_EQ(sweep.screensError, "");
    ASSERT_EQ(sweep.tutorialError, "");
    ContactSheet sheet(static_cast<int>(phoneScreens(false).size()) * 2, 300, 190);
    const std::filesystem::path dir = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir / "layout");
    const platform::AssetPaths assets = platform::AssetPaths::fromEnvironment();
    platform::PngWriter png({assets.art, assets.fonts});
    int fullSize = 0;
    for (const std::vector<RecordedStop>* stops : {&sweep.screens, &sweep.tutorial})
        for (const RecordedStop& stop : *stops) {
            if (!stop.frame) continue;
            sheet.add(*stop.frame, stop.at.label());
            if (shownFullSize(stop.at) &&
                png.write(*stop.frame, (dir / "layout" / fileName(stop.at.label())).string()))
                ++fullSize;
        }
    EXPECT_GT(fullSize, 2 * 10) << png.error();
    const std::string file = (dir / "layout_sheet.png").string();
    ASSERT_TRUE(png.write(sheet.sheet(), file)) << png.error();
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace game::test
