// The layout sweep at the smaller size of each phone shape, both languages, on one contact sheet
// in the build folder (screenshots/layout_sheet.png), to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/AssetPaths.h"
#include "platform/sdl/PngWriter.h"
#include "platform/view/SceneRenderer.h"
#include "tests/game/layout/ContactSheet.h"
#include "tests/game/layout/ScreenSweep.h"

namespace game::test {
namespace {

TEST(LayoutScreenshots, TheSweepOnOneContactSheet) {
    const std::vector<PhoneScreen>& shapes = phoneScreens(false);
    ContactSheet sheet(static_cast<int>(shapes.size()) * 2, 300, 190);
    const std::string error =
        sweepScreens({"en", "vi"}, shapes, [&](const SweepStop& at, platform::HeadlessGame& game) {
            platform::DrawList frame;
            platform::SceneRenderer::build(game.engine(), frame);
            sheet.add(frame, at.label());
        });
    ASSERT_EQ(error, "");
    const std::filesystem::path dir = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const platform::AssetPaths assets = platform::AssetPaths::fromEnvironment();
    platform::PngWriter png({assets.art, assets.fonts});
    const std::string file = (dir / "layout_sheet.png").string();
    ASSERT_TRUE(png.write(sheet.sheet(), file)) << png.error();
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace game::test
