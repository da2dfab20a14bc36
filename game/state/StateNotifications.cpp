/*
 * Keeps one table of callbacks for the process and answers two queries from the play scene, or
 * from the game content when the scene gives nothing.
 */
#include "game/state/StateNotifications.h"

#include "game/state/GameContent.h"

namespace game {

StateNotifications& stateNotifications() {
    static StateNotifications n;
    return n;
}

ConfiguredItemIds configuredItemIds() {
    const StateNotifications& n = stateNotifications();
    // An unset callback and one that returns no ids both fall through to the config.
    if (n.sceneItemIds)
        if (const std::optional<ConfiguredItemIds> ids = n.sceneItemIds()) return *ids;
    const ContentConfig& c = gameContent().config;
    return {c.idCua, c.idBinhtuoinuoc, c.idStarTA, c.idEndTA};
}

const DataNongSan& configuredCatalog() {
    const StateNotifications& n = stateNotifications();
    const DataNongSan* scene = n.sceneCatalog ? n.sceneCatalog() : nullptr;
    return scene ? *scene : gameContent().items;
}

}  // namespace game
