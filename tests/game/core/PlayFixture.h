#pragma once
// The real game, headless, started in the play scene with a fixed clock, seed and language.
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameManagerControll.h"
#include "game/core/GameSetup.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/ui/Text.h"

namespace game::test {

inline platform::HeadlessGameDef playDef(const std::string& language = "en", const std::string& scene = "GamePlay") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = scene;
    def.language = language;
    return def;
}

// The texts of the floating-text copies now in the scene.
inline std::vector<std::string> shownFloatingTexts(const platform::Scene& scene) {
    std::vector<std::string> out;
    for (const platform::Text* t : scene.root().getComponentsInChildren<platform::Text>())
        if (const platform::GameObject* panel = t->gameObject().parent())
            if (const platform::GameObject* copy = panel->parent(); copy && copy->name() == "objText(Clone)")
                out.push_back(t->text);
    return out;
}

// Whose farm a test starts on: a first run, with the tutorial ahead (two frames in), or a player
// who finished the tutorial, claimed today's daily reward and comes back (once the start-up cover
// is gone).
enum class Profile { FirstRun, AfterTutorial };

struct PlayGame {
    explicit PlayGame(platform::HeadlessGameDef def = playDef()) : PlayGame(Profile::FirstRun, std::move(def)) {}
    explicit PlayGame(Profile profile, platform::HeadlessGameDef def = playDef()) : game(std::move(def)) {
        game.frames(2);
        if (profile == Profile::FirstRun) return;
        prefs().setHuongdan(1);
        prefs().setBuocHuongdan(0);
        prefs().setThoatHD(0);
        prefs().setChat(12);
        const platform::LocalDateTime today = game.engine().clock().now();
        game.prefs().setInt("daygame" + std::to_string(today.month) + std::to_string(today.year), today.day);
        game.restart();
        // Past the start-up cover, which takes every touch while it shows.
        game.wait(1.2);
    }

    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }
    int savedInt(const std::string& key) const { return game.prefs().getInt(key); }

    platform::HeadlessGame game;
};

}  // namespace game::test
