#pragma once
// The shop lists, by kind, and the item ids of the item tab.
#include <vector>

#include "game/state/ObjShop.h"

namespace game {

struct ShopCatalog {
    std::vector<ObjShop> objNha;       // factories, pens, well
    std::vector<ObjShop> objPes;       // pets; position = pet id
    std::vector<ObjShop> objTrangtri;  // decorations
    std::vector<ObjShop> objWall;      // fences
    std::vector<ObjShop> objRoad;      // road tiles
    std::vector<int> itemTab;          // item ids, button n is item 78 + n
};

}  // namespace game
