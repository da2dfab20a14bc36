// Renders the main screen and the dialogs to PNG files in the build folder, so they can be looked
// at; the test checks that each picture was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

std::string shot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(Screenshots, MainScreenAndLevelUpDialog) {
    PlayGame play{Profile::AfterTutorial};
    auto r = play.game.run("wait 2\nscreenshot " + shot("main_screen.png"));
    ASSERT_TRUE(r) << r.message;
    play.gm().LevelUp(2);
    r = play.game.run("wait 0.5\nscreenshot " + shot("level_up.png"));
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(std::filesystem::exists(shot("main_screen.png")));
    EXPECT_TRUE(std::filesystem::exists(shot("level_up.png")));
}

}  // namespace
}  // namespace game::test
