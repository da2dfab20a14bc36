#pragma once
// The real game, headless, in the play scene of a returning player (or of a new one at a tutorial
// step), with the shop's hand-overs observed: placement's and the pet kind's links record their
// calls instead of placing or showing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/shop/ShopController.h"
#include "platform/ui/Button.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {

struct PlacingCall {
    std::string kindTag;
    int objectNumber, coint, gem;
    bool operator==(const PlacingCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PlacingCall& c) {
    return os << c.kindTag << " #" << c.objectNumber << " for " << c.coint << " gold, " << c.gem << " gems";
}

struct PetCall {
    int id;
    bool newlyChosen;
    bool operator==(const PetCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PetCall& c) {
    return os << "pet " << c.id << (c.newlyChosen ? " newly chosen" : " again");
}

inline const std::string kShop = "name:ShopCanvas/DialogShop";

// The button of shop entry `obj` (its `obj` or item key) in the list of `tab`.
inline std::string shopButton(int tab, const std::string& obj) {
    return kShop + "/Panel/List" + std::to_string(tab) + "/Scroll/Content/" + obj;
}

struct ShopGame {
    // A returning player at `level` with these currencies.
    explicit ShopGame(int level, int coin = 1000, int gem = 30, int diamond = 10,
                      const std::string& language = "en")
        : play(Profile::AfterTutorial, playDef(language)) {
        observeLinks();
        setWallet(coin, gem, diamond);
        play.prefs().setLevel(level);
        play.gm().loadUIMain();
    }

    void observeLinks() {
        links().instanceShopObj = [this](const std::string& tag, int n, int coint, int gem) {
            placing.push_back({tag, n, coint, gem});
            return placeable ? play.game.scene()->createObject("purchase") : nullptr;
        };
        links().showPet = [this](int id, bool newlyChosen) { pets.push_back({id, newlyChosen}); };
    }

    void setWallet(int coin, int gem, int diamond) {
        play.game.prefs().setInt("coin", coin);
        play.game.prefs().setInt("gem", gem);
        play.game.prefs().setInt("Diamod", diamond);
    }

    void run(const std::string& lines) {
        const platform::ScriptResult r = play.game.run(lines);
        ASSERT_TRUE(r.ok()) << r.message;
    }
    void open() { run("tap name:MainScreen/Shop\nwait 0.6"); }
    void tab(int id) { run("tap " + kShop + "/Panel/Tabs/Tab" + std::to_string(id) + "\nwait 0.2"); }
    void tapEntry(int tabId, const std::string& obj) { run("tap " + shopButton(tabId, obj) + "\nwait 0.1"); }

    platform::GameObject* find(const std::string& selector) const { return play.game.find(selector); }
    bool shopOpen() const {
        const platform::GameObject* d = find(kShop);
        return d && d->activeSelf();
    }
    int saved(const std::string& key) const { return play.savedInt(key); }
    ShopController& shop() const { return *ShopController::instance; }

    PlayGame play;
    bool placeable = true;  // placement makes the object
    std::vector<PlacingCall> placing;
    std::vector<PetCall> pets;
};

}  // namespace game::test
