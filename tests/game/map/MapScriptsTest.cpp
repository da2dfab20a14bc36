// Runs every session script of tests/scripts/map on a fresh farm past the tutorial, with the
// camera over the first locked area, once the start-up cover is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/game/map/MapFixture.h"

namespace game::test {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(FARM_SOURCE_DIR) / "tests/scripts/map";

std::vector<std::string> scriptNames() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(kScripts))
        if (e.path().extension() == ".farm") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct MapScript : ::testing::TestWithParam<std::string> {};

TEST_P(MapScript, Runs) {
    std::ifstream in(kScripts / GetParam());
    std::stringstream text;
    text << in.rdbuf();
    MapGame map;
    map.lookAt({8.5f, -0.5f});
    const platform::ScriptResult r = map.game.run(text.str());
    EXPECT_TRUE(r.ok()) << GetParam() << ": " << r.message;
}

std::string testName(const ::testing::TestParamInfo<std::string>& p) {
    return p.param.substr(0, p.param.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Map, MapScript, ::testing::ValuesIn(scriptNames()), testName);

}  // namespace
}  // namespace game::test
