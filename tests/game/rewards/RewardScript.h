#pragma once
// Runs a session script of tests/scripts/rewards on the given game.
#include <fstream>
#include <sstream>
#include <string>

#include "tests/game/core/PlayFixture.h"

namespace game::test {

inline platform::ScriptResult runRewardScript(PlayGame& play, const std::string& name) {
    std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/scripts/rewards/" + name);
    std::stringstream script;
    script << in.rdbuf();
    if (!in) return {2, name + ": cannot be read"};
    return play.game.run(script.str());
}

}  // namespace game::test
