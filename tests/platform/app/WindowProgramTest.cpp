// The program in a window (SDL's dummy video driver): the window and the game start side by side,
// and a script then drives the real frame loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Program.h"
#include "tests/platform/app/SessionFixture.h"

namespace {

using platform::test::TempDir;

TEST(WindowProgramTest, StartsTheGameBesideTheWindowAndRunsItsScript) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    const std::string script = dir.path() + "/script.txt";
    std::ofstream(script) << "frames 2\nexpect-scene Loading\nexpect-scene Thank\n";
    std::ostringstream out, err;
    const int code = farm::runProgram({"--data-dir", dir.path() + "/data", "--script", script}, out, err);
    EXPECT_EQ(code, 1) << err.str();
    EXPECT_NE(err.str().find("script.txt:3: expect-scene Thank"), std::string::npos)
        << "only the last check fails: " << err.str();
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/data/save.db"));
}

}  // namespace
