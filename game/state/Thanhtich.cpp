#include "game/state/Thanhtich.h"

namespace game {

int Thanhtich::total() const {
    int sum = 0;
    for (const ItemOrder& line : itemOrders) sum += line.soluong;
    return sum;
}

}  // namespace game
