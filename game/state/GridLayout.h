#pragma once
// The placement grid: a diamond of cells, each a diamond cellWidth by cellHeight. Cell (i, j)
// has number i * cellsPerSide + j; i runs down to the right, j down to the left from the top cell.
#include <string>

#include "game/state/MapPoint.h"

namespace game {

struct GridLayout {
    MapPoint origin;  // centre of cell 0, the top cell
    int cellsPerSide = 1;
    float cellWidth = 1.0f;
    float cellHeight = 0.5f;
    std::string sprite;

    int cellCount() const { return cellsPerSide * cellsPerSide; }
    // Centre of a cell; a number outside the grid is a programmer error and gets the origin.
    MapPoint cellPosition(int number) const;
};

}  // namespace game
