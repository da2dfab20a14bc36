#pragma once
// Factory kinds, their recipes and the prices of the extra production slots.
#include <array>
#include <string>
#include <vector>

#include "game/state/ItemOrder.h"

namespace game {

struct RecipeRecord {
    int idsp = 0;                       // product item
    int levelUnlock = 1;                // level from which the recipe button opens
    std::array<ItemOrder, 3> itemNedd;  // ingredients; a line with quantity 0 is empty
};

struct FactoryRecord {
    std::string key;        // matches its shop entry
    std::string tag;        // one of the nine factory tags
    int idPanelNhamay = 0;  // its panel inside the factory dialog
    std::vector<RecipeRecord> recipes;
};

struct FactoryTable {
    std::array<int, 3> slotPrices{};  // diamonds for extra slots 0, 1, 2
    int batchOfFeed = 4;              // units a finished feed-bag batch puts in the warehouse
    std::vector<FactoryRecord> factories;
};

}  // namespace game
