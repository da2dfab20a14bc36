#pragma once
// The real game, headless, started in the play scene with a fixed clock, seed and language.
#include <memory>
#include <string>

#include "game/core/GameManagerControll.h"
#include "game/core/GameSetup.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {

inline platform::HeadlessGameDef playDef(const std::string& language = "en", const std::string& scene = "GamePlay") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = scene;
    def.language = language;
    return def;
}

struct PlayGame {
    explicit PlayGame(platform::HeadlessGameDef def = playDef()) : game(std::move(def)) { game.frames(2); }

    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }
    int savedInt(const std::string& key) const { return game.prefs().getInt(key); }

    platform::HeadlessGame game;
};

}  // namespace game::test
