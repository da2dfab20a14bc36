/*
 * Prepares the core before a scene runs: it resets the process-wide state, connects the save's
 * notifications to the hub and registers the component types by name. The callbacks hold no hub
 * pointer but look up GameManagerControll::instance on each call, which is why they can be linked
 * while no hub exists.
 */
#include "game/core/CoreSetup.h"

#include "game/core/CheckCacBien.h"
#include "game/core/DestroyEffect.h"
#include "game/core/DialogKcConfirm.h"
#include "game/core/DonghoGame.h"
#include "game/core/GameManagerControll.h"
#include "game/core/GemFly.h"
#include "game/core/HandFromSeedCard.h"
#include "game/core/Huongdan.h"
#include "game/core/Loading.h"
#include "game/core/MainMenuControll.h"
#include "game/core/SetOder.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Thanks.h"
#include "game/core/Until.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/StateNotifications.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// Wraps an action so that it runs on whichever hub exists at the time of the call, and does
// nothing when there is none.
template <class Op>
auto onHub(Op op) {
    return [op] {
        if (GameManagerControll* gm = GameManagerControll::instance) op(*gm);
    };
}

// The save's notifications and questions go to the play scene's hub while it runs.
void linkState() {
    StateNotifications& n = stateNotifications();
    // Starts from an empty set, so no handler from an earlier setup stays connected.
    n = StateNotifications{};
    n.refreshMainScreen = onHub([](GameManagerControll& gm) { gm.loadUIMain(); });
    n.levelUp = onHub([](GameManagerControll& gm) { gm.levelUp(); });
    n.checkAchievements = onHub([](GameManagerControll& gm) { gm.checkthanhtich(); });
    n.checkOrders = [] { callLink(links().checkOrder); };
    // An empty result tells the caller that no hub is running, which a plain number could not.
    n.expTarget = [](int level) -> std::optional<int> {
        if (const GameManagerControll* gm = GameManagerControll::instance) return gm->expTarget(level);
        return std::nullopt;
    };
    n.sceneItemIds = []() -> std::optional<ConfiguredItemIds> {
        if (const GameManagerControll* gm = GameManagerControll::instance)
            return ConfiguredItemIds{gm->idCua, gm->idBinhtuoinuoc, gm->idStarTA, gm->idEndTA};
        return std::nullopt;
    };
    // Passes on the hub's own pointer, or null without a hub; nothing is copied here.
    n.sceneCatalog = []() -> const DataNongSan* {
        const GameManagerControll* gm = GameManagerControll::instance;
        return gm ? gm->dataNongSan : nullptr;
    };
}

}  // namespace

void registerCore(platform::Engine& engine) {
    Until::reset(&engine, &gameContent().config);
    // Empties all subsystem links, so a subsystem must fill in its links after this call or they
    // are lost.
    links() = SubsystemLinks{};
    linkState();
    // The instance pointers are cleared so that none left from an earlier scene is taken for a
    // live object.
    GameManagerControll::instance = nullptr;
    PlayerPrefsController::instance = nullptr;
    Huongdan::instance = nullptr;
    // While a dialog or panel is open the camera stays still.
    platform::TouchCameraController::blocked = [] { return Until::showPanel; };

    platform::ComponentRegistry& c = engine.components();
    c.add<GameManagerControll>("GameManagerControll");
    c.add<DialogKcConfirm>("DialogKcConfirm");
    c.add<PlayerPrefsController>("PlayerPrefsController");
    c.add<CheckCacBien>("CheckCacBien");
    c.add<DonghoGame>("DonghoGame");
    c.add<GemFly>("GemFly");
    c.add<DestroyEffect>("DestroyEffect");
    c.add<Huongdan>("Huongdan");
    c.add<HandFromSeedCard>("HandFromSeedCard");
    c.add<Loading>("Loading");
    c.add<MainMenuControll>("MainMenuControll");
    c.add<Thanks>("Thanks");
    // Every object on the farm map carries its draw order, whichever subsystem made it.
    c.add<SetOder>("SetOder");
}

}  // namespace game
