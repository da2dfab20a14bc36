/*
 * Checks how command-line words become an AppOptions value, and what a user sees when they are
 * wrong. The parsing tests hand argument lists straight to AppOptions::parse and read back either
 * the options or the error text. The program tests go one layer up, through farm::runProgram with
 * string streams in place of the terminal, and check the exit code and which stream was written.
 * The last two tests cover folder choices that depend on arguments alone: the user data folder and
 * the asset folders.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Program.h"
#include "platform/app/AppOptions.h"
#include "platform/app/AssetPaths.h"

using platform::AppOptions;

namespace {

using Args = std::vector<std::string>;

// Covers both spellings of a value: "--lang vi" as two arguments and "--script=s.txt" as one.
TEST(AppOptionsTest, GoodCommandLinesSetTheirOptions) {
    const auto p =
        AppOptions::parse({"--headless", "--data-dir", "/tmp/x", "--lang", "vi", "--clock",
                           "2026-02-28T23:59:30", "--seed", "42", "--scene", "GamePlay", "--script=s.txt"});
    ASSERT_TRUE(p.ok()) << p.error;
    const AppOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.language, "vi");
    // A fatal check, because the next line dereferences the optional clock.
    ASSERT_TRUE(o.clock);
    EXPECT_EQ(o.clock->toString(), "2026-02-28T23:59:30");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, "GamePlay");
    EXPECT_EQ(o.script, "s.txt");

    // With no arguments the clock and seed stay unset rather than zero, so a caller can tell "not
    // given" from "--seed 0".
    const auto empty = AppOptions::parse({});
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.options.headless);
    EXPECT_FALSE(empty.options.clock);
    EXPECT_FALSE(empty.options.seed);
}

TEST(AppOptionsTest, BadCommandLinesNameTheOptionAndWhatIsAllowed) {
    // Messages are compared whole, so adding or reordering an option changes the first two cases
    // as well. 2026-02-30 has the right shape but is no real day, which shows that the calendar is
    // checked and not just the pattern.
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"--fast"},
         "farm: unknown option \"--fast\"; the options are --headless, --data-dir, --lang, --clock, "
         "--seed, --scene, --script, --check-content, --gallery, --help"},
        {{"headless"},
         "farm: unknown option \"headless\"; the options are --headless, --data-dir, --lang, "
         "--clock, --seed, --scene, --script, --check-content, --gallery, --help"},
        {{"--lang", "fr"}, "farm: --lang must be vi or en, not \"fr\""},
        {{"--lang"}, "farm: --lang needs a value: vi|en"},
        {{"--clock", "2026-02-30T10:00:00"},
         "farm: --clock must be a real local time YYYY-MM-DDTHH:MM:SS, not \"2026-02-30T10:00:00\""},
        {{"--clock", "tomorrow"},
         "farm: --clock must be a real local time YYYY-MM-DDTHH:MM:SS, not \"tomorrow\""},
        {{"--seed", "-1"}, "farm: --seed must be a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "12x"},
         "farm: --seed must be a whole number from 0 to 18446744073709551615, not \"12x\""},
        {{"--data-dir="}, "farm: --data-dir needs a value"},
        {{"--headless=yes"}, "farm: --headless takes no value"},
        {{"--script"}, "farm: --script needs a value: FILE"},
    };
    for (const auto& c : cases) {
        const auto p = AppOptions::parse(c.args);
        EXPECT_EQ(p.error, c.message) << c.args[0];
    }
}

TEST(AppOptionsTest, ProgramExitsWithTwoAndOneLineOnABadOption) {
    for (const Args& args : {Args{"--lang", "de"}, Args{"--scene"}, Args{"--nope"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(farm::runProgram(args, out, err), 2) << args[0];
        const std::string text = err.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        // rfind with start position 0 can match at index 0 alone, so this is a "starts with" test.
        EXPECT_EQ(text.rfind("farm: ", 0), 0u) << text;
        EXPECT_TRUE(out.str().empty());
    }
    std::ostringstream out, err;
    EXPECT_EQ(farm::runProgram({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("--check-content"), std::string::npos);
}

TEST(AppOptionsTest, ProgramRejectsAStartSceneTheGameDoesNotHave) {
    // Headless and with its own data folder, so the run needs no window and leaves the user's save
    // alone.
    const std::string dir = std::string(FARM_BINARY_DIR) + "/tests/platform/app/options-data";
    std::ostringstream out, err;
    EXPECT_EQ(farm::runProgram({"--headless", "--data-dir", dir, "--scene", "Moon"}, out, err), 2);
    EXPECT_EQ(err.str(), "farm: --scene the game has no scene named \"Moon\"\n");
}

TEST(AppOptionsTest, UserDataFolderFollowsXdgThenHome) {
    using platform::userDataDir;
    // The first argument is the XDG data folder and the second the home folder. With neither
    // usable the answer is an empty string, not a relative path.
    EXPECT_EQ(userDataDir("/data", "/home/a"), "/data/farm");
    EXPECT_EQ(userDataDir("relative", "/home/a"), "/home/a/.local/share/farm")
        << "a relative XDG path is ignored";
    EXPECT_EQ(userDataDir(nullptr, "/home/a"), "/home/a/.local/share/farm");
    EXPECT_EQ(userDataDir("", ""), "");
}

TEST(AppOptionsTest, FarmRootPointsEveryAssetFolderIntoThePackage) {
    const auto packaged = platform::AssetPaths::resolve("/opt/farm");
    EXPECT_EQ(packaged.content, "/opt/farm/content");
    EXPECT_EQ(packaged.art, "/opt/farm/assets/art");
    EXPECT_EQ(packaged.sound, "/opt/farm/assets/sound");
    EXPECT_EQ(packaged.fonts, "/opt/farm/assets/fonts");
    // An empty root means running from the build: content comes from the source tree but sound
    // from the binary tree.
    const auto build = platform::AssetPaths::resolve("");
    EXPECT_EQ(build.content, std::string(FARM_SOURCE_DIR) + "/content");
    EXPECT_EQ(build.sound, std::string(FARM_BINARY_DIR) + "/assets/sound");
}

}  // namespace
