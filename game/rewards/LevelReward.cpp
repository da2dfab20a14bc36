/*
 * Makes three separate draws with excluded upper bounds: level 3 gives 150 to 299 coins and 3 to 5
 * gems.
 */
#include "game/rewards/LevelReward.h"

#include "platform/device/Random.h"

namespace game {

LevelReward LevelReward::draw(platform::Random& random, int level) {
    LevelReward r;
    r.coin = random.range(50 * level, 100 * level);
    r.gem = random.range(level, 2 * level);
    r.diamond = random.range(2, 6);
    return r;
}

}  // namespace game
