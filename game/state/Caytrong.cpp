/*
 * Picks a crop's picture by stage number, returning a reference into the Caytrong itself, which
 * must therefore outlive the result.
 */
#include "game/state/Caytrong.h"

#include <cassert>

namespace game {

const std::string& Caytrong::stage(int n) const {
    switch (n) {
        case 1:
            return gd1;
        case 2:
            return gd2;
        case 3:
            return gd3;
        case 4:
            return gd4;
        case 5:
            return gd5;
        case 6:
            return gd6;
        case 7:
            return gd7;
        default:
            // Builds with NDEBUG drop the assert, so stage 0 or 8 quietly shows gd1.
            assert(!"growth stage out of range");
            return gd1;
    }
}

}  // namespace game
