// The settings dialog's "Export farm" / "Import farm" and "Ask before spending diamonds", through
// the real buttons; pictures of the dialog and of the diamond question in both languages go to the
// build folder's screenshots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/DialogKcConfirm.h"
#include "game/shell/DialogSetting.h"
#include "platform/store/FarmExchange.h"
#include "tests/ScreenshotPath.h"
#include "tests/game/core/KcConfirmSteps.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {

using ::test::screenshotPath;
namespace {

namespace fs = std::filesystem;

// Plays the settings dialog through scripted taps and compares its message line, the saved values
// and the files in the save folder. Export and import use one fixed file name inside a game's own
// save folder, so a farm moves between two games by copying that file from one folder to the
// other. The scripts start by opening the settings, because the export, import and diamond buttons
// are tapped inside that dialog.
fs::path farmFileOf(const PlayGame& play) {
    return fs::path(play.save.dir()) / platform::DataFolderChannel::kFileName;
}

// Looks the dialog up again on each call, so a test never holds a reference into a scene that an
// import has replaced. The result is dereferenced unchecked: the scene must contain a
// DialogSetting.
DialogSetting& settings(const PlayGame& play) {
    return *play.game.scene()->findComponent<DialogSetting>(true);
}

// A failing script ends only this helper, since ASSERT_TRUE returns from the function it stands
// in; the calling test records the failure and carries on with its next line.
void run(PlayGame& play, const std::string& lines) {
    const platform::ScriptResult r = play.game.run(lines);
    ASSERT_TRUE(r.ok()) << r.message;
}

const std::string kOpenSettings = "tap name:MainScreen/Settings\nwait 0.5";

TEST(FarmFileDialog, ExportThenImportMovesTheFarmAndStartsThePlaySceneOnIt) {
    // Lies outside both save folders, so the copy can be used after phoneA's scope has ended.
    const fs::path moved = fs::path(FARM_BINARY_DIR) / "tests/game/shell/moved.farm";
    {
        PlayGame phoneA(Profile::AfterTutorial);
        phoneA.game.prefs().setInt("coin", 4321);
        phoneA.game.prefs().setString("ttpets3", "null");
        run(phoneA, kOpenSettings + "\ntap button:btnExportClick\nframes 1\nscreenshot " +
                        screenshotPath("settings_exported_en.png"));
        EXPECT_EQ(settings(phoneA).txtFarmFile->text, "Farm exported to " + farmFileOf(phoneA).string());
        ASSERT_TRUE(fs::exists(farmFileOf(phoneA)));
        fs::create_directories(moved.parent_path());
        // The path is the same on every run, so a file left by an earlier run has to be replaced.
        fs::copy_file(farmFileOf(phoneA), moved, fs::copy_options::overwrite_existing);
    }
    PlayGame phoneB(Profile::AfterTutorial);
    fs::copy_file(moved, farmFileOf(phoneB));
    // The second farm starts at 1000 coins, so the 4321 expected below can only have come from the
    // file.
    EXPECT_EQ(phoneB.savedInt("coin"), 1000);
    // Kept purely for comparing addresses; once the scene has started again it must not be
    // dereferenced.
    const platform::GameObject* oldHub = &phoneB.gm().gameObject();
    run(phoneB, kOpenSettings + "\ntap button:btnImportClick\nwait 1.5\nexpect-scene GamePlay");
    EXPECT_NE(GameManagerControll::instance, nullptr);
    EXPECT_NE(&phoneB.gm().gameObject(), oldHub) << "the play scene started again";
    EXPECT_EQ(phoneB.savedInt("coin"), 4321);
    EXPECT_EQ(phoneB.game.prefs().getString("ttpets3"), "null");
    EXPECT_TRUE(fs::exists(fs::path(phoneB.save.dir()) / platform::FarmExchange::kBeforeImportName));
    EXPECT_EQ(phoneB.prefs().getCoin(), 4321) << "the new scene reads the imported farm";
}

TEST(FarmFileDialog, ABadFileChangesNothingAndSaysWhyInBothLanguages) {
    const struct {
        const char* language;
        const char* says;
    } cases[] = {
        {"en", "The farm file is damaged. Your farm was not changed."},
        {"vi", "Tệp trang trại bị hỏng. Trang trại của bạn không thay đổi."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        PlayGame play(Profile::AfterTutorial, playDef(c.language));
        play.game.prefs().setInt("coin", 55);
        run(play, kOpenSettings + "\ntap button:btnExportClick\nframes 1");
        std::string bytes;
        {
            // The inner block closes the input stream before the same file is truncated and
            // rewritten.
            std::ifstream in(farmFileOf(play), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Flips a single bit near the end and keeps the length, so the damage shows in the content
        // and not in the size.
        bytes[bytes.size() - 5] = static_cast<char>(bytes[bytes.size() - 5] ^ 0x20);
        std::ofstream(farmFileOf(play), std::ios::binary | std::ios::trunc) << bytes;
        // The file holds 55 coins and the farm now has 66, so an import that went through in part
        // would show up as 55.
        play.game.prefs().setInt("coin", 66);
        run(play, "tap button:btnImportClick\nframes 2\nscreenshot " +
                      screenshotPath(std::string("settings_import_refused_") + c.language + ".png"));
        EXPECT_EQ(settings(play).txtFarmFile->text, c.says);
        EXPECT_TRUE(settings(play).gameObject().activeInHierarchy()) << "the farm was not restarted";
        EXPECT_EQ(play.savedInt("coin"), 66);
        EXPECT_FALSE(fs::exists(fs::path(play.save.dir()) / platform::FarmExchange::kBeforeImportName));
    }
}

TEST(FarmFileDialog, AskingBeforeDiamondsIsOffOnANewFarmAndTheTickTurnsItOnAndOff) {
    for (const char* language : {"en", "vi"}) {
        SCOPED_TRACE(language);
        PlayGame play(Profile::AfterTutorial, playDef(language));
        run(play, kOpenSettings);
        EXPECT_FALSE(DialogKcConfirm::asking(play.prefs()));
        EXPECT_FALSE(settings(play).objAskKc->activeSelf());
        run(play, "tap button:btnAskKcClick\nframes 1\nscreenshot " +
                      screenshotPath(std::string("settings_") + language + ".png"));
        EXPECT_EQ(play.savedInt(DialogKcConfirm::kAskKey), 1);
        EXPECT_TRUE(settings(play).objAskKc->activeSelf());

        // False means the spend has been held back and the question put up; 5 is the price that
        // the question has to name.
        EXPECT_FALSE(DialogKcConfirm::ask(5, [] {}));
        run(play,
            "wait 0.8\nscreenshot " + screenshotPath(std::string("diamond_question_") + language + ".png"));
        // The language is wrapped in a std::string because comparing two char pointers would
        // compare addresses, not letters.
        EXPECT_EQ(kcQuestion(), std::string(language) == "en" ? "Spend 5 diamonds?" : "Dùng 5 kim cương?");
        run(play, kAnswerNo + "\ntap button:btnAskKcClick\nframes 1");
        EXPECT_EQ(play.savedInt(DialogKcConfirm::kAskKey), 0);
        EXPECT_TRUE(DialogKcConfirm::ask(5, [] {})) << "off: the spend goes ahead without a question";
    }
}

}  // namespace
}  // namespace game::test
