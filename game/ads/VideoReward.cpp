/*
 * Draws the four gift amounts from ranges that widen with the player's level, and looks one up by
 * button id.
 */
#include "game/ads/VideoReward.h"

#include "platform/device/Random.h"

namespace game {

VideoReward VideoReward::draw(platform::Random& random, int level) {
    VideoReward r;
    // At level 10 this gives 100 to 299, as the upper bound is left out.
    r.exp = random.range(10 * level, 30 * level);
    r.gem = random.range(5, 2 * level);
    r.coint = random.range(50 * level, 100 * level);
    r.diamod = random.range(2, level);
    return r;
}

int VideoReward::amount(int idBtn) const {
    switch (idBtn) {
        case 0:
            return exp;
        case 1:
            return gem;
        case 2:
            return coint;
        case 3:
            return diamod;
        default:
            return 0;
    }
}

}  // namespace game
