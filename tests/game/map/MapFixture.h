#pragma once
// The real game, headless, in the play scene with a fixed clock, seed and language, for the farm
// map: areas and rubbish found by number and name, the saved map keys, and a farm past the
// tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/GameManagerControll.h"
#include "game/core/GameSetup.h"
#include "game/map/LockmapControll.h"
#include "game/map/MapSetup.h"
#include "game/map/MouseDownLockmap.h"
#include "game/map/MouseDownRac.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {

inline void registerGameWithMap(platform::Engine& engine) {
    registerGame(engine);
    registerMap(engine);
}

inline platform::HeadlessGameDef mapDef(const std::string& language = "en") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGameWithMap;
    def.startScene = "GamePlay";
    def.language = language;
    return def;
}

// Where the pictures a test takes go, to be looked at.
inline std::string screenshotPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

struct MapGame {
    // `tutorialDone`: the saved tutorial is marked complete and the game started again, so the
    // map answers taps as in normal play.
    explicit MapGame(bool tutorialDone = true, platform::HeadlessGameDef def = mapDef()) : game(std::move(def)) {
        game.frames(2);
        if (tutorialDone) {
            game.prefs().setInt("huongdan", 1);
            game.prefs().setInt("buochuongdan", 0);
            restart();
        }
    }

    // The start-up cover hides the farm, and takes the taps, for this long.
    static constexpr double kCoverSeconds = 1.2;

    void restart() {
        game.restart();
        game.frames(2);
    }

    // Runs script lines; fails the test with the script's message.
    void run(const std::string& lines) {
        const platform::ScriptResult r = game.run(lines);
        ASSERT_TRUE(r.ok()) << r.message;
    }

    MouseDownLockmap* area(int idmap) const {
        return LockmapControll::instance ? LockmapControll::instance->area(idmap) : nullptr;
    }
    // The rubbish of an area by name, or none (once cleared).
    MouseDownRac* rubbish(int idmap, const std::string& name) const {
        MouseDownLockmap* a = area(idmap);
        if (!a) return nullptr;
        for (int i = 0; i < a->gameObject().childCount(); ++i)
            if (platform::GameObject* c = a->gameObject().child(i); c->name() == name && !c->isDestroyed())
                return c->getComponent<MouseDownRac>();
        return nullptr;
    }
    int saved(const std::string& key) const { return game.prefs().getInt(key); }
    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }

    platform::HeadlessGame game;
};

}  // namespace game::test
