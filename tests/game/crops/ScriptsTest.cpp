// Every session script of tests/scripts/crops, each on a fresh save with the fixed clock
// (2026-06-15 09:00:00), language ("en") and seed of headless runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FarmFixture.h"

namespace game::test {
namespace {

std::vector<std::string> cropScripts() {
    std::vector<std::string> names;
    const std::filesystem::path dir = std::filesystem::path(FARM_SOURCE_DIR) / "tests/scripts/crops";
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CropScript : public ::testing::TestWithParam<std::string> {};

TEST_P(CropScript, RunsToItsEnd) {
    const std::filesystem::path file =
        std::filesystem::path(FARM_SOURCE_DIR) / "tests/scripts/crops" / (GetParam() + ".script");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    platform::HeadlessGame game(farmDef());
    const platform::ScriptResult r = game.run(text.str());
    EXPECT_TRUE(r.ok()) << file.string() << "\n" << r.message;
}

// Regression: scripts dumped their saves to fixed files of the system's temporary folder on every
// run. A script has no folder of its own to write in; a test that wants a file writes it itself.
TEST(SessionScripts, WriteNoFiles) {
    const std::filesystem::path dir = std::filesystem::path(FARM_SOURCE_DIR) / "tests/scripts";
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (const char* command : {"screenshot ", "dump-prefs ", "dump-scene "})
                EXPECT_NE(line.rfind(command, 0), 0u) << e.path().string() << ":" << n << ": " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, CropScript, ::testing::ValuesIn(cropScripts()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace game::test
