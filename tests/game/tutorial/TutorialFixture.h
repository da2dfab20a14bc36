#pragma once
// The real game, headless, in the play scene on a fresh profile, with a fixed clock, seed and
// language: the tutorial as a new player meets it. Scripts of tests/scripts/tutorial/ run on it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/crops/OdatControll.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/view/Camera.h"

namespace game::test {

inline platform::HeadlessGameDef tutorialDef(const std::string& language = "en") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    def.language = language;
    return def;
}

inline std::string scriptText(const std::string& name) {
    std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/scripts/tutorial/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct NewPlayer {
    explicit NewPlayer(const std::string& language = "en") : game(tutorialDef(language)) {}

    // Runs script lines; fails the test with the script's message.
    void run(const std::string& lines) {
        const platform::ScriptResult r = game.run(lines);
        ASSERT_TRUE(r.ok()) << r.message;
    }
    void runScript(const std::string& name) { run(scriptText(name)); }

    // Leaves the game at `step`, the guide's line for it already read, and starts it again.
    void restartAt(int step, int chat, int level) {
        run("wait 0.1");  // the first run's set-up
        game.prefs().setInt("buochuongdan", step);
        game.prefs().setInt("chat", chat);
        game.prefs().setInt("level", level);
        game.restart();
    }

    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    int saved(const std::string& key) const { return game.prefs().getInt(key); }
    platform::GameObject* hand() const { return gm().hand.get(); }
    platform::Camera& camera() const { return *platform::Camera::main(*game.scene()); }
    // Where the camera looks when it is on `target`.
    static platform::Vec2 viewOn(const platform::GameObject& target) {
        return {target.position().x, target.position().y + 1.2f};
    }
    OdatControll* plot(int id) const {
        for (OdatControll* p : game.scene()->root().getComponentsInChildren<OdatControll>())
            if (p->loodat == "Odat dat" && p->idOdat == id) return p;
        return nullptr;
    }

    platform::HeadlessGame game;
};

}  // namespace game::test
