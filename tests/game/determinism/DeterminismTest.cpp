// An hour on a busy farm, played twice headless with the same clock, language and seed, ends in
// the same save: an unseeded random source or a wall-clock read would make the two differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/GameSetup.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {
namespace {

std::string busyHour() {
    std::ifstream in(std::filesystem::path(FARM_SOURCE_DIR) / "tests/game/determinism/busy_hour.script");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json playedSave() {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    platform::HeadlessGame game(std::move(def));
    const platform::ScriptResult r = game.run(busyHour());
    EXPECT_TRUE(r.ok()) << r.message;
    return game.prefsJson();
}

TEST(Determinism, ABusyHourEndsInTheSameSaveEveryTime) {
    const nlohmann::json first = playedSave();
    const nlohmann::json second = playedSave();
    // The session did play: crops were harvested, an order paid and goods sold.
    EXPECT_GT(first["level"]["value"], 3) << first.dump(1);
    for (const auto& [key, value] : first.items())
        EXPECT_EQ(second.value(key, nlohmann::json()), value) << key;
    EXPECT_EQ(first.size(), second.size());
}

}  // namespace
}  // namespace game::test
