// Every session script of tests/scripts/core on a fresh save with the fixed clock, seed and
// language of headless runs. A script's first lines may say where it starts ("# scene: NAME"),
// on which device language ("# language: vi") and that the app must have quit by its end
// ("# then: quits").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(FARM_SOURCE_DIR) / "tests/scripts/core";

std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kScripts))
        if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The value of a "# key: value" line, or `fallback`.
std::string header(const std::string& text, const std::string& key, const std::string& fallback) {
    std::istringstream lines(text);
    const std::string prefix = "# " + key + ": ";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    return fallback;
}

class CoreScript : public ::testing::TestWithParam<std::string> {};

TEST_P(CoreScript, RunsToItsEnd) {
    std::ifstream in(kScripts / (GetParam() + ".script"));
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    platform::HeadlessGame game(playDef(header(text, "language", "en"), header(text, "scene", "GamePlay")));
    const platform::ScriptResult r = game.run(text);
    EXPECT_TRUE(r.ok()) << GetParam() << ".script\n" << r.message;
    if (header(text, "then", "") == "quits") {
        EXPECT_TRUE(game.engine().quitRequested()) << "the app did not quit";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, CoreScript, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace game::test
