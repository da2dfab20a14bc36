#pragma once
// A locked map area and the rubbish that stands on it.
#include <string>
#include <vector>

#include "game/state/MapPoint.h"

namespace game {

struct Rubbish {
    std::string name;  // its first characters pick the tool that clears it
    std::string kind;  // picture kind: tree, stone, grass, bush, mushroom, hole
    std::string sprite;
    MapPoint position;
};

struct LockedArea {
    int idmap = 0;      // area number, equal to its position in the list
    int level = 1;      // level needed to buy it; also its gem price
    int coin = 0;       // gold price
    MapPoint position;  // the lock sign
    std::string sprite;
    std::vector<MapPoint> polygon;  // outline, clockwise from the top
    std::vector<Rubbish> rac;       // rubbish index = position in this list
};

}  // namespace game
