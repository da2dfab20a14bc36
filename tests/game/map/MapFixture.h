#pragma once
// The real game, headless, in the play scene with a fixed clock, seed and language, for the farm
// map: areas and rubbish found by number and name, the saved map keys, and a farm past the
// tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/map/LockmapControll.h"
#include "game/map/MouseDownLockmap.h"
#include "game/map/MouseDownRac.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/RewardPrefs.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "tests/ScreenshotPath.h"

namespace game::test {

using ::test::screenshotPath;

inline platform::HeadlessGameDef mapDef(const std::string& language = "en") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    def.language = language;
    return def;
}

struct MapGame {
    // `tutorialDone`: the saved tutorial is marked complete and the game started again, so the
    // map answers taps as in normal play.
    // The daily reward of the day counts as taken, so its dialog does not cover the farm.
    explicit MapGame(bool tutorialDone = true, platform::HeadlessGameDef def = mapDef())
        : today(def.clock), game(std::move(def)) {
        game.frames(2);
        if (tutorialDone) {
            game.prefs().setInt("huongdan", 1);
            game.prefs().setInt("buochuongdan", 0);
            game.prefs().setInt(keyDayGame(today.month, today.year), today.day);
            restart();
        }
    }

    // The start-up cover hides the farm, and takes the taps, for this long.
    static constexpr double kCoverSeconds = 1.2;

    void restart() {
        game.restart();
        game.frames(2);
    }

    // Puts the camera over a world point at the starting zoom, then lets the start-up cover go.
    void lookAt(platform::Vec2 at) {
        platform::Camera* cam = platform::Camera::main(*game.scene());
        ASSERT_NE(cam, nullptr);
        cam->gameObject().setPosition({at.x, at.y, cam->gameObject().position().z});
        cam->orthographicSize = 5.5f;
        game.wait(kCoverSeconds);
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
    // The texts of the floating texts on show.
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> out;
        for (const platform::Text* t : game.scene()->root().getComponentsInChildren<platform::Text>())
            if (const platform::GameObject* panel = t->gameObject().parent())
                if (const platform::GameObject* copy = panel->parent();
                    copy && copy->name() == "objText(Clone)")
                    out.push_back(t->text);
        return out;
    }
    platform::GameObject* object(const std::string& path) const { return game.scene()->find(path); }
    int saved(const std::string& key) const { return game.prefs().getInt(key); }
    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }

    platform::LocalDateTime today;
    platform::HeadlessGame game;
};

}  // namespace game::test
