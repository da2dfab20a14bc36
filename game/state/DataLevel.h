#pragma once
// The level table, indexed by level number (entry 0 is never shown).
#include <vector>

#include "game/state/Item.h"

namespace game {

struct DataLevel {
    std::vector<Item> data;
};

}  // namespace game
