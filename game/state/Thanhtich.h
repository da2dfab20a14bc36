#pragma once
// One achievement: collect the listed items, then claim experience and diamonds.
#include <string>
#include <vector>

#include "game/state/ItemOrder.h"

namespace game {

struct Thanhtich {
    std::string nameV;
    std::string nameE;
    int exp = 0;
    int diamod = 0;
    int gem = 0;  // carried, never granted
    std::string icon;
    std::vector<ItemOrder> itemOrders;

    // Sum of the quantities of all lines.
    int total() const;
};

}  // namespace game
