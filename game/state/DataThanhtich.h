#pragma once
// The achievement table; an achievement's position is its id in the saved keys.
#include <vector>

#include "game/state/Thanhtich.h"

namespace game {

struct DataThanhtich {
    std::vector<Thanhtich> data;
};

}  // namespace game
