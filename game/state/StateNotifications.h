#pragma once
// What the save tells the game above it, and what it asks of the play scene: the main screen to
// redraw, a level reached, orders and achievements to check again, the item ids and catalog the
// scene configures. The core fills the table when it registers; a field nobody filled does
// nothing (a query answers nothing, and the content's values stand), so the save also works
// without the play scene.
#include <functional>
#include <optional>

namespace game {

struct DataNongSan;

struct ConfiguredItemIds {
    int idCua, idBinhtuoinuoc, idStarTA, idEndTA;
};

struct StateNotifications {
    std::function<void()> refreshMainScreen;                 // currencies, experience or level changed
    std::function<std::optional<int>(int level)> expTarget;  // the experience that completes `level`
    std::function<void()> levelUp;                           // the level-up sequence
    std::function<void()> checkOrders;                       // redraw the order board's ready marks
    std::function<void()> checkAchievements;                 // count the achievements again
    std::function<std::optional<ConfiguredItemIds>()> sceneItemIds;  // the play scene's item ids
    std::function<const DataNongSan*()> sceneCatalog;                // the play scene's item catalog
};

// Process-wide; cleared at every start of the game.
StateNotifications& stateNotifications();

inline void notify(const std::function<void()>& notification) {
    if (notification) notification();
}

// The play scene's configured item ids and catalog while it runs, else the content's.
ConfiguredItemIds configuredItemIds();
const DataNongSan& configuredCatalog();

}  // namespace game
