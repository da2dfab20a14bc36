/*
 * Prepares an engine for the shop: it clears the instance pointers left by an earlier run and
 * registers the component types under their names.
 */
#include "game/shop/ShopSetup.h"

#include "game/core/SubsystemLinks.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLists.h"
#include "game/shop/SortObjBuidding.h"
#include "game/shop/UnlockItem.h"
#include "platform/scene/Engine.h"

namespace game {

void registerShop(platform::Engine& engine) {
    ShopController::instance = nullptr;
    ShopLists::instance = nullptr;
    // Reads ShopLists::instance on each call, so it gives null before a ShopLists awakes and after
    // it is destroyed.
    links().dialogShop = []() -> platform::GameObject* {
        return ShopLists::instance ? ShopLists::instance->dialogShop.get() : nullptr;
    };

    platform::ComponentRegistry& c = engine.components();
    c.add<ShopController>("ShopController");
    c.add<ShopLists>("ShopLists");
    c.add<UnlockItem>("UnlockItem");
    c.add<SortObjBuidding>("SortObjBuidding");
}

}  // namespace game
