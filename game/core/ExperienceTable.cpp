/*
 * Builds the level table front to back, each entry from earlier ones.
 */
#include "game/core/ExperienceTable.h"

#include <cassert>

namespace game {

std::vector<int> buildTargetExp(int maxLevel, int storedLevel) {
    assert(maxLevel >= 2);
    // Entries 1 and 2 are written unconditionally, so the table must reach them even where assert
    // is compiled out.
    if (maxLevel < 2) maxLevel = 2;
    std::vector<int> t(static_cast<std::size_t>(maxLevel) + 1, 0);
    t[1] = 20;
    t[2] = 30;
    for (int i = 3; i <= maxLevel; ++i) {
        const auto at = [&](int k) { return t[static_cast<std::size_t>(k)]; };
        int value;
        if (i <= 9)
            value = at(i - 1) + at(i - 2);
        else if (i <= 20)
            value = at(i - 1) + at(i - 7);
        else
            value = at(i - 1) + 50 * storedLevel;
        t[static_cast<std::size_t>(i)] = value;
    }
    return t;
}

}  // namespace game
