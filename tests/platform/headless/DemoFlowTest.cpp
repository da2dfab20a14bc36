/*
 * Plays the real game without a window, from the loading scene to the menu and the farm, and
 * checks how the program reports the outcome of a script. Some tests drive a HeadlessGame directly
 * and can look into the engine between runs, with game time carrying on from one run to the next.
 * The others call farm::runProgram with a script file and compare exit codes and messages: 0 for
 * success, 1 for a failed run and 2 for a script that cannot be read or parsed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameRegistry.h"
#include "app/Program.h"
#include "platform/headless/HeadlessGame.h"

using namespace platform;

namespace {

// Sets neither a seed nor a clock, so each game built from it starts with the same defaults. The
// save comparison at the end relies on that.
HeadlessGameDef gameDef(const std::string& startScene = "Loading") {
    HeadlessGameDef def;
    def.registerGame = game::registerGame;
    def.startScene = startScene;
    def.assets = AssetPaths::ofThisBuild();
    return def;
}

TEST(DemoFlowTest, LoadingOpensTheMenuWhosePlayButtonOpensTheFarm) {
    HeadlessGame g(gameDef());
    ASSERT_TRUE(g.started()) << g.startError();
    // Brackets the change of scene: after 1.9 seconds the loading scene is still up, and at 2.1
    // the menu must be there.
    auto r = g.run(
        "expect-scene Loading\n"
        "wait 1.9\n"
        "expect-scene Loading\n"
        "wait 0.2\n"
        "expect-scene MainMenu\n"
        "wait 0.5\n"  // the menu's opening transition covers it for a moment
        "tap button:btnPlayClick\n"
        "wait 0.5\n"
        "expect-scene GamePlay\n");
    EXPECT_TRUE(r) << r.message;
}

TEST(DemoFlowTest, FarewellSceneQuitsAfterThreeSeconds) {
    HeadlessGame g(gameDef("Thank"));
    ASSERT_TRUE(g.started());
    // The two waits straddle the limit: no quit at 2.9 seconds, a quit by 3.1.
    auto r = g.run("wait 2.9");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(g.engine().quitRequested());
    r = g.run("wait 0.2");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(g.engine().quitRequested());
    r = g.run("restart\nexpect-scene Thank");
    EXPECT_TRUE(r) << "the app can be launched again after it quit: " << r.message;
    // The game quits about three seconds into the 3.5 second wait, so the second line cannot run,
    // and that counts as a failure even though the scene would match. Line numbers start again at
    // 1 with each run.
    r = g.run("wait 3.5\nexpect-scene Thank");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.message,
              "script:2: expect-scene Thank\n  the game quit before this line, so it and the lines after it "
              "did not run");
}

struct ProgramRun {
    int code;
    std::string out, err;
};

// Empties the folder first, so a run never sees the save of an earlier one. `name` must differ
// between tests that need their files kept.
ProgramRun runScript(const std::string& name, const std::string& script) {
    const std::string dir = std::string(FARM_BINARY_DIR) + "/tests/platform/headless/" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/play.txt") << script;
    std::ostringstream out, err;
    const int code = farm::runProgram(
        {"--headless", "--data-dir", dir + "/data", "--script", dir + "/play.txt"}, out, err);
    std::string e = err.str();
    const std::string prefix = dir + "/play.txt";
    // Removes the build path from the front of the message, so the expected text is the same on
    // each machine.
    if (e.rfind(prefix, 0) == 0) e = "play.txt" + e.substr(prefix.size());
    return {code, out.str(), e};
}

TEST(DemoFlowTest, ProgramRunsAScriptAndExitsWithItsOutcome) {
    EXPECT_EQ(runScript("flow-ok", "wait 2.2\nexpect-scene MainMenu\n").code, 0);
    const ProgramRun failed = runScript("flow-fail", "# too early\nexpect-scene MainMenu\n");
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(
        failed.err,
        "play.txt:2: expect-scene MainMenu\n  expected: scene \"MainMenu\"\n  found: scene \"Loading\"\n");
    const ProgramRun bad = runScript("flow-bad", "wait 1\nwait for it\n");
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, "play.txt:2: wait: needs SECONDS, a number from 0 to 86400 (wait SECONDS)\n");
}

TEST(DemoFlowTest, AFolderGivenAsTheScriptIsRefused) {
    const std::string dir = std::string(FARM_BINARY_DIR) + "/tests/platform/headless/flow-folder";
    // The path exists but is a folder, which has to be refused before anything is run.
    std::filesystem::create_directories(dir + "/play");
    std::ostringstream out, err;
    EXPECT_EQ(
        farm::runProgram({"--headless", "--data-dir", dir + "/data", "--script", dir + "/play"}, out, err),
        2);
    EXPECT_EQ(err.str(), dir + "/play: cannot read the script\n");
}

TEST(DemoFlowTest, ASaveThatCannotBeOpenedIsReportedOnce) {
    // A short normal run creates the save that the next steps alter.
    ASSERT_EQ(runScript("flow-newer", "wait 0.1\n").code, 0);
    const std::string save =
        std::string(FARM_BINARY_DIR) + "/tests/platform/headless/flow-newer/data/save.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    // Raises the stored format number so that the program takes the save for one made by a newer
    // version.
    EXPECT_EQ(sqlite3_exec(db, "UPDATE meta SET value = 9 WHERE key = 'format'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string dir = std::string(FARM_BINARY_DIR) + "/tests/platform/headless/flow-newer";
    std::ostringstream out, err;
    // Calls the program directly, because runScript would delete the folder together with the
    // altered save.
    EXPECT_EQ(farm::runProgram({"--headless", "--data-dir", dir + "/data", "--script", dir + "/play.txt"},
                               out, err),
              1);
    const std::string e = err.str();
    const std::string why = "written by a newer version of the game";
    ASSERT_NE(e.find(why), std::string::npos) << e;
    // The first and last occurrence coincide when the text appears once. The assertion before it
    // matters, since two failed searches would also compare equal.
    EXPECT_EQ(e.find(why), e.rfind(why)) << "printed twice:\n" << e;
}

TEST(DemoFlowTest, SameSeedAndClockEndInTheSameSave) {
    std::string saves[2];
    for (auto& save : saves) {
        HeadlessGame g(gameDef());
        // Waits past the two-second loading scene and the menu's opening before the tap, then
        // writes a preference and restarts, so the comparison covers a reload as well.
        auto r = g.run("wait 2.6\ntap button:btnPlayClick\nwait 1\nset-pref seen int 1\nrestart\nwait 0.5");
        ASSERT_TRUE(r) << r.message;
        save = g.prefsJson().dump();
    }
    EXPECT_EQ(saves[0], saves[1]);
}

}  // namespace
