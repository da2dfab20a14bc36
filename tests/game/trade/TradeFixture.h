#pragma once
// The real game, headless, in the play scene with a fixed clock, seed and language, for the
// warehouse and the order board: past the tutorial unless asked, with helpers to fill the
// warehouse, to write an order and to read the board and the dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/state/ItemOrder.h"
#include "game/state/OrderPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "game/trade/ItemKho.h"
#include "game/trade/KhoController.h"
#include "game/trade/OrderController.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/ui/Text.h"

namespace game::test {

inline platform::HeadlessGameDef tradeDef(const std::string& language = "en") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    def.language = language;
    return def;
}

struct Trade {
    // `tutorialDone`: the saved tutorial is marked complete and the game started again (on the
    // fixed clock's day, 15 June 2026).
    explicit Trade(bool tutorialDone = true, platform::HeadlessGameDef def = tradeDef())
        : game(std::move(def)) {
        game.frames(2);
        if (tutorialDone) {
            game.prefs().setInt("huongdan", 1);
            game.prefs().setInt("buochuongdan", 0);
            game.prefs().setInt("thoathuongdan", 0);
            // Today's daily reward is taken, so its dialog does not open over the farm.
            game.prefs().setInt("daygame62026", 15);
            restart();
        }
    }

    void restart() {
        game.restart();
        game.frames(2);
    }

    // Runs script lines; fails the test with the script's message.
    void run(const std::string& lines) {
        const platform::ScriptResult r = game.run(lines);
        ASSERT_TRUE(r.ok()) << r.message;
    }

    int saved(const std::string& key) const { return game.prefs().getInt(key); }
    void save(const std::string& key, int value) { game.prefs().setInt(key, value); }
    // Writes the order at `pos` with these lines and no experience drawn yet.
    void writeOrder(int pos, const std::vector<ItemOrder>& lines) {
        save(keyOrder(pos), static_cast<int>(lines.size()));
        for (std::size_t j = 0; j < lines.size(); ++j) {
            save(keyOrderIdvp(pos, static_cast<int>(j) + 1), lines[j].idVatphams);
            save(keyOrderSoluong(pos, static_cast<int>(j) + 1), lines[j].soluong);
        }
        save(keyOrderExp(pos), 0);
    }

    // Opens a dialog the way a player does: a tap on its building, once the start-up cover is gone.
    void openWarehouse() { run("wait 2\ntap name:Trade/Houses/nhakho\nwait 0.5"); }
    void openBoard() { run("wait 2\ntap name:Trade/Houses/bangorder\nwait 0.5"); }

    KhoController& kho() const { return *KhoController::instance; }
    // The warehouse's tiles now shown, in listing order.
    std::vector<ItemKho*> tiles() const {
        std::vector<ItemKho*> out;
        platform::GameObject* content =
            KhoController::instance ? KhoController::instance->contentKho.get() : nullptr;
        for (int i = 0; content && i < content->childCount(); ++i)
            if (content->child(i)->activeInHierarchy())
                if (auto* tile = content->child(i)->getComponent<ItemKho>()) out.push_back(tile);
        return out;
    }
    std::string text(const std::string& selector) const {
        platform::GameObject* o = find(selector);
        auto* t = o ? o->getComponentInChildren<platform::Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }
    // Whether a floating text with these words is on screen.
    bool floating(const std::string& words) const { return shown("text:" + words); }

    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }
    OrderController& board() const { return *OrderController::instance; }
    platform::GameObject* find(const std::string& selector) const { return game.find(selector); }
    bool shown(const std::string& selector) const {
        platform::GameObject* o = find(selector);
        return o && o->activeInHierarchy();
    }

    platform::HeadlessGame game;
};

}  // namespace game::test
