/*
 * Connects the trade components to the rest of the game: clears the controller pointers, fills the
 * trade links in the shared table, then registers the component types by name. The links look
 * their controller up when called, so one that runs while no controller exists does nothing.
 */
#include "game/trade/TradeSetup.h"

#include "game/core/SubsystemLinks.h"
#include "game/state/OrderPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "game/trade/ItemKho.h"
#include "game/trade/KhoController.h"
#include "game/trade/OrderController.h"
#include "game/trade/SellItemKho.h"
#include "game/trade/TradeField.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

template <class Fn>
void onBoard(Fn fn) {
    if (OrderController* board = OrderController::instance) fn(*board);
}

}  // namespace

void registerTrade(platform::Engine& engine) {
    // A pointer left by an earlier engine in the same process would otherwise look like a live
    // controller to the links.
    KhoController::instance = nullptr;
    OrderController::instance = nullptr;

    SubsystemLinks& l = links();
    l.newListOrder = [] {
        if (PlayerPrefsController* prefs = PlayerPrefsController::instance) newListOrder(*prefs);
    };
    l.checkOrder = [] { onBoard([](OrderController& b) { b.checkOrder(); }); };
    l.loadOrderBoard = [] { onBoard([](OrderController& b) { b.load(); }); };
    l.destroyObjSend = [] { onBoard([](OrderController& b) { b.destroyObjSend(); }); };

    platform::ComponentRegistry& c = engine.components();
    c.add<KhoController>("KhoController");
    c.add<ItemKho>("ItemKho");
    c.add<SellItemKho>("SellItemKho");
    c.add<OrderController>("OrderController");
    c.add<TradeField>("TradeField");
}

}  // namespace game
