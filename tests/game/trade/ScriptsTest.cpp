// Every session script of tests/scripts/trade, each on a fresh save with the fixed clock
// (2026-06-15 09:00:00), language ("en") and seed of headless runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/trade/TradeFixture.h"

namespace game::test {
namespace {

// Turns each script in the trade folder into a test of its own, so a new script file is picked up
// without any code here. The folder is listed to produce the test parameters, and each test then
// reads its file and runs it in a new game.
const std::filesystem::path kScripts = std::filesystem::path(FARM_SOURCE_DIR) / "tests/scripts/trade";

std::vector<std::string> tradeScripts() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(kScripts))
        if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the tests the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

class TradeScript : public ::testing::TestWithParam<std::string> {};

TEST_P(TradeScript, RunsToItsEnd) {
    const std::filesystem::path file = kScripts / (GetParam() + ".script");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    platform::HeadlessGame game(tradeDef());
    const platform::ScriptResult r = game.run(text.str());
    EXPECT_TRUE(r.ok()) << file.string() << "\n" << r.message;
}

// The script's file name becomes the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, TradeScript, ::testing::ValuesIn(tradeScripts()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace game::test
