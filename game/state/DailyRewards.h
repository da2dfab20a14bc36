#pragma once
// Amounts of the seven daily rewards; the kind of each day is fixed: gold, diamonds, gems, gold,
// diamonds, gems, diamonds.
#include <array>

namespace game {

struct DailyRewards {
    std::array<int, 7> rewardDay{};
};

}  // namespace game
