#pragma once
// The real game, headless, in the play scene with a fixed clock, seed and language, for the crop
// fields: plots found by group and id, the saved plot keys, and a farm past the tutorial.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/crops/OdatControll.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {

inline platform::HeadlessGameDef farmDef(const std::string& language = "en") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    def.language = language;
    return def;
}

// A copy of the content in a temporary folder where the wheat ripens in 30 s and the apple tree in
// 100 s (finished now for 5 diamonds), for the stage boundaries and the prices.
platform::HeadlessGameDef quickFarmDef();

using Saved = std::vector<std::pair<std::string, int>>;

struct Farm {
    enum class Tutorial { Done, Running };

    // A first run, then a start with `saved` written over it. With the tutorial done (and the
    // daily reward taken today, 2026-06-15) plots answer taps as in normal play.
    explicit Farm(const Saved& saved = {}, Tutorial tutorial = Tutorial::Done,
                  platform::HeadlessGameDef def = farmDef())
        : game(std::move(def)) {
        game.frames(2);
        Saved first;
        if (tutorial == Tutorial::Done) first = {{"huongdan", 1}, {"buochuongdan", 0}, {"daygame62026", 15}};
        first.insert(first.end(), saved.begin(), saved.end());
        restartWith(first);
    }

    // The start-up cover hides the farm, and takes its touches, for this long.
    static constexpr double kCoverSeconds = 1.2;

    // Starts again with these saved ints (the profile keeps the rest).
    void restartWith(const Saved& saved) {
        for (const auto& [key, value] : saved) game.prefs().setInt(key, value);
        game.restart();
        game.wait(kCoverSeconds);
    }

    // Runs script lines; fails the test with the script's message.
    void run(const std::string& lines) {
        const platform::ScriptResult r = game.run(lines);
        ASSERT_TRUE(r.ok()) << r.message;
    }

    OdatControll* plot(const std::string& group, int id) const {
        for (OdatControll* p : game.scene()->root().getComponentsInChildren<OdatControll>())
            if (p->loodat == group && p->idOdat == id) return p;
        return nullptr;
    }
    int saved(const std::string& key) const { return game.prefs().getInt(key); }
    // Log lines about the crop fields' own files and components.
    std::vector<std::string> cropProblems() const {
        std::vector<std::string> out;
        for (const std::string& line : game.engine().logLines())
            if (line.find("crops_") != std::string::npos || line.find("Odat") != std::string::npos ||
                line.find("plot") != std::string::npos)
                out.push_back(line);
        return out;
    }
    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }

    platform::HeadlessGame game;
};

}  // namespace game::test
