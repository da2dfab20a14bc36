// Renders the main screen, the dialogs and the countdown panel to PNG files in the build folder,
// so they can be looked at; the test checks that each picture was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ScreenshotPath.h"
#include "tests/game/core/CountdownFakes.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {

using ::test::screenshotPath;
namespace {

void take(PlayGame& play, const std::string& name, double after = 0.5) {
    const auto r = play.game.run("wait " + std::to_string(after) + "\nscreenshot " + screenshotPath(name));
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(std::filesystem::exists(screenshotPath(name)));
}

TEST(Screenshots, MainScreenAndDialogs) {
    PlayGame play{Profile::AfterTutorial};
    take(play, "main_screen.png");
    play.gm().LevelUp(3);
    take(play, "level_up.png");
    play.gm().closeAllDialog();
    play.gm()._showDialog(10);
    take(play, "settings.png");
}

TEST(Screenshots, CountdownPanelAndFloatingText) {
    PlayGame play{Profile::AfterTutorial};
    platform::GameObject* cam = play.gm().cameraObject();
    const platform::Vec3 at{cam->position().x, cam->position().y - 1.5f, 0};
    FakePlot* plot = placeFake<FakePlot>(*play.game.scene(), "plot", at);
    plot->price = 3;
    play.gm().objOdatclick = plot;
    play.gm().showCanvasTime(&plot->gameObject(), 3725, false);
    play.gm().showObjText({at.x, at.y + 3.2f}, "Not enough diamond", false);
    take(play, "countdown.png", 0.3);
}

TEST(Screenshots, WideScreen) {
    PlayGame play{Profile::AfterTutorial};
    play.game.session().setScreenSize(2400, 1080);
    play.gm().LevelUp(2);
    take(play, "level_up_wide.png");
}

}  // namespace
}  // namespace game::test
