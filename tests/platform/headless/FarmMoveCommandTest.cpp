// `farm --export FILE` / `farm --import FILE`: one line, exit 0 or 1, and the farm moves whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Program.h"
#include "platform/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int code;
    std::string out, err;
};

// Runs the command inside the test process with captured streams, so no shell ever splits or
// interprets the arguments.
CommandRun farmCommand(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = farm::runProgram(args, out, err);
    return {code, out.str(), err.str()};
}

// Counts line breaks, so a message without a closing newline counts as 0 and fails a check for one
// line.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Wipes what an earlier run left, so a save or export from it cannot make a test pass.
fs::path freshDir(const std::string& name) {
    const fs::path dir = fs::path(FARM_BINARY_DIR) / "tests/platform/headless" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Makes a save with a known coin count by way of the store itself. A failed ASSERT leaves this
// helper but not the calling test, whose own coin check then fails.
void writeFarm(const fs::path& dataDir, int coins) {
    fs::create_directories(dataDir);
    auto store = platform::PreferenceStore::open(dataDir / "save.db").store;
    ASSERT_NE(store, nullptr);
    store->setInt("coin", coins);
    store->setString("ttpets3", "null");
    ASSERT_TRUE(store->commit());
}

// Returns -1 when the store does not open, a value that none of the expected coin counts equals.
int coinsIn(const fs::path& dataDir) {
    auto store = platform::PreferenceStore::open(dataDir / "save.db").store;
    return store ? store->getInt("coin") : -1;
}

TEST(FarmMoveCommandTest, ExportThenImportMovesTheFarmToAnotherDataFolder) {
    const fs::path dir = freshDir("farm-move-ok");
    writeFarm(dir / "phone-a", 4321);
    // An odd name is only a path: no shell, no option.
    const std::string file = (dir / "-my farm; rm -rf x.farm").string();

    const CommandRun exported = farmCommand({"--data-dir", (dir / "phone-a").string(), "--export", file});
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(lines(exported.out), 1u) << exported.out;
    // Uses the --import=FILE form and puts the options in the other order, whereas the export
    // passes the file as a separate argument. The phone-b folder does not exist yet, so the import
    // has to create it.
    const CommandRun imported = farmCommand({"--import=" + file, "--data-dir", (dir / "phone-b").string()});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(lines(imported.out), 1u) << imported.out;
    EXPECT_EQ(coinsIn(dir / "phone-b"), 4321);
    // The backup file is written even though the receiving folder held no farm before.
    EXPECT_TRUE(fs::exists(dir / "phone-b/farm-before-import.farm"));
}

TEST(FarmMoveCommandTest, FailuresSayWhatIsWrongInOneLineAndChangeNothing) {
    const fs::path dir = freshDir("farm-move-bad");
    writeFarm(dir / "data", 77);
    std::ofstream(dir / "junk.farm") << "hello";
    fs::create_directories(dir / "folder.farm");
    const std::string data = (dir / "data").string();
    // Code 1 marks a command that was understood but could not be done, and code 2 a mistake in
    // the arguments themselves. Exporting onto save.db is refused because the target is the very
    // file being read.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--data-dir", data, "--import", (dir / "junk.farm").string()}, 1, "not a farm file"},
        {{"--data-dir", data, "--import", (dir / "folder.farm").string()}, 1, "folder"},
        {{"--data-dir", data, "--import", (dir / "none.farm").string()}, 1, "no such file"},
        {{"--data-dir", data, "--export", (dir / "data/save.db").string()}, 1, "the save itself"},
        {{"--data-dir", (dir / "empty").string(), "--export", (dir / "x.farm").string()}, 1, "no farm"},
        {{"--data-dir", data, "--import"}, 2, "needs a value"},
        {{"--data-dir", data, "--import", "a", "--export", "b"}, 2, "once"},
    };
    for (const auto& c : cases) {
        // Labels a failure with the last argument, so `args` must not be empty.
        SCOPED_TRACE(c.args.back());
        const CommandRun run = farmCommand(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Checked after each case, so a command that damaged the save is caught at once and not at
        // the end.
        EXPECT_EQ(coinsIn(dir / "data"), 77);
    }
}

}  // namespace
