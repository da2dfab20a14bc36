#pragma once
// The random reward of a new level: it grows with the level.
namespace platform {
class Random;
}

namespace game {

struct LevelReward {
    int coin = 0;     // 50 x level to 100 x level - 1
    int gem = 0;      // level to 2 x level - 1
    int diamond = 0;  // 2 to 5

    static LevelReward draw(platform::Random& random, int level);
};

}  // namespace game
