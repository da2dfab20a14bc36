/*
 * Reduces an achievement's order lines to two totals, from which the bar and the row text are then
 * worked out without another look at the items.
 */
#include "game/rewards/ThanhtichProgress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/state/Thanhtich.h"

namespace game {

ThanhtichProgress ThanhtichProgress::of(const Thanhtich& achievement,
                                        const std::function<int(int)>& collected) {
    std::int64_t progress = 0, total = 0;  // wide: a table may hold any 32-bit quantities
    for (const ItemOrder& line : achievement.itemOrders) {
        total += line.soluong;
        // Quantities 5 and 3 with 9 and 1 collected add 5 + 1, giving 6 of 8. The max keeps the
        // upper bound from dropping below 0, as clamp needs ordered bounds.
        progress += std::clamp(collected(line.idVatphams), 0, std::max(line.soluong, 0));
    }
    const auto narrow = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
    };
    return {narrow(progress), narrow(total)};
}

float ThanhtichProgress::fill() const {
    if (total <= 0) return 1;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(total), 0.0f, 1.0f);
}

std::string ThanhtichProgress::text() const {
    return std::to_string(std::min(progress, total)) + "/" + std::to_string(total);
}

}  // namespace game
