/*
 * Computes a cell's centre from its number: with 10 cells per side, cell 23 has i 2 and j 3, so it
 * lies half a width left of the origin and 2.5 heights below.
 */
#include "game/state/GridLayout.h"

#include <cassert>

namespace game {

MapPoint GridLayout::cellPosition(int number) const {
    assert(number >= 0 && number < cellCount() && "cell number outside the grid");
    if (number < 0 || number >= cellCount()) return origin;
    const int i = number / cellsPerSide;
    const int j = number % cellsPerSide;
    return {origin.x + 0.5f * cellWidth * static_cast<float>(i - j),
            origin.y - 0.5f * cellHeight * static_cast<float>(i + j)};
}

}  // namespace game
