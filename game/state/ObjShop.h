#pragma once
// One entry of a shop list. Its position in the list is the object number used by the saved keys.
#include <string>
#include <vector>

namespace game {

struct ObjShop {
    std::string obj;  // key of the template (a factory, pen, well, pet, decoration, fence or road)
    int coint = 0;    // gold price
    int gem = 0;      // gem price
    std::string tag;  // object kind tag (buildings only)
    std::string nameV;
    std::string nameE;
    int levelUnlock = 1;
    std::string sprite;                       // shop and map picture (empty for fences)
    std::vector<std::string> variantSprites;  // fences: one picture per variant, in rotation order
};

}  // namespace game
