#include "game/state/Thanhtich.h"

#include <algorithm>
#include <climits>

namespace game {

int Thanhtich::total() const {
    long long sum = 0;  // wide, then clamped: a table may hold any 32-bit quantities
    for (const ItemOrder& line : itemOrders) sum += line.soluong;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace game
