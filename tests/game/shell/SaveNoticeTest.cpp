// What the player is shown about the save: a start from a backup or from nothing after damage,
// and a warning that stays while saving fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/GameSetup.h"
#include "game/shell/SaveNotice.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SqliteConnection.h"
#include "platform/ui/Text.h"
#include "tests/ScreenshotPath.h"

namespace game::test {

using ::test::screenshotPath;
namespace {

namespace fs = std::filesystem;

// Starts real games on a temporary save folder, harms the save or its connection, and reads the
// notice panel from the scene. Every game here takes its definition from this function, so
// successive starts on one folder see the same save and backups. One test damages the file between
// two games; the other lets writes fail inside a running game by reaching its database connection
// through the openSave hook.
platform::HeadlessGameDef noticeDef(const std::string& dataDir, const std::string& language) {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    def.language = language;
    def.dataDir = dataDir;
    return def;
}

// The notice's text, or empty while it is hidden.
std::string shownNotice(const platform::HeadlessGame& game) {
    const platform::GameObject* panel = game.scene()->find("SaveNotice/Panel");
    // A missing panel and a hidden one both give an empty text, which the tests take as "nothing
    // is shown".
    if (!panel || !panel->activeInHierarchy()) return {};
    const auto* text = game.scene()->find("SaveNotice/Panel/Text")->getComponent<platform::Text>();
    return text ? text->text : std::string();
}

// The folder name joins the process id and the test name, so tests running side by side do not
// share a save. The folder is removed after each test.
class SaveNoticeTest : public ::testing::Test {
protected:
    // Two starts, so a backup exists, then the save is overwritten with garbage.
    void damageTheSave(bool withBackup) {
        {
            // The scope ends this game before save.db is overwritten, so the damage is not done
            // under a running game.
            platform::HeadlessGame game(noticeDef(dir.string(), "en"));
            game.frames(2);
            if (withBackup) game.restart();
        }
        std::ofstream(dir / "save.db", std::ios::trunc) << "not a save any more";
    }

    fs::path dir =
        fs::temp_directory_path() / ("farm-notice-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SaveNoticeTest, AStartAfterDamageSaysWhatWasKeptInBothLanguagesForAWhile) {
    struct Case {
        bool withBackup;
        const char* language;
        const char* expected;
        const char* shot;
    };
    // With a backup the text must speak of restoring it; without one it must announce a new farm.
    // Each outcome is seen in both languages.
    const Case cases[] = {
        {true, "en", "the newest good backup was restored", "shell_save_restored_en.png"},
        {true, "vi", "đã khôi phục bản sao lưu gần nhất", "shell_save_restored_vi.png"},
        {false, "en", "a new farm was started", "shell_save_afresh_en.png"},
        {false, "vi", "đã bắt đầu nông trại mới", "shell_save_afresh_vi.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // All cases share one folder, so a backup left by an earlier case would otherwise be found
        // by the cases that expect none.
        fs::remove_all(dir);
        damageTheSave(c.withBackup);
        platform::HeadlessGame game(noticeDef(dir.string(), c.language));
        ASSERT_TRUE(game.started()) << game.startError();
        game.frames(2);
        EXPECT_NE(shownNotice(game).find(c.expected), std::string::npos) << shownNotice(game);
        ASSERT_TRUE(game.run("wait 1.5\nscreenshot " + screenshotPath(c.shot)));
        // The full display time is waited on top of the frames and the 1.5 seconds already gone,
        // so the notice is past its end whatever the exact frame.
        game.wait(SaveNotice::kStartSeconds);
        EXPECT_EQ(shownNotice(game), "") << "the news of the start goes after a while";
        game.restart();
        game.frames(2);
        EXPECT_EQ(shownNotice(game), "") << "a normal start says nothing";
    }
}

TEST_F(SaveNoticeTest, AWarningStaysWhileSavingFailsAndGoesWhenASaveWorksAgain) {
    fs::create_directories(dir);
    // Borrowed, not owned: the connection is handed to the game, so this pointer is used only
    // before the game is killed.
    platform::SqliteConnection* saveDb = nullptr;
    platform::HeadlessGameDef def = noticeDef(dir.string(), "en");
    const fs::path save = dir / "save.db";
    // The lambda captures local variables by reference, so they are declared before the game and
    // outlive it.
    def.openSave = [&](const fs::path& file, platform::SqliteConnection::Mode mode,
                       platform::SqliteError& error) {
        auto db = platform::SqliteConnection::open(file, mode, error);
        // Other database files may pass through this hook as well; only the connection to save.db
        // is remembered. A failed open leaves null here, which the assertion below catches.
        if (file == save) saveDb = db.get();
        return db;
    };
    platform::HeadlessGame game(std::move(def));
    game.frames(2);
    ASSERT_NE(saveDb, nullptr);
    ASSERT_EQ(shownNotice(game), "");

    saveDb->exec("PRAGMA query_only = 1");  // every write is refused from now on
    game.prefs().setInt("coin", 4321);
    game.frames(2);
    EXPECT_NE(shownNotice(game).find("The game cannot be saved"), std::string::npos) << shownNotice(game);
    ASSERT_TRUE(game.run("wait 0.5\nscreenshot " + screenshotPath("shell_save_failing_en.png")));
    // Waits longer than a start notice lasts, which shows that this warning does not run on that
    // timer.
    game.wait(SaveNotice::kStartSeconds + 5);
    EXPECT_NE(shownNotice(game), "") << "the warning stays while the writes wait";

    saveDb->exec("PRAGMA query_only = 0");
    game.frames(2);
    EXPECT_EQ(shownNotice(game), "");
    game.kill();
    EXPECT_EQ(game.prefs().getInt("coin"), 4321) << "the writes kept while failing reached the save";
}

}  // namespace
}  // namespace game::test
