/*
 * Connects the rewards code to the rest of the game at start-up. It fills three slots of the
 * shared link table, so callers that hold only the table reach the achievement list, the daily
 * check and the balloon cycle without including these classes. It then registers the components by
 * name with the engine.
 */
#include "game/rewards/RewardsSetup.h"

#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/rewards/DialogDaily.h"
#include "game/rewards/DialogNhachinh.h"
#include "game/rewards/GameManagerDaily.h"
#include "game/rewards/GameManagerKhicau.h"
#include "game/rewards/ItemThanhtich.h"
#include "game/rewards/LevelUpControll.h"
#include "game/rewards/MouseDownNhachinh.h"
#include "game/rewards/QuaKhiCau.h"
#include "game/rewards/RewardTabs.h"
#include "game/rewards/RewardsField.h"
#include "platform/scene/Engine.h"

namespace game {

void registerRewards(platform::Engine& engine) {
    SubsystemLinks& l = links();
    l.loadItemthanhtich = [] {
        // The manager and its dialog are looked up at each call, not captured at registration. If
        // the manager, the dialog object or its component is absent, the call does nothing.
        const GameManagerControll* gm = GameManagerControll::instance;
        const platform::GameObject* owner = gm ? gm->dialogNhachinh.get() : nullptr;
        if (auto* list = owner ? owner->getComponent<DialogNhachinh>() : nullptr) list->loadItemthanhtich();
    };
    l.delayShowThuongNgay = loadPhanthuongngay;
    l.chayKhicau = chayKhicau;

    platform::ComponentRegistry& c = engine.components();
    c.add<LevelUpControll>("LevelUpControll");
    c.add<DialogNhachinh>("DialogNhachinh");
    c.add<ItemThanhtich>("ItemThanhtich");
    c.add<MouseDownNhachinh>("MouseDownNhachinh");
    c.add<RewardTabs>("RewardTabs");
    c.add<DialogDaily>("DialogDaily");
    c.add<QuaKhiCau>("QuaKhiCau");
    c.add<RewardsField>("RewardsField");
}

}  // namespace game
