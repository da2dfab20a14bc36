#pragma once
// The four gifts the rewards panel offers for one video, drawn anew each time it opens; they
// grow with the level. Where a range is empty (gems below level 3, diamonds at levels 1 and 2)
// the gift is its lower bound.
namespace platform {
class Random;
}

namespace game {

struct VideoReward {
    int exp = 0;     // 10 x level to 30 x level - 1
    int gem = 0;     // 5 to 2 x level - 1
    int coint = 0;   // 50 x level to 100 x level - 1
    int diamod = 0;  // 2 to level - 1

    static VideoReward draw(platform::Random& random, int level);
    // The gift of a reward button: 0 experience, 1 gems, 2 coins, 3 diamonds.
    int amount(int idBtn) const;
};

}  // namespace game
